#include "ui/frm_splash.h"

namespace quovix {

frmSplash::frmSplash(QWidget* parent) : QLabel(parent) {
  setWindowTitle(QStringLiteral("Quovix"));
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(461, 105);
  setAlignment(Qt::AlignCenter);
  SetPicture(14);
}

void frmSplash::SetPicture(int image) { setText(QStringLiteral("Quovix %1").arg(image)); }

}  // namespace quovix
