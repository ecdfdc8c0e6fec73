#include "ui/frm_cleaner.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <array>
#include <cmath>

#include "app/main_module.h"
#include "game/experience.h"
#include "game/skins.h"
#include "settings/value_forms.h"
#include "stats/clean_log.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace quovix {

namespace {

// Text colour of the result labels and of the cell frames.
constexpr QRgb kResultColor = 0xD7D7D7;
constexpr QRgb kRateBackColor = 0xC0C0C0;
constexpr QRgb kExpBackColor = 0x808080;

// The animation timers ask for 1 ms; the window system ticks no faster than about every 10 ms,
// which sets the pace the animations were made for.
constexpr int kAnimationInterval = 10;
constexpr int kCountdownInterval = 1000;

// Steps of the animations, in twips a tick.
constexpr int kUnfoldStep = 100;
constexpr int kPanelStep = 50;
constexpr int kExpBarBigStep = 30;
constexpr int kExpBarSmallStep = 10;
constexpr int kExpBarSlowDown = 100;

// Pictures of the store: normal and hover faces of the small buttons, and the fixed pictures.
constexpr int kCloseNormal = 3;
constexpr int kCloseHover = 4;
constexpr int kMenuNormal = 5;
constexpr int kMenuHover = 6;
constexpr int kExpBarPicture = 7;
constexpr int kBorderPicture = 8;
constexpr int kRateBarPicture = 9;
constexpr int kRatePanelPicture = 10;
constexpr int kArrowNormal = 12;
constexpr int kArrowHover = 13;

// Pointer moves counted while the countdown runs before the next one stops it.
constexpr double kMovesBeforeStop = 50;

constexpr int16_t kDefaultCountdown = 10;

// The cell frames of the three result columns: left, top, width, height.
constexpr std::array<std::array<int, 4>, 9> kCellFrames = {{
    {600, 1120, 2295, 255},   // Shape8
    {600, 1390, 2295, 255},   // Shape5
    {600, 1660, 2295, 255},   // Shape4
    {3260, 1125, 2390, 255},  // Shape9
    {3260, 1395, 2390, 255},  // Shape2
    {3260, 1665, 2390, 255},  // Shape3
    {6000, 1120, 2295, 255},  // Shape10
    {6000, 1390, 2295, 255},  // Shape6
    {6000, 1660, 2295, 255},  // Shape7
}};

// The white frames of the two countdown numbers, reaching past the window's edges.
constexpr QRect kShape12 = TwipsRect(-360, 1380, 855, 300);
constexpr QRect kShape11 = TwipsRect(8400, 1380, 855, 300);

// An outline drawn inside the rectangle, one pixel wide, as the window layer draws shapes.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color) {
  painter.setPen(color);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

QString SpaceText(double megabytes) {
  return QStringLiteral("Освобождено ") + NumberText(megabytes) + QStringLiteral(" МБ");
}

QString FilesText(double files) { return QStringLiteral("Удалено ") + NumberText(files) + QStringLiteral(" файлов"); }

}  // namespace

