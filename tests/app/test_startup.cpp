// The start-up sequence: its order, its two messages, the exit gates of automatic starts and
// the once-per-day rule, driven through platform and window doubles on scratch folders.

#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/startup.h"
#include "settings/ini.h"
#include "settings/value_forms.h"
#include "support/fakes.h"

using namespace quovix;
using quovix::testing::ProgramEnded;
using quovix::testing::ScratchRun;

namespace {

// A start whose steps are recorded by name; the sweep is replaced by a fixture that frees
// `freedBytes` whenever the real clean run would sweep at all.
class RecordingStartup : public Startup {
 public:
  // freedBytes defaults to 0, which gives a run that frees nothing.
  RecordingStartup(ScratchRun& run, double freedBytes = 0)
      : Startup(run.module, run.windows), run_(run), freedBytes_(freedBytes) {}

  // Set only once RunClean gets past its gate; oncePerDay checks it.
  bool swept = false;

  // Runs Main to its end; true when the program ended early through exitNow.
  bool runEndedEarly() {
    // ProgramEnded comes from the exitNow double, so catching it tells an early end from a full
    // run.
    try {
      Main();
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }

 protected:
  // Appends to run_.calls, the same list the platform and window doubles write to. Their calls
  // therefore interleave with the steps in true order.
  void step(const char* name) { run_.calls.append(QString::fromLatin1(name)); }
  // Each override records its name and then runs the real step; the comma operator sequences the
  // two.
  void CheckPrevInstance() override { step("CheckPrevInstance"), Startup::CheckPrevInstance(); }
  void CheckFreeSpace() override { step("CheckFreeSpace"), Startup::CheckFreeSpace(); }
  void ParseCommandLine() override { step("ParseCommandLine"), Startup::ParseCommandLine(); }
  void EnsureSettingsFolder() override { step("EnsureSettingsFolder"), Startup::EnsureSettingsFolder(); }
  void CountRun() override { step("CountRun"), Startup::CountRun(); }
  void LoadCharacter() override { step("LoadCharacter"), Startup::LoadCharacter(); }
  void FindTempFolders() override { step("FindTempFolders"), Startup::FindTempFolders(); }
  void InitLevelTable() override { step("InitLevelTable"), Startup::InitLevelTable(); }
  void RunClean() override {
    step("RunClean");
    // An automatic start with cleanenabled exactly "False" skips the sweep and leaves SeenBytes as
    // it was. Any other start records the fixture's bytes as freed.
    const bool gated = m_.state.AutoStart && m_.Option(QStringLiteral("autoload"), QStringLiteral("cleanenabled"),
                                                       QStringLiteral("True")) == QLatin1String("False");
    if (gated) return;
    swept = true;
    m_.state.SeenBytes = freedBytes_;
  }
  void SaveAllCleanedSpace() override { step("SaveAllCleanedSpace"), Startup::SaveAllCleanedSpace(); }
  void AwardExperience() override { step("AwardExperience"), Startup::AwardExperience(); }
  void CheckLevelUp() override { step("CheckLevelUp"), Startup::CheckLevelUp(); }
  void SaveAllCleanedFiles() override { step("SaveAllCleanedFiles"), Startup::SaveAllCleanedFiles(); }
  void UpdateDayStats() override { step("UpdateDayStats"), Startup::UpdateDayStats(); }
  void ExitIfResultHidden() override { step("ExitIfResultHidden"), Startup::ExitIfResultHidden(); }
  void ExitIfNothingFreed() override { step("ExitIfNothingFreed"), Startup::ExitIfNothingFreed(); }
  void CheckUpdates() override { step("CheckUpdates"), Startup::CheckUpdates(); }

 private:
  ScratchRun& run_;
  double freedBytes_;
};

// The order of a default run, with no arguments and no settings written, so the splash is shown.
// Steps and double calls alternate, for example CheckPrevInstance followed by
// anotherInstanceRunning.
const QStringList kWholeRunWithSplash = {QStringLiteral("CheckPrevInstance"),
                                         QStringLiteral("anotherInstanceRunning"),
                                         QStringLiteral("CheckFreeSpace"),
                                         QStringLiteral("availableBytes"),
                                         QStringLiteral("ParseCommandLine"),
                                         QStringLiteral("arguments"),
                                         QStringLiteral("ShowSplash"),
                                         QStringLiteral("EnsureSettingsFolder"),
                                         QStringLiteral("CountRun"),
                                         QStringLiteral("LoadCharacter"),
                                         QStringLiteral("FindTempFolders"),
                                         QStringLiteral("InitLevelTable"),
                                         QStringLiteral("SplashPicture 15"),
                                         QStringLiteral("RunClean"),
                                         QStringLiteral("SaveAllCleanedSpace"),
                                         QStringLiteral("AwardExperience"),
                                         QStringLiteral("CheckLevelUp"),
                                         QStringLiteral("SaveAllCleanedFiles"),
                                         QStringLiteral("UpdateDayStats"),
                                         QStringLiteral("ExitIfResultHidden"),
                                         QStringLiteral("ExitIfNothingFreed"),
                                         QStringLiteral("SplashPicture 19"),
                                         QStringLiteral("CheckUpdates"),
                                         QStringLiteral("SplashPicture 14"),
                                         QStringLiteral("DrawRateBar"),
                                         QStringLiteral("DrawExpBar"),
                                         QStringLiteral("SkinButtons"),
                                         QStringLiteral("HideSplash"),
                                         QStringLiteral("ShowCleanInfo"),
                                         QStringLiteral("ShowMain"),
                                         QStringLiteral("PlayExpBar")};

// 1 048 576 bytes; the tests give freed amounts in these units.
constexpr double kOneMegabyte = 1024.0 * 1024.0;

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeRunInOrder();
  void withoutSplashTheMainWindowIsStillCreated();
  void secondInstanceIsRefusedWithoutTouchingSettings();
  void tooLittleFreeSpace_data();
  void tooLittleFreeSpace();
  void commandLine_data();
  void commandLine();
  void exitGates_data();
  void exitGates();
  void oncePerDay_data();
  void oncePerDay();
  void settingsNamedByAFile();
};

void StartupTest::wholeRunInOrder() {
  ScratchRun run;
  RecordingStartup startup(run);
  QVERIFY(!startup.runEndedEarly());
  QCOMPARE(run.calls, kWholeRunWithSplash);
  // A full run also creates the settings folder.
  QVERIFY(QFileInfo(run.module.files.folder()).isDir());
}

void StartupTest::withoutSplashTheMainWindowIsStillCreated() {
  ScratchRun run;
  // With showsplashscreen set to "true", neither ShowSplash nor any splash picture appears. The
  // double still records the splash window being created, and the run ends at PlayExpBar.
  run.setOption(QStringLiteral("general"), QStringLiteral("showsplashscreen"), QStringLiteral("true"));
  RecordingStartup startup(run);
  QVERIFY(!startup.runEndedEarly());
  QVERIFY(run.windows.splashCreated);
  QVERIFY(!run.calls.contains(QStringLiteral("ShowSplash")));
  QVERIFY(run.calls.filter(QStringLiteral("SplashPicture")).isEmpty());
  QVERIFY(run.calls.endsWith(QStringLiteral("PlayExpBar")));
}

void StartupTest::secondInstanceIsRefusedWithoutTouchingSettings() {
  ScratchRun run;
  run.process.otherInstance = true;
  RecordingStartup startup(run);
  QVERIFY(startup.runEndedEarly());
  QCOMPARE(run.process.messages, QStringList{QStringLiteral("warning:Одна копия программы уже запущена!")});
  QCOMPARE(run.calls.last(), QStringLiteral("exitNow"));
  // The refusal comes before EnsureSettingsFolder, so the settings folder is never created.
  QVERIFY(!QFileInfo::exists(run.module.files.folder()));
}

void StartupTest::tooLittleFreeSpace_data() {
  QTest::addColumn<qint64>("free");
  QTest::addColumn<bool>("refused");
  // The limit is 1500 bytes: 1499 is refused and 1500 passes. An unknown amount also passes; -1
  // here becomes an empty optional.
  QTest::newRow("none") << qint64{0} << true;
  QTest::newRow("1499 bytes") << qint64{1499} << true;
  QTest::newRow("1500 bytes") << qint64{1500} << false;
  QTest::newRow("unknown") << qint64{-1} << false;
}

void StartupTest::tooLittleFreeSpace() {
  QFETCH(qint64, free);
  QFETCH(bool, refused);
  ScratchRun run;
  run.process.freeBytes = free < 0 ? std::nullopt : std::optional<qint64>(free);
  RecordingStartup startup(run);
  QCOMPARE(startup.runEndedEarly(), refused);
  if (refused) {
    QCOMPARE(run.process.messages,
             QStringList{QStringLiteral("critical:Недостаточно свободного места для работы программы!")});
    // A refusal stops the run before ParseCommandLine.
    QVERIFY(!run.calls.contains(QStringLiteral("ParseCommandLine")));
  } else {
    QVERIFY(run.process.messages.isEmpty());
  }
}

void StartupTest::commandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("automatic");
  // Only a single argument that is exactly "/auto" after trimming makes an automatic start. Letter
  // case counts, and an extra argument cancels it.
  QTest::newRow("none") << QStringList{} << false;
  QTest::newRow("/auto") << QStringList{QStringLiteral("/auto")} << true;
  QTest::newRow("blanks around") << QStringList{QStringLiteral("  /auto  ")} << true;
  QTest::newRow("/Auto") << QStringList{QStringLiteral("/Auto")} << false;
  QTest::newRow("/AUTO") << QStringList{QStringLiteral("/AUTO")} << false;
  QTest::newRow("/auto and more") << QStringList{QStringLiteral("/auto"), QStringLiteral("x")} << false;
  QTest::newRow("/autox") << QStringList{QStringLiteral("/autox")} << false;
}

