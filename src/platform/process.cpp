#include "platform/process.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace quovix::platform {

namespace {

QString defaultLockFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  return QDir::tempPath();
}

}  // namespace

LinuxProcess::LinuxProcess(QStringList arguments, QString lockFolder) : arguments_(std::move(arguments)) {
  if (lockFolder.isEmpty()) lockFolder = defaultLockFolder();
  // One lock per user: the runtime folder is private already, the temporary folder is not.
  lockPath_ = QDir(lockFolder).filePath(QStringLiteral("quovix-%1.lock").arg(::getuid()));
}

LinuxProcess::~LinuxProcess() = default;

bool LinuxProcess::anotherInstanceRunning() {
  if (lock_ && lock_->isLocked()) return false;
  lock_ = std::make_unique<QLockFile>(lockPath_);
  // A lock left by a killed process names a process that no longer runs; QLockFile takes
  // such a lock over at once.
  if (lock_->tryLock(0)) return false;
  return lock_->error() == QLockFile::LockFailedError;
}

std::optional<qint64> LinuxProcess::availableBytes(const QString& folder) const {
  // statvfs is asked afresh each time; QStorageInfo caches.
  struct statvfs info {};
  if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0) return std::nullopt;
  return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

void LinuxProcess::showMessage(MessageIcon icon, const QString& text) {
  QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical, QStringLiteral("Quovix"),
                  text, QMessageBox::Ok);
  box.exec();
}

void LinuxProcess::exitNow() {
  // Every setting and counter is already on disk; only stdio may hold buffered text.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace quovix::platform
