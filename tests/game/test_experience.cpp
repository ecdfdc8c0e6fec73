// Experience and levels: the level table, reading the character back, and what whole starts
// award, store and announce, down to the order of the reward windows.

#include <QLocale>
#include <QtTest>

#include "game/experience.h"
#include "stats/driven_start.h"

using namespace quovix;
using namespace quovix::testing;

namespace {

// A binary megabyte; starts award 10 points per megabyte, rounded, so 150 MB gives 1500, 12.34 MB
// gives 123, and 52428 bytes (about 0.49999 points) gives 0.
constexpr double kMegabyte = 1024.0 * 1024.0;

// Builds the text that the level window receives: the points earned in this start, then the level
// that was reached.
QString levelWindow(int experience, int level) {
  return QStringLiteral("NewLevelText + %1 опыта|Вы достигли %2 уровня!").arg(experience).arg(level);
}

const QString kShowLevel = QStringLiteral("ShowNewLevelModal");
// An unlock sets the name, then the preview, then shows the window; New Black uses preview 20 and
// Modern Black uses preview 21.
const QStringList kNewBlack = {QStringLiteral("NewSkinName New Black"), QStringLiteral("NewSkinPreview 20"),
                               QStringLiteral("ShowNewSkinModal")};
const QStringList kModernBlack = {QStringLiteral("NewSkinName Modern Black"), QStringLiteral("NewSkinPreview 21"),
                                  QStringLiteral("ShowNewSkinModal")};

// The calls a start made to the windows between two marks, both left out.
QStringList between(const QStringList& calls, const QString& from, const QString& to) {
  const qsizetype begin = calls.indexOf(from);
  // The end mark is searched for only after the begin mark, so a start that made no calls in
  // between yields an empty list.
  const qsizetype end = calls.indexOf(to, begin + 1);
  // A missing mark returns a sentinel list rather than an empty one, so the test fails visibly
  // instead of matching an expected empty list.
  if (begin < 0 || end < 0) return {QStringLiteral("<marks missing>")};
  return calls.mid(begin + 1, end - begin - 1);
}

void storeCharacter(ScratchRun& run, const QByteArray& content) {
  // Empty content means no character file exists at all, which is the new-player case; otherwise
  // the bytes, CRLFs included, are written as given.
  if (content.isEmpty()) return;
  QDir().mkpath(run.module.files.folder());
  WriteFileBytes(run.module.files.character(), content);
}

QString stored(const ScratchRun& run, const char* key) {
  // Callers compare whole stored lines such as "level= 2", so spacing is checked too, and they
  // expect an empty string where the key is absent.
  return StoredLine(run.module.files.character(), QStringLiteral("general"), QString::fromLatin1(key));
}

}  // namespace

class ExperienceTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows that store decimals with a comma, such as "1,25" and "2,5", rely on the system locale
  // being ru_RU.
  void initTestCase() { QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU")); }
  void levelTable();
  void loadCharacter_data();
  void loadCharacter();
  void levelUps_data();
  void levelUps();
  void announcementSwitches_data();
  void announcementSwitches();
  void levelLoopWithoutCharacterReadsNoTable();
};

void ExperienceTest::levelTable() {
  ScratchRun run;
  InitLevelTable(run.module);
  // There are 26 entries, indexed by level; entries 0 and 1 are both zero, level 2 needs 1000
  // points and level 25 needs 1500000.
  const std::array<double, kLevelCount + 1> expected = {
      0,      0,      1000,   2500,   5000,   7500,   10000,  15000,  25000,  50000,  75000,  100000, 125000,
      150000, 175000, 200000, 250000, 300000, 350000, 400000, 450000, 500000, 575000, 700000, 825000, 1500000};
  QCOMPARE(run.module.state.LevelTable, expected);
}

