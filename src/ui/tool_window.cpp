#include "ui/tool_window.h"

#include "ui/image_list.h"
#include "ui/skin_button.h"
#include "ui/twips.h"

namespace quovix {

void SetUpToolWindow(QDialog& window, const QString& caption, int widthTwips, int heightTwips) {
  window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(caption);
  window.setWindowIcon(ProgramIcon());
  window.setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

SkinButton* PlaceSkinButton(QWidget& window, const QString& caption, int leftTwips, int topTwips) {
  auto* button = new SkinButton(caption, &window);
  button->setGeometry(TwipsRect(leftTwips, topTwips, 1500, 375));
  return button;
}

}  // namespace quovix