frmCleaner::frmCleaner(MainModule& m, QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_(m) {
  setWindowTitle(QStringLiteral("Quovix"));
  setWindowIcon(ProgramIcon());
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFixedWidth(TwipsToPixels(kWidth));
  BuildControls();
  ConnectPictureBoxes();
  SetUp();
  // A window destroyed from outside leaves nothing to fold: the program ends at once.
  destroyWatch_ = std::make_unique<DestroyWatch>(this, [this] { m_.process.exitNow(); });
}

void frmCleaner::BuildControls() {
  auto pictureBox = [this](int left, int top, int width, int height) {
    auto* box = new PictureBox(this);
    box->SetTwipsGeometry(left, top, width, height);
    return box;
  };
  // Created bottom to top: the bar lies on the panel, the strip on its groove.
  picRate = pictureBox(15, 2265, 8865, 1125);
  picRate->SetBackColor(QColor::fromRgb(kRateBackColor));
  picRateBar = pictureBox(90, 2700, kRateBarWidth, 630);
  picClose2 = pictureBox(8580, 2355, 225, 225);
  picBorder = pictureBox(15, 3390, 8865, 225);
  picBorder->SetBackColor(Qt::black);
  picExpBar = pictureBox(45, 3420, kExpBarWidth, 165);
  picExpBar->SetBackColor(QColor::fromRgb(kExpBackColor));
  picClose = pictureBox(8580, 90, 225, 225);
  picMenu = pictureBox(7720, 90, 825, 225);
  picShowRate = pictureBox(8580, 1950, 225, 225);

  auto label = [this](const QString& caption, const QRect& rect, const QFont& font, QRgb color) {
    auto* l = new QLabel(caption, this);
    l->setGeometry(rect);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
    l->setPalette(palette);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Labels take their own pointer events and handle none: moves over them are no moves
    // over the window.
    l->setAttribute(Qt::WA_NoMousePropagation);
    return l;
  };
  const QFont resultFont = ArialFont(8.25, /*bold=*/true);
  const QString space = SpaceText(0);
  const QString files = FilesText(0);
  Label9 = label(QStringLiteral("Сегодня:"), TwipsRect(600, 1155, 2295, 255), resultFont, kResultColor);
  Label10 = label(QStringLiteral("Текущая чистка:"), TwipsRect(3255, 1155, 2385, 255), resultFont, kResultColor);
  Label11 = label(QStringLiteral("За все время:"), TwipsRect(6000, 1155, 2295, 255), resultFont, kResultColor);
  Label6 = label(space, TwipsRect(600, 1440, 2295, 225), resultFont, kResultColor);
  Label5 = label(files, TwipsRect(600, 1695, 2295, 255), resultFont, kResultColor);
  Label3 = label(space, TwipsRect(3255, 1440, 2385, 255), resultFont, kResultColor);
  Label4 = label(files, TwipsRect(3255, 1695, 2385, 255), resultFont, kResultColor);
  Label8 = label(space, TwipsRect(6000, 1425, 2295, 315), resultFont, kResultColor);
  Label7 = label(files, TwipsRect(6000, 1695, 2295, 315), resultFont, kResultColor);

  // The countdown numbers are sized to their text, from their layout corner.
  const QFont countdownFont = ArialFont(14.25, /*bold=*/true);
  Label1 = label(QStringLiteral("10"), TwipsRect(120, 1360, 330, 330), countdownFont, 0xFFFFFF);
  Label2 = label(QStringLiteral("10"), TwipsRect(8425, 1360, 330, 330), countdownFont, 0xFFFFFF);
  Label1->adjustSize();
  Label2->adjustSize();
  SetCountdownMarksVisible(false);

  auto timer = [this](int interval) {
    auto* t = new QTimer(this);
    t->setInterval(interval);
    t->setTimerType(Qt::PreciseTimer);
    return t;
  };
  tmrAnimation = timer(kAnimationInterval);
  tmrCloseRateBar = timer(kAnimationInterval);
  tmrExpBar = timer(kAnimationInterval);
  tmrAutoClose = timer(kCountdownInterval);
  connect(tmrAnimation, &QTimer::timeout, this, &frmCleaner::AnimationTick);
  connect(tmrCloseRateBar, &QTimer::timeout, this, &frmCleaner::CloseRateBarTick);
  connect(tmrExpBar, &QTimer::timeout, this, &frmCleaner::ExpBarTick);
  connect(tmrAutoClose, &QTimer::timeout, this, &frmCleaner::AutoCloseTick);
}

void frmCleaner::ConnectPictureBoxes() {
  connect(picClose, &PictureBox::MouseMoved, this, [this] {
    SetImage(picClose, kCloseHover);
    SetImage(picMenu, kMenuNormal);
  });
  connect(picClose2, &PictureBox::MouseMoved, this, [this] { SetImage(picClose2, kCloseHover); });
  connect(picMenu, &PictureBox::MouseMoved, this, [this] {
    SetImage(picMenu, kMenuHover);
    SetImage(picClose, kCloseNormal);
  });
  connect(picShowRate, &PictureBox::MouseMoved, this, [this] { SetImage(picShowRate, kArrowHover); });
  connect(picRate, &PictureBox::MouseMoved, this, [this] {
    SetImage(picClose2, kCloseNormal);
    SetImage(picShowRate, kArrowNormal);
  });

  connect(picClose, &PictureBox::Clicked, this, &frmCleaner::AnimExit);
  connect(picClose2, &PictureBox::Clicked, this, [this] { OpenRatePanel(false); });
  connect(picShowRate, &PictureBox::Clicked, this, [this] { OpenRatePanel(true); });
  connect(picMenu, &PictureBox::MouseReleased, this, [this](Qt::MouseButton, const QPoint& globalPos) {
    if (m_.state.AutoStart) StopCountdown();
    emit PopupMenuRequested(globalPos);
  });
}

void frmCleaner::SetUp() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  shape1Height_ = kOpenHeight;
  // There is no application-wide F1 help to register on Linux; the menu opens the help file.

  const bool startAnimation = m_.SwitchOn(kGeneralSection, QStringLiteral("animationonstart"));
  if (startAnimation) {
    m_.state.AnimationMode = QStringLiteral("start");
    SetHeightTwips(0);
    tmrAnimation->start();
  } else {
    StopOnMouseMove = ReadCheckMouseMoves();
  }

  // An edited file may hold anything: text that is no 16-bit number counts as the default,
  // a negative number as 0, which ends the countdown at its first tick.
  const auto period = ParseInt16(m_.Option(kAutoloadSection, QStringLiteral("endperiod"), QStringLiteral("10")));
  CountdownLeft = period ? std::max<int16_t>(*period, 0) : kDefaultCountdown;

  ShowRate =
      ParseBoolean(m_.Option(kGeneralSection, QStringLiteral("showrate"), QStringLiteral("True"))).value_or(true);
  if (!startAnimation) SetHeightTwips(ShowRate ? kOpenHeight : kShutHeight);

  ActiveSkin = m_.Option(kGeneralSection, QStringLiteral("activeskin"), kSkinBlack);
  SetImage(picClose, kCloseNormal);
  SetImage(picClose2, kCloseNormal);
  SetImage(picMenu, kMenuNormal);
  SetImage(picExpBar, kExpBarPicture);
  SetImage(picBorder, kBorderPicture);
  SetImage(picRateBar, kRateBarPicture);
  SetImage(picRate, kRatePanelPicture);
  ApplySkin(ActiveSkin);
  SetImage(picShowRate, kArrowNormal);
  picShowRate->setVisible(!ShowRate);
}