// A level read from the file is kept within 1 to 25: 0, negatives, text and empty values give 1;
// 26 and 99999999 give 25, with no 16-bit wraparound. "2,5" rounds half to even, giving 2, and
// unreadable experience or space gives 0.
void ExperienceTest::loadCharacter_data() {
  QTest::addColumn<QByteArray>("storedChr");
  QTest::addColumn<int>("level");
  QTest::addColumn<double>("experience");
  QTest::addColumn<double>("allCleanedSpace");

  QTest::newRow("new player") << QByteArray() << 1 << 0.0 << 0.0;
  QTest::newRow("stored forms") << QByteArray("[general]\r\nlevel= 7\r\nexp= 16000\r\nallcleanedspace=1,25\r\n") << 7
                                << 16000.0 << 1.25;
  QTest::newRow("level 0 reads as 1") << QByteArray("[general]\r\nlevel= 0\r\n") << 1 << 0.0 << 0.0;
  QTest::newRow("negative level reads as 1") << QByteArray("[general]\r\nlevel=-3\r\n") << 1 << 0.0 << 0.0;
  QTest::newRow("level 26 reads as 25") << QByteArray("[general]\r\nlevel= 26\r\n") << 25 << 0.0 << 0.0;
  QTest::newRow("beyond 16 bits reads as 25") << QByteArray("[general]\r\nlevel=99999999\r\n") << 25 << 0.0 << 0.0;
  QTest::newRow("level not a number reads as 1") << QByteArray("[general]\r\nlevel=top\r\n") << 1 << 0.0 << 0.0;
  QTest::newRow("empty level reads as 1") << QByteArray("[general]\r\nlevel=\r\n") << 1 << 0.0 << 0.0;
  QTest::newRow("fraction rounds, halves to even") << QByteArray("[general]\r\nlevel=2,5\r\n") << 2 << 0.0 << 0.0;
  QTest::newRow("damaged experience and space read as 0")
      << QByteArray("[general]\r\nlevel= 4\r\nexp=lots\r\nallcleanedspace=1.2.3\r\n") << 4 << 0.0 << 0.0;
}

void ExperienceTest::loadCharacter() {
  QFETCH(QByteArray, storedChr);
  QFETCH(int, level);
  QFETCH(double, experience);
  QFETCH(double, allCleanedSpace);

  ScratchRun run;
  storeCharacter(run, storedChr);
  LoadCharacter(run.module);
  // The level is held as int16_t, so it is widened before comparison with the int column.
  QCOMPARE(int{run.module.state.Level}, level);
  QCOMPARE(run.module.state.Experience, experience);
  QCOMPARE(run.module.state.AllCleanedSpace, allCleanedSpace);
}

