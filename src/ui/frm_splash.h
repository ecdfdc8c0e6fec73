#pragma once

#include <QLabel>

namespace quovix {

// The splash window shown while the program starts.
class frmSplash : public QLabel {
  Q_OBJECT

 public:
  explicit frmSplash(QWidget* parent = nullptr);
  // Shows picture `image` of the picture store.
  void SetPicture(int image);
};

}  // namespace quovix