void StartupTest::commandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, automatic);
  ScratchRun run;
  run.process.args = arguments;
  // Nothing is freed and every gate is at its default, so an automatic start ends silently.
  RecordingStartup startup(run);
  QCOMPARE(startup.runEndedEarly(), automatic);
  QCOMPARE(run.module.state.AutoStart, automatic);
}

void StartupTest::exitGates_data() {
  QTest::addColumn<bool>("automatic");
  QTest::addColumn<QString>("showresult");
  QTest::addColumn<QString>("donotshowemptyresult");
  QTest::addColumn<QString>("cleanenabled");
  QTest::addColumn<double>("freedMegabytes");
  QTest::addColumn<QString>("endsAt");  // empty: the main window is shown

  // dflt is a null QString, which exitGates detects with isNull and then leaves the key out. The
  // "" row is not null, so it writes an empty value, and the row expects that to count as on.
  const QString dflt;  // key left out: its default "True"
  const QString hidden = QStringLiteral("ExitIfResultHidden");
  const QString empty = QStringLiteral("ExitIfNothingFreed");
  QTest::newRow("manual, nothing freed") << false << dflt << dflt << dflt << 0.0 << QString();
  QTest::newRow("manual, result hidden") << false << "False" << dflt << dflt << 0.0 << QString();
  QTest::newRow("auto, freed") << true << dflt << dflt << dflt << 5.0 << QString();
  QTest::newRow("auto, nothing freed") << true << dflt << dflt << dflt << 0.0 << empty;
  // The threshold lies between 0.04 MB (41943.04 bytes) and 0.06 MB (62914.56 bytes).
  QTest::newRow("auto, under 0.05 MB is nothing") << true << dflt << dflt << dflt << 0.04 << empty;
  QTest::newRow("auto, 0.05 MB is something") << true << dflt << dflt << dflt << 0.06 << QString();
  QTest::newRow("auto, result hidden") << true << "False" << dflt << dflt << 5.0 << hidden;
  // Only "False" in that exact case turns showresult off.
  QTest::newRow("auto, result hidden, lower case is on") << true << "false" << dflt << dflt << 5.0 << QString();
  QTest::newRow("auto, empty result shown") << true << dflt << "False" << dflt << 0.0 << QString();
  // With cleaning off, RecordingStartup skips the sweep, and the row expects the main window
  // rather than the nothing-freed exit.
  QTest::newRow("auto, cleaning off shows its window") << true << dflt << dflt << "False" << 5.0 << QString();
  QTest::newRow("auto, cleaning off, result hidden") << true << "False" << dflt << "False" << 0.0 << hidden;
  QTest::newRow("auto, empty value of showresult is on") << true << "" << dflt << dflt << 5.0 << QString();
}