bool frmCleaner::ReadCheckMouseMoves() const {
  return m_.SwitchOn(kAutoloadSection, QStringLiteral("checkmousemoves"));
}

void frmCleaner::SetImage(PictureBox* box, int image) { box->SetPicture(images_.Picture(image), image); }

void frmCleaner::ApplySkin(const QString& skin) {
  ActiveSkin = skin;
  backgroundIndex_ = SkinPictureIndex(skin);
  background_ = images_.Picture(backgroundIndex_);
  update();
}

// --- Geometry -----------------------------------------------------------------------------

void frmCleaner::SetHeightTwips(int height) {
  height_ = height;
  ApplyGeometry();
}

void frmCleaner::SetTopTwips(int top) {
  top_ = top;
  ApplyGeometry();
}

void frmCleaner::ApplyGeometry() {
  // A window cannot be less than a pixel high; at height 0 it is that thin line.
  setGeometry(x(), TwipsToPixels(top_), TwipsToPixels(kWidth), std::max(1, TwipsToPixels(height_)));
}

void frmCleaner::SyncTopFromWindow() {
  // While an animation runs the window system may still report positions that the animation
  // has already left behind; the twips kept here are the truth then.
  if (tmrAnimation->isActive() || tmrCloseRateBar->isActive()) return;
  if (TwipsToPixels(top_) != y()) top_ = PixelsToTwips(y());
}

void frmCleaner::CentreOnScreen() {
  const QScreen* screen = this->screen();
  if (!screen) return;
  const QRect area = screen->geometry();
  move(area.x() + (area.width() - width()) / 2, y());
  SetTopTwips(PixelsToTwips(area.y()) + (PixelsToTwips(area.height()) - height_) / 2);
}

// --- Results ------------------------------------------------------------------------------

void frmCleaner::ShowCleanInfo() {
  const ProgramState& s = m_.state;
  Label3->setText(SpaceText(s.RunCleanedSpace));
  Label4->setText(FilesText(s.RunCleanedFiles));
  Label8->setText(SpaceText(RoundHalfEven(s.AllCleanedSpace, 1)));
  Label7->setText(FilesText(s.AllCleanedFiles));
  Label6->setText(SpaceText(RoundHalfEven(s.DayCleanedSpace, 1)));
  Label5->setText(FilesText(s.DayCleanedFiles));
}

