// The look at /proc that tells the sweep what running processes use.

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QtTest>

#include "cleaning/in_use.h"
#include "sweep_fixture.h"

using namespace quovix;
using namespace quovix::testing;

namespace {

// Stats the path and returns its device and inode, aborting the whole run with qFatal if stat
// fails, since later checks would otherwise compare against a meaningless id.
FileId IdOf(const QString& path) {
  struct stat st {};
  if (stat(Native(path).constData(), &st) != 0) qFatal("cannot stat");
  return {st.st_dev, st.st_ino};
}

// Returns an empty string when the file cannot be opened, so an unreadable /proc/locks yields an
// empty set and the lock test fails at its contains check instead of crashing.
std::string ReadAll(const char* path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace

// Registers FileId with Qt's type system so it can be a QTest data column in lockTable_data.
Q_DECLARE_METATYPE(FileId)

class TestInUse : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseScratchTempBase(QStringLiteral("test_in_use")); }

  // Device fields in the lock table are hex and the inode is decimal: "08:01:1234" gives
  // makedev(8, 1) and inode 1234, "fd:00" gives major 0xfd, and "103:02" gives major 0x103. A
  // waiting "->" entry and a PID of -1 still count, while a non-hex major adds nothing.
  void lockTable_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("found");
    QTest::addColumn<FileId>("id");
    QTest::newRow("POSIX") << QStringLiteral("1: POSIX  ADVISORY  WRITE 4242 08:01:1234 0 EOF") << true
                           << FileId{makedev(8, 1), 1234};
    QTest::newRow("FLOCK on tmpfs") << QStringLiteral("2: FLOCK  ADVISORY  WRITE 17 00:1a:99 0 EOF") << true
                                    << FileId{makedev(0, 0x1a), 99};
    QTest::newRow("OFD, no process") << QStringLiteral("3: OFDLCK ADVISORY  READ  -1 fd:00:556 0 EOF") << true
                                     << FileId{makedev(0xfd, 0), 556};
    QTest::newRow("waiting") << QStringLiteral("4: -> FLOCK  ADVISORY  WRITE 18 103:02:7 0 EOF") << true
                             << FileId{makedev(0x103, 2), 7};
    QTest::newRow("damaged") << QStringLiteral("5: POSIX ADVISORY WRITE 1 zz:01:12 0 EOF") << false << FileId{};
  }
  // Each row parses one line into a fresh set, so the size check proves that exactly one id was
  // added or none.
  void lockTable() {
    QFETCH(QString, line);
    QFETCH(bool, found);
    QFETCH(FileId, id);
    FileIdSet set;
    AddLockedInodes(line.toStdString(), set);
    QCOMPARE(set.size(), found ? 1u : 0u);
    if (found) QVERIFY(set.contains(id));
  }

  // The stack mapping, with device 00:00 and inode 0, adds nothing, while the shared mapping
  // marked "(deleted)" still counts, which leaves two ids.
  void mapTable() {
    FileIdSet set;
    AddMappedFiles(
        "55d0a000-55d0c000 r--p 00000000 08:01 1234                       /usr/bin/x\n"
        "7ffd1000-7ffd2000 rw-p 00000000 00:00 0                          [stack]\n"
        "7f000000-7f001000 rw-s 00000000 00:1a 77                         /dev/shm/y (deleted)\n",
        set);
    QCOMPARE(set.size(), 2u);
    QVERIFY(set.contains(FileId{makedev(8, 1), 1234}));
    QVERIFY(set.contains(FileId{makedev(0, 0x1a), 77}));
  }

  // A lock shows in the lock table by itself, so a lock held by a process the user may not
  // inspect (or in another PID namespace) still keeps its file.
  void locksShowInTheLockTable_data() {
    QTest::addColumn<Hold>("how");
    QTest::newRow("flock") << Hold::Flock;
    QTest::newRow("fcntl") << Hold::PosixLock;
    QTest::newRow("open file description") << Hold::OfdLock;
  }
  void locksShowInTheLockTable() {
    QFETCH(Hold, how);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("locked"));
    MakeFile(file);
    // The child holds the lock only while it lives, so it must stay in scope until /proc/locks has
    // been read.
    HoldingChild child(file, how);
    QVERIFY(child.held());
    FileIdSet locked;
    AddLockedInodes(ReadAll("/proc/locks"), locked);
    QVERIFY(locked.contains(IdOf(file)));
  }

  void scanFindsOpenFilesAndWorkingFolders() {
    QTemporaryDir dir;
    const QString open = dir.filePath(QStringLiteral("open"));
    const QString idle = dir.filePath(QStringLiteral("idle"));
    MakeFile(open);
    MakeFile(idle);
    HoldingChild holder(open, Hold::Open);
    HoldingChild worker(dir.path(), Hold::WorkingDirectory);
    QVERIFY(holder.held() && worker.held());
    // The idle file sits in the same folder that the worker uses, so its absence shows that the
    // scan marks only what is held, not everything under a used folder.
    const FileIdSet inUse = ScanInUse();
    QVERIFY(inUse.contains(IdOf(open)));
    QVERIFY(inUse.contains(IdOf(dir.path())));
    QVERIFY(!inUse.contains(IdOf(idle)));
  }
};

// Builds a main around a QCoreApplication, because none of these checks needs a GUI.
QTEST_GUILESS_MAIN(TestInUse)
#include "test_in_use.moc"
