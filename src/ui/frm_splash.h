#pragma once

#include <QPixmap>
#include <QWidget>

namespace quovix {

class ImageList;

// The splash window shown while the program starts: a borderless window whose whole surface
// is one picture of the main window's picture store, framed by a thin outline.
class frmSplash : public QWidget {
  Q_OBJECT

 public:
  // Runs the splash set-up: the loading picture (image 14) of `pictures`.
  explicit frmSplash(const ImageList& pictures, QWidget* parent = nullptr);

  // Shows picture `image` of the picture store.
  void SetPicture(int image);
  int PictureIndex() const { return index_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ImageList& pictures_;
  QPixmap picture_;
  int index_ = 0;
};

}  // namespace quovix
