/*
 * Builds the settings dialog: a tool window with skinned OK and Cancel buttons and a menu parented
 * to the dialog.
 */
#include "ui/frm_options.h"

#include "ui/skin_button.h"
#include "ui/tool_window.h"

namespace quovix {

frmOptions::frmOptions(QWidget* parent) : QDialog(parent) {
  SetUpToolWindow(*this, QStringLiteral("Настройки"), 6855, 5175);
  okButton = PlaceSkinButton(*this, QStringLiteral("OK"), 1920, 4680);
  okButton->setAkeyreturn(true);
  cancelButton = PlaceSkinButton(*this, QStringLiteral("Отмена"), 3480, 4680);
  cancelButton->setAkeyescape(true);
  // Both buttons only hide the dialog; no setting is read or saved here.
  connect(okButton, &SkinButton::clicked, this, &QDialog::hide);
  connect(cancelButton, &SkinButton::clicked, this, &QDialog::hide);
  mMain = new QMenu(this);
}

}  // namespace quovix
