// The run, day and all-time counters: what whole starts leave in chr.dat and planer.dat, in
// the stored forms, over fresh files, later starts, other days and damaged files.

#include <QLocale>
#include <QtTest>

#include "settings/ini.h"
#include "stats/clean_counters.h"
#include "stats/driven_start.h"

using namespace quovix;
using namespace quovix::testing;

namespace {

// Stored space totals are in megabytes of 1048576 bytes: 262144 bytes is 0,25.
constexpr double kMegabyte = 1024.0 * 1024.0;
// The date a fresh ScratchRun's clock shows, in the dd.MM.yyyy form the planner stores it in.
const QString kToday = QStringLiteral("13.12.2026");

QString chr(const ScratchRun& run) { return run.module.files.character(); }
QString planer(const ScratchRun& run) { return run.module.files.planner(); }

// Empty content leaves both folder and file absent, as on a first start; otherwise the folder is
// created first, because WriteFileBytes writes nothing when the open fails.
void prepareSettings(ScratchRun& run, const QString& file, const QByteArray& content) {
  if (content.isEmpty()) return;
  QDir().mkpath(run.module.files.folder());
  WriteFileBytes(file, content);
}

}  // namespace

// Each slot builds a fresh ScratchRun, optionally seeds chr.dat and planer.dat, runs whole starts
// with fixed sweep totals and then reads the lines exactly as stored, so both the values and their
// text forms are checked.
class CleanCountersTest : public QObject {
  Q_OBJECT

 private slots:
  // Same ru_RU requirement as the value-form tests: the stored totals use the comma.
  void initTestCase() { QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU")); }
  void spaceForms_data();
  void spaceForms();
  void countersAddUpOverStarts();
  void daySections_data();
  void daySections();
  void damagedCounters_data();
  void damagedCounters();
  void startedEarlierToday_data();
  void startedEarlierToday();
};

// Each row's freed space is seen minus left. The all-time total adds it at two decimals, the day's
// at one, both rounding halves to even: 41943 bytes is about 0,04 MB, giving "0,04" and "0", and
// 786432 bytes is 0,75, whose day value goes to 0,8.
void CleanCountersTest::spaceForms_data() {
  QTest::addColumn<QByteArray>("storedChr");
  QTest::addColumn<double>("seen");
  QTest::addColumn<double>("left");
  QTest::addColumn<QString>("allTime");
  QTest::addColumn<QString>("day");

  QTest::newRow("41943 bytes: two decimals for all time, one for the day")
      << QByteArray() << 41943.0 << 0.0 << "allcleanedspace=0,04"
      << "cleanedspace=0";
  QTest::newRow("a quarter megabyte: the day's half goes to the even 0,2")
      << QByteArray() << 262144.0 << 0.0 << "allcleanedspace=0,25"
      << "cleanedspace=0,2";
  QTest::newRow("three quarters: the day's half goes to the even 0,8")
      << QByteArray() << 786432.0 << 0.0 << "allcleanedspace=0,75"
      << "cleanedspace=0,8";
  QTest::newRow("nothing freed still writes both totals") << QByteArray() << 0.0 << 0.0 << "allcleanedspace=0"
                                                          << "cleanedspace=0";
  QTest::newRow("whole megabytes without a separator")
      << QByteArray() << 150 * kMegabyte << 0.0 << "allcleanedspace=150"
      << "cleanedspace=150";
  // The stored 1,5 plus 150 gives 151,5; the day section is new, so it holds only this start's
  // 150.
  QTest::newRow("adds to the stored total")
      << QByteArray("[general]\r\nallcleanedspace=1,5\r\n") << 150 * kMegabyte << 0.0 << "allcleanedspace=151,5"
      << "cleanedspace=150";
  // 10 minus 1 gives 9, and the day total goes negative as -1.
  QTest::newRow("a file that grew takes its growth back")
      << QByteArray("[general]\r\nallcleanedspace=10\r\n") << 0.0 << kMegabyte << "allcleanedspace=9"
      << "cleanedspace=-1";
  // The signed form " 2.5" is read as 2.5, so the sum 3.5 is written back in regional form.
  QTest::newRow("a total in signed form reads back too")
      << QByteArray("[general]\r\nallcleanedspace= 2.5\r\n") << kMegabyte << 0.0 << "allcleanedspace=3,5"
      << "cleanedspace=1";
  // "lots" reads as zero, so only this start's 1 remains.
  QTest::newRow("a damaged total counts from zero")
      << QByteArray("[general]\r\nallcleanedspace=lots\r\n") << kMegabyte << 0.0 << "allcleanedspace=1"
      << "cleanedspace=1";
}

// The day total is looked up in section "1"; StoredLine trims section names, so it finds "[ 1]".
void CleanCountersTest::spaceForms() {
  QFETCH(QByteArray, storedChr);
  QFETCH(double, seen);
  QFETCH(double, left);
  QFETCH(QString, allTime);
  QFETCH(QString, day);

  ScratchRun run;
  prepareSettings(run, chr(run), storedChr);
  StartOnce(run, {seen, left, 0});

  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("allcleanedspace")), allTime);
  QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("cleanedspace")), day);
  // Every start counts once in both start counters, whatever it freed.
  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("rcount")), QStringLiteral("rcount= 1"));
  QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("rcount")), QStringLiteral("rcount= 1"));
}

