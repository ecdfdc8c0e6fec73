// The main window: set-up from the settings, result texts and bars, the start and exit
// animation, the rating panel, the auto-close countdown and the pointer handling. The timers
// are driven by calling their tick handlers, so every count is exact.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "game/experience.h"
#include "support/fakes.h"
#include "ui/frm_cleaner.h"
#include "ui/twips.h"

using quovix::frmCleaner;
using quovix::PictureBox;
using quovix::testing::ProgramEnded;
using quovix::testing::ScratchRun;

namespace {

// Section names of the settings file that the window reads.
const QString kGeneral = QStringLiteral("general");
const QString kAutoload = QStringLiteral("autoload");

// Settings written before the window is created: "section/key=value" entries.
void writeOptions(ScratchRun& run, const QStringList& options) {
  for (const QString& option : options) {
    const qsizetype slash = option.indexOf(QLatin1Char('/'));
    // For example, "general/showrate=False" gives section "general", key "showrate" (the equals
    // minus slash minus 1 characters after the slash) and value "False".
    const qsizetype equals = option.indexOf(QLatin1Char('='));
    run.setOption(option.left(slash), option.mid(slash + 1, equals - slash - 1), option.mid(equals + 1));
  }
}

// Ticks `tick` until `timer` stops; returns the number of ticks (at most `limit`).
template <typename Tick>
int tickUntilStopped(QTimer* timer, Tick tick, int limit = 1000) {
  int ticks = 0;
  // The limit stops the loop if a timer never stops. In that case the count comes back equal to
  // the limit.
  while (timer->isActive() && ticks < limit) {
    tick();
    ++ticks;
  }
  return ticks;
}

void sendMouse(QWidget* target, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  // sendEvent delivers the event synchronously, so the widget's state has changed by the time this
  // returns.
  QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void moveOver(QWidget* target, Qt::MouseButtons buttons = Qt::NoButton, QPointF pos = QPointF(5, 5)) {
  sendMouse(target, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void clickSurface(frmCleaner& w, Qt::MouseButton button) {
  const QPointF point(300, 20);
  // The press carries the button in its button set. The release carries none, as a real click
  // would.
  sendMouse(&w, QEvent::MouseButtonPress, point, button, button);
  sendMouse(&w, QEvent::MouseButtonRelease, point, button, Qt::NoButton);
}

// The pictures of the four hover buttons: picClose, picClose2, picMenu, picShowRate.
QList<int> pictureIndexes(const frmCleaner& w) {
  // The order matches the expected lists. The idle pictures are 3, 3, 5, 12 and the hover pictures
  // are 4, 4, 6, 13.
  return {w.picClose->PictureIndex(), w.picClose2->PictureIndex(), w.picMenu->PictureIndex(),
          w.picShowRate->PictureIndex()};
}

}  // namespace

class TestFrmCleaner : public QObject {
  Q_OBJECT

 private slots:
  void setUpFromSettings_data();
  void setUpFromSettings();
  void setUpGivesThePictures();
  void countdownLengthFromSettings_data();
  void countdownLengthFromSettings();

  void showCleanInfoWritesTheSixTexts();
  void drawRateBarCutsByMegabytes_data();
  void drawRateBarCutsByMegabytes();
  void drawExpBarAndTooltip_data();
  void drawExpBarAndTooltip();
  void expBarGrowsToItsTargetExactly();
  void emptyExpBarStopsAtTheFirstTick();
  void ratePanelShutsAndOpens();

  void startAnimationUnfolds_data();
  void startAnimationUnfolds();
  void exitAnimationFoldsAndEnds_data();
  void exitAnimationFoldsAndEnds();
  void exitTakesOverTheStartAnimation();
  void exitWithoutAnimationEndsAtOnce_data();
  void exitWithoutAnimationEndsAtOnce();
  void closeRequestEndsTheProgram();

  void countdownReadsDownAndExits();
  void countdownRunsOnItsOwnTimer();
  void countdownOnlyInAnAutomaticStartWithAutoclose_data();
  void countdownOnlyInAnAutomaticStartWithAutoclose();
  void signsOfAttentionStopTheCountdown_data();
  void signsOfAttentionStopTheCountdown();
  void stoppedCountdownStaysStopped();
  void theFiftyFirstMoveStopsTheCountdown();
  void movesAreNotCountedEverywhere();
  void movesDuringTheStartAnimationAreNotCounted();

  void hoverPictures_data();
  void hoverPictures();
  void dragsWithTheLeftButtonAlone();
  void menuOpensByRightButtonAndMenuButton();
};

// --- Set-up ---------------------------------------------------------------------------------

void TestFrmCleaner::setUpFromSettings_data() {
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("animating");
  QTest::addColumn<bool>("arrowVisible");
  QTest::addColumn<int>("background");

  // By default the window unfolds from a height of 0, with the rate panel open and the black
  // background, picture 11.
  QTest::newRow("defaults: unfolds from a line") << QStringList{} << 0 << true << false << 11;
  // The open panel is 3615 twips high (241 px) and the shut panel is 2265 twips (151 px). Only a
  // shut panel shows the arrow that reopens it.
  QTest::newRow("no animation, panel open")
      << QStringList{QStringLiteral("general/animationonstart=False")} << 3615 << false << false << 11;
  QTest::newRow("showrate False") << QStringList{QStringLiteral("general/animationonstart=False"),
                                                 QStringLiteral("general/showrate=False")}
                                  << 2265 << false << true << 11;
  // showrate accepts false in any case, and 0 or 1 as well. A value it cannot read keeps the panel
  // open.
  QTest::newRow("showrate false, any case")
      << QStringList{QStringLiteral("general/animationonstart=False"), QStringLiteral("general/showrate=false")} << 2265
      << false << true << 11;
  QTest::newRow("showrate 0") << QStringList{QStringLiteral("general/animationonstart=False"),
                                             QStringLiteral("general/showrate=0")}
                              << 2265 << false << true << 11;
  QTest::newRow("showrate 1") << QStringList{QStringLiteral("general/animationonstart=False"),
                                             QStringLiteral("general/showrate=1")}
                              << 3615 << false << false << 11;
  QTest::newRow("showrate not a Boolean: default")
      << QStringList{QStringLiteral("general/animationonstart=False"), QStringLiteral("general/showrate=maybe")} << 3615
      << false << false << 11;
  // animationonstart is read differently: lower-case true turns the animation off.
  QTest::newRow("animationonstart true (lower case) is off")
      << QStringList{QStringLiteral("general/animationonstart=true"), QStringLiteral("general/showrate=False")} << 2265
      << false << true << 11;
  QTest::newRow("animated with showrate False")
      << QStringList{QStringLiteral("general/showrate=False")} << 0 << true << true << 11;
  QTest::newRow("New Black") << QStringList{QStringLiteral("general/activeskin=New Black")} << 0 << true << false << 17;
  QTest::newRow("Modern Black") << QStringList{QStringLiteral("general/activeskin=Modern Black")} << 0 << true << false
                                << 16;
  // Skin names must match exactly. Any other name falls back to Black's background, 11.
  QTest::newRow("skin in the wrong case is Black")
      << QStringList{QStringLiteral("general/activeskin=new black")} << 0 << true << false << 11;
  QTest::newRow("unknown skin is Black") << QStringList{QStringLiteral("general/activeskin=Pink")} << 0 << true << false
                                         << 11;
}

void TestFrmCleaner::setUpFromSettings() {
  QFETCH(QStringList, options);
  QFETCH(int, height);
  QFETCH(bool, animating);
  QFETCH(bool, arrowVisible);
  QFETCH(int, background);
  ScratchRun run;
  writeOptions(run, options);
  frmCleaner w(run.module);

  QCOMPARE(w.HeightTwips(), height);
  QCOMPARE(w.tmrAnimation->isActive(), animating);
  // The animation mode is "start" while the window unfolds, and empty otherwise.
  QCOMPARE(run.module.state.AnimationMode, animating ? QStringLiteral("start") : QString());
  QCOMPARE(w.picShowRate->isVisibleTo(&w), arrowVisible);
  QCOMPARE(w.BackgroundPicture(), background);
  // Building the window does not show it, and the countdown marks stay hidden until the window is
  // activated.
  QVERIFY(!w.isVisible());
  QVERIFY(!w.CountdownMarksVisible());
  // checkmousemoves is read at set-up only when there is no start animation to wait for.
  QCOMPARE(w.StopOnMouseMove, !animating);
}

void TestFrmCleaner::setUpGivesThePictures() {
  ScratchRun run;
  frmCleaner w(run.module);
  QCOMPARE(pictureIndexes(w), (QList<int>{3, 3, 5, 12}));
  QCOMPARE(w.picExpBar->PictureIndex(), 7);
  QCOMPARE(w.picBorder->PictureIndex(), 8);
  QCOMPARE(w.picRateBar->PictureIndex(), 9);
  QCOMPARE(w.picRate->PictureIndex(), 10);
  QCOMPARE(w.width(), 593);
  // Before any tick, Label1 shows the default countdown of 10, and the result labels show zero.
  QCOMPARE(w.Label1->text(), QStringLiteral("10"));
  QCOMPARE(w.Label3->text(), QStringLiteral("Освобождено 0 МБ"));
  QCOMPARE(w.Label4->text(), QStringLiteral("Удалено 0 файлов"));
}

void TestFrmCleaner::countdownLengthFromSettings_data() {
  QTest::addColumn<QString>("endperiod");
  QTest::addColumn<int>("countdown");
  // A leading space, as the dialog writes it, is accepted. Negative values become 0. Text, an
  // empty value, or 40000 (above the signed 16-bit maximum of 32767) fall back to 10.
  QTest::newRow("as the dialog writes it") << QStringLiteral(" 25") << 25;
  QTest::newRow("3") << QStringLiteral("3") << 3;
  QTest::newRow("0") << QStringLiteral("0") << 0;
  QTest::newRow("negative counts as 0") << QStringLiteral("-5") << 0;
  QTest::newRow("not a number: default") << QStringLiteral("ten") << 10;
  QTest::newRow("empty: default") << QString() << 10;
  QTest::newRow("beyond 16 bits: default") << QStringLiteral("40000") << 10;
}

void TestFrmCleaner::countdownLengthFromSettings() {
  QFETCH(QString, endperiod);
  QFETCH(int, countdown);
  ScratchRun run;
  run.setOption(kAutoload, QStringLiteral("endperiod"), endperiod);
  frmCleaner w(run.module);
  QCOMPARE(int{w.CountdownLeft}, countdown);
}

// --- Results ------------------------------------------------------------------------------

void TestFrmCleaner::showCleanInfoWritesTheSixTexts() {
  ScratchRun run;
  auto& s = run.module.state;
  s.RunCleanedSpace = 12.3;
  s.RunCleanedFiles = 1;
  s.AllCleanedSpace = 22.94;
  s.AllCleanedFiles = 1536;
  s.DayCleanedSpace = 0.25;
  s.DayCleanedFiles = 22;
  frmCleaner w(run.module);
  w.ShowCleanInfo();
  // Amounts are rounded to one decimal with a comma, and whole numbers lose the decimal. File
  // counts always take the same word form, so 1 also reads "1 файлов".
  QCOMPARE(w.Label3->text(), QStringLiteral("Освобождено 12,3 МБ"));
  QCOMPARE(w.Label4->text(), QStringLiteral("Удалено 1 файлов"));
  QCOMPARE(w.Label8->text(), QStringLiteral("Освобождено 22,9 МБ"));
  QCOMPARE(w.Label7->text(), QStringLiteral("Удалено 1536 файлов"));
  // 0.25 is shown as 0,2: an exact half rounds to even.
  QCOMPARE(w.Label6->text(), QStringLiteral("Освобождено 0,2 МБ"));
  QCOMPARE(w.Label5->text(), QStringLiteral("Удалено 22 файлов"));
  // Rounding affects only the text; the stored total stays at 22.94.
  QCOMPARE(s.AllCleanedSpace, 22.94);
}

void TestFrmCleaner::drawRateBarCutsByMegabytes_data() {
  QTest::addColumn<double>("megabytes");
  QTest::addColumn<int>("width");
  // The full bar is 8715 twips. Below 1024 MB the bar is cut to a number of twentieths, rounded
  // half to even. For example, 17 × 435.75 = 7407.75 gives 7408, 10 × 435.75 = 4357.5 gives 4358,
  // and 2 × 435.75 = 871.5 gives 872.
  QTest::newRow("1024: full") << 1024.0 << 8715;
  QTest::newRow("1023.9") << 1023.9 << 7408;
  QTest::newRow("750") << 750.0 << 7408;
  QTest::newRow("500") << 500.0 << 6536;
  QTest::newRow("250: half to even") << 250.0 << 4358;
  QTest::newRow("125") << 125.0 << 2179;
  QTest::newRow("50") << 50.0 << 1307;
  QTest::newRow("5: half to even") << 5.0 << 872;
  QTest::newRow("1") << 1.0 << 436;
  // Below 1 MB there are no stars and the width is 0.
  QTest::newRow("0.9: no stars") << 0.9 << 0;
  QTest::newRow("0") << 0.0 << 0;
  // A negative amount leaves the bar at its starting width.
  QTest::newRow("-1: unchanged") << -1.0 << 8715;
}

void TestFrmCleaner::drawRateBarCutsByMegabytes() {
  QFETCH(double, megabytes);
  QFETCH(int, width);
  ScratchRun run;
  run.module.state.RunCleanedSpace = megabytes;
  frmCleaner w(run.module);
  w.DrawRateBar();
  QCOMPARE(w.picRateBar->WidthTwips(), width);
  // The pixel width follows the twips width through TwipsToPixels.
  QCOMPARE(w.picRateBar->width(), quovix::TwipsToPixels(width));
}

void TestFrmCleaner::drawExpBarAndTooltip_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<double>("experience");
  QTest::addColumn<double>("fraction");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("tooltip");
  QTest::newRow("no experience") << 1 << 0.0 << 0.0 << 0 << QStringLiteral("0/1000");
  // The fraction is experience over the next threshold, rounded to two decimals, and the width is
  // fraction × 8805. So 0.999 rounds to 1.0 and a full 8805, and 0.12 × 8805 = 1056.6 becomes
  // 1057.
  QTest::newRow("999 of 1000 rounds to full") << 1 << 999.0 << 1.0 << 8805 << QStringLiteral("999/1000");
  QTest::newRow("125 of 1000: 0.12, 1056.6") << 1 << 125.0 << 0.12 << 1057 << QStringLiteral("125/1000");
  // At level 2 the total of 1500 is measured against the 2500 threshold: 0.6 × 8805 = 5283.
  QTest::newRow("total over the next threshold") << 2 << 1500.0 << 0.6 << 5283 << QStringLiteral("1500/2500");
  // At level 25 the bar is full and the tooltip shows the experience alone.
  QTest::newRow("level 25: full, experience alone") << 25 << 1600000.0 << 1.0 << 8805 << QStringLiteral("1600000");
}

void TestFrmCleaner::drawExpBarAndTooltip() {
  QFETCH(int, level);
  QFETCH(double, experience);
  QFETCH(double, fraction);
  QFETCH(int, width);
  QFETCH(QString, tooltip);
  ScratchRun run;
  // The thresholds come from the level table, so it must be filled before drawing.
  quovix::InitLevelTable(run.module);
  run.module.state.Level = static_cast<int16_t>(level);
  run.module.state.Experience = experience;
  frmCleaner w(run.module);
  w.DrawExpBar();
  QCOMPARE(run.module.state.ExpFraction, fraction);
  QCOMPARE(w.picExpBar->WidthTwips(), width);
  w.PlayExpBar();
  QCOMPARE(w.picExpBar->toolTip(), tooltip);
  // Playing the bar takes the drawn width as its target.
  QCOMPARE(w.ExpBarTarget, float(width));
}

void TestFrmCleaner::expBarGrowsToItsTargetExactly() {
  ScratchRun run;
  quovix::InitLevelTable(run.module);
  run.module.state.Level = 1;
  frmCleaner w(run.module);
  // PlayExpBar takes the current width, 3082, as its target and restarts the bar from 1 twip.
  w.picExpBar->SetWidthTwips(3082);
  w.PlayExpBar();
  QCOMPARE(w.picExpBar->WidthTwips(), 1);
  QVERIFY(w.tmrExpBar->isActive());
  QList<int> widths;
  const int ticks = tickUntilStopped(w.tmrExpBar, [&] {
    w.ExpBarTick();
    widths.append(w.picExpBar->WidthTwips());
  });
  // Steps of 30 up to 3001, where fewer than 100 remain; then steps of 10, the last cut back.
  QCOMPARE(ticks, 109);
  QCOMPARE(widths.at(99), 3001);
  QCOMPARE(widths.at(100), 3011);
  QCOMPARE(widths.at(107), 3081);
  QCOMPARE(widths.last(), 3082);
}

void TestFrmCleaner::emptyExpBarStopsAtTheFirstTick() {
  ScratchRun run;
  quovix::InitLevelTable(run.module);
  run.module.state.Level = 1;
  frmCleaner w(run.module);
  w.DrawExpBar();
  w.PlayExpBar();
  // A target of 0 is reached at once, so the first tick stops the timer.
  QCOMPARE(tickUntilStopped(w.tmrExpBar, [&] { w.ExpBarTick(); }), 1);
  QCOMPARE(w.picExpBar->WidthTwips(), 0);
}

void TestFrmCleaner::ratePanelShutsAndOpens() {
  ScratchRun run;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  frmCleaner w(run.module);
  const int top = w.TopTwips();

  // Each sign of attention also counts as a click on the panel's close button.
  emit w.picClose2->Clicked();
  QCOMPARE(w.RatePanelMode, QStringLiteral("hide"));
  // Twenty-six ticks leave the panel one tick short of shut.
  for (int tick = 1; tick <= 26; ++tick) w.CloseRateBarTick();
  QVERIFY(!w.picShowRate->isVisibleTo(&w));  // the arrow appears only once the panel is shut
  // The panel shrinks by 1350 twips over 27 ticks. The top ends 675 twips lower, half the loss.
  QCOMPARE(tickUntilStopped(w.tmrCloseRateBar, [&] { w.CloseRateBarTick(); }), 1);
  QCOMPARE(w.HeightTwips(), 2265);
  QCOMPARE(w.TopTwips(), top + 675);
  QCOMPARE(w.Shape1HeightTwips(), 2265);
  QCOMPARE(w.height(), 151);
  QVERIFY(w.picShowRate->isVisibleTo(&w));

  // Reopening also takes 27 ticks and brings the top back to where it was.
  emit w.picShowRate->Clicked();
  QVERIFY(!w.picShowRate->isVisibleTo(&w));
  QCOMPARE(tickUntilStopped(w.tmrCloseRateBar, [&] { w.CloseRateBarTick(); }), 27);
  QCOMPARE(w.HeightTwips(), 3615);
  QCOMPARE(w.TopTwips(), top);
  QCOMPARE(w.Shape1HeightTwips(), 3615);
  QCOMPARE(w.height(), 241);
}

// --- Start and exit -----------------------------------------------------------------------

void TestFrmCleaner::startAnimationUnfolds_data() {
  QTest::addColumn<QString>("showrate");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<int>("height");
  // Unfolding adds 100 twips per tick, with the last step cut back. So 3615 takes 37 ticks and
  // 2265 takes 23. The top rises 50 twips per tick.
  QTest::newRow("panel open") << QStringLiteral("True") << 37 << 3615;
  QTest::newRow("panel shut") << QStringLiteral("False") << 23 << 2265;
}

void TestFrmCleaner::startAnimationUnfolds() {
  QFETCH(QString, showrate);
  QFETCH(int, ticks);
  QFETCH(int, height);
  ScratchRun run;
  run.setOption(kGeneral, QStringLiteral("showrate"), showrate);
  // checkmousemoves is off in the settings, while the flag is set on by hand just below.
  run.setOption(kAutoload, QStringLiteral("checkmousemoves"), QStringLiteral("False"));
  frmCleaner w(run.module);
  w.StopOnMouseMove = true;  // proves the end of the animation reads the setting
  const int top = w.TopTwips();
  QCOMPARE(tickUntilStopped(w.tmrAnimation, [&] { w.AnimationTick(); }), ticks);
  QCOMPARE(w.HeightTwips(), height);
  QCOMPARE(w.TopTwips(), top - 50 * ticks);
  // One pixel is 15 twips here: 3615 / 15 = 241.
  QCOMPARE(w.height(), height / 15);
  QVERIFY(!w.StopOnMouseMove);
}

void TestFrmCleaner::exitAnimationFoldsAndEnds_data() {
  QTest::addColumn<QString>("showrate");
  QTest::addColumn<int>("ticks");
  // Folding removes 100 twips per tick and ends once the height drops below 100. From 3615, tick
  // 35 leaves 115 and tick 36 leaves 15, so 36 ticks. From 2265 it takes 22 ticks.
  QTest::newRow("from 3615") << QStringLiteral("True") << 36;
  QTest::newRow("from 2265") << QStringLiteral("False") << 22;
}

void TestFrmCleaner::exitAnimationFoldsAndEnds() {
  QFETCH(QString, showrate);
  QFETCH(int, ticks);
  ScratchRun run;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  run.setOption(kGeneral, QStringLiteral("showrate"), showrate);
  frmCleaner w(run.module);
  w.show();
  const int top = w.TopTwips();
  w.AnimExit();
  QCOMPARE(run.module.state.AnimationMode, QStringLiteral("exit"));
  for (int tick = 1; tick < ticks; ++tick) w.AnimationTick();
  // Each tick moves the top down 50 twips, so the window stays visible until the last tick.
  QCOMPARE(w.TopTwips(), top + 50 * (ticks - 1));
  QVERIFY(w.isVisible());
  // The last tick hides the window and sets its height to 0. Then it calls exitNow, which throws
  // here.
  QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.AnimationTick());
  QCOMPARE(w.HeightTwips(), 0);
  QVERIFY(!w.isVisible());
  QVERIFY(!w.tmrAnimation->isActive());
}

void TestFrmCleaner::exitTakesOverTheStartAnimation() {
  ScratchRun run;
  frmCleaner w(run.module);
  for (int tick = 0; tick < 10; ++tick) w.AnimationTick();
  QCOMPARE(w.HeightTwips(), 1000);
  w.AnimExit();
  // The exit reuses the running timer, switching only the animation mode.
  QVERIFY(w.tmrAnimation->isActive());
  // Folds from 1000: 900, 800, ... 100, and the tenth tick falls below 100.
  for (int tick = 1; tick < 10; ++tick) w.AnimationTick();
  QCOMPARE(w.HeightTwips(), 100);
  QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.AnimationTick());
}

