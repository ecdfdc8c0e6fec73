// The picture store, the splash window, SkinButtons, the first showing of the main window and
// a whole automatic start with the real windows.

#include <QFile>
#include <QImageReader>
#include <QTest>

#include "app/startup.h"
#include "support/fakes.h"
#include "ui/frm_about.h"
#include "ui/frm_cleaner.h"
#include "ui/frm_options.h"
#include "ui/frm_splash.h"
#include "ui/frm_stat.h"
#include "ui/image_list.h"
#include "ui/qt_windows.h"
#include "ui/skin_button.h"

using quovix::frmCleaner;
using quovix::ImageList;
using quovix::QtWindows;
using quovix::SkinButton;
using quovix::testing::ProgramEnded;
using quovix::testing::ScratchRun;

namespace {

// A start whose update check stays off the network.
class OfflineStartup final : public quovix::Startup {
 public:
  using Startup::Startup;

 protected:
  // Left empty, so the start's update step does nothing and the test needs no network.
  void CheckUpdates() override {}
};

// The resource path of picture 1 exists only when the image resources are built into the test; the
// tests that compare pixels are skipped otherwise.
bool picturesCompiledIn() { return QFile::exists(ImageList::ResourcePath(1)); }

}  // namespace

class TestQtWindows : public QObject {
  Q_OBJECT

 private slots:
  void picturesHaveTheirCatalogueSizes();
  void pictureOutsideTheStoreIsNull();
  void splashTakesItsPicturesFromTheMainWindow();
  void skinButtonsDressesTheFourDialogButtons();
  void mainWindowIsCentredAtItsFirstShowing();
  void menuRequestCreatesTheSettingsDialog();
  void automaticStartShowsCountsDownAndEnds();
};

void TestQtWindows::picturesHaveTheirCatalogueSizes() {
  if (!picturesCompiledIn()) QSKIP("the pictures under resources/images are not compiled in");
  const ImageList store;
  // For each picture from 1 to kCount, the catalogue size must be non-empty, equal the 1x file's
  // header size, equal the loaded pixmap's size, and be exactly halved by the @2x file; for
  // example, a 100x25 entry needs a 200x50 @2x file.
  for (int n = 1; n <= ImageList::kCount; ++n) {
    const QSize size = ImageList::CatalogueSize(n);
    QVERIFY2(!size.isEmpty(), qPrintable(QString::number(n)));
    QCOMPARE(QImageReader(ImageList::ResourcePath(n)).size(), size);
    const QPixmap picture = store.Picture(n);
    QVERIFY2(!picture.isNull(), qPrintable(ImageList::ResourcePath(n)));
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so this holds whichever of
    // the two files the store loaded.
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    // The drawn double-size variant for high-DPI screens.
    QString doubled = ImageList::ResourcePath(n);
    doubled.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    QCOMPARE(QImageReader(doubled).size(), size * 2);
  }
}

void TestQtWindows::pictureOutsideTheStoreIsNull() {
  const ImageList store;
  // The store is numbered from 1, and 0 and 22 fall outside it; asking for them gives a null
  // pixmap and an empty size rather than failing.
  QVERIFY(store.Picture(0).isNull());
  QVERIFY(store.Picture(22).isNull());
  QVERIFY(ImageList::CatalogueSize(22).isEmpty());
  // Numbers are padded to two digits in the resource path.
  QCOMPARE(ImageList::ResourcePath(7), QStringLiteral(":/images/image07.png"));
}

void TestQtWindows::splashTakesItsPicturesFromTheMainWindow() {
  ScratchRun run;
  QtWindows windows(run.module);
  // Asking whether the splash is visible creates it, and the main window behind it, hidden.
  QVERIFY(!windows.SplashVisible());
  QCOMPARE(windows.Splash().PictureIndex(), 14);
  QVERIFY(!windows.Cleaner().isVisible());
  // Creating the hidden windows already sets the animation state to "start".
  QCOMPARE(run.module.state.AnimationMode, QStringLiteral("start"));
  windows.SetSplashPicture(15);
  QCOMPARE(windows.Splash().PictureIndex(), 15);
  QCOMPARE(windows.Splash().size(), QSize(461, 105));
  windows.ShowSplash();
  QVERIFY(windows.SplashVisible());
  windows.HideSplash();
  QVERIFY(!windows.SplashVisible());
}

