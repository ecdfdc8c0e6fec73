#pragma once

#include <QDialog>

namespace quovix {

class SkinButton;

// The about window.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  SkinButton* okButton = nullptr;
};

}  // namespace quovix