void TestFrmCleaner::exitWithoutAnimationEndsAtOnce_data() {
  QTest::addColumn<QString>("animationonexit");
  QTest::newRow("False") << QStringLiteral("False");
  // As with animationonstart, lower-case true counts as off.
  QTest::newRow("true in lower case counts as off") << QStringLiteral("true");
}

void TestFrmCleaner::exitWithoutAnimationEndsAtOnce() {
  QFETCH(QString, animationonexit);
  ScratchRun run;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  run.setOption(kGeneral, QStringLiteral("animationonexit"), animationonexit);
  frmCleaner w(run.module);
  // With no exit animation, the click ends the program at once. The throw escapes the emit and the
  // height stays at 3615.
  QVERIFY_THROWS_EXCEPTION(ProgramEnded, emit w.picClose->Clicked());
  QCOMPARE(w.HeightTwips(), 3615);
  QVERIFY(!w.tmrAnimation->isActive());
}

void TestFrmCleaner::closeRequestEndsTheProgram() {
  ScratchRun run;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  frmCleaner w(run.module);
  w.show();
  // The request is refused so that the window can fold; the fold then ends the program.
  QVERIFY(!w.close());
  QVERIFY(w.isVisible());
  QCOMPARE(run.module.state.AnimationMode, QStringLiteral("exit"));
  QVERIFY_THROWS_EXCEPTION(ProgramEnded, tickUntilStopped(w.tmrAnimation, [&] { w.AnimationTick(); }));
}

