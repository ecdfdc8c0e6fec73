/*
 * Implements the twips-placed picture box. The geometry setters store twips and convert them to
 * pixels in one place. Painting draws the picture unscaled from the corner. The mouse handlers
 * turn raw events into the box's three signals.
 */
#include "ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/twips.h"

namespace quovix {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // The box consumes its mouse events, so the parent never sees them. Tracking makes moves report
  // even with no button held.
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetPicture(const QPixmap& picture, int index) {
  picture_ = picture;
  index_ = index;
  update();
}

void PictureBox::SetBackColor(const QColor& color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color);
  setPalette(palette);
  setAutoFillBackground(true);
}

void PictureBox::SetTwipsGeometry(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

void PictureBox::SetWidthTwips(int width) {
  width_ = width;
  ApplyGeometry();
}

// Pixels are recomputed from all four stored twips values, so cutting the width again and again
// never piles up rounding.
void PictureBox::ApplyGeometry() { setGeometry(TwipsRect(left_, top_, width_, height_)); }

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) { emit MouseMoved(event->buttons()); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left button pressed on this box and released inside it. A release dragged
  // outside still emits MouseReleased, but not Clicked.
  const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  emit MouseReleased(event->button(), event->globalPosition().toPoint());
  if (click) emit Clicked();
}

}  // namespace quovix