// A start's points are the freed amount, seen minus left, at 10 per MB, capped at 10000. For
// example, 5000 MB would be 50000 points but is capped at 10000, which reaches level 6 (needing
// 10000) and falls short of level 7 (needing 15000). Each level reached adds its window and a show
// call; level 2 also unlocks New Black and level 3 unlocks Modern Black. Level 25 gains nothing
// and its line is not rewritten. An out-of-range stored level plays clamped but stays stored as it
// was. The exp line is rewritten, with a space, only when points are earned.
void ExperienceTest::levelUps_data() {
  QTest::addColumn<QByteArray>("storedChr");
  QTest::addColumn<double>("seen");
  QTest::addColumn<double>("left");
  QTest::addColumn<int>("level");
  QTest::addColumn<double>("experience");
  QTest::addColumn<QString>("levelLine");
  QTest::addColumn<QString>("expLine");
  QTest::addColumn<QStringList>("windows");

  const QByteArray none;
  QTest::newRow("new player, 150 MB") << none << 150 * kMegabyte << 0.0 << 2 << 1500.0 << "level= 2"
                                      << "exp= 1500" << (QStringList{levelWindow(1500, 2), kShowLevel} + kNewBlack);
  QTest::newRow("exactly the threshold reaches the level")
      << none << 100 * kMegabyte << 0.0 << 2 << 1000.0 << "level= 2"
      << "exp= 1000" << (QStringList{levelWindow(1000, 2), kShowLevel} + kNewBlack);
  QTest::newRow("a point short stays") << none << 99.9 * kMegabyte << 0.0 << 1 << 999.0 << ""
                                       << "exp= 999" << QStringList{};
  QTest::newRow("12.34 MB earns 123 points") << none << 12.34 * kMegabyte << 0.0 << 1 << 123.0 << ""
                                             << "exp= 123" << QStringList{};

  QStringList fiveLevels;
  for (int level = 2; level <= 6; ++level) {
    fiveLevels << levelWindow(10000, level) << kShowLevel;
    if (level == 2) fiveLevels += kNewBlack;
    if (level == 3) fiveLevels += kModernBlack;
  }
  QTest::newRow("1000 MB: five levels") << none << 1000 * kMegabyte << 0.0 << 6 << 10000.0 << "level= 6"
                                        << "exp= 10000" << fiveLevels;
  QTest::newRow("5000 MB is capped at 10000 points") << none << 5000 * kMegabyte << 0.0 << 6 << 10000.0 << "level= 6"
                                                     << "exp= 10000" << fiveLevels;
  QTest::newRow("1 to 3: level, skin, level, skin") << none << 250 * kMegabyte << 0.0 << 3 << 2500.0 << "level= 3"
                                                    << "exp= 2500"
                                                    << (QStringList{levelWindow(2500, 2), kShowLevel} + kNewBlack +
                                                        QStringList{levelWindow(2500, 3), kShowLevel} + kModernBlack);
  // Starting at level 3 with 4000 points, adding 1000 reaches the 5000 needed for level 4; the
  // window shows this start's 1000, not the total.
  QTest::newRow("3 to 4 unlocks no skin")
      << QByteArray("[general]\r\nlevel= 3\r\nexp= 4000\r\n") << 100 * kMegabyte << 0.0 << 4 << 5000.0 << "level= 4"
      << "exp= 5000" << QStringList{levelWindow(1000, 4), kShowLevel};
  QTest::newRow("level 25: no window, no write of the level") << QByteArray("[general]\r\nlevel=25\r\nexp=5000000\r\n")
                                                              << 150 * kMegabyte << 0.0 << 25 << 5001500.0 << "level=25"
                                                              << "exp= 5001500" << QStringList{};
  // With no points earned, the stored 9000000 still lifts level 24 to 25, and no further because
  // 25 is the top; the window shows 0 points.
  QTest::newRow("level 24 stops at 25 whatever the experience")
      << QByteArray("[general]\r\nlevel=24\r\nexp=9000000\r\n") << 0.0 << 0.0 << 25 << 9000000.0 << "level= 25"
      << "exp=9000000" << QStringList{levelWindow(0, 25), kShowLevel};
  QTest::newRow("nothing freed leaves exp untouched")
      << QByteArray("[general]\r\nlevel=1\r\nexp=700\r\n") << 0.0 << 0.0 << 1 << 700.0 << "level=1"
      << "exp=700" << QStringList{};
  QTest::newRow("under 0.05 MB rounds to nothing")
      << QByteArray("[general]\r\nlevel=1\r\nexp=700\r\n") << 52428.0 << 0.0 << 1 << 700.0 << "level=1"
      << "exp=700" << QStringList{};
  QTest::newRow("negative run awards nothing")
      << QByteArray("[general]\r\nlevel=1\r\nexp=700\r\n") << 0.0 << 3 * kMegabyte << 1 << 700.0 << "level=1"
      << "exp=700" << QStringList{};
  QTest::newRow("level above the table plays as 25, stays stored as it was")
      << QByteArray("[general]\r\nlevel=40\r\nexp=0\r\n") << 10 * kMegabyte << 0.0 << 25 << 100.0 << "level=40"
      << "exp= 100" << QStringList{};
  QTest::newRow("level 0 plays as 1 without announcing level 1")
      << QByteArray("[general]\r\nlevel=0\r\n") << 0.0 << 0.0 << 1 << 0.0 << "level=0"
      << "" << QStringList{};
  // The unreadable level plays as 1, and the stored 2000 points reach level 2 but not level 3,
  // which needs 2500.
  QTest::newRow("unreadable level plays as 1 and catches up with the experience")
      << QByteArray("[general]\r\nlevel=?\r\nexp= 2000\r\n") << 0.0 << 0.0 << 2 << 2000.0 << "level= 2"
      << "exp= 2000" << (QStringList{levelWindow(0, 2), kShowLevel} + kNewBlack);
}