// --- Countdown ----------------------------------------------------------------------------

void TestFrmCleaner::countdownReadsDownAndExits() {
  ScratchRun run;
  run.module.state.AutoStart = true;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  run.setOption(kAutoload, QStringLiteral("endperiod"), QStringLiteral("3"));
  frmCleaner w(run.module);
  w.Activated();
  QVERIFY(w.tmrAutoClose->isActive());
  QVERIFY(w.CountdownMarksVisible());
  QVERIFY(w.Label1->isVisibleTo(&w));
  // The label still shows 10 from set-up. Each tick shows the current count and then counts down,
  // so endperiod 3 reads 3, 2, 1, 0.
  QStringList read{w.Label1->text()};
  for (int tick = 0; tick < 4; ++tick) {
    w.AutoCloseTick();
    QCOMPARE(w.Label2->text(), w.Label1->text());
    read.append(w.Label1->text());
  }
  QCOMPARE(read, (QStringList{QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"),
                              QStringLiteral("0")}));
  // At 0 the countdown stops and the exit animation takes over.
  QVERIFY(w.CountdownStopped);
  QVERIFY(!w.tmrAutoClose->isActive());
  QVERIFY(!w.CountdownMarksVisible());
  QCOMPARE(run.module.state.AnimationMode, QStringLiteral("exit"));
  // After showing 0 the count has been decremented once more, to -1.
  QCOMPARE(int{w.CountdownLeft}, -1);
  QVERIFY_THROWS_EXCEPTION(ProgramEnded, tickUntilStopped(w.tmrAnimation, [&] { w.AnimationTick(); }));
}

