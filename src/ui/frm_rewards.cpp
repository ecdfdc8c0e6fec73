/*
 * Builds the two reward windows on one base. RewardWindow makes a fixed tool window, places and
 * dresses its OK button, and runs a one-second timer whose ticks write the remaining seconds into
 * the button caption until the window hides itself. Each showing resets the count and restarts the
 * timer. frmNew and frmNewSkin add only their pictures and labels, placed in twips, and expose the
 * shared timer under their own names.
 */
#include "ui/frm_rewards.h"

#include <QCloseEvent>
#include <QPainter>

#include "ui/fonts.h"
#include "ui/image_list.h"
#include "ui/skin_button.h"
#include "ui/tool_window.h"
#include "ui/twips.h"

namespace quovix {

namespace {

constexpr int kStarPicture = 18;
constexpr QRgb kHatchColor = 0xE0E0E0;

// Places a label by a twips rectangle: Label4's (0, 2760, 5295, 375) becomes (0, 184, 353, 25)
// pixels. The text always sits at the top of its box, whatever horizontal alignment is asked.
QLabel* RewardLabel(QWidget* window, const QString& text, const QRect& twips, qreal points, Qt::Alignment align) {
  auto* label = new QLabel(text, window);
  label->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  label->setFont(ArialFont(points));
  label->setAlignment(align | Qt::AlignTop);
  return label;
}

}  // namespace

RewardWindow::RewardWindow(const ImageList& pictures, int widthTwips, int heightTwips, QRect hatchTwips,
                           int okLeftTwips, int okTopTwips)
    : hatch_(hatchTwips) {
  SetUpToolWindow(*this, QStringLiteral("Quovix"), widthTwips, heightTwips);
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &RewardWindow::CountdownTick);

  okButton = PlaceSkinButton(*this, QStringLiteral("OK"), okLeftTwips, okTopTwips);
  okButton->setAkeyreturn(true);
  okButton->setAkeyescape(true);
  DressSkinButton(*okButton, pictures);
  // The countdown goes on in the hidden window until it reaches 0 by itself.
  connect(okButton, &SkinButton::clicked, this, &QWidget::hide);
}

void RewardWindow::CountdownTick() {
  // The caption shows the count before it drops. From 15 the ticks show OK(15) down to OK(0),
  // sixteen ticks in all. The tick that shows OK(0) stops the timer and hides the window, and
  // leaves the count at -1.
  okButton->setCaption(QStringLiteral("OK(%1)").arg(CloseCountdown));
  if (CloseCountdown == 0) {
    timer_->stop();
    hide();
  }
  CloseCountdown = static_cast<int16_t>(CloseCountdown - 1);
}

void RewardWindow::showEvent(QShowEvent* event) {
  // Each showing starts the countdown afresh; the caption keeps its last text until the tick.
  CloseCountdown = kCountdownStart;
  timer_->start();
  CentreOnScreen(*this);
  okButton->setFocus();
  QDialog::showEvent(event);
}

void RewardWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window for its next showing, so it only hides. A running
  // countdown is not stopped here.
  event->ignore();
  hide();
}

void RewardWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect hatch = TwipsRect(hatch_.x(), hatch_.y(), hatch_.width(), hatch_.height());
  painter.fillRect(hatch, QBrush(QColor::fromRgb(kHatchColor), Qt::FDiagPattern));
  painter.setPen(palette().color(QPalette::WindowText));
  // Cut by one pixel on the right and bottom so that the one-pixel outline falls inside the
  // hatched area.
  painter.drawRect(hatch.adjusted(0, 0, -1, -1));
}

frmNew::frmNew(const ImageList& pictures) : RewardWindow(pictures, 5295, 4215, QRect(0, 0, 5295, 3615), 1920, 3720) {
  // The same timer as the base's countdown, not a second one.
  tmrAutoCloseForm1 = countdownTimer();
  picStar = new PictureBox(this);
  // 2475 x 2355 twips is 165 x 157 pixels, the catalogue size of picture 18.
  picStar->SetTwipsGeometry(1440, 240, 2475, 2355);
  picStar->SetPicture(pictures.Picture(kStarPicture), kStarPicture);
  Label4 = RewardLabel(this, QStringLiteral("+ 0 опыта"), QRect(0, 2760, 5295, 375), 14.25, Qt::AlignHCenter);
  Label5 =
      RewardLabel(this, QStringLiteral("Вы достигли 1 уровня!"), QRect(0, 3120, 5295, 375), 14.25, Qt::AlignHCenter);
}

frmNewSkin::frmNewSkin(const ImageList& pictures)
    : RewardWindow(pictures, 9135, 3855, QRect(0, 0, 9130, 3255), 3840, 3360) {
  tmrAutoCloseForm2 = countdownTimer();
  PicSkin = new PictureBox(this);
  PicSkin->SetTwipsGeometry(120, 840, 8895, 2265);
  PicSkin->SetBackColor(palette().color(QPalette::Window));
  Label1 = RewardLabel(this, QStringLiteral("Black"), QRect(120, 480, 7335, 255), 12, Qt::AlignLeft);
  Label5 =
      RewardLabel(this, QStringLiteral("Вы открыли новый скин!"), QRect(120, 120, 8895, 375), 14.25, Qt::AlignHCenter);
}

}  // namespace quovix