void frmCleaner::DrawRateBar() {
  const double v = m_.state.RunCleanedSpace;
  const double w = picRateBar->WidthTwips();
  // Megabytes freed and the share of the bar they earn, the first row that matches wins.
  struct Row {
    double atLeast;
    double share;
  };
  static constexpr std::array<Row, 9> kRating = {{
      {1024, 1.0},
      {750, 0.85},
      {500, 0.75},
      {250, 0.5},
      {125, 0.25},
      {50, 0.15},
      {5, 0.1},
      {1, 0.05},
      {0, 0.0},
  }};
  for (const Row& row : kRating) {
    if (v >= row.atLeast) {
      if (row.share != 1.0) picRateBar->SetWidthTwips(static_cast<int>(RoundHalfEven(w * row.share, 0)));
      return;
    }
  }
  // A negative (or not-a-number) run leaves the bar as it is.
}

void frmCleaner::DrawExpBar() {
  ProgramState& s = m_.state;
  // Level 25 has no next threshold: its bar stands full.
  const auto next = NextLevelThreshold(s);
  if (!next) {
    s.ExpFraction = 1;
  } else if (s.Experience > 0) {
    s.ExpFraction = RoundHalfEven(s.Experience / *next, 2);
  } else {
    s.ExpFraction = 0;
  }
  if (s.ExpFraction > 1) s.ExpFraction = 1;
  picExpBar->SetWidthTwips(static_cast<int>(RoundHalfEven(picExpBar->WidthTwips() * s.ExpFraction, 0)));
}

void frmCleaner::PlayExpBar() {
  const ProgramState& s = m_.state;
  ExpBarTarget = static_cast<float>(picExpBar->WidthTwips());
  picExpBar->SetWidthTwips(1);
  // Level 25 has no next threshold to show: the tooltip names the experience alone.
  QString tip = NumberText(s.Experience);
  if (const auto next = NextLevelThreshold(s)) tip += QLatin1Char('/') + NumberText(*next);
  picExpBar->setToolTip(tip);
  tmrExpBar->start();
}

void frmCleaner::ExpBarTick() {
  int width = picExpBar->WidthTwips();
  width += ExpBarTarget - static_cast<float>(width) >= kExpBarSlowDown ? kExpBarBigStep : kExpBarSmallStep;
  picExpBar->SetWidthTwips(width);
  if (static_cast<float>(width) >= ExpBarTarget) {
    tmrExpBar->stop();
    picExpBar->SetWidthTwips(static_cast<int>(ExpBarTarget));
  }
}

void frmCleaner::OpenRatePanel(bool open) {
  if (m_.state.AutoStart) StopCountdown();
  RatePanelMode = open ? QStringLiteral("show") : QStringLiteral("hide");
  SyncTopFromWindow();
  tmrCloseRateBar->start();
  if (open) picShowRate->setVisible(false);
}

void frmCleaner::CloseRateBarTick() {
  if (RatePanelMode == QLatin1String("hide")) {
    height_ -= kPanelStep;
    top_ += kPanelStep / 2;
    shape1Height_ -= kPanelStep;
    if (height_ <= kShutHeight) {
      height_ = kShutHeight;
      shape1Height_ = height_;
      tmrCloseRateBar->stop();
      picShowRate->setVisible(true);
    }
  } else if (RatePanelMode == QLatin1String("show")) {
    height_ += kPanelStep;
    top_ -= kPanelStep / 2;
    shape1Height_ += kPanelStep;
    if (height_ >= kOpenHeight) {
      height_ = kOpenHeight;
      shape1Height_ = height_;
      tmrCloseRateBar->stop();
    }
  } else {
    return;
  }
  ApplyGeometry();
  update();
}

// --- Start and exit -----------------------------------------------------------------------

void frmCleaner::AnimExit() {
  if (!m_.SwitchOn(kGeneralSection, QStringLiteral("animationonexit"))) m_.process.exitNow();
  // An exit during the start animation takes the same timer over and folds from where it is.
  SyncTopFromWindow();
  m_.state.AnimationMode = QStringLiteral("exit");
  tmrAnimation->start();
}

void frmCleaner::AnimationTick() {
  const QString& mode = m_.state.AnimationMode;
  if (mode == QLatin1String("start")) {
    height_ += kUnfoldStep;
    top_ -= kUnfoldStep / 2;
    const int target = ShowRate ? kOpenHeight : kShutHeight;
    if (height_ >= target) {
      height_ = target;
      tmrAnimation->stop();
      StopOnMouseMove = ReadCheckMouseMoves();
    }
    ApplyGeometry();
  } else if (mode == QLatin1String("exit")) {
    height_ -= kUnfoldStep;
    top_ += kUnfoldStep / 2;
    if (height_ < kUnfoldStep) {
      height_ = 0;
      tmrAnimation->stop();
      ApplyGeometry();
      hide();
      m_.process.exitNow();
    }
    ApplyGeometry();
  }
}

