// The new-level and new-skin windows: their countdown in the OK button's caption, closing by
// the button, the keys or the title bar, and the modal wait of the start-up.

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/fakes.h"
#include "ui/frm_cleaner.h"
#include "ui/frm_rewards.h"
#include "ui/image_list.h"
#include "ui/qt_windows.h"
#include "ui/skin_button.h"

using quovix::frmNew;
using quovix::frmNewSkin;
using quovix::ImageList;
using quovix::QtWindows;
using quovix::RewardWindow;
using quovix::testing::ScratchRun;

class TestFrmRewards : public QObject {
  Q_OBJECT

 private slots:
  void countdownHidesTheWindowAfterOk0_data();
  void countdownHidesTheWindowAfterOk0();
  void buttonHidesAndTheCountdownRunsOn();
  void keysAndTitleBarOnlyHide_data();
  void keysAndTitleBarOnlyHide();
  void creationTakesThePictures();
  void startUpWaitsForTheModalWindow();

 private:
  const ImageList pictures_;
};

void TestFrmRewards::countdownHidesTheWindowAfterOk0_data() {
  QTest::addColumn<bool>("newSkin");
  QTest::newRow("new level") << false;
  QTest::newRow("new skin") << true;
}

void TestFrmRewards::countdownHidesTheWindowAfterOk0() {
  QFETCH(bool, newSkin);
  frmNew level(pictures_);
  frmNewSkin skin(pictures_);
  RewardWindow& w = newSkin ? static_cast<RewardWindow&>(skin) : level;
  RewardWindow& other = newSkin ? static_cast<RewardWindow&>(level) : skin;
  other.show();
  w.show();
  QCOMPARE(w.okButton->caption(), QStringLiteral("OK"));
  QCOMPARE(int{w.CloseCountdown}, 15);
  QStringList captions;
  for (int second = 1; second <= 16; ++second) {
    QVERIFY(w.isVisible());
    w.CountdownTick();
    captions.append(w.okButton->caption());
  }
  QCOMPARE(captions.first(), QStringLiteral("OK(15)"));
  QCOMPARE(captions.at(1), QStringLiteral("OK(14)"));
  QCOMPARE(captions.last(), QStringLiteral("OK(0)"));
  QVERIFY(!w.isVisible());
  QCOMPARE(int{w.CloseCountdown}, -1);
  QVERIFY(!(newSkin ? skin.tmrAutoCloseForm2 : level.tmrAutoCloseForm1)->isActive());
  // Each window's countdown hides only that window.
  QVERIFY(other.isVisible());
}

void TestFrmRewards::buttonHidesAndTheCountdownRunsOn() {
  frmNew w(pictures_);
  w.show();
  w.CountdownTick();
  w.CountdownTick();
  w.okButton->click();
  QVERIFY(!w.isVisible());
  QVERIFY(w.tmrAutoCloseForm1->isActive());
  w.CountdownTick();
  QCOMPARE(w.okButton->caption(), QStringLiteral("OK(13)"));

  // Shown again (the next level of the same start): the countdown restarts at 15, and the
  // caption keeps its last text until the next tick.
  w.show();
  QCOMPARE(int{w.CloseCountdown}, 15);
  QCOMPARE(w.okButton->caption(), QStringLiteral("OK(13)"));
  w.CountdownTick();
  QCOMPARE(w.okButton->caption(), QStringLiteral("OK(15)"));
}

void TestFrmRewards::keysAndTitleBarOnlyHide_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Enter") << QStringLiteral("enter");
  QTest::newRow("Escape") << QStringLiteral("escape");
  QTest::newRow("title bar") << QStringLiteral("close");
}

void TestFrmRewards::keysAndTitleBarOnlyHide() {
  QFETCH(QString, how);
  frmNewSkin w(pictures_);
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  if (how == QLatin1String("enter")) {
    QTest::keyClick(&w, Qt::Key_Return);
  } else if (how == QLatin1String("escape")) {
    QTest::keyClick(&w, Qt::Key_Escape);
  } else {
    QVERIFY(!w.close());
  }
  QVERIFY(!w.isVisible());
  // Showing again needs no new window: the same one comes back with its state.
  w.Label1->setText(QStringLiteral("New Black"));
  w.show();
  QCOMPARE(w.Label1->text(), QStringLiteral("New Black"));
}

void TestFrmRewards::creationTakesThePictures() {
  frmNew level(pictures_);
  QCOMPARE(level.picStar->PictureIndex(), 18);
  QCOMPARE(level.size(), QSize(353, 281));
  QCOMPARE(level.okButton->PicStd().toImage(), pictures_.Picture(1).toImage());
  QCOMPARE(level.okButton->PicDown().toImage(), pictures_.Picture(2).toImage());
  frmNewSkin skin(pictures_);
  QCOMPARE(skin.size(), QSize(609, 257));
  QCOMPARE(skin.Label5->text(), QStringLiteral("Вы открыли новый скин!"));
  QVERIFY(skin.okButton->akeyreturn() && skin.okButton->akeyescape());
}

void TestFrmRewards::startUpWaitsForTheModalWindow() {
  ScratchRun run;
  QtWindows windows(run.module);
  windows.SetNewSkinName(QStringLiteral("Modern Black"));
  windows.SetNewSkinPreview(21);
  QCOMPARE(windows.NewSkin().PicSkin->PictureIndex(), 21);
  // Left alone, the window hides itself at OK(0) and the waiting start-up goes on.
  QTimer::singleShot(0, &windows.NewSkin(), [&] {
    for (int second = 0; second < 16; ++second) windows.NewSkin().CountdownTick();
  });
  windows.ShowNewSkinModal();
  QVERIFY(!windows.NewSkin().isVisible());
  QCOMPARE(windows.NewSkin().okButton->caption(), QStringLiteral("OK(0)"));
  QCOMPARE(windows.NewSkin().Label1->text(), QStringLiteral("Modern Black"));
}

QTEST_MAIN(TestFrmRewards)
#include "test_frm_rewards.moc"