void StartupTest::exitGates() {
  QFETCH(bool, automatic);
  QFETCH(QString, showresult);
  QFETCH(QString, donotshowemptyresult);
  QFETCH(QString, cleanenabled);
  QFETCH(double, freedMegabytes);
  QFETCH(QString, endsAt);

  ScratchRun run;
  if (automatic) run.process.args = {QStringLiteral("/auto")};
  const QString autoload = QStringLiteral("autoload");
  if (!showresult.isNull()) run.setOption(autoload, QStringLiteral("showresult"), showresult);
  if (!donotshowemptyresult.isNull())
    run.setOption(autoload, QStringLiteral("donotshowemptyresult"), donotshowemptyresult);
  if (!cleanenabled.isNull()) run.setOption(autoload, QStringLiteral("cleanenabled"), cleanenabled);

  // freedMegabytes is turned into bytes: 5.0 gives 5 242 880.
  RecordingStartup startup(run, freedMegabytes * kOneMegabyte);
  const bool ended = startup.runEndedEarly();
  QCOMPARE(ended, !endsAt.isEmpty());
  if (ended) {
    // The last entry is the exit call itself; the one before it names the gate that ended the run.
    QCOMPARE(run.calls.at(run.calls.size() - 2), endsAt);
    QVERIFY(!run.calls.contains(QStringLiteral("ShowMain")));
  } else {
    QCOMPARE(run.calls.last(), QStringLiteral("PlayExpBar"));
  }
  // The run's statistics are stored before any gate.
  QVERIFY(run.calls.contains(QStringLiteral("UpdateDayStats")));
}

