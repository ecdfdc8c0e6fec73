// The folder sweep on real trees: the keep-today rule, the totals, the order of removal and
// each rule that keeps the sweep to the user's own idle temporary files.

#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <QtTest>
#include <cstring>

#include "cleaning/folder_sweep.h"
#include "settings/ini.h"
#include "sweep_fixture.h"

using namespace quovix;
using namespace quovix::testing;

namespace {

const QDate kToday(2026, 3, 10);

QDateTime At(QDate day, int hour, int minute, int second = 0, int msec = 0) {
  return QDateTime(day, QTime(hour, minute, second, msec));
}

// Old files of the three-level tree: name → size.
const QList<QPair<QString, qint64>> kThreeLevels = {
    {QStringLiteral("a/one.tmp"), 10},
    {QStringLiteral("a/b/two.tmp"), 20},
    {QStringLiteral("a/b/c/three.tmp"), 30},
    {QStringLiteral("a/b/c/.hidden"), 40},
};

void MakeSocket(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = Native(path);
  QVERIFY2(native.size() < qsizetype(sizeof address.sun_path), "scratch path too long for a socket");
  std::memcpy(address.sun_path, native.constData(), native.size());
  QCOMPARE(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

// Makes a chain of `depth` folders named d0/d1/... below `top`, by handle: its paths soon
// outgrow PATH_MAX. Puts `file` at the bottom.
void MakeChain(const QString& top, int depth, const char* file) {
  int fd = open(Native(top).constData(), O_RDONLY | O_DIRECTORY);
  for (int level = 0; level < depth && fd >= 0; ++level) {
    const QByteArray name = "d" + QByteArray::number(level);
    mkdirat(fd, name.constData(), 0700);
    const int next = openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
  }
  QVERIFY(fd >= 0);
  const int leaf = openat(fd, file, O_WRONLY | O_CREAT, 0600);
  QVERIFY(leaf >= 0);
  close(leaf);
  close(fd);
}

}  // namespace

class TestFolderSweep : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseScratchTempBase(QStringLiteral("test_folder_sweep")); }

  void changedBeforeToday_data() {
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QDateTime>("statusChanged");
    QTest::addColumn<bool>("old");
    const QDate yesterday = kToday.addDays(-1);
    QTest::newRow("23:59 yesterday") << At(yesterday, 23, 59) << At(yesterday, 23, 59) << true;
    QTest::newRow("last second of yesterday")
        << At(yesterday, 23, 59, 59, 999) << At(yesterday, 23, 59, 59, 999) << true;
    QTest::newRow("midnight today") << At(kToday, 0, 0) << At(kToday, 0, 0) << false;
    QTest::newRow("00:01 today") << At(kToday, 0, 1) << At(kToday, 0, 1) << false;
    QTest::newRow("future") << At(kToday.addDays(3), 12, 0) << At(yesterday, 8, 0) << false;
    QTest::newRow("last year") << At(kToday.addYears(-1), 12, 0) << At(kToday.addYears(-1), 12, 0) << true;
    QTest::newRow("unpacked today, dated 2020") << At(QDate(2020, 5, 1), 12, 0) << At(kToday, 9, 0) << false;
    QTest::newRow("touched today, status older") << At(kToday, 9, 0) << At(yesterday, 9, 0) << false;
  }
  void changedBeforeToday() {
    QFETCH(QDateTime, modified);
    QFETCH(QDateTime, statusChanged);
    QFETCH(bool, old);
    QCOMPARE(ChangedBeforeToday(modified, statusChanged, kToday), old);
  }