void ExperienceTest::levelUps() {
  QFETCH(QByteArray, storedChr);
  QFETCH(double, seen);
  QFETCH(double, left);
  QFETCH(int, level);
  QFETCH(double, experience);
  QFETCH(QString, levelLine);
  QFETCH(QString, expLine);
  QFETCH(QStringList, windows);

  ScratchRun run;
  // With the splash turned off, no HideSplash or ShowSplash calls appear, so the calls between the
  // marks are only level and skin windows.
  run.setOption(QStringLiteral("general"), QStringLiteral("showsplashscreen"), QStringLiteral("False"));
  storeCharacter(run, storedChr);
  const ProgramState state = StartOnce(run, {seen, left, 0});

  QCOMPARE(int{state.Level}, level);
  QCOMPARE(state.Experience, experience);
  QCOMPARE(stored(run, "level"), levelLine);
  QCOMPARE(stored(run, "exp"), expLine);
  // The level work sits between reading the command line and drawing the main window's bars.
  QCOMPARE(between(run.calls, QStringLiteral("arguments"), QStringLiteral("DrawRateBar")), windows);
  // PlayExpBar is expected as the last call of every start, whether or not a level changed.
  QVERIFY(run.calls.endsWith(QStringLiteral("PlayExpBar")));
}

// Only the exact text "True" turns an announcement on. With level announcements off, the splash is
// neither hidden nor shown again. With skin announcements off, the name and preview are still set
// but the window is never shown.
void ExperienceTest::announcementSwitches_data() {
  QTest::addColumn<QString>("showNewLevel");
  QTest::addColumn<QString>("showNewSkin");
  QTest::addColumn<QStringList>("windows");

  const QString level2 = levelWindow(2500, 2);
  const QString level3 = levelWindow(2500, 3);
  const QString hide = QStringLiteral("HideSplash");
  const QString show = QStringLiteral("ShowSplash");
  const QStringList newBlackQuiet = kNewBlack.mid(0, 2);
  const QStringList modernBlackQuiet = kModernBlack.mid(0, 2);

  // The splash window goes before the first new-level window and comes back for the main window.
  QTest::newRow("both on") << "True"
                           << "True"
                           << (QStringList{hide, level2, kShowLevel} + kNewBlack + QStringList{level3, kShowLevel} +
                               kModernBlack + QStringList{show});
  QTest::newRow("levels off: skins come, the splash stays") << "False"
                                                            << "True" << (kNewBlack + kModernBlack);
  QTest::newRow("skins off: names and previews set, nothing shown")
      << "True"
      << "False"
      << (QStringList{hide, level2, kShowLevel} + newBlackQuiet + QStringList{level3, kShowLevel} + modernBlackQuiet +
          QStringList{show});
  QTest::newRow("both off") << "False"
                            << "False" << (newBlackQuiet + modernBlackQuiet);
  QTest::newRow("lower-case true counts as off") << "true"
                                                 << "true" << (newBlackQuiet + modernBlackQuiet);
  QTest::newRow("empty counts as off") << ""
                                       << "" << (newBlackQuiet + modernBlackQuiet);
}

void ExperienceTest::announcementSwitches() {
  QFETCH(QString, showNewLevel);
  QFETCH(QString, showNewSkin);
  QFETCH(QStringList, windows);

  ScratchRun run;
  run.setOption(QStringLiteral("general"), QStringLiteral("shownewlevel"), showNewLevel);
  run.setOption(QStringLiteral("general"), QStringLiteral("shownewskin"), showNewSkin);
  // A new player freeing 250 MB earns 2500 points, exactly the level 3 threshold, so each row
  // passes through both unlocks.
  const ProgramState state = StartOnce(run, Freed(250 * kMegabyte));

  // Levels are raised and stored whatever is announced.
  QCOMPARE(state.Level, int16_t{3});
  QCOMPARE(stored(run, "level"), QStringLiteral("level= 3"));
  QCOMPARE(between(run.calls, QStringLiteral("SplashPicture 15"), QStringLiteral("SplashPicture 19")), windows);
}

void ExperienceTest::levelLoopWithoutCharacterReadsNoTable() {
  ScratchRun run;
  InitLevelTable(run.module);
  run.module.state.Experience = 1e9;
  // Levels outside 1 to 24 are left unchanged even with 1e9 experience, with no window call and no
  // character file written.
  for (const int16_t level : {int16_t{0}, int16_t{-5}, int16_t{25}}) {
    run.module.state.Level = level;
    CheckLevelUp(run.module, run.windows);
    QCOMPARE(run.module.state.Level, level);
  }
  QVERIFY(run.calls.isEmpty());
  QVERIFY(!QFileInfo::exists(run.module.files.character()));
}

// Builds a main around a QCoreApplication, because the windows are recorded calls rather than real
// widgets.
QTEST_GUILESS_MAIN(ExperienceTest)
#include "test_experience.moc"
