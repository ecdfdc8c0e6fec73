#include "app/startup.h"

#include <QDir>
#include <QFileInfo>

#include "app/main_module.h"
#include "app/windows.h"
#include "cleaning/clean_run.h"
#include "game/experience.h"
#include "settings/value_forms.h"
#include "stats/clean_counters.h"
#include "update/update_check.h"

namespace quovix {

namespace {

// Pictures of the main window's picture store shown by the splash window.
constexpr int kLoadingPicture = 14;
constexpr int kCleaningPicture = 15;
constexpr int kUpdateCheckPicture = 19;

// Less than this many bytes free on the program's drive and the program does not start.
constexpr qint64 kMinimumFreeBytes = 1500;

}  // namespace

void Startup::Main() {
  CheckPrevInstance();
  CheckFreeSpace();
  ParseCommandLine();
  if (SplashWanted()) windows_.ShowSplash();
  EnsureSettingsFolder();
  CountRun();
  LoadCharacter();
  FindTempFolders();
  InitLevelTable();
  if (windows_.SplashVisible()) windows_.SetSplashPicture(kCleaningPicture);
  CleanStep();
  SaveAllCleanedSpace();
  AwardExperience();
}

void Startup::ShowMainWindow() {
  if (SplashWanted() && !windows_.SplashVisible()) windows_.ShowSplash();
  SaveAllCleanedFiles();
  UpdateDayStats();
  ExitIfResultHidden();
  ExitIfNothingFreed();
  if (windows_.SplashVisible()) windows_.SetSplashPicture(kUpdateCheckPicture);
  CheckUpdates();
  if (SplashWanted() && !windows_.SplashVisible()) windows_.ShowSplash();
  if (windows_.SplashVisible()) windows_.SetSplashPicture(kLoadingPicture);
  windows_.DrawRateBar();
  windows_.DrawExpBar();
  windows_.SkinButtons();
  windows_.HideSplash();
  windows_.ShowCleanInfo();
  windows_.ShowMain();
  windows_.PlayExpBar();
}

bool Startup::SplashWanted() const { return m_.SwitchOn(kGeneralSection, QStringLiteral("showsplashscreen")); }

void Startup::CheckPrevInstance() {
  if (!m_.process.anotherInstanceRunning()) return;
  m_.process.showMessage(platform::MessageIcon::Warning, QStringLiteral("Одна копия программы уже запущена!"));
  m_.process.exitNow();
}

void Startup::CheckFreeSpace() {
  // A drive that cannot be asked does not stop the start: the settings layer copes with
  // failed writes on its own.
  const auto available = m_.process.availableBytes(m_.files.programFolder());
  if (!available || *available >= kMinimumFreeBytes) return;
  m_.process.showMessage(platform::MessageIcon::Critical,
                         QStringLiteral("Недостаточно свободного места для работы программы!"));
  m_.process.exitNow();
}

void Startup::ParseCommandLine() {
  const QString arguments = m_.process.arguments().join(QLatin1Char(' ')).trimmed();
  if (arguments == QLatin1String("/auto")) m_.state.AutoStart = true;
}

void Startup::EnsureSettingsFolder() {
  const QString folder = m_.files.folder();
  // Anything of that name counts, a file too; then nothing is stored this run.
  if (QFileInfo(folder).exists() || QFileInfo(folder).isSymLink()) return;
  (void)QDir().mkdir(folder);  // a failure leaves every read at its default
}

void Startup::CleanStep() {
  if (!m_.state.AutoStart) {
    RunClean();
    return;
  }
  // DayRunCount is still 0 here, so the rule asks planer.dat whether today has seen a start.
  const bool oncePerDay = m_.SwitchOn(kGeneralSection, QStringLiteral("onecleanperday"));
  if (!oncePerDay || !StartedEarlierToday(m_)) RunClean();
}

void Startup::ExitIfResultHidden() {
  if (!m_.state.AutoStart) return;
  if (m_.SwitchOff(kAutoloadSection, QStringLiteral("showresult"))) m_.process.exitNow();
}

void Startup::ExitIfNothingFreed() {
  if (!m_.state.AutoStart) return;
  if (m_.SwitchOff(kAutoloadSection, QStringLiteral("donotshowemptyresult"))) return;
  if (RoundHalfEven(m_.state.RunCleanedSpace, 1) != 0) return;
  if (m_.SwitchOff(kAutoloadSection, QStringLiteral("cleanenabled"))) return;
  m_.process.exitNow();
}

void Startup::CountRun() { quovix::CountRun(m_); }
void Startup::LoadCharacter() { quovix::LoadCharacter(m_); }
void Startup::FindTempFolders() { quovix::FindTempFolders(m_); }
void Startup::InitLevelTable() { quovix::InitLevelTable(m_); }
void Startup::RunClean() { quovix::RunClean(m_); }
void Startup::SaveAllCleanedSpace() { quovix::SaveAllCleanedSpace(m_); }

void Startup::AwardExperience() {
  quovix::AwardExperience(m_);
  CheckLevelUp();
}

void Startup::CheckLevelUp() {
  quovix::CheckLevelUp(m_, windows_);
  ShowMainWindow();
}

void Startup::SaveAllCleanedFiles() { quovix::SaveAllCleanedFiles(m_); }
void Startup::UpdateDayStats() { quovix::UpdateDayStats(m_); }
void Startup::CheckUpdates() { quovix::CheckUpdates(m_, windows_); }

}  // namespace quovix
