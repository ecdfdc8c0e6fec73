#pragma once

// Real folder trees for the sweep's tests, made under a scratch folder of the build tree.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "app/main_module.h"
#include "cleaning/clean_run.h"
#include "support/fakes.h"

namespace quovix::testing {

// Points TMPDIR at a scratch folder of the build tree, so that every QTemporaryDir and
// ScratchRun of the test lives there and nothing ever touches the real /tmp or /var/tmp.
inline void UseScratchTempBase(const QString& testName) {
  QString base = qEnvironmentVariable("QUOVIX_TEST_BINARY_DIR");
  if (base.isEmpty()) base = QDir::currentPath();
  base += QStringLiteral("/scratch/") + testName;
  QDir().mkpath(base);
  qputenv("TMPDIR", QFile::encodeName(base));
}

inline QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// A file of `size` bytes; sizes beyond a few kilobytes are made sparse.
inline void MakeFile(const QString& path, qint64 size = 16) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot make %s", Native(path).constData());
  if (size <= 4096)
    file.write(QByteArray(size, 'x'));
  else
    file.resize(size);
}

inline void MakeFolder(const QString& path) { QDir().mkpath(path); }

// Sets the modification time; the status-change time becomes "now", as it would when a
// program (or an archive being unpacked) sets a file's date.
inline void SetModified(const QString& path, const QDateTime& when) {
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(when.toSecsSinceEpoch()), 0}};
  if (utimensat(AT_FDCWD, Native(path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
    qFatal("cannot date %s", Native(path).constData());
}

inline QDateTime StatusChanged(const QString& path) {
  struct stat st {};
  if (lstat(Native(path).constData(), &st) != 0) qFatal("cannot stat %s", Native(path).constData());
  return QDateTime::fromSecsSinceEpoch(st.st_ctim.tv_sec);
}

inline bool Exists(const QString& path) {
  struct stat st {};
  return lstat(Native(path).constData(), &st) == 0;
}

// A scratch run whose user temporary folder is the one swept; the second folder is left out
// unless a test asks for it.
struct SweepFixture {
  ScratchRun run;
  QString top = run.userTemp();

  explicit SweepFixture(bool withSecondFolder = false) {
    if (!withSecondFolder) run.folders.secondTemp.clear();
    FindTempFolders(run.module);
  }
  QString at(const QString& relative) const { return top + QLatin1Char('/') + relative; }
  QString outside(const QString& relative) const { return run.root_.filePath(QStringLiteral("outside/") + relative); }
  // Sets "today" to `days` days after the moment the fixture was finished: a status change
  // cannot be dated back, so everything made by the fixture is "today" at 0 and "old" at 1.
  void setToday(int days) {
    const QString probe = run.root_.filePath(QStringLiteral("probe"));
    MakeFile(probe);
    run.clock.set(StatusChanged(probe).addDays(days));
  }
  void setKeepToday(const QString& value) {
    if (!value.isNull()) run.setOption(QStringLiteral("general"), QStringLiteral("keeptodaytempfiles"), value);
  }
  const ProgramState& state() const { return run.module.state; }
};

// How a child process holds on to a file or folder.
enum class Hold { Open, Flock, PosixLock, OfdLock, Map, WorkingDirectory };

// A child process that holds `path` from its construction until its destruction.
class HoldingChild {
 public:
  HoldingChild(const QString& path, Hold how) {
    int ready[2];
    if (pipe(ready) != 0 || pipe(release_) != 0) qFatal("pipe");
    const QByteArray native = Native(path);
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(release_[1]);
      const char ok = take(native.constData(), how) ? '1' : '0';
      (void)!write(ready[1], &ok, 1);
      char byte;
      // Hold on until the parent closes its end of the pipe.
      while (read(release_[0], &byte, 1) > 0) {
      }
      _exit(0);
    }
    close(ready[1]);
    close(release_[0]);
    char answer = '0';
    held_ = read(ready[0], &answer, 1) == 1 && answer == '1';
    close(ready[0]);
  }
  ~HoldingChild() {
    close(release_[1]);
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
  }
  HoldingChild(const HoldingChild&) = delete;
  HoldingChild& operator=(const HoldingChild&) = delete;
  bool held() const { return held_; }

 private:
  // Runs in the child: only calls that are safe after fork.
  static bool take(const char* path, Hold how) {
    if (how == Hold::WorkingDirectory) return chdir(path) == 0;
    const int fd = open(path, O_RDWR);
    if (fd < 0) return false;
    switch (how) {
      case Hold::Open:
        return true;
      case Hold::Flock:
        return flock(fd, LOCK_EX | LOCK_NB) == 0;
      case Hold::PosixLock:
      case Hold::OfdLock: {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        return fcntl(fd, how == Hold::PosixLock ? F_SETLK : F_OFD_SETLK, &lock) == 0;
      }
      case Hold::Map: {
        // Mapped, then closed: only the mapping keeps the file in use.
        const bool mapped = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0) != MAP_FAILED;
        close(fd);
        return mapped;
      }
      case Hold::WorkingDirectory:
        break;
    }
    return false;
  }

  pid_t pid_ = -1;
  int release_[2] = {-1, -1};
  bool held_ = false;
};

}  // namespace quovix::testing
