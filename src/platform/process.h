#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLockFile;

namespace quovix::platform {

enum class MessageIcon { Warning, Critical };

// The services of the running process: its arguments, its single-instance lock, the free
// space of its drive, message boxes and ending at once.
class Process {
 public:
  virtual ~Process() = default;
  // The command-line arguments without the program's own path.
  virtual QStringList arguments() const = 0;
  // True when another instance of the program holds the single-instance lock.
  virtual bool anotherInstanceRunning() = 0;
  // Bytes available to this user on the file system of `folder`; nothing when it cannot be asked.
  virtual std::optional<qint64> availableBytes(const QString& folder) const = 0;
  // A modal message box titled "Quovix" with one OK button; returns when it is closed.
  virtual void showMessage(MessageIcon icon, const QString& text) = 0;
  // Leaves the process at once with exit status 0; no window gets a closing event.
  [[noreturn]] virtual void exitNow() = 0;
};

// The process services of Linux.
class LinuxProcess final : public Process {
 public:
  // `lockFolder` holds the single-instance lock; empty means $XDG_RUNTIME_DIR, else the
  // temporary folder.
  explicit LinuxProcess(QStringList arguments, QString lockFolder = {});
  ~LinuxProcess() override;

  QStringList arguments() const override { return arguments_; }
  bool anotherInstanceRunning() override;
  std::optional<qint64> availableBytes(const QString& folder) const override;
  void showMessage(MessageIcon icon, const QString& text) override;
  [[noreturn]] void exitNow() override;

  // The lock file's path (for tests and diagnostics).
  QString lockFilePath() const { return lockPath_; }

 private:
  QStringList arguments_;
  QString lockPath_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace quovix::platform