void TestFrmCleaner::countdownRunsOnItsOwnTimer() {
  ScratchRun run;
  run.module.state.AutoStart = true;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  run.setOption(kAutoload, QStringLiteral("endperiod"), QStringLiteral("0"));
  frmCleaner w(run.module);
  w.Activated();
  // The countdown ticks once per second. QTRY waits real time, up to 3 seconds, for the first
  // tick.
  QCOMPARE(w.tmrAutoClose->interval(), 1000);
  // The first real tick, a second later, shows 0 and starts the exit.
  QTRY_COMPARE_WITH_TIMEOUT(run.module.state.AnimationMode, QStringLiteral("exit"), 3000);
  // Stopping the timer keeps later event processing from running the fold to its end, where
  // exitNow throws.
  w.tmrAnimation->stop();  // the fold itself is tested tick by tick above
  QCOMPARE(w.Label1->text(), QStringLiteral("0"));
}

void TestFrmCleaner::countdownOnlyInAnAutomaticStartWithAutoclose_data() {
  QTest::addColumn<bool>("autoStart");
  QTest::addColumn<QString>("autoclose");
  QTest::addColumn<bool>("runs");
  // The countdown runs only in an automatic start with autoclose at its default. Lower-case true
  // counts as off here too.
  QTest::newRow("/auto, defaults") << true << QString() << true;
  QTest::newRow("/auto, autoclose False") << true << QStringLiteral("False") << false;
  QTest::newRow("/auto, autoclose true (lower case)") << true << QStringLiteral("true") << false;
  QTest::newRow("started by the user") << false << QString() << false;
}