void frmCleaner::closeEvent(QCloseEvent* event) {
  // A close request from outside (the window manager, log-out) must end the program too; the
  // window stays until the exit animation has folded it, which then ends the program.
  event->ignore();
  AnimExit();
}

// --- Countdown and pointer ----------------------------------------------------------------

void frmCleaner::SetCountdownMarksVisible(bool visible) {
  marksVisible_ = visible;
  Label1->setVisible(visible);
  Label2->setVisible(visible);
  update();
}

void frmCleaner::StopCountdown() {
  tmrAutoClose->stop();
  SetCountdownMarksVisible(false);
  CountdownStopped = true;
}

void frmCleaner::Activated() {
  update();
  for (PictureBox* box : {picRate, picBorder, picExpBar, picClose, picClose2, picMenu}) box->update();
  if (CountdownStopped || !m_.state.AutoStart) return;
  if (!m_.SwitchOn(kAutoloadSection, QStringLiteral("autoclose"))) return;
  // A countdown that already runs goes on where it is.
  if (!tmrAutoClose->isActive()) tmrAutoClose->start();
  SetCountdownMarksVisible(true);
}

void frmCleaner::AutoCloseTick() {
  const QString number = QString::number(CountdownLeft);
  Label1->setText(number);
  Label2->setText(number);
  Label1->adjustSize();
  Label2->adjustSize();
  if (CountdownLeft == 0) {
    StopCountdown();
    AnimExit();
  }
  CountdownLeft = static_cast<int16_t>(CountdownLeft - 1);
}

void frmCleaner::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QWidget::changeEvent(event);
}

void frmCleaner::mousePressEvent(QMouseEvent* event) {
  SyncTopFromWindow();
  Dragging = true;
  DragStartX = static_cast<int32_t>(std::lround(event->position().x() * kTwipsPerPixel));
  DragStartY = static_cast<int32_t>(std::lround(event->position().y() * kTwipsPerPixel));
  if (event->button() == Qt::LeftButton) surfacePressed_ = true;
}

void frmCleaner::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::LeftButton && Dragging) {
    // The grabbed point of the window stays under the pointer.
    const double x = event->position().x() * kTwipsPerPixel;
    const double y = event->position().y() * kTwipsPerPixel;
    top_ = static_cast<int>(std::lround(top_ - DragStartY + y));
    const int left = static_cast<int>(std::lround(PixelsToTwips(this->x()) - DragStartX + x));
    move(TwipsToPixels(left), TwipsToPixels(top_));
  }

  if (StopOnMouseMove && tmrAutoClose->isActive()) {
    if (MouseMoveCount >= kMovesBeforeStop) {
      StopCountdown();
    } else {
      MouseMoveCount = MouseMoveCount + 1;
    }
  }

  SetImage(picClose, kCloseNormal);
  SetImage(picClose2, kCloseNormal);
  SetImage(picMenu, kMenuNormal);
  SetImage(picShowRate, kArrowNormal);
}

void frmCleaner::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit PopupMenuRequested(event->globalPosition().toPoint());
  Dragging = false;
  // A press and release of the left button on the surface is a click.
  const bool click = event->button() == Qt::LeftButton && surfacePressed_;
  if (event->button() == Qt::LeftButton) surfacePressed_ = false;
  if (click) SurfaceClicked();
}

void frmCleaner::SurfaceClicked() {
  if (m_.state.AutoStart) StopCountdown();
}

void frmCleaner::keyReleaseEvent(QKeyEvent*) {
  if (m_.state.AutoStart) StopCountdown();
}

void frmCleaner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!background_.isNull()) painter.drawPixmap(0, 0, background_);
  const QColor cellColor = QColor::fromRgb(kResultColor);
  for (const auto& frame : kCellFrames)
    DrawOutline(painter, TwipsRect(frame[0], frame[1], frame[2], frame[3]), cellColor);
  if (marksVisible_) {
    DrawOutline(painter, kShape12, Qt::white);
    DrawOutline(painter, kShape11, Qt::white);
  }
  // Shape1 outlines the whole window in the window-text colour; its height follows the panel.
  DrawOutline(painter, TwipsRect(0, 0, kWidth, shape1Height_), palette().color(QPalette::WindowText));
}

void frmCleaner::ProgLog(const QString& text) {
  // A log that cannot be written costs the line only.
  (void)quovix::ProgLog(m_.files.cleanLog(), m_.clock.now(), text);
}

}  // namespace quovix