  // A mixed tree under every reading of "keeptodaytempfiles", through the whole sweep.
  void totals_data() {
    QTest::addColumn<QString>("keepToday");  // null: options.dat has no such key
    QTest::addColumn<int>("todayAfterFixture");
    QTest::addColumn<double>("leftBytes");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("survivors");
    const QStringList all = {QStringLiteral("a.tmp"),
                             QStringLiteral("future.tmp"),
                             QStringLiteral("big.bin"),
                             QStringLiteral("unpacked.txt"),
                             QStringLiteral("sub/b.tmp"),
                             QStringLiteral("sub/deeper/c.tmp"),
                             QStringLiteral("sub/deeper/future2.tmp")};
    const QStringList futureOnly = {QStringLiteral("future.tmp"), QStringLiteral("sub/deeper/future2.tmp")};
    QTest::newRow("on, same day: all kept") << QStringLiteral("True") << 0 << 3221227091.0 << 0 << all;
    QTest::newRow("on, next day: future kept") << QStringLiteral("True") << 1 << 205.0 << 5 << futureOnly;
    QTest::newRow("default, next day") << QString() << 1 << 205.0 << 5 << futureOnly;
    QTest::newRow("off: all go") << QStringLiteral("False") << 0 << 0.0 << 7 << QStringList();
    QTest::newRow("\"true\" is off") << QStringLiteral("true") << 0 << 0.0 << 7 << QStringList();
  }
  void totals() {
    QFETCH(QString, keepToday);
    QFETCH(int, todayAfterFixture);
    QFETCH(double, leftBytes);
    QFETCH(int, deleted);
    QFETCH(QStringList, survivors);
    SweepFixture f;
    MakeFile(f.at(QStringLiteral("a.tmp")), 100);
    MakeFile(f.at(QStringLiteral("future.tmp")), 200);
    MakeFile(f.at(QStringLiteral("big.bin")), (qint64{3} << 30) + 7);  // beyond 32 bits, sparse
    MakeFile(f.at(QStringLiteral("unpacked.txt")), 1000);
    MakeFile(f.at(QStringLiteral("sub/b.tmp")), 300);
    MakeFile(f.at(QStringLiteral("sub/deeper/c.tmp")), 7);
    MakeFile(f.at(QStringLiteral("sub/deeper/future2.tmp")), 5);
    const QDateTime inThreeDays = QDateTime::currentDateTime().addDays(3);
    SetModified(f.at(QStringLiteral("future.tmp")), inThreeDays);
    SetModified(f.at(QStringLiteral("sub/deeper/future2.tmp")), inThreeDays);
    SetModified(f.at(QStringLiteral("unpacked.txt")), QDateTime(QDate(2020, 5, 1), QTime(12, 0)));
    f.setKeepToday(keepToday);
    f.setToday(todayAfterFixture);

    CleanFolderTree(f.run.module, f.top + u'/');

    QCOMPARE(f.state().SeenBytes, 3221227091.0);
    QCOMPARE(f.state().LeftBytes, leftBytes);
    QCOMPARE(f.state().DeletedCount, deleted);
    QStringList found;
    QDirIterator it(f.top, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(f.top).relativeFilePath(it.next());
    found.sort();
    survivors.sort();
    QCOMPARE(found, survivors);
    QVERIFY(Exists(f.top));
  }

  // "keeptodaytempfiles" is honoured as it stands when each file is considered: changed by a
  // replacement of options.dat, then by a rewrite in place, with the settings folder watched,
  // and with the watch unavailable because the program handles SIGURG itself.
  void optionChangedDuringSweep_data() {
    QTest::addColumn<bool>("signalTaken");
    QTest::newRow("watched") << false;
    QTest::newRow("SIGURG taken: a stat per file") << true;
  }
  void optionChangedDuringSweep() {
    QFETCH(bool, signalTaken);
    SweepFixture f;
    MakeFile(f.at(QStringLiteral("first/today.tmp")));
    MakeFile(f.at(QStringLiteral("second/today.tmp")));
    f.setKeepToday(QStringLiteral("True"));
    f.setToday(0);
    struct sigaction taken {
    }, previous{};
    taken.sa_handler = [](int) {};
    if (signalTaken) sigaction(SIGURG, &taken, &previous);
    const auto restore = qScopeGuard([&] {
      if (signalTaken) sigaction(SIGURG, &previous, nullptr);
    });
    QStringList opened;
    FolderSweep::Hooks hooks;
    hooks.afterOpenFolder = [&](std::string_view name) {
      opened << QString::fromUtf8(name.data(), qsizetype(name.size()));
      if (opened.size() == 1) {
        f.setKeepToday(QStringLiteral("False"));  // a new file in its place
      } else {
        QFile options(f.run.module.files.options());
        QVERIFY(options.open(QIODevice::WriteOnly | QIODevice::Truncate));
        options.write("[general]\nkeeptodaytempfiles=True\n");
      }
    };
    FolderSweep sweep(f.run.module, hooks);
    sweep.cleanFolderTree(f.top + u'/');
    QCOMPARE(opened.size(), 2);
    QVERIFY(!Exists(f.at(opened[0] + QStringLiteral("/today.tmp"))));
    QVERIFY(Exists(f.at(opened[1] + QStringLiteral("/today.tmp"))));
    QCOMPARE(f.state().DeletedCount, 1);
  }

  void treeRemovedBottomUp() {
    SweepFixture f(/*withSecondFolder=*/true);
    for (const auto& [name, size] : kThreeLevels) MakeFile(f.at(name), size);
    MakeFolder(f.at(QStringLiteral("a/empty")));
    for (const auto& [name, size] : kThreeLevels) MakeFile(f.at(QStringLiteral("keep/") + name), size);
    MakeFolder(f.at(QStringLiteral("keep/a/empty")));
    MakeFile(f.run.secondTemp() + QStringLiteral("/only/old.tmp"));
    MakeFile(f.at(QStringLiteral("keep/a/b/c/today.tmp")), 1);
    f.setToday(1);
    SetModified(f.at(QStringLiteral("keep/a/b/c/today.tmp")), f.run.clock.now());

    RunClean(f.run.module);

    QVERIFY(!Exists(f.at(QStringLiteral("a"))));
    QVERIFY(!Exists(f.at(QStringLiteral("keep/a/empty"))));
    QVERIFY(!Exists(f.at(QStringLiteral("keep/a/one.tmp"))));
    QVERIFY(!Exists(f.at(QStringLiteral("keep/a/b/c/three.tmp"))));
    QVERIFY(Exists(f.at(QStringLiteral("keep/a/b/c/today.tmp"))));
    // Both temporary folders stay, even the one left with nothing at all.
    QVERIFY(Exists(f.top));
    QVERIFY(Exists(f.run.secondTemp()));
    QVERIFY(QDir(f.run.secondTemp()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QCOMPARE(f.state().DeletedCount, 2 * int(kThreeLevels.size()) + 1);
    QCOMPARE(f.state().SeenBytes - f.state().LeftBytes, 2 * (10 + 20 + 30 + 40) + 16.0);
  }

  void todaysEmptyFolderStays_data() {
    QTest::addColumn<QString>("keepToday");
    QTest::addColumn<bool>("stays");
    QTest::newRow("on") << QStringLiteral("True") << true;
    QTest::newRow("off") << QStringLiteral("False") << false;
  }
  void todaysEmptyFolderStays() {
    QFETCH(QString, keepToday);
    QFETCH(bool, stays);
    SweepFixture f;
    MakeFolder(f.at(QStringLiteral("just-made")));
    f.setKeepToday(keepToday);
    f.setToday(0);
    CleanFolderTree(f.run.module, f.top + u'/');
    QCOMPARE(Exists(f.at(QStringLiteral("just-made"))), stays);
  }

  void linksAreNotFollowed() {
    SweepFixture f;
    MakeFile(f.outside(QStringLiteral("precious.txt")), 50);
    MakeFile(f.outside(QStringLiteral("inner/precious.txt")), 50);
    MakeFolder(f.at(QStringLiteral("sub")));
    QVERIFY(QFile::link(f.outside(QString()), f.at(QStringLiteral("to-outside"))));
    QVERIFY(QFile::link(f.outside(QStringLiteral("inner")), f.at(QStringLiteral("sub/to-inner"))));
    QVERIFY(QFile::link(f.outside(QStringLiteral("precious.txt")), f.at(QStringLiteral("to-file"))));
    f.setToday(1);
    FolderSweep sweep(f.run.module);
    sweep.cleanFolderTree(f.top + u'/');
    QVERIFY(Exists(f.outside(QStringLiteral("precious.txt"))));
    QVERIFY(Exists(f.outside(QStringLiteral("inner/precious.txt"))));
    QVERIFY(QFileInfo(f.at(QStringLiteral("to-outside"))).isSymLink());
    QVERIFY(QFileInfo(f.at(QStringLiteral("sub/to-inner"))).isSymLink());
    QVERIFY(QFileInfo(f.at(QStringLiteral("to-file"))).isSymLink());
    QCOMPARE(f.state().SeenBytes, 0.0);
    QCOMPARE(sweep.count(EntryOutcome::NotAFile), 3);
  }

  void inUseIsLeft_data() {
    QTest::addColumn<Hold>("how");
    QTest::newRow("held open") << Hold::Open;
    QTest::newRow("flock") << Hold::Flock;
    QTest::newRow("fcntl lock") << Hold::PosixLock;
    QTest::newRow("open file description lock") << Hold::OfdLock;
    QTest::newRow("mapped, descriptor closed") << Hold::Map;
  }
  void inUseIsLeft() {
    QFETCH(Hold, how);
    SweepFixture f;
    const QString held = f.at(QStringLiteral("sub/held.dat"));
    MakeFile(held, 123);
    MakeFile(f.at(QStringLiteral("sub/idle.dat")), 1000);
    f.setToday(1);
    HoldingChild child(held, how);
    QVERIFY(child.held());

    FolderSweep sweep(f.run.module);
    sweep.cleanFolderTree(f.top + u'/');

    QVERIFY(Exists(held));
    QVERIFY(!Exists(f.at(QStringLiteral("sub/idle.dat"))));
    QCOMPARE(sweep.count(EntryOutcome::InUse), 1);
    QCOMPARE(f.state().SeenBytes, 1123.0);
    QCOMPARE(f.state().LeftBytes, 123.0);
    QCOMPARE(f.state().DeletedCount, 1);
  }

  void workingDirectoryStays() {
    SweepFixture f;
    MakeFolder(f.at(QStringLiteral("cwd")));
    MakeFile(f.at(QStringLiteral("cwd/old.tmp")));
    f.setToday(1);
    HoldingChild child(f.at(QStringLiteral("cwd")), Hold::WorkingDirectory);
    QVERIFY(child.held());
    CleanFolderTree(f.run.module, f.top + u'/');
    // Its files go as anywhere else; the folder itself stays for the process working in it.
    QVERIFY(!Exists(f.at(QStringLiteral("cwd/old.tmp"))));
    QVERIFY(Exists(f.at(QStringLiteral("cwd"))));
  }

  void readOnlyOldFileIsDeleted() {
    SweepFixture f;
    const QString file = f.at(QStringLiteral("sub/read-only.tmp"));
    MakeFile(file, 64);
    QCOMPARE(chmod(Native(file).constData(), 0444), 0);
    f.setToday(1);
    CleanFolderTree(f.run.module, f.top + u'/');
    QVERIFY(!Exists(file));
    QCOMPARE(f.state().DeletedCount, 1);
    QCOMPARE(f.state().SeenBytes, 64.0);
    QCOMPARE(f.state().LeftBytes, 0.0);
  }

  void socketsAndFifosAreLeft() {
    SweepFixture f;
    MakeFolder(f.at(QStringLiteral("sub")));
    MakeSocket(f.at(QStringLiteral("s.sock")));
    MakeSocket(f.at(QStringLiteral("sub/s.sock")));
    QCOMPARE(mkfifo(Native(f.at(QStringLiteral("fifo"))).constData(), 0600), 0);
    QCOMPARE(mkfifo(Native(f.at(QStringLiteral("sub/fifo"))).constData(), 0600), 0);
    f.setToday(1);
    FolderSweep sweep(f.run.module);
    sweep.cleanFolderTree(f.top + u'/');
    for (const char* name : {"s.sock", "sub/s.sock", "fifo", "sub/fifo"})
      QVERIFY2(Exists(f.at(QLatin1String(name))), name);
    QCOMPARE(sweep.count(EntryOutcome::NotAFile), 4);
    QCOMPARE(f.state().SeenBytes, 0.0);
    QCOMPARE(f.state().DeletedCount, 0);
  }

  void otherUsersEntriesAreLeft() {
    if (geteuid() != 0) QSKIP("needs root to give files to another user; runs in CI");
    SweepFixture f;
    const QString theirFile = f.at(QStringLiteral("sub/theirs.tmp"));
    const QString theirFolder = f.at(QStringLiteral("their-folder"));
    MakeFile(theirFile, 77);
    MakeFile(theirFolder + QStringLiteral("/inside.tmp"), 88);
    MakeFile(f.at(QStringLiteral("sub/mine.tmp")), 5);
    const uid_t nobody = 65534;
    for (const QString& path : {theirFile, theirFolder, theirFolder + QStringLiteral("/inside.tmp")})
      QCOMPARE(chown(Native(path).constData(), nobody, nobody), 0);
    f.setToday(1);
    CleanFolderTree(f.run.module, f.top + u'/');
    QVERIFY(Exists(theirFile));
    QVERIFY(Exists(theirFolder + QStringLiteral("/inside.tmp")));
    QVERIFY(!Exists(f.at(QStringLiteral("sub/mine.tmp"))));
    QCOMPARE(f.state().SeenBytes, 5.0);
    QCOMPARE(f.state().LeftBytes, 0.0);
    QCOMPARE(f.state().DeletedCount, 1);
  }

  void sessionEntryNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("session");
    for (const char* name :
         {".X11-unix", ".ICE-unix", ".XIM-unix", ".font-unix", ".Test-unix", ".X0-lock", ".X1024-lock",
          "systemd-private-abc-colord.service-x", "xauth_Ab12", "ssh-XXXXab12", "tmux-1000", "krb5cc_1000",
          "pulse-PKdhtXMmr18n", ".vbox-user-ipc", "kde-user", "ksocket-user", "gdbus-nonce-file-1"})
      QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char* name : {"X11-unix", ".X11-unix2", ".X0-lock.old", "my-ssh-1", "tmux", "kde", "session.tmp"})
      QTest::newRow(name) << QString::fromLatin1(name) << false;
  }
  void sessionEntryNames() {
    QFETCH(QString, name);
    QFETCH(bool, session);
    QCOMPARE(IsSessionEntry(Native(name).constData()), session);
  }

  void sessionEntriesAreLeftOnlyAtTheTop() {
    SweepFixture f;
    MakeFile(f.at(QStringLiteral(".X11-unix/X0")));
    MakeFile(f.at(QStringLiteral("krb5cc_0")));
    MakeFile(f.at(QStringLiteral("ssh-abc/agent.1")));
    MakeFile(f.at(QStringLiteral("sub/.X11-unix/X0")));
    MakeFile(f.at(QStringLiteral("sub/krb5cc_0")));
    f.setToday(1);
    CleanFolderTree(f.run.module, f.top + u'/');
    QVERIFY(Exists(f.at(QStringLiteral(".X11-unix/X0"))));
    QVERIFY(Exists(f.at(QStringLiteral("krb5cc_0"))));
    QVERIFY(Exists(f.at(QStringLiteral("ssh-abc/agent.1"))));
    QVERIFY(!Exists(f.at(QStringLiteral("sub"))));
    QCOMPARE(f.state().DeletedCount, 2);
    QCOMPARE(f.state().SeenBytes, 32.0);
  }

  void mountPointsAreLeftWhole() {
    if (geteuid() != 0) QSKIP("needs root to mount; runs in CI");
    SweepFixture f;
    const QString tmpfs = f.at(QStringLiteral("sub/tmpfs"));
    const QString bind = f.at(QStringLiteral("bind"));
    MakeFolder(tmpfs);
    MakeFolder(bind);
    MakeFile(f.outside(QStringLiteral("bound.txt")));
    if (mount("none", Native(tmpfs).constData(), "tmpfs", 0, nullptr) != 0)
      QSKIP("mounting is not permitted here (a container without CAP_SYS_ADMIN)");
    const auto unmount = qScopeGuard([&] {
      umount2(Native(tmpfs).constData(), MNT_DETACH);
      umount2(Native(bind).constData(), MNT_DETACH);
    });
    QCOMPARE(mount(Native(f.outside(QString())).constData(), Native(bind).constData(), nullptr, MS_BIND, nullptr), 0);
    MakeFile(tmpfs + QStringLiteral("/on-tmpfs.txt"));
    f.setToday(1);
    FolderSweep sweep(f.run.module);
    sweep.cleanFolderTree(f.top + u'/');
    QVERIFY(Exists(tmpfs + QStringLiteral("/on-tmpfs.txt")));
    QVERIFY(Exists(f.outside(QStringLiteral("bound.txt"))));
    QCOMPARE(sweep.count(EntryOutcome::OtherFileSystem), 2);
    QCOMPARE(f.state().SeenBytes, 0.0);
  }

  void deepTreeDoesNotBreakTheSweep() {
    SweepFixture f;
    MakeChain(f.top, 10000, "bottom.tmp");
    f.setToday(1);
    CleanFolderTree(f.run.module, f.top + u'/');
    QVERIFY(!Exists(f.at(QStringLiteral("d0"))));
    QVERIFY(Exists(f.top));
    QCOMPARE(f.state().DeletedCount, 1);
  }

  // A folder swapped for a link to somewhere else while the sweep runs: the sweep acts on the
  // folder it examined, through its handle, and never on what the path leads to afterwards.
  void folderSwappedForLink_data() {
    QTest::addColumn<bool>("afterOpen");
    QTest::addColumn<bool>("movedFileGone");
    // Swapped after it was listed, before it was opened: the link is seen and left.
    QTest::newRow("before open") << false << false;
    // Swapped after it was opened: the sweep goes on in the folder it holds, moved or not.
    QTest::newRow("after open") << true << true;
  }
  void folderSwappedForLink() {
    QFETCH(bool, afterOpen);
    QFETCH(bool, movedFileGone);
    SweepFixture f;
    MakeFile(f.at(QStringLiteral("victim/old.tmp")));
    MakeFile(f.outside(QStringLiteral("precious.txt")));
    MakeFolder(f.outside(QStringLiteral("aside")));
    f.setToday(1);
    const QString victim = f.at(QStringLiteral("victim"));
    const QString moved = f.outside(QStringLiteral("aside/victim"));
    auto swap = [&](std::string_view name) {
      if (name != "victim") return;
      QVERIFY(QFile::rename(victim, moved));
      QVERIFY(QFile::link(f.outside(QString()), victim));
    };
    FolderSweep::Hooks hooks;
    (afterOpen ? hooks.afterOpenFolder : hooks.beforeOpenFolder) = swap;
    FolderSweep sweep(f.run.module, hooks);
    sweep.cleanFolderTree(f.top + u'/');
    QVERIFY(Exists(f.outside(QStringLiteral("precious.txt"))));
    QVERIFY(QFileInfo(victim).isSymLink());
    QCOMPARE(!Exists(moved + QStringLiteral("/old.tmp")), movedFileGone);
  }

  // Deep in a tree the walk closes distant ancestors and finds them again through "..": an
  // ancestor moved away meanwhile is not found again, and nothing is done through it.
  void ancestorMovedDuringDeepWalk() {
    SweepFixture f;
    MakeChain(f.top, 200, "bottom.tmp");
    MakeFile(f.outside(QStringLiteral("precious.txt")));
    MakeFolder(f.outside(QStringLiteral("aside")));
    f.setToday(1);
    FolderSweep::Hooks hooks;
    hooks.afterOpenFolder = [&](std::string_view name) {
      if (name != "d150") return;
      QVERIFY(QFile::rename(f.at(QStringLiteral("d0/d1")), f.outside(QStringLiteral("aside/d1"))));
      QVERIFY(QFile::link(f.outside(QString()), f.at(QStringLiteral("d0/d1"))));
    };
    FolderSweep sweep(f.run.module, hooks);
    sweep.cleanFolderTree(f.top + u'/');
    QVERIFY(Exists(f.outside(QStringLiteral("precious.txt"))));
    QVERIFY(QFileInfo(f.at(QStringLiteral("d0/d1"))).isSymLink());
    QVERIFY(Exists(f.outside(QStringLiteral("aside/d1"))));
    QCOMPARE(f.state().DeletedCount, 1);
  }

  void emptinessTests_data() {
    QTest::addColumn<QString>("content");  // "fifo", "folder", "file", "" (empty) or "missing"
    QTest::addColumn<bool>("noFiles");
    QTest::addColumn<bool>("noSubFolders");
    QTest::newRow("empty") << QString() << true << true;
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << false << true;
    QTest::newRow("a file") << QStringLiteral("file") << false << true;
    QTest::newRow("a subfolder") << QStringLiteral("folder") << true << false;
    QTest::newRow("missing") << QStringLiteral("missing") << false << false;
  }
  void emptinessTests() {
    QFETCH(QString, content);
    QFETCH(bool, noFiles);
    QFETCH(bool, noSubFolders);
    SweepFixture f;
    const QString folder = f.at(QStringLiteral("probe"));
    if (content != QLatin1String("missing")) MakeFolder(folder);
    if (content == QLatin1String("fifo")) mkfifo(Native(folder + QStringLiteral("/p")).constData(), 0600);
    if (content == QLatin1String("file")) MakeFile(folder + QStringLiteral("/f"));
    if (content == QLatin1String("folder")) MakeFolder(folder + QStringLiteral("/d"));
    HasNoFiles(f.run.module, folder);
    HasNoSubFolders(f.run.module, folder);
    QCOMPARE(f.state().NoFilesFound, noFiles);
    QCOMPARE(f.state().NoSubFoldersFound, noSubFolders);
  }

  void removeFolderIfEmpty_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("todayAfterFixture");
    QTest::addColumn<bool>("gone");
    QTest::newRow("old and empty") << QStringLiteral("sub") << 1 << true;
    QTest::newRow("made today") << QStringLiteral("sub") << 0 << false;
    QTest::newRow("holds a folder") << QStringLiteral("parent") << 1 << false;
    QTest::newRow("the temporary folder") << QString() << 1 << false;
  }
  void removeFolderIfEmpty() {
    QFETCH(QString, folder);
    QFETCH(int, todayAfterFixture);
    QFETCH(bool, gone);
    SweepFixture f;
    // The temporary folder's row leaves it empty.
    if (!folder.isEmpty()) {
      MakeFolder(f.at(QStringLiteral("sub")));
      MakeFolder(f.at(QStringLiteral("parent/child")));
    }
    const QString path = folder.isEmpty() ? f.top : f.at(folder);
    f.setToday(todayAfterFixture);
    RemoveFolderIfEmpty(f.run.module, path);
    QCOMPARE(!Exists(path), gone);
  }
};

QTEST_GUILESS_MAIN(TestFolderSweep)
#include "test_folder_sweep.moc"
