// The profile-format settings store: lookups, defaults, limits, writes and damaged files.

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "settings/ini.h"

using quovix::ReadIni;
using quovix::WriteIni;

namespace {

// Returns the whole file, or the literal text "<missing>" when it cannot be opened, so a
// comparison tells an absent file apart from an empty one; the write rows use the same text to
// mean no file beforehand.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A QVERIFY here returns only from this helper: a failed open records the failure, but the calling
// slot carries on to its own checks.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

// Each slot writes its own named file into one temporary directory; data-driven slots run once per
// row and reuse the same file name each time.
class IniTest : public QObject {
  Q_OBJECT

 private slots:
  void read_data();
  void read();
  void write_data();
  void write();
  void missingFolderAndFile();
  void damagedFiles_data();
  void damagedFiles();
  void readOnlyFileStaysAsItIs();
  void interruptedWriteKeepsPreviousFile();

 private:
  QTemporaryDir dir_;
};

// Rows give file bytes, section, key and the expected text, where "DEFAULT" is what read() passes
// as the fallback. Together they require names matched without regard to case or surrounding
// blanks, the first of two equal keys to win, and blanks trimmed around the value but kept inside
// it.
void IniTest::read_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("expected");

  const QString dflt = QStringLiteral("DEFAULT");
  QTest::newRow("plain") << QByteArray("[general]\r\nlevel= 2\r\n") << "general"
                         << "level"
                         << "2";
  QTest::newRow("hand-edited case") << QByteArray("[GENERAL]\nCheckUpdates=False\n") << "general"
                                    << "checkupdates"
                                    << "False";
  QTest::newRow("blanks around names and value")
      << QByteArray("  [ general ]  \n  showrate   =   True  \n") << "general"
      << "showrate"
      << "True";
  // Section names are compared after trimming on both sides: the stored "[ 1]" answers a lookup
  // for "1", and the next row checks the reverse.
  QTest::newRow("day section ' 1' found as '1'") << QByteArray("[ 1]\r\nrcount= 3\r\n") << "1"
                                                 << "rcount"
                                                 << "3";
  QTest::newRow("section '1' found as ' 1'") << QByteArray("[1]\r\nrcount= 4\r\n") << " 1"
                                             << "rcount"
                                             << "4";
  QTest::newRow("empty value is empty text") << QByteArray("[autoload]\nshowresult=\n") << "autoload"
                                             << "showresult"
                                             << "";
  QTest::newRow("missing key") << QByteArray("[general]\nlevel= 2\n") << "general"
                               << "exp" << dflt;
  QTest::newRow("missing section") << QByteArray("[general]\nlevel= 2\n") << "autoload"
                                   << "level" << dflt;
  QTest::newRow("key of another section") << QByteArray("[a]\nx=1\n[b]\ny=2\n") << "b"
                                          << "x" << dflt;
  QTest::newRow("key before any section") << QByteArray("level=9\n[general]\n") << "general"
                                          << "level" << dflt;
  // k and K are the same key here, so the later K=2 is never returned.
  QTest::newRow("first of two equal keys") << QByteArray("[g]\nk=1\nK=2\n") << "g"
                                           << "k"
                                           << "1";
  QTest::newRow("value keeps inner '=' and blanks") << QByteArray("[g]\nk= a = b \n") << "g"
                                                    << "k"
                                                    << "a = b";
  QTest::newRow("backslash and comma kept") << QByteArray("[g]\nk=C:\\tmp, x\n") << "g"
                                            << "k"
                                            << "C:\\tmp, x";
  QTest::newRow("300 characters read as 254") << QByteArray("[g]\nk=" + QByteArray(300, 'x') + "\n") << "g"
                                              << "k" << QString(254, QLatin1Char('x'));
  QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[general]\r\nactiveskin=New Black\r\n") << "general"
                             << "activeskin"
                             << "New Black";
  // A line starting with ';' is skipped, even inside a section, so ";k=1" does not hide the later
  // "k=2".
  QTest::newRow("comment lines are not keys") << QByteArray("; note\n[g]\n;k=1\nk=2\n") << "g"
                                              << "k"
                                              << "2";
}

void IniTest::read() {
  QFETCH(QByteArray, content);
  QFETCH(QString, section);
  QFETCH(QString, key);
  QFETCH(QString, expected);
  const QString file = dir_.filePath(QStringLiteral("read.dat"));
  writeBytes(file, content);
  QCOMPARE(ReadIni(file, section, key, QStringLiteral("DEFAULT")), expected);
}