void StartupTest::oncePerDay_data() {
  QTest::addColumn<QString>("onecleanperday");
  QTest::addColumn<int>("dayAge");   // age in days of the current day section; -1: no planer.dat
  QTest::addColumn<int>("dayRuns");  // its "rcount"
  QTest::addColumn<bool>("automatic");
  QTest::addColumn<bool>("cleans");

  const int today = 0;
  const int yesterday = 1;
  // dayAge -1 leaves planer.dat unwritten, 0 dates the section today and 1 yesterday. The one row
  // that skips the sweep is an automatic start with the rule exactly "True", a section dated today
  // and an rcount of 1.
  QTest::newRow("first start ever") << "True" << -1 << 0 << true << true;
  QTest::newRow("first start today") << "True" << yesterday << 3 << true << true;
  QTest::newRow("today's section, no start yet") << "True" << today << 0 << true << true;
  QTest::newRow("second start today") << "True" << today << 1 << true << false;
  QTest::newRow("rule off: every start") << "False" << today << 2 << true << true;
  QTest::newRow("lower case is off") << "true" << today << 2 << true << true;
  QTest::newRow("manual start always") << "True" << today << 5 << false << true;
}

void StartupTest::oncePerDay() {
  QFETCH(QString, onecleanperday);
  QFETCH(int, dayAge);
  QFETCH(int, dayRuns);
  QFETCH(bool, automatic);
  QFETCH(bool, cleans);

  ScratchRun run;
  if (automatic) run.process.args = {QStringLiteral("/auto")};
  run.setOption(QStringLiteral("general"), QStringLiteral("onecleanperday"), onecleanperday);
  // Hiding the result lets automatic runs end early; only swept is checked.
  run.setOption(QStringLiteral("autoload"), QStringLiteral("showresult"), QStringLiteral("False"));
  if (dayAge >= 0) {
    // The section named by daycount's value, " 4", carries the date and run count for the
    // once-per-day rule.
    const QString dayDate = ShortDateText(run.clock.today().addDays(-dayAge));
    const QString planner = run.module.files.planner();
    WriteIni(planner, QStringLiteral("general"), QStringLiteral("daycount"), QStringLiteral(" 4"));
    WriteIni(planner, QStringLiteral(" 4"), QStringLiteral("date"), dayDate);
    WriteIni(planner, QStringLiteral(" 4"), QStringLiteral("rcount"), SignedNumberText(dayRuns));
  }
  // One megabyte is freed, so the nothing-freed gate plays no part.
  RecordingStartup startup(run, kOneMegabyte);
  startup.runEndedEarly();
  QCOMPARE(startup.swept, cleans);
}

void StartupTest::settingsNamedByAFile() {
  ScratchRun run;
  const QString blocker = run.module.files.folder();
  {
    // A plain file takes the settings folder's path, so the folder cannot be made there.
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a folder");
  }
  RecordingStartup startup(run, 3 * kOneMegabyte);
  QVERIFY(!startup.runEndedEarly());
  QVERIFY(QFileInfo(blocker).isFile());
  // The run writes nothing else into the program folder; the blocking file stays its only entry.
  QCOMPARE(QDir(run.module.files.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("settings")});
  // Every read gave its default: a new player.
  QCOMPARE(run.module.state.Level, int16_t{1});
}

// The start-up runs against doubles, so no GUI application is needed.
QTEST_GUILESS_MAIN(StartupTest)
#include "test_startup.moc"
