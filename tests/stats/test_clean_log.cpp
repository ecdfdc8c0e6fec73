// The clean log: the bytes of each line, appending across starts, and a log that cannot be
// written, which costs its line and nothing else.

#include <QLocale>
#include <QtTest>

#include "stats/clean_log.h"
#include "stats/driven_start.h"

using namespace quovix;
using namespace quovix::testing;

namespace {

// Bytes in one megabyte as 1024 × 1024, so the rows below give freed space in bytes. For example,
// 12.34 × kMegabyte is logged as 12,3.
constexpr double kMegabyte = 1024.0 * 1024.0;

// The run's module decides where its clean log goes, so the tests take the path from it.
QString logOf(const ScratchRun& run) { return run.module.files.cleanLog(); }

}  // namespace

class CleanLogTest : public QObject {
  Q_OBJECT

 private slots:
  // Every expected line uses the regional decimal comma and the Russian texts. The run therefore
  // fails here first under any other system locale.
  void initTestCase() { QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU")); }
  void lineBytes_data();
  void lineBytes();
  void appendsOldestFirst();
  void unwritableLog_data();
  void unwritableLog();
  void startLogsItsFreedSpace_data();
  void startLogsItsFreedSpace();
  void startGoesOnWhenTheLogCannotBeWritten();
};

// The date is written day.month.year and the hour has no leading zero. A time of exactly midnight
// drops the time part. One second later the time is kept as 0:00:01.
void CleanLogTest::lineBytes_data() {
  QTest::addColumn<QDateTime>("now");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");

  const QDate day(2007, 10, 30);
  QTest::newRow("afternoon") << QDateTime(day, QTime(14, 5, 33)) << "Освобождено 12,3 МБ"
                             << QByteArray(
                                    "30.10.2007 14:05:33 - \xD0\x9E\xD1\x81\xD0\xB2\xD0\xBE\xD0\xB1\xD0\xBE"
                                    "\xD0\xB6\xD0\xB4\xD0\xB5\xD0\xBD\xD0\xBE 12,3 \xD0\x9C\xD0\x91\r\n");
  QTest::newRow("hour without a leading zero")
      << QDateTime(day, QTime(9, 5, 3)) << "x" << QByteArray("30.10.2007 9:05:03 - x\r\n");
  QTest::newRow("midnight writes the date alone")
      << QDateTime(day, QTime(0, 0)) << "x" << QByteArray("30.10.2007 - x\r\n");
  QTest::newRow("one second after midnight keeps its time")
      << QDateTime(day, QTime(0, 0, 1)) << "x" << QByteArray("30.10.2007 0:00:01 - x\r\n");
}

void CleanLogTest::lineBytes() {
  QFETCH(QDateTime, now);
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);

  QTemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("CleanLog.dat"));
  // FileBytes reads the file back raw, so the CR LF ending and the text's encoding are compared
  // byte for byte.
  QVERIFY(ProgLog(log, now, text));
  QCOMPARE(FileBytes(log), bytes);
}

void CleanLogTest::appendsOldestFirst() {
  QTemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("CleanLog.dat"));
  // Ten calls on consecutive days. Each call appends to the file, so the file holds the lines in
  // call order.
  const QDateTime first(QDate(2026, 1, 1), QTime(10, 0));
  QByteArray expected;
  for (int i = 0; i < 10; ++i) {
    QVERIFY(ProgLog(log, first.addDays(i), QString::number(i)));
    // The day is padded to two digits. For example, i = 0 expects "01.01.2026 10:00:00 - 0" and i
    // = 9 expects "10.01.2026 10:00:00 - 9".
    expected +=
        QByteArray::number(i + 1).rightJustified(2, '0') + ".01.2026 10:00:00 - " + QByteArray::number(i) + "\r\n";
  }
  QCOMPARE(FileBytes(log), expected);
}

void CleanLogTest::unwritableLog_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("a folder in the log's place") << "CleanLog.dat";
  QTest::newRow("no folder to hold it") << "missing/CleanLog.dat";
}

void CleanLogTest::unwritableLog() {
  QFETCH(QString, name);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // The folder named CleanLog.dat is made for both rows. In the second row it only sits beside the
  // path being written.
  QDir(dir.path()).mkdir(QStringLiteral("CleanLog.dat"));
  QVERIFY(!ProgLog(dir.filePath(name), QDateTime(QDate(2026, 1, 1), QTime(10, 0)), QStringLiteral("x")));
  // A failed write must not create the missing parent folder.
  QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

void CleanLogTest::startLogsItsFreedSpace_data() {
  QTest::addColumn<QTime>("time");
  QTest::addColumn<double>("seen");
  QTest::addColumn<double>("left");
  QTest::addColumn<QString>("line");

  const QTime noon(12, 0);
  QTest::newRow("nothing freed") << noon << 0.0 << 0.0 << "13.12.2026 12:00:00 - Освобождено 0 МБ";
  // 41943 bytes is about 0.04 MB, below the 0.05 MB that would round up to 0,1. So it is written
  // as 0, with no decimal part.
  QTest::newRow("less than a twentieth of a megabyte")
      << noon << 41943.0 << 0.0 << "13.12.2026 12:00:00 - Освобождено 0 МБ";
  QTest::newRow("one decimal, regional comma")
      << noon << 12.34 * kMegabyte << 0.0 << "13.12.2026 12:00:00 - Освобождено 12,3 МБ";
  QTest::newRow("whole megabytes without a decimal part")
      << noon << 12 * kMegabyte << 0.0 << "13.12.2026 12:00:00 - Освобождено 12 МБ";
  // Nothing was seen and 1.5 MB is left, so the freed amount comes out as -1.5 MB.
  QTest::newRow("a file that grew shows as negative")
      << noon << 0.0 << 1.5 * kMegabyte << "13.12.2026 12:00:00 - Освобождено -1,5 МБ";
  QTest::newRow("start at midnight") << QTime(0, 0) << 2 * kMegabyte << 0.0 << "13.12.2026 - Освобождено 2 МБ";
}

void CleanLogTest::startLogsItsFreedSpace() {
  QFETCH(QTime, time);
  QFETCH(double, seen);
  QFETCH(double, left);
  QFETCH(QString, line);

  ScratchRun run(QDateTime(QDate(2026, 12, 13), time));
  // The log must not exist before the start, so the file holds only this start's line.
  QVERIFY(!QFileInfo::exists(logOf(run)));
  StartOnce(run, {seen, left, 0});
  // The expected bytes are the row's line plus CR LF, encoded as UTF-8.
  QCOMPARE(FileBytes(logOf(run)), (line + QStringLiteral("\r\n")).toUtf8());
}

void CleanLogTest::startGoesOnWhenTheLogCannotBeWritten() {
  ScratchRun run;
  // A folder stands at the log's path, so the log line cannot be written.
  QVERIFY(QDir().mkpath(logOf(run)));
  // Freeing 150 MB is worth 1500 experience here, and that is enough for level 2.
  const ProgramState state = StartOnce(run, Freed(150 * kMegabyte));
  QVERIFY(QFileInfo(logOf(run)).isDir());
  QCOMPARE(state.Experience, 1500.0);
  QCOMPARE(state.Level, int16_t{2});
  QCOMPARE(StoredLine(run.module.files.character(), QStringLiteral("general"), QStringLiteral("exp")),
           QStringLiteral("exp= 1500"));
  // The start still runs to its last window call, even though the log line was lost.
  QVERIFY(run.calls.endsWith(QStringLiteral("PlayExpBar")));
}

QTEST_GUILESS_MAIN(CleanLogTest)
#include "test_clean_log.moc"