// Rows give the bytes before ("<missing>" for no file), the call's arguments and the exact bytes
// after. Every written file ends its lines in CRLF even where the input used LF, an existing
// section header keeps its stored case, and the key line takes the caller's spelling and the value
// as given, leading blank included.
void IniTest::write_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::addColumn<QByteArray>("after");

  QTest::newRow("new file") << QByteArray("<missing>") << "general"
                            << "level"
                            << " 2" << QByteArray("[general]\r\nlevel= 2\r\n");
  QTest::newRow("replace, names as stored") << QByteArray("[GENERAL]\r\nLevel=1\r\n") << "general"
                                            << "level"
                                            << " 3" << QByteArray("[GENERAL]\r\nlevel= 3\r\n");
  // The new key is inserted after alpha, the section's last key, ahead of the blank line before
  // [autoload]; the other keys are not re-sorted.
  QTest::newRow("new key after the section's last key, comments and order kept")
      << QByteArray("; my notes\r\n[general]\r\nzeta=1\r\nalpha=2\r\n\r\n[autoload]\r\nx=1\r\n") << "general"
      << "level"
      << " 5" << QByteArray("; my notes\r\n[general]\r\nzeta=1\r\nalpha=2\r\nlevel= 5\r\n\r\n[autoload]\r\nx=1\r\n");
  // A section absent from the file is appended at the end, its name " 2" kept with the blank.
  QTest::newRow("new section at the end")
      << QByteArray("[general]\r\na=1\r\n") << " 2"
      << "date"
      << "13.12.2026" << QByteArray("[general]\r\na=1\r\n[ 2]\r\ndate=13.12.2026\r\n");
  // Each CR and each LF becomes one blank: "a\r\nb\nc" turns into "a", two blanks, "b", one blank,
  // "c".
  QTest::newRow("line breaks become blanks") << QByteArray("<missing>") << "g"
                                             << "k"
                                             << "a\r\nb\nc" << QByteArray("[g]\r\nk=a  b c\r\n");
  QTest::newRow("unknown keys survive") << QByteArray("[g]\nmine=keep\nk=old\nother=too\n") << "g"
                                        << "k"
                                        << "new" << QByteArray("[g]\r\nmine=keep\r\nk=new\r\nother=too\r\n");
  QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[g]\nk=old\n") << "g"
                                        << "k"
                                        << "new" << QByteArray("\xEF\xBB\xBF[g]\r\nk=new\r\n");
  // Behind the first mark, a second one makes the next line no section header; dropping the
  // first on a write would turn it into one and hide the new key behind it.
  QTest::newRow("doubled byte order mark")
      << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[GENERAL]\nCheckUpdates=False\n") << "general"
      << "level"
      << " 7" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[GENERAL]\r\nCheckUpdates=False\r\n[general]\r\nlevel= 7\r\n");
}

void IniTest::write() {
  QFETCH(QByteArray, before);
  QFETCH(QString, section);
  QFETCH(QString, key);
  QFETCH(QString, value);
  QFETCH(QByteArray, after);
  const QString file = dir_.filePath(QStringLiteral("write.dat"));
  // The old file is removed first so each row starts from exactly its before bytes, or from no
  // file at all.
  QFile::remove(file);
  if (before != "<missing>") writeBytes(file, before);
  WriteIni(file, section, key, value);
  QCOMPARE(readBytes(file), after);
  // The read-back goes through ReadIni, which trims the value: " 2" is read as "2", and
  // "a\r\nb\nc" as "a  b c".
  QString expected = value;
  expected.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  QCOMPARE(ReadIni(file, section, key, QStringLiteral("DEFAULT")), expected.trimmed());
}

// A path under a folder that does not exist: the read falls back to "1", and the write creates
// neither the folder nor the file.
void IniTest::missingFolderAndFile() {
  const QString file = dir_.filePath(QStringLiteral("no-such-folder/options.dat"));
  QCOMPARE(ReadIni(file, QStringLiteral("general"), QStringLiteral("level"), QStringLiteral("1")), QStringLiteral("1"));
  WriteIni(file, QStringLiteral("general"), QStringLiteral("level"), QStringLiteral(" 2"));
  QVERIFY(!QFile::exists(file));
  QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("no-such-folder"))));
}

