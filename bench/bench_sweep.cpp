// Times the folder sweep against `find DIR -mindepth 1 -delete` on identical trees, in the
// same run, and measures the sweep's peak memory on 100,000 and 1,000,000 files.
//
//   bench_sweep [--repeat N] [--files N] [--subfolders N] [--million] [--no-sync] [SCRATCH]
//
// SCRATCH (default: bench-scratch beside the build's bin folder) receives the trees; it should
// be a folder of its own, on the file system to be measured. Every tree is built before any
// timing, and the sweep and find run in alternating order; the median of the runs is shown.
// The trees are written to disk before timing unless --no-sync: on a disk whose block frees
// are slow (online discard) that turns every delete into a wait on the disk.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/main_module.h"
#include "cleaning/clean_run.h"
#include "cleaning/folder_sweep.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "settings/ini.h"

extern char** environ;

namespace {

using quovix::MainModule;
using Clock = std::chrono::steady_clock;

constexpr int kFileBytes = 512;

[[noreturn]] void Fail(const char* what, const QString& path) {
  std::fprintf(stderr, "bench_sweep: %s: %s: %s\n", what, qPrintable(path), std::strerror(errno));
  std::exit(1);
}

int MakeFolderAt(int parent, const std::string& name) {
  if (mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) Fail("mkdir", QString::fromStdString(name));
  const int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("open", QString::fromStdString(name));
  return fd;
}

// `files` files of 512 bytes in leaf folders three levels deep (10 × 10 × files/1000 leaves
// of up to 100 files each, so 100,000 files lie in 1,000 folders).
void BuildFileTree(const QString& root, int files) {
  QDir().mkpath(root);
  const int top = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top < 0) Fail("open", root);
  const int leaves = std::max(1, files / 100);
  const int third = std::max(1, leaves / 100);
  const std::string content(kFileBytes, 'q');
  int made = 0;
  for (int a = 0; a < 10 && made < files; ++a) {
    const int fa = MakeFolderAt(top, "a" + std::to_string(a));
    for (int b = 0; b < 10 && made < files; ++b) {
      const int fb = MakeFolderAt(fa, "b" + std::to_string(b));
      for (int c = 0; c < third && made < files; ++c) {
        const int fc = MakeFolderAt(fb, "c" + std::to_string(c));
        for (int i = 0; i < 100 && made < files; ++i, ++made) {
          const std::string name = "file" + std::to_string(i) + ".tmp";
          const int fd = openat(fc, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
          if (fd < 0 || write(fd, content.data(), content.size()) != kFileBytes) Fail("write", root);
          close(fd);
        }
        close(fc);
      }
      close(fb);
    }
    close(fa);
  }
  close(top);
}

// One folder holding `count` empty subfolders.
void BuildFolderTree(const QString& root, int count) {
  QDir().mkpath(root + QStringLiteral("/one"));
  const int one = open(QFile::encodeName(root + QStringLiteral("/one")).constData(), O_RDONLY | O_DIRECTORY);
  if (one < 0) Fail("open", root);
  for (int i = 0; i < count; ++i)
    if (mkdirat(one, ("sub" + std::to_string(i)).c_str(), 0700) != 0) Fail("mkdir", root);
  close(one);
}

bool IsEmptyFolder(const QString& path) {
  return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

double Seconds(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A program folder whose options.dat keeps today's files, as a fresh installation does.
QString MakeProgramFolder(const QString& scratch) {
  const QString program = scratch + QStringLiteral("/program");
  QDir().mkpath(program + QStringLiteral("/settings"));
  quovix::WriteIni(program + QStringLiteral("/settings/options.dat"), QStringLiteral("general"),
                   QStringLiteral("keeptodaytempfiles"), QStringLiteral("True"));
  return program;
}

// The program's sweep of `tree`, as a start would run it: a day after the files were made,
// with the in-use scan and "keeptodaytempfiles" read for every file. Returns the files deleted.
int Sweep(const QString& tree, const QString& program) {
  quovix::platform::FixedClock clock(QDateTime::currentDateTime().addDays(1));
  quovix::platform::FixedFolders folders;
  folders.program = program;
  folders.userTemp = tree;
  quovix::platform::LinuxProcess process({}, program);
  MainModule m(clock, folders, process);
  quovix::FindTempFolders(m);
  quovix::CleanFolderTree(m, tree + u'/');
  return m.state.DeletedCount;
}

void FindDelete(const QString& tree) {
  const QByteArray path = QFile::encodeName(tree);
  const char* argv[] = {"find", path.constData(), "-mindepth", "1", "-delete", nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "find", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    Fail("spawn find", tree);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("find failed", tree);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Builds twin trees, then times the sweep of one and find on the other, alternating which
// goes first, `repeat` times.
bool syncTrees = true;

void Compare(const char* title, const QString& scratch, const QString& program, int repeat, int expectDeleted,
             const std::function<void(const QString&)>& build) {
  std::vector<double> sweepTimes, findTimes;
  for (int run = 0; run < repeat; ++run) {
    const QString mine = scratch + QStringLiteral("/sweep-%1").arg(run);
    const QString theirs = scratch + QStringLiteral("/find-%1").arg(run);
    build(mine);
    build(theirs);
    if (syncTrees) sync();
    int deleted = 0;
    const auto sweep = [&] { sweepTimes.push_back(Seconds([&] { deleted = Sweep(mine, program); })); };
    const auto find = [&] { findTimes.push_back(Seconds([&] { FindDelete(theirs); })); };
    if (run % 2 == 0) {
      sweep();
      find();
    } else {
      find();
      sweep();
    }
    if (deleted != expectDeleted || !IsEmptyFolder(mine) || !IsEmptyFolder(theirs))
      std::fprintf(stderr, "bench_sweep: %s: a tree was not emptied (sweep deleted %d files)\n", title, deleted);
    QDir().rmdir(mine);
    QDir().rmdir(theirs);
    std::printf("  run %d: sweep %.3f s, find -delete %.3f s\n", run + 1, sweepTimes.back(), findTimes.back());
  }
  const double sweep = Median(sweepTimes);
  const double find = Median(findTimes);
  std::printf("%s: sweep %.3f s, find -delete %.3f s, ratio %.2f (median of %d)\n\n", title, sweep, find, sweep / find,
              repeat);
  std::fflush(stdout);
}

long PeakKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// Sweeps `tree` in a fresh process of this program and returns that process's peak memory.
long PeakOfSweepInChild(const QString& tree, const QString& program) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sweep-only"), tree, program});
  if (!child.waitForFinished(-1) || child.exitCode() != 0) Fail("child sweep failed", tree);
  const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
  if (words.size() != 2) Fail("child said nothing", tree);
  std::printf("  %s files deleted, peak memory %s kB\n", words[0].constData(), words[1].constData());
  return words[1].toLong();
}

void MeasureMemory(const QString& scratch, const QString& program) {
  const QString tree = scratch + QStringLiteral("/memory");
  std::printf("Peak memory of the sweep (VmHWM of a fresh process):\n");
  BuildFileTree(tree, 100000);
  if (syncTrees) sync();
  const long small = PeakOfSweepInChild(tree, program);
  BuildFileTree(tree, 1000000);
  if (syncTrees) sync();
  const long large = PeakOfSweepInChild(tree, program);
  QDir().rmdir(tree);
  std::printf("1,000,000 files: %ld kB above the peak on 100,000 files (limit %d kB)\n\n", large - small, 16 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.value(0) == QLatin1String("--sweep-only") && args.size() == 3) {
    const int deleted = Sweep(args[1], args[2]);
    std::printf("%d %ld\n", deleted, PeakKilobytes());
    return 0;
  }

  int repeat = 3;
  int files = 100000;
  int subfolders = 20000;
  bool million = false;
  QString scratch = QDir(app.applicationDirPath()).absoluteFilePath(QStringLiteral("../bench-scratch"));
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--repeat") && i + 1 < args.size())
      repeat = std::max(1, args[++i].toInt());
    else if (args[i] == QLatin1String("--files") && i + 1 < args.size())
      files = args[++i].toInt();
    else if (args[i] == QLatin1String("--subfolders") && i + 1 < args.size())
      subfolders = args[++i].toInt();
    else if (args[i] == QLatin1String("--million"))
      million = true;
    else if (args[i] == QLatin1String("--no-sync"))
      syncTrees = false;
    else if (!args[i].startsWith(QLatin1String("--")))
      scratch = QDir(args[i]).absolutePath();
    else
      Fail("unknown option", args[i]);
  }
  scratch = QDir::cleanPath(scratch) + QStringLiteral("/bench_sweep-") + QString::number(getpid());
  if (!QDir().mkpath(scratch)) Fail("cannot make the scratch folder", scratch);
  const QString program = MakeProgramFolder(scratch);
  const QStorageInfo volume(scratch);
  std::printf("Scratch folder %s (%s)\n\n", qPrintable(scratch), volume.fileSystemType().constData());

  Compare(qPrintable(QStringLiteral("%1 files of 512 bytes in %2 folders").arg(files).arg(std::max(1, files / 100))),
          scratch, program, repeat, files, [files](const QString& root) { BuildFileTree(root, files); });
  Compare(qPrintable(QStringLiteral("one folder of %1 empty subfolders").arg(subfolders)), scratch, program, repeat, 0,
          [subfolders](const QString& root) { BuildFolderTree(root, subfolders); });
  if (million) MeasureMemory(scratch, program);

  QDir(scratch).removeRecursively();
  return 0;
}
