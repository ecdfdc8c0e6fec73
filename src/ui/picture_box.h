#pragma once

#include <QPixmap>
#include <QWidget>

namespace quovix {

// A borderless picture box: draws its picture from the top-left corner, clipped at its own
// edges, over its back colour. Its geometry is kept in twips, so that a width cut by a factor
// stays exact however the pixels round. It takes its own pointer events; none reach the window
// beneath it.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Sets the picture; `index` names it in the picture store (0 for none).
  void SetPicture(const QPixmap& picture, int index = 0);
  int PictureIndex() const { return index_; }
  void SetBackColor(const QColor& color);

  void SetTwipsGeometry(int left, int top, int width, int height);
  void SetWidthTwips(int width);
  int LeftTwips() const { return left_; }
  int TopTwips() const { return top_; }
  int WidthTwips() const { return width_; }
  int HeightTwips() const { return height_; }

 signals:
  // A press and release of the left button over the box.
  void Clicked();
  // The pointer moved over the box, with these buttons held.
  void MouseMoved(Qt::MouseButtons buttons);
  // A mouse button was released over the box; `globalPos` is the pointer on the screen.
  void MouseReleased(Qt::MouseButton button, const QPoint& globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ApplyGeometry();

  QPixmap picture_;
  int index_ = 0;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool leftPressed_ = false;
};

}  // namespace quovix
