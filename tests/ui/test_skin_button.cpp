// The skinned push button: caption, the two faces, the Enter and Escape flags, focus, click.

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "ui/skin_button.h"

using quovix::SkinButton;

namespace {

// A solid face the size of the button, so any pixel of a grab shows which face is drawn.
QPixmap filled(const QColor& color) {
  QPixmap pixmap(100, 25);
  pixmap.fill(color);
  return pixmap;
}

// Samples pixel (5,5) of a rendered grab, inside a 100x25 button, where the face shows.
QColor centreColour(SkinButton& button) { return button.grab().toImage().pixelColor(5, 5); }

}  // namespace

class TestSkinButton : public QObject {
  Q_OBJECT

 private slots:
  void keysPressTheFlaggedButton_data();
  void keysPressTheFlaggedButton();
  void facesFollowThePressedState();
  void captionShowsAtOnce();
  void takesTheFocusAndClicksByMouse();
};

void TestSkinButton::keysPressTheFlaggedButton_data() {
  QTest::addColumn<bool>("returnFlag");
  QTest::addColumn<bool>("escapeFlag");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("clicks");
  // Each row sets the two flags, sends one key and gives the clicks expected: Enter and keypad
  // Enter follow akeyreturn, Escape follows akeyescape, and a button with both flags answers
  // either key.
  QTest::newRow("Enter, default button") << true << false << int{Qt::Key_Return} << 1;
  QTest::newRow("keypad Enter, default button") << true << false << int{Qt::Key_Enter} << 1;
  QTest::newRow("Escape, default button only") << true << false << int{Qt::Key_Escape} << 0;
  QTest::newRow("Escape, cancel button") << false << true << int{Qt::Key_Escape} << 1;
  QTest::newRow("Enter, cancel button only") << false << true << int{Qt::Key_Return} << 0;
  QTest::newRow("one button with both: Enter") << true << true << int{Qt::Key_Return} << 1;
  QTest::newRow("one button with both: Escape") << true << true << int{Qt::Key_Escape} << 1;
  QTest::newRow("no flags") << false << false << int{Qt::Key_Return} << 0;
}

void TestSkinButton::keysPressTheFlaggedButton() {
  QFETCH(bool, returnFlag);
  QFETCH(bool, escapeFlag);
  QFETCH(int, key);
  QFETCH(int, clicks);
  QDialog window;
  auto* edit = new QLineEdit(&window);  // the keys work whichever control holds the focus
  auto* button = new SkinButton(QStringLiteral("OK"), &window);
  button->move(0, 40);
  button->setAkeyreturn(returnFlag);
  button->setAkeyescape(escapeFlag);
  QCOMPARE(button->akeyreturn(), returnFlag);
  QCOMPARE(button->akeyescape(), escapeFlag);
  QSignalSpy clicked(button, &SkinButton::clicked);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  // The key goes to the line edit, not the button, so a click shows the flag works without the
  // button holding the focus.
  QTest::keyClick(edit, Qt::Key(key));
  QCOMPARE(clicked.count(), clicks);

  // A flag taken back no longer presses the button.
  button->setAkeyreturn(false);
  button->setAkeyescape(false);
  QTest::keyClick(edit, Qt::Key(key));
  // The count stays at its earlier value, for example 1 in the Enter row, so the second key caused
  // no click.
  QCOMPARE(clicked.count(), clicks);
}

void TestSkinButton::facesFollowThePressedState() {
  SkinButton button(QStringLiteral("OK"));
  button.resize(100, 25);
  // The face before any picture is the platform style's; checking it is not red shows that the red
  // seen next comes from the picture.
  const QColor platformFace = centreColour(button);
  button.setPicStd(filled(Qt::red));
  QCOMPARE(centreColour(button), QColor(Qt::red));
  QVERIFY(platformFace != QColor(Qt::red));
  button.setDown(true);
  QCOMPARE(centreColour(button), QColor(Qt::red));  // no pressed face yet: the normal one
  button.setPicDown(filled(Qt::blue));
  QCOMPARE(centreColour(button), QColor(Qt::blue));
  button.setDown(false);
  QCOMPARE(centreColour(button), QColor(Qt::red));
}

void TestSkinButton::captionShowsAtOnce() {
  SkinButton button(QStringLiteral("OK"));
  button.resize(100, 25);
  button.setPicStd(filled(Qt::black));
  // The face is black before the first grab, so the caption text is the only change between the
  // two grabs.
  const QImage before = button.grab().toImage();
  button.setCaption(QStringLiteral("OK(15)"));
  QCOMPARE(button.caption(), QStringLiteral("OK(15)"));
  QVERIFY(button.grab().toImage() != before);
  QCOMPARE(button.font().family(), QStringLiteral("Liberation Sans"));
  // The size is kept fractional at 8.25 points.
  QCOMPARE(button.font().pointSizeF(), 8.25);
}

void TestSkinButton::takesTheFocusAndClicksByMouse() {
  QDialog window;
  auto* edit = new QLineEdit(&window);
  auto* button = new SkinButton(QStringLiteral("OK"), &window);
  button->setGeometry(0, 40, 100, 25);
  QSignalSpy clicked(button, &SkinButton::clicked);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  // Focus moves from the edit to the button, so the button must accept focus.
  button->setFocus();
  QVERIFY(button->hasFocus());
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(clicked.count(), 1);
  // A right click leaves the count at 1: only the left button clicks.
  QTest::mouseClick(button, Qt::RightButton);
  QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestSkinButton)
#include "test_skin_button.moc"
