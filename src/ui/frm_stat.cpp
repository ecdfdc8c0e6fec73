/*
 * Sets up the statistics window: a 313 x 201 pixel tool window whose OK button answers Enter and
 * Escape and hides it.
 */
#include "ui/frm_stat.h"

#include "ui/skin_button.h"
#include "ui/tool_window.h"

namespace quovix {

frmStat::frmStat(QWidget* parent) : QDialog(parent) {
  SetUpToolWindow(*this, QStringLiteral("Статистика"), 4695, 3015);
  okButton = PlaceSkinButton(*this, QStringLiteral("OK"), 1560, 2520);
  okButton->setAkeyreturn(true);
  okButton->setAkeyescape(true);
  connect(okButton, &SkinButton::clicked, this, &QDialog::hide);
}

}  // namespace quovix
