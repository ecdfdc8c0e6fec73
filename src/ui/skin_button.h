#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QShortcut;

namespace quovix {

// The push button of every dialog: a caption over a face picture, a second picture while it
// is held down, and two key flags that make Enter or Escape anywhere in its window press it.
// Until it is given its pictures it looks like the platform's own push button.
class SkinButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit SkinButton(const QString& caption, QWidget* parent = nullptr);

  QString caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }

  // The face shown normally and the face shown while the button is held down.
  QPixmap PicStd() const { return picStd_; }
  void setPicStd(const QPixmap& picture);
  QPixmap PicDown() const { return picDown_; }
  void setPicDown(const QPixmap& picture);

  // Enter pressed anywhere in the button's window presses it (the window's default button).
  bool akeyreturn() const { return returnKeys_ != nullptr; }
  void setAkeyreturn(bool on);
  // Escape pressed anywhere in the button's window presses it (the window's cancel button).
  bool akeyescape() const { return escapeKey_ != nullptr; }
  void setAkeyescape(bool on);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picStd_;
  QPixmap picDown_;
  QShortcut* returnKeys_ = nullptr;
  QShortcut* enterKey_ = nullptr;
  QShortcut* escapeKey_ = nullptr;
};

// The font of every skinned button: Liberation Sans 8.25 pt, the stand-in for MS Sans Serif.
QFont SkinButtonFont();

}  // namespace quovix
