#pragma once

#include <QDialog>

namespace quovix {

class SkinButton;

// The statistics window.
class frmStat : public QDialog {
  Q_OBJECT

 public:
  explicit frmStat(QWidget* parent = nullptr);

  SkinButton* okButton = nullptr;
};

}  // namespace quovix