void IniTest::damagedFiles_data() {
  QTest::addColumn<QByteArray>("content");
  QByteArray garbage;
  // The bytes come from a fixed formula, so the row holds the same 4096 bytes on every run.
  for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919) & 0xFF));
  QTest::newRow("binary garbage") << garbage;
  QTest::newRow("lines without '='") << QByteArray("[general]\nlevel\nexp 5\n=\n[\n]\n");
  QTest::newRow("very long line") << QByteArray("[general]\nk=" + QByteArray(5 * 1024 * 1024, 'z') + "\n");
  QTest::newRow("many megabytes") << QByteArray(20 * 1024 * 1024, '[');
  // The explicit size keeps the bytes after each NUL, which a constructor stopping at the first
  // NUL would drop.
  QTest::newRow("NUL bytes") << QByteArray("[general]\0\nlevel\0= 7\n", 22);
}

void IniTest::damagedFiles() {
  QFETCH(QByteArray, content);
  const QString file = dir_.filePath(QStringLiteral("damaged.dat"));
  writeBytes(file, content);
  // Whatever the file holds, a read returns some text and never the wrong key's value.
  QCOMPARE(ReadIni(file, QStringLiteral("autoload"), QStringLiteral("endperiod"), QStringLiteral("10")),
           QStringLiteral("10"));
  // In the "very long line" row general/k holds 5 MiB of 'z', so this checks the 254-character cut
  // on a huge value; in the other rows the fallback "d" passes.
  QVERIFY(ReadIni(file, QStringLiteral("general"), QStringLiteral("k"), QStringLiteral("d")).size() <= 254);
  // And a write still lands, readable afterwards.
  WriteIni(file, QStringLiteral("autoload"), QStringLiteral("endperiod"), QStringLiteral(" 5"));
  // The write stored " 5"; the read trims it to "5", showing the key landed where the reader finds
  // it even after damaged lines.
  QCOMPARE(ReadIni(file, QStringLiteral("autoload"), QStringLiteral("endperiod"), QStringLiteral("10")),
           QStringLiteral("5"));
}

// A file the owner may only read must come out byte for byte as before the write.
void IniTest::readOnlyFileStaysAsItIs() {
  if (::geteuid() == 0) QSKIP("root may write read-only files; the permission check cannot be seen as root");
  const QString file = dir_.filePath(QStringLiteral("readonly.dat"));
  writeBytes(file, "[g]\r\nk=1\r\n");
  QFile::setPermissions(file, QFile::ReadOwner);
  WriteIni(file, QStringLiteral("g"), QStringLiteral("k"), QStringLiteral("2"));
  QCOMPARE(readBytes(file), QByteArray("[g]\r\nk=1\r\n"));
}

void IniTest::interruptedWriteKeepsPreviousFile() {
  // A full disk cuts the write short: here a file-size limit makes every write past 16 bytes
  // fail, as ENOSPC would. The old file must stay whole, never truncated or emptied.
  const QString file = dir_.filePath(QStringLiteral("chr.dat"));
  const QByteArray before("[general]\r\nlevel= 7\r\nexp= 50000\r\n");
  writeBytes(file, before);

  struct rlimit saved {};
  QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
  // makes the oversized write fail with an error instead, and the old handler is kept for
  // restoring.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = saved;
  // The file holds 33 bytes, so any whole rewrite crosses the 16-byte limit; the limit is set only
  // after writeBytes has written those bytes.
  tiny.rlim_cur = 16;
  QVERIFY(::setrlimit(RLIMIT_FSIZE, &tiny) == 0);
  WriteIni(file, QStringLiteral("general"), QStringLiteral("level"), QStringLiteral(" 8"));
  // Limit and handler are restored before any comparison, because a failing QCOMPARE returns from
  // the slot and would leave later tests running under the 16-byte limit.
  QVERIFY(::setrlimit(RLIMIT_FSIZE, &saved) == 0);
  std::signal(SIGXFSZ, previousHandler);

  QCOMPARE(readBytes(file), before);
  // Hidden files are listed too, so any leftover file whose name starts with chr.dat, hidden or
  // not, fails the check.
  QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("chr.dat*")}, QDir::Files | QDir::Hidden),
           QStringList{QStringLiteral("chr.dat")});
}

// Builds a main() that runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(IniTest)
#include "test_ini.moc"
