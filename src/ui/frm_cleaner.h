#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "ui/destroy_watch.h"
#include "ui/image_list.h"
#include "ui/picture_box.h"

namespace quovix {

struct MainModule;

// The main window: a borderless, skinned window with the results of the day, of this run and
// of all time, the rating panel with its bar of stars, and the experience bar. Its set-up runs
// when it is created; it unfolds and folds by its own animation, closes itself after a
// countdown in an automatic start, and is the only way out of the program (AnimExit).
//
// Geometry that the design gives in twips (heights, bar widths, steps) is kept in twips and
// turned into pixels only when applied, so that every animation takes its exact tick count.
// Controls, timers and window state are public under their design names: the start-up
// sequence, the dialogs and the tests reach them as the design does.
class frmCleaner : public QWidget {
  Q_OBJECT

 public:
  // Heights of the window in twips with the rating panel open and shut.
  static constexpr int kOpenHeight = 3615;
  static constexpr int kShutHeight = 2265;
  static constexpr int kWidth = 8895;
  // Layout widths of the two bars before they are cut.
  static constexpr int kRateBarWidth = 8715;
  static constexpr int kExpBarWidth = 8805;

  // Creates the window, hidden, and runs its set-up.
  explicit frmCleaner(MainModule& m, QWidget* parent = nullptr);

  // The picture store of every window.
  const ImageList& ImageList1() const { return images_; }

  // Fills the six result labels.
  void ShowCleanInfo();
  // Cuts the rating bar to this run's megabytes; runs once, on the layout width.
  void DrawRateBar();
  // Cuts the experience bar to the progress towards the next level; runs once.
  void DrawExpBar();
  // Sets the experience bar's tooltip and grows it from nothing to the width DrawExpBar set.
  void PlayExpBar();
  // The single way out: ends the program at once, or after the exit animation.
  void AnimExit();
  // Stops the auto-close countdown for good and hides its marks.
  void StopCountdown();
  // Appends one line to the clean log.
  void ProgLog(const QString& text);
  // Gives the window the background picture of skin `skin`.
  void ApplySkin(const QString& skin);
  // Places the window at the centre of its screen, by its height at this moment.
  void CentreOnScreen();

  // Handlers of the window's timers and activation, run by the window system; tests drive
  // them directly.
  void AnimationTick();
  void CloseRateBarTick();
  void ExpBarTick();
  void AutoCloseTick();
  void Activated();

  // The window's geometry in twips as the design counts it.
  int HeightTwips() const { return height_; }
  int TopTwips() const { return top_; }
  int Shape1HeightTwips() const { return shape1Height_; }
  bool CountdownMarksVisible() const { return marksVisible_; }
  // The picture of the store that the window shows as its background.
  int BackgroundPicture() const { return backgroundIndex_; }

  PictureBox* picClose = nullptr;
  PictureBox* picMenu = nullptr;
  PictureBox* picShowRate = nullptr;
  PictureBox* picRate = nullptr;
  PictureBox* picRateBar = nullptr;
  PictureBox* picClose2 = nullptr;
  PictureBox* picBorder = nullptr;
  PictureBox* picExpBar = nullptr;
  // Column heads, results and the two countdown numbers.
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QTimer* tmrAnimation = nullptr;
  QTimer* tmrCloseRateBar = nullptr;
  QTimer* tmrExpBar = nullptr;
  QTimer* tmrAutoClose = nullptr;

  // Window state.
  QString ActiveSkin;
  bool ShowRate = false;
  bool StopOnMouseMove = false;
  int16_t CountdownLeft = 0;
  bool CountdownStopped = false;
  double MouseMoveCount = 0;
  QString RatePanelMode;
  float ExpBarTarget = 0;
  bool Dragging = false;
  int32_t DragStartX = 0;
  int32_t DragStartY = 0;

 signals:
  // The main pop-up menu is to open at `globalPos`.
  void PopupMenuRequested(const QPoint& globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void SetUp();
  void ConnectPictureBoxes();
  void SetImage(PictureBox* box, int image);
  void SetHeightTwips(int height);
  void SetTopTwips(int top);
  void ApplyGeometry();
  // Takes the top from the window system when it moved the window by itself.
  void SyncTopFromWindow();
  void SetCountdownMarksVisible(bool visible);
  void SurfaceClicked();
  void OpenRatePanel(bool open);
  bool ReadCheckMouseMoves() const;

  MainModule& m_;
  ImageList images_;
  QPixmap background_;
  int backgroundIndex_ = 0;
  int height_ = kOpenHeight;
  int top_ = 0;
  int shape1Height_ = kOpenHeight;
  bool marksVisible_ = false;
  bool surfacePressed_ = false;
  std::unique_ptr<DestroyWatch> destroyWatch_;
};

}  // namespace quovix