void TestFrmCleaner::countdownOnlyInAnAutomaticStartWithAutoclose() {
  QFETCH(bool, autoStart);
  QFETCH(QString, autoclose);
  QFETCH(bool, runs);
  ScratchRun run;
  run.module.state.AutoStart = autoStart;
  if (!autoclose.isNull()) run.setOption(kAutoload, QStringLiteral("autoclose"), autoclose);
  frmCleaner w(run.module);
  w.Activated();
  QCOMPARE(w.tmrAutoClose->isActive(), runs);
  QCOMPARE(w.CountdownMarksVisible(), runs);
  // Without a countdown a click changes nothing.
  clickSurface(w, Qt::LeftButton);
  // After the click, CountdownStopped equals autoStart, even in the rows where autoclose kept the
  // timer from running.
  QCOMPARE(w.CountdownStopped, autoStart);
}

void TestFrmCleaner::signsOfAttentionStopTheCountdown_data() {
  QTest::addColumn<QString>("sign");
  QTest::newRow("click on the surface") << QStringLiteral("click");
  QTest::newRow("key released") << QStringLiteral("key");
  QTest::newRow("menu button released") << QStringLiteral("menu");
  QTest::newRow("panel close button") << QStringLiteral("close2");
  QTest::newRow("panel open button") << QStringLiteral("showrate");
}

