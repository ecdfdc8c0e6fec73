/*
 * Builds the about dialog: a tool window with one skinned OK button, flagged with both
 * setAkeyreturn and setAkeyescape.
 */
#include "ui/frm_about.h"

#include "ui/skin_button.h"
#include "ui/tool_window.h"

namespace quovix {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  SetUpToolWindow(*this, QStringLiteral("О программе"), 4815, 4095);
  okButton = PlaceSkinButton(*this, QStringLiteral("OK"), 1680, 3480);
  okButton->setAkeyreturn(true);
  okButton->setAkeyescape(true);
  // Hiding leaves the dialog object alive for the next showing.
  connect(okButton, &SkinButton::clicked, this, &QDialog::hide);
}

}  // namespace quovix