// Two starts on the same day, the second at its last second. The second frees 2.25 MB: the run
// keeps 2.2, the day reaches 150 + 2.2 = 152.2, while the all-time total stores 152,25 at two
// decimals. Counters stored in signed form ("rcount= 2", "allcleanedfiles= 8") sit beside day
// totals in regional form ("cleanedfiles=8").
void CleanCountersTest::countersAddUpOverStarts() {
  ScratchRun run;
  const ProgramState first = StartOnce(run, Freed(150 * kMegabyte, 3));
  QCOMPARE(first.RunCount, 1.0);
  QCOMPARE(first.DayCount, 1);
  QCOMPARE(first.DayRunCount, 1);

  QCOMPARE(StoredLine(planer(run), QStringLiteral("general"), QStringLiteral("daycount")),
           QStringLiteral("daycount= 1"));
  QCOMPARE(StoredLine(planer(run), QStringLiteral(" 1"), QStringLiteral("date")), QStringLiteral("date=") + kToday);
  QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("cleanedfiles")),
           QStringLiteral("cleanedfiles=3"));
  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("allcleanedfiles")),
           QStringLiteral("allcleanedfiles= 3"));
  // Section 0 is never written; the first day's section is named by a blank and the digit.
  QVERIFY(FileBytes(planer(run)).contains("[ 1]\r\n"));
  QVERIFY(!FileBytes(planer(run)).contains("[ 0]"));

  // Still the same calendar day as the first start, so no new day section is opened.
  run.clock.set(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59)));
  const ProgramState second = StartOnce(run, Freed(2.25 * kMegabyte, 5));
  QCOMPARE(second.RunCount, 2.0);
  QCOMPARE(second.DayRunCount, 2);
  QCOMPARE(second.RunCleanedSpace, 2.2);
  QCOMPARE(second.DayCleanedSpace, 152.2);
  QCOMPARE(second.DayCleanedFiles, 8.0);
  QCOMPARE(second.AllCleanedFiles, 8.0);
  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("rcount")), QStringLiteral("rcount= 2"));
  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("allcleanedfiles")),
           QStringLiteral("allcleanedfiles= 8"));
  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("allcleanedspace")),
           QStringLiteral("allcleanedspace=152,25"));
  QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("rcount")), QStringLiteral("rcount= 2"));
  QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("cleanedspace")),
           QStringLiteral("cleanedspace=152,2"));
  QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("cleanedfiles")),
           QStringLiteral("cleanedfiles=8"));
  QCOMPARE(StoredLine(planer(run), QStringLiteral("general"), QStringLiteral("daycount")),
           QStringLiteral("daycount= 1"));
}

// Any date other than the one in the current day section opens the next section, one step whatever
// the gap or direction: a week later, a day earlier and a year later all give section 2.
void CleanCountersTest::daySections_data() {
  QTest::addColumn<QDate>("secondDay");
  QTest::addColumn<int>("dayCount");

  QTest::newRow("same day sums into section 1") << QDate(2026, 12, 13) << 1;
  QTest::newRow("after several empty days: section 2, not one per day") << QDate(2026, 12, 20) << 2;
  QTest::newRow("clock set back a day") << QDate(2026, 12, 12) << 2;
  QTest::newRow("a year later") << QDate(2027, 12, 13) << 2;
}

