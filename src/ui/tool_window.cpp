/*
 * Shared helpers that turn a QDialog into a fixed-size tool window, place and dress its skinned
 * buttons, and centre a window on its screen.
 */
#include "ui/tool_window.h"

#include <QScreen>

#include "ui/image_list.h"
#include "ui/skin_button.h"
#include "ui/twips.h"

namespace quovix {

namespace {

constexpr int kButtonFace = 1;
constexpr int kButtonFacePressed = 2;

}  // namespace

void SetUpToolWindow(QDialog& window, const QString& caption, int widthTwips, int heightTwips) {
  window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(caption);
  window.setWindowIcon(ProgramIcon());
  window.setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

SkinButton* PlaceSkinButton(QWidget& window, const QString& caption, int leftTwips, int topTwips) {
  auto* button = new SkinButton(caption, &window);
  // 1500 x 375 twips is 100 x 25 pixels.
  button->setGeometry(TwipsRect(leftTwips, topTwips, 1500, 375));
  return button;
}

void DressSkinButton(SkinButton& button, const ImageList& pictures) {
  button.setPicStd(pictures.Picture(kButtonFace));
  // A picture that failed to load is a null pixmap, so the button keeps its platform look.
  button.setPicDown(pictures.Picture(kButtonFacePressed));
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  // The frame, title bar included, is what gets centred.
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->geometry().center());
  window.move(frame.topLeft());
}

}  // namespace quovix
