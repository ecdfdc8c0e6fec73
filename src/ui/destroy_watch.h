#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace quovix {

// Tells when the X server destroys a top-level window behind Qt's back (`xdotool
// windowclose`, XKillClient-like tools): no close request arrives then, and the widget would
// live on without a window. Watches only under the xcb platform; elsewhere it stays silent.
class DestroyWatch final : public QAbstractNativeEventFilter {
 public:
  // `onDestroyed` runs when the native window of `window` is destroyed.
  DestroyWatch(QWidget* window, std::function<void()> onDestroyed);
  ~DestroyWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> onDestroyed_;
  bool installed_ = false;
};

}  // namespace quovix