void TestFrmCleaner::signsOfAttentionStopTheCountdown() {
  QFETCH(QString, sign);
  ScratchRun run;
  run.module.state.AutoStart = true;
  frmCleaner w(run.module);
  w.Activated();
  // One tick brings the count from 10 to 9. A sign of attention must freeze it there.
  w.AutoCloseTick();
  QVERIFY(w.tmrAutoClose->isActive());

  if (sign == QLatin1String("click")) {
    clickSurface(w, Qt::LeftButton);
  } else if (sign == QLatin1String("key")) {
    // Releasing any key counts, whatever the key.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&w, &release);
  } else if (sign == QLatin1String("menu")) {
    // Releasing the left button over the menu button counts as attention.
    sendMouse(w.picMenu, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  } else if (sign == QLatin1String("close2")) {
    emit w.picClose2->Clicked();
  } else {
    emit w.picShowRate->Clicked();
  }
  QVERIFY(w.CountdownStopped);
  QVERIFY(!w.tmrAutoClose->isActive());
  QVERIFY(!w.CountdownMarksVisible());
  QVERIFY(!w.Label1->isVisibleTo(&w));
  // Stopping leaves the count where it was, without resetting it.
  QCOMPARE(int{w.CountdownLeft}, 9);
}

void TestFrmCleaner::stoppedCountdownStaysStopped() {
  ScratchRun run;
  run.module.state.AutoStart = true;
  frmCleaner w(run.module);
  w.Activated();
  w.AutoCloseTick();
  w.AutoCloseTick();
  w.Activated();  // coming back to a running countdown neither restarts nor resets it
  QCOMPARE(int{w.CountdownLeft}, 8);
  QVERIFY(w.tmrAutoClose->isActive());
  clickSurface(w, Qt::LeftButton);
  // Once the countdown is stopped, activating the window again neither restarts the timer nor
  // shows the marks.
  w.Activated();
  QVERIFY(!w.tmrAutoClose->isActive());
  QVERIFY(!w.CountdownMarksVisible());
}

void TestFrmCleaner::theFiftyFirstMoveStopsTheCountdown() {
  ScratchRun run;
  run.module.state.AutoStart = true;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  frmCleaner w(run.module);
  w.Activated();
  // The y position cycles through 20, 21 and 22, so every move lands on a new point. Fifty moves
  // are counted but still allowed.
  for (int move = 0; move < 50; ++move) moveOver(&w, Qt::NoButton, QPointF(300, 20 + move % 3));
  QVERIFY(w.tmrAutoClose->isActive());
  QCOMPARE(w.MouseMoveCount, 50.0);
  // The 51st move exceeds the limit of 50 and stops the countdown.
  moveOver(&w, Qt::NoButton, QPointF(300, 20));
  QVERIFY(!w.tmrAutoClose->isActive());
  QVERIFY(w.CountdownStopped);
}

void TestFrmCleaner::movesAreNotCountedEverywhere() {
  // Pointer events over labels and picture boxes belong to them; with checkmousemoves off the
  // surface does not count moves either.
  for (const QString& checkMoves : {QStringLiteral("True"), QStringLiteral("False")}) {
    ScratchRun run;
    run.module.state.AutoStart = true;
    run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
    run.setOption(kAutoload, QStringLiteral("checkmousemoves"), checkMoves);
    frmCleaner w(run.module);
    w.Activated();
    for (int move = 0; move < 60; ++move) {
      moveOver(w.Label3);
      moveOver(w.Label9);
      moveOver(w.picRate);
      moveOver(w.picExpBar);
      // The surface itself is moved over only when checkmousemoves is off, so that case is also
      // shown to count nothing.
      if (checkMoves == QLatin1String("False")) moveOver(&w);
    }
    // A click on a result label is the label's own, not a click on the window.
    sendMouse(w.Label3, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(w.Label3, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w.MouseMoveCount, 0.0);
    QVERIFY(w.tmrAutoClose->isActive());
    QVERIFY(!w.Dragging);
  }
}

void TestFrmCleaner::movesDuringTheStartAnimationAreNotCounted() {
  ScratchRun run;
  run.module.state.AutoStart = true;
  frmCleaner w(run.module);
  w.Activated();
  // The default start animation is still running, so these moves are ignored.
  for (int move = 0; move < 60; ++move) moveOver(&w);
  QCOMPARE(w.MouseMoveCount, 0.0);
  QVERIFY(w.tmrAutoClose->isActive());
  tickUntilStopped(w.tmrAnimation, [&] { w.AnimationTick(); });
  // When the animation ends, counting starts with the default checkmousemoves setting.
  moveOver(&w);
  QCOMPARE(w.MouseMoveCount, 1.0);
}

// --- Pointer --------------------------------------------------------------------------------

void TestFrmCleaner::hoverPictures_data() {
  QTest::addColumn<QString>("over");
  QTest::addColumn<bool>("fromHover");
  QTest::addColumn<QList<int>>("pictures");  // picClose, picClose2, picMenu, picShowRate

  // Moving over the surface restores all four idle pictures. Over a button, its own picture
  // switches to hover and some of the others reset.
  QTest::newRow("surface resets all four") << QStringLiteral("surface") << true << QList<int>{3, 3, 5, 12};
  QTest::newRow("picClose") << QStringLiteral("picClose") << false << QList<int>{4, 3, 5, 12};
  // Over picClose only the menu picture resets; picClose2 and picShowRate keep their hover
  // pictures.
  QTest::newRow("picClose resets the menu") << QStringLiteral("picClose") << true << QList<int>{4, 4, 5, 13};
  QTest::newRow("picClose2") << QStringLiteral("picClose2") << false << QList<int>{3, 4, 5, 12};
  QTest::newRow("picMenu") << QStringLiteral("picMenu") << false << QList<int>{3, 3, 6, 12};
  QTest::newRow("picMenu resets close") << QStringLiteral("picMenu") << true << QList<int>{3, 4, 6, 13};
  QTest::newRow("picShowRate") << QStringLiteral("picShowRate") << false << QList<int>{3, 3, 5, 13};
  // Over picRate, picClose2 and picShowRate reset.
  QTest::newRow("picRate resets the panel's two") << QStringLiteral("picRate") << true << QList<int>{4, 3, 6, 12};
  QTest::newRow("picRateBar changes nothing") << QStringLiteral("picRateBar") << true << QList<int>{4, 4, 6, 13};
  QTest::newRow("picExpBar changes nothing") << QStringLiteral("picExpBar") << true << QList<int>{4, 4, 6, 13};
  QTest::newRow("picBorder changes nothing") << QStringLiteral("picBorder") << true << QList<int>{4, 4, 6, 13};
}

void TestFrmCleaner::hoverPictures() {
  QFETCH(QString, over);
  QFETCH(bool, fromHover);
  QFETCH(QList<int>, pictures);
  ScratchRun run;
  frmCleaner w(run.module);
  if (fromHover) {
    // All four buttons start in their hover pictures, so the rows can show which ones reset.
    w.picClose->SetPicture({}, 4);
    w.picClose2->SetPicture({}, 4);
    w.picMenu->SetPicture({}, 6);
    w.picShowRate->SetPicture({}, 13);
  }
  const QHash<QString, QWidget*> targets = {{QStringLiteral("surface"), &w},
                                            {QStringLiteral("picClose"), w.picClose},
                                            {QStringLiteral("picClose2"), w.picClose2},
                                            {QStringLiteral("picMenu"), w.picMenu},
                                            {QStringLiteral("picShowRate"), w.picShowRate},
                                            {QStringLiteral("picRate"), w.picRate},
                                            {QStringLiteral("picRateBar"), w.picRateBar},
                                            {QStringLiteral("picExpBar"), w.picExpBar},
                                            {QStringLiteral("picBorder"), w.picBorder}};
  moveOver(targets.value(over));
  QCOMPARE(pictureIndexes(w), pictures);
}

void TestFrmCleaner::dragsWithTheLeftButtonAlone() {
  ScratchRun run;
  run.setOption(kGeneral, QStringLiteral("animationonstart"), QStringLiteral("False"));
  frmCleaner w(run.module);
  w.move(100, 200);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const QPoint start = w.pos();

  // The right button, or both, grab nothing; releasing the right one opens the menu instead.
  QSignalSpy menu(&w, &frmCleaner::PopupMenuRequested);
  // A press with the right button does not start a drag. Moves with the right button, or with both
  // buttons, do not move the window.
  sendMouse(&w, QEvent::MouseButtonPress, QPointF(50, 40), Qt::RightButton, Qt::RightButton);
  moveOver(&w, Qt::RightButton, QPointF(80, 60));
  moveOver(&w, Qt::LeftButton | Qt::RightButton, QPointF(80, 60));
  QCOMPARE(w.pos(), start);
  // Releasing the right button asks for the menu once.
  sendMouse(&w, QEvent::MouseButtonRelease, QPointF(80, 60), Qt::RightButton, Qt::NoButton);
  QCOMPARE(menu.count(), 1);
  QVERIFY(!w.Dragging);

  // A left move with no press on the surface first drags nothing either.
  moveOver(&w, Qt::LeftButton, QPointF(80, 60));
  QCOMPARE(w.pos(), start);

  sendMouse(&w, QEvent::MouseButtonPress, QPointF(50, 40), Qt::LeftButton, Qt::LeftButton);
  QVERIFY(w.Dragging);
  // The drag start is stored in twips: (50, 40) px × 15 gives 750 and 600.
  QCOMPARE(w.DragStartX, 750);
  QCOMPARE(w.DragStartY, 600);
  moveOver(&w, Qt::LeftButton, QPointF(80, 60));
  // Moving to (80, 60) shifts the window by (30, 20) pixels. The stored top follows at 15 twips
  // per pixel.
  QCOMPARE(w.pos(), start + QPoint(30, 20));
  QCOMPARE(w.TopTwips(), (start.y() + 20) * 15);
  sendMouse(&w, QEvent::MouseButtonRelease, QPointF(50, 40), Qt::LeftButton, Qt::NoButton);
  QVERIFY(!w.Dragging);
  // Releasing the left button after a drag does not ask for the menu.
  QCOMPARE(menu.count(), 1);
}

void TestFrmCleaner::menuOpensByRightButtonAndMenuButton() {
  ScratchRun run;
  frmCleaner w(run.module);
  QSignalSpy menu(&w, &frmCleaner::PopupMenuRequested);
  clickSurface(w, Qt::LeftButton);
  // A left click on the surface does not open the menu; a right click does.
  QCOMPARE(menu.count(), 0);
  clickSurface(w, Qt::RightButton);
  QCOMPARE(menu.count(), 1);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    sendMouse(w.picMenu, QEvent::MouseButtonRelease, QPointF(5, 5), button, Qt::NoButton);
  }
  // Releasing either button over picMenu asks for the menu, 3 requests in all. The last request
  // carries the global point of the release.
  QCOMPARE(menu.count(), 3);
  QCOMPARE(menu.last().at(0).toPoint(), w.picMenu->mapToGlobal(QPoint(5, 5)));
}

QTEST_MAIN(TestFrmCleaner)
#include "test_frm_cleaner.moc"
