#include "ui/destroy_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdint>

namespace quovix {

namespace {

// The DestroyNotify event as the X protocol lays it out (the same bytes as xcb's
// xcb_destroy_notify_event_t), so that no X header is needed to read it.
struct DestroyNotifyEvent {
  uint8_t responseType;
  uint8_t pad0;
  uint16_t sequence;
  uint32_t event;
  uint32_t window;
};
constexpr uint8_t kDestroyNotify = 17;
// The top bit of the response type marks events sent by another client.
constexpr uint8_t kSentEventBit = 0x80;

}  // namespace

DestroyWatch::DestroyWatch(QWidget* window, std::function<void()> onDestroyed)
    : window_(window), onDestroyed_(std::move(onDestroyed)) {
  if (QGuiApplication::platformName() == QLatin1String("xcb") && QCoreApplication::instance()) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
  }
}

DestroyWatch::~DestroyWatch() {
  if (installed_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !window_) return false;
  const auto* event = static_cast<const DestroyNotifyEvent*>(message);
  if ((event->responseType & ~kSentEventBit) != kDestroyNotify) return false;
  // Qt destroys its own windows too (when a widget is deleted); those go through the widget,
  // which then has no native window left to compare.
  const WId own = window_->internalWinId();
  if (own == 0 || event->window != own) return false;
  onDestroyed_();
  return false;
}

}  // namespace quovix