// The first start on kToday frees 1 MB and 1 file, the second 2 MB and 2 files at 08:30 on
// secondDay. On the same day section 1 sums to 2 starts, 3 MB and 3 files; otherwise section 2
// holds the second start alone and section 1 keeps its single start.
void CleanCountersTest::daySections() {
  QFETCH(QDate, secondDay);
  QFETCH(int, dayCount);

  ScratchRun run;
  StartOnce(run, Freed(kMegabyte, 1));
  run.clock.set(QDateTime(secondDay, QTime(8, 30)));
  const ProgramState second = StartOnce(run, Freed(2 * kMegabyte, 2));

  const bool sameDay = dayCount == 1;
  QCOMPARE(second.DayCount, dayCount);
  QCOMPARE(second.DayRunCount, sameDay ? 2 : 1);
  QCOMPARE(StoredLine(planer(run), QStringLiteral("general"), QStringLiteral("daycount")),
           QStringLiteral("daycount= %1").arg(dayCount));
  // QString::number gives "2" without the blank; StoredLine still matches the stored "[ 2]".
  const QString section = QString::number(dayCount);
  QCOMPARE(StoredLine(planer(run), section, QStringLiteral("date")),
           QStringLiteral("date=") + secondDay.toString(QStringLiteral("dd.MM.yyyy")));
  QCOMPARE(StoredLine(planer(run), section, QStringLiteral("rcount")),
           sameDay ? QStringLiteral("rcount= 2") : QStringLiteral("rcount= 1"));
  QCOMPARE(StoredLine(planer(run), section, QStringLiteral("cleanedspace")),
           sameDay ? QStringLiteral("cleanedspace=3") : QStringLiteral("cleanedspace=2"));
  QCOMPARE(StoredLine(planer(run), section, QStringLiteral("cleanedfiles")),
           sameDay ? QStringLiteral("cleanedfiles=3") : QStringLiteral("cleanedfiles=2"));
  // The earlier day keeps its own section untouched.
  QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("date")), QStringLiteral("date=") + kToday);
  if (!sameDay) {
    QCOMPARE(StoredLine(planer(run), QStringLiteral("1"), QStringLiteral("rcount")), QStringLiteral("rcount= 1"));
    // Only one new section is opened, so none numbered 3 exists.
    QVERIFY(StoredLine(planer(run), QStringLiteral("3"), QStringLiteral("date")).isEmpty());
  }
}

// Unreadable counters count from zero. A daycount whose section is absent, or whose date is not in
// the short form, leads to the next section. A section written as "[2]" is the same as "[ 2]" and
// adds to its rcount, 4 + 1 = 5, and its daycount line is left as "daycount=2". Counters at
// 2147483647, the top of the 32-bit range, stay there.
void CleanCountersTest::damagedCounters_data() {
  QTest::addColumn<QByteArray>("storedChr");
  QTest::addColumn<QByteArray>("storedPlaner");
  QTest::addColumn<QString>("runCount");
  QTest::addColumn<QString>("dayCount");
  QTest::addColumn<QString>("dayRunCount");

  // "allcleanedfiles=x" also counts from zero, so the two freed files give "allcleanedfiles= 2" as
  // in every row.
  QTest::newRow("start counter not a number")
      << QByteArray("[general]\r\nrcount=many\r\nallcleanedfiles=x\r\n") << QByteArray() << "rcount= 1"
      << "daycount= 1"
      << "rcount= 1";
  QTest::newRow("empty start counter") << QByteArray("[general]\r\nrcount=\r\n") << QByteArray() << "rcount= 1"
                                       << "daycount= 1"
                                       << "rcount= 1";
  QTest::newRow("day number not a number restarts at section 1")
      << QByteArray() << QByteArray("[general]\r\ndaycount=?\r\n") << "rcount= 1"
      << "daycount= 1"
      << "rcount= 1";
  QTest::newRow("day number without its section opens the next one")
      << QByteArray() << QByteArray("[general]\r\ndaycount= 3\r\n") << "rcount= 1"
      << "daycount= 4"
      << "rcount= 1";
  QTest::newRow("date in another regional form opens a new day")
      << QByteArray() << QByteArray("[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=2026-12-13\r\nrcount= 4\r\n")
      << "rcount= 1"
      << "daycount= 2"
      << "rcount= 1";
  QTest::newRow("section written without its blank is the same section")
      << QByteArray() << QByteArray("[general]\r\ndaycount=2\r\n[2]\r\ndate=13.12.2026\r\nrcount=4\r\n") << "rcount= 1"
      << "daycount=2"
      << "rcount= 5";
  QTest::newRow("day start counter not a number")
      << QByteArray() << QByteArray("[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=13.12.2026\r\nrcount=lots\r\n")
      << "rcount= 1"
      << "daycount= 1"
      << "rcount= 1";
  QTest::newRow("day number at the top of its range stays there")
      << QByteArray() << QByteArray("[general]\r\ndaycount= 2147483647\r\n") << "rcount= 1"
      << "daycount= 2147483647"
      << "rcount= 1";
  QTest::newRow("day start counter at the top of its range stays there")
      << QByteArray() << QByteArray("[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=13.12.2026\r\nrcount= 2147483647\r\n")
      << "rcount= 1"
      << "daycount= 1"
      << "rcount= 2147483647";
}

