#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <cstdint>

#include "ui/picture_box.h"

namespace quovix {

class ImageList;
class SkinButton;

// What the two reward windows share: a hatched panel, an OK button dressed with the button
// faces of the picture store, and a countdown that the button shows in its caption,
// OK(15) down to OK(0), after which the window hides itself. Closing only hides the window.
class RewardWindow : public QDialog {
  Q_OBJECT

 public:
  // Seconds the countdown starts from at each showing.
  static constexpr int16_t kCountdownStart = 15;

  // The countdown's tick, run every second by the window's timer; tests drive it directly.
  void CountdownTick();

  SkinButton* okButton = nullptr;
  // Seconds left on the countdown.
  int16_t CloseCountdown = 0;

 protected:
  RewardWindow(const ImageList& pictures, int widthTwips, int heightTwips, QRect hatchTwips, int okLeftTwips,
               int okTopTwips);

  // The countdown's timer, under the name each window gives it.
  QTimer* countdownTimer() const { return timer_; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_ = nullptr;
  QRect hatch_;
};

// The new-level window.
class frmNew : public RewardWindow {
  Q_OBJECT

 public:
  explicit frmNew(const ImageList& pictures);

  QTimer* tmrAutoCloseForm1 = nullptr;
  PictureBox* picStar = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
};

// The new-skin window.
class frmNewSkin : public RewardWindow {
  Q_OBJECT

 public:
  explicit frmNewSkin(const ImageList& pictures);

  QTimer* tmrAutoCloseForm2 = nullptr;
  PictureBox* PicSkin = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
};

}  // namespace quovix
