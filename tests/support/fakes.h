#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "app/main_module.h"
#include "app/windows.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/process.h"

namespace quovix::testing {

// Thrown by FakeProcess::exitNow so that a test sees where the program would have ended.
struct ProgramEnded {};

// Process services with answers the test sets; every call is recorded in `calls`.
class FakeProcess final : public platform::Process {
 public:
  QStringList args;
  bool otherInstance = false;
  std::optional<qint64> freeBytes = qint64{1} << 40;
  QStringList* calls = nullptr;
  QStringList messages;

  QStringList arguments() const override;
  bool anotherInstanceRunning() override;
  std::optional<qint64> availableBytes(const QString& folder) const override;
  void showMessage(platform::MessageIcon icon, const QString& text) override;
  [[noreturn]] void exitNow() override;
};

// Windows that record what the start-up asks of them, and answer the modal showings at once.
class RecordingWindows final : public Windows {
 public:
  QStringList* calls = nullptr;
  bool splashVisible = false;
  bool splashCreated = false;

  bool SplashVisible() override;
  void ShowSplash() override;
  void HideSplash() override;
  void SetSplashPicture(int image) override;
  void SetNewLevelText(const QString& experienceLine, const QString& levelLine) override;
  void ShowNewLevelModal() override;
  void SetNewSkinName(const QString& name) override;
  void SetNewSkinPreview(int image) override;
  void ShowNewSkinModal() override;
  void DrawRateBar() override;
  void DrawExpBar() override;
  void SkinButtons() override;
  void ShowCleanInfo() override;
  void ShowMain() override;
  void PlayExpBar() override;

 private:
  void record(const QString& call) const;
};

// A scratch program folder and two scratch temporary folders, with a fixed clock and fake
// process services: everything one run of the program needs, none of it real user data.
class ScratchRun {
 public:
  explicit ScratchRun(const QDateTime& now = QDateTime(QDate(2026, 12, 13), QTime(12, 0)));

  QString programFolder() const { return root_.filePath(QStringLiteral("program")); }
  QString userTemp() const { return root_.filePath(QStringLiteral("tmp")); }
  QString secondTemp() const { return root_.filePath(QStringLiteral("var-tmp")); }
  // Writes a key of options.dat (the settings folder is made when missing).
  void setOption(const QString& section, const QString& key, const QString& value);

  QTemporaryDir root_;
  platform::FixedClock clock;
  platform::FixedFolders folders;
  FakeProcess process;
  QStringList calls;
  RecordingWindows windows;
  MainModule module;
};

}  // namespace quovix::testing