// The day section is taken from the state's DayCount, so the date and start counter are checked
// wherever the start says it wrote them, section 2147483647 included.
void CleanCountersTest::damagedCounters() {
  QFETCH(QByteArray, storedChr);
  QFETCH(QByteArray, storedPlaner);
  QFETCH(QString, runCount);
  QFETCH(QString, dayCount);
  QFETCH(QString, dayRunCount);

  ScratchRun run;
  prepareSettings(run, chr(run), storedChr);
  prepareSettings(run, planer(run), storedPlaner);
  const ProgramState state = StartOnce(run, Freed(kMegabyte, 2));

  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("rcount")), runCount);
  QCOMPARE(StoredLine(planer(run), QStringLiteral("general"), QStringLiteral("daycount")), dayCount);
  const QString section = QString::number(state.DayCount);
  QCOMPARE(StoredLine(planer(run), section, QStringLiteral("date")), QStringLiteral("date=") + kToday);
  QCOMPARE(StoredLine(planer(run), section, QStringLiteral("rcount")), dayRunCount);
  QCOMPARE(StoredLine(chr(run), QStringLiteral("general"), QStringLiteral("allcleanedfiles")),
           QStringLiteral("allcleanedfiles= 2"));
}

// True only when general/daycount names a section dated today whose rcount reads as more than
// zero; a today section that daycount does not point to does not count.
void CleanCountersTest::startedEarlierToday_data() {
  QTest::addColumn<QByteArray>("storedPlaner");
  QTest::addColumn<bool>("started");

  QTest::newRow("no planer.dat") << QByteArray() << false;
  QTest::newRow("today with one start") << QByteArray(
                                               "[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=13.12.2026\r\nrcount= 1\r\n")
                                        << true;
  QTest::newRow("today, no start counted")
      << QByteArray("[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=13.12.2026\r\nrcount= 0\r\n") << false;
  QTest::newRow("today, start counter missing")
      << QByteArray("[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=13.12.2026\r\n") << false;
  QTest::newRow("today, start counter damaged")
      << QByteArray("[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=13.12.2026\r\nrcount=x\r\n") << false;
  QTest::newRow("yesterday with starts") << QByteArray(
                                                "[general]\r\ndaycount= 1\r\n[ 1]\r\ndate=12.12.2026\r\nrcount= 3\r\n")
                                         << false;
  QTest::newRow("an older section is dated today, the current one not")
      << QByteArray(
             "[general]\r\ndaycount= 2\r\n[ 1]\r\ndate=13.12.2026\r\nrcount= 1\r\n[ 2]\r\ndate=01.12.2026\r\n"
             "rcount= 1\r\n")
      << false;
  QTest::newRow("section without its blank")
      << QByteArray("[general]\r\ndaycount=4\r\n[4]\r\ndate=13.12.2026\r\nrcount=2\r\n") << true;
  // Without daycount no section is current, even though [ 1] is dated today.
  QTest::newRow("day number missing: no day has begun")
      << QByteArray("[ 1]\r\ndate=13.12.2026\r\nrcount= 1\r\n") << false;
}

// StartedEarlierToday must only read: planer.dat keeps its exact bytes, or stays missing, and no
// day start is counted in the state.
void CleanCountersTest::startedEarlierToday() {
  QFETCH(QByteArray, storedPlaner);
  QFETCH(bool, started);

  ScratchRun run;
  prepareSettings(run, planer(run), storedPlaner);
  const QByteArray before = FileBytes(planer(run));
  QCOMPARE(StartedEarlierToday(run.module), started);
  QCOMPARE(FileBytes(planer(run)), before);
  QCOMPARE(run.module.state.DayRunCount, 0);
}

QTEST_GUILESS_MAIN(CleanCountersTest)
#include "test_clean_counters.moc"
