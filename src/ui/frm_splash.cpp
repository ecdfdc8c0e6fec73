#include "ui/frm_splash.h"

#include <QPainter>

#include "ui/image_list.h"
#include "ui/twips.h"

namespace quovix {

namespace {
constexpr int kLoadingPicture = 14;
}

frmSplash::frmSplash(const ImageList& pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), pictures_(pictures) {
  setWindowTitle(QStringLiteral("Quovix"));
  setWindowIcon(ProgramIcon());
  setFixedSize(TwipsToPixels(6915), TwipsToPixels(1575));
  SetPicture(kLoadingPicture);
}

void frmSplash::SetPicture(int image) {
  index_ = image;
  picture_ = pictures_.Picture(image);
  // The start-up runs on without returning to the event loop: paint now, not later.
  if (isVisible()) repaint();
}

void frmSplash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  // Shape1 frames the picture in the window-text colour.
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace quovix
