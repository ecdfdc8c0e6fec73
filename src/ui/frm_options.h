#pragma once

#include <QDialog>
#include <QMenu>

namespace quovix {

class SkinButton;

// The settings dialog. It also owns the main pop-up menu that the main window opens.
class frmOptions : public QDialog {
  Q_OBJECT

 public:
  explicit frmOptions(QWidget* parent = nullptr);

  SkinButton* okButton = nullptr;
  SkinButton* cancelButton = nullptr;
  // The main pop-up menu; it holds no items yet.
  QMenu* mMain = nullptr;
};

}  // namespace quovix