void TestQtWindows::skinButtonsDressesTheFourDialogButtons() {
  if (!picturesCompiledIn()) QSKIP("the pictures under resources/images are not compiled in");
  ScratchRun run;
  QtWindows windows(run.module);
  // SkinButtons creates the settings, statistics and about dialogs and gives their four buttons
  // the main window's pictures 1 and 2 as normal and pressed faces, showing none of the dialogs.
  windows.SkinButtons();
  const QImage face = windows.Cleaner().ImageList1().Picture(1).toImage();
  const QImage pressed = windows.Cleaner().ImageList1().Picture(2).toImage();
  // The two faces must differ, or the comparisons below could not tell normal from pressed.
  QVERIFY(face != pressed);
  const QList<SkinButton*> buttons = {windows.Options().okButton, windows.Options().cancelButton,
                                      windows.Stat().okButton, windows.About().okButton};
  for (SkinButton* button : buttons) {
    QCOMPARE(button->PicStd().toImage(), face);
    QCOMPARE(button->PicDown().toImage(), pressed);
    QVERIFY(!button->window()->isVisible());
  }
  QCOMPARE(windows.Options().cancelButton->caption(), QStringLiteral("Отмена"));
  QVERIFY(windows.Options().okButton->akeyreturn());
  QVERIFY(windows.Options().cancelButton->akeyescape());
}

void TestQtWindows::mainWindowIsCentredAtItsFirstShowing() {
  ScratchRun run;
  run.setOption(QStringLiteral("general"), QStringLiteral("animationonstart"), QStringLiteral("False"));
  QtWindows windows(run.module);
  windows.ShowMain();
  frmCleaner& w = windows.Cleaner();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const QRect screen = w.screen()->geometry();
  QCOMPARE(w.geometry().center().x(), screen.center().x());
  // Horizontal centring must be exact; the vertical centre is allowed one pixel of rounding.
  QVERIFY(qAbs(w.geometry().center().y() - screen.center().y()) <= 1);
  QCOMPARE(w.size(), QSize(593, 241));

  // Later showings leave the window where it was put.
  w.hide();
  w.move(10, 20);
  windows.ShowMain();
  QCOMPARE(w.pos(), QPoint(10, 20));
}

void TestQtWindows::menuRequestCreatesTheSettingsDialog() {
  ScratchRun run;
  QtWindows windows(run.module);
  // Emitting the signal directly, with no mouse, must be enough to create the settings dialog and
  // its mMain while leaving it hidden.
  emit windows.Cleaner().PopupMenuRequested(QPoint(10, 10));
  QVERIFY(windows.Options().mMain != nullptr);
  QVERIFY(!windows.Options().isVisible());
}

void TestQtWindows::automaticStartShowsCountsDownAndEnds() {
  // A day later than the files' own day, so the sweep takes them.
  ScratchRun run(QDateTime(QDate::currentDate().addDays(1), QTime(12, 0)));
  // The /auto argument selects the automatic start.
  run.process.args = {QStringLiteral("/auto")};
  run.setOption(QStringLiteral("general"), QStringLiteral("showsplashscreen"), QStringLiteral("False"));
  run.setOption(QStringLiteral("autoload"), QStringLiteral("endperiod"), QStringLiteral("0"));
  // A file of 1024 * 1024 bytes, which the sweep counts as 1.0 in RunCleanedSpace and reports as
  // "1 МБ".
  QFile file(run.userTemp() + QStringLiteral("/old.bin"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QVERIFY(file.write(QByteArray(1024 * 1024, 'x')) == 1024 * 1024);
  file.close();

  QtWindows windows(run.module);
  // Main returns with the cleaning already done and the main window up, so the checks below need
  // no waiting.
  OfflineStartup(run.module, windows).Main();
  frmCleaner& w = windows.Cleaner();
  QVERIFY(w.isVisible());
  QCOMPARE(run.module.state.RunCleanedSpace, 1.0);
  QCOMPARE(w.Label3->text(), QStringLiteral("Освобождено 1 МБ"));
  QCOMPARE(w.picRateBar->WidthTwips(), 436);
  QVERIFY(w.tmrExpBar->isActive());
  QVERIFY(QTest::qWaitForWindowActive(&w));
  // QTRY_VERIFY polls because the auto-close timer starts only after the window becomes active.
  QTRY_VERIFY(w.tmrAutoClose->isActive());
  QVERIFY(w.CountdownMarksVisible());

  // "endperiod" 0: the first tick, a second after activation, starts the exit.
  QTRY_COMPARE_WITH_TIMEOUT(run.module.state.AnimationMode, QStringLiteral("exit"), 3000);
  // The animation timer is stopped so that the ticks are driven by hand.
  w.tmrAnimation->stop();
  // The loop has no exit of its own: AnimationTick is repeated until the exit animation ends the
  // program, which shows here as a ProgramEnded exception.
  QVERIFY_THROWS_EXCEPTION(ProgramEnded, while (true) w.AnimationTick());
}

QTEST_MAIN(TestQtWindows)
#include "test_qt_windows.moc"
