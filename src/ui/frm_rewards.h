#pragma once

#include <QDialog>
#include <QLabel>

namespace quovix {

// The new-level window.
class frmNew : public QDialog {
  Q_OBJECT

 public:
  explicit frmNew(QWidget* parent = nullptr);
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
};

// The new-skin window.
class frmNewSkin : public QDialog {
  Q_OBJECT

 public:
  explicit frmNewSkin(QWidget* parent = nullptr);
  QLabel* Label1 = nullptr;
  QLabel* PicSkin = nullptr;
};

}  // namespace quovix
