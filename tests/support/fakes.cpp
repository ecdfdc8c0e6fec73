/*
 * Test doubles for the process services and the main windows, plus the set-up of a scratch run.
 * Each fake method appends a name to the `calls` list when one is attached. A test can then read
 * the order of process and window calls in one list. ScratchRun attaches its own list to both
 * fakes in its constructor. exitNow throws ProgramEnded instead of ending the process, so a test
 * can catch the point where the program would have stopped.
 */
#include "support/fakes.h"

#include <QDir>

namespace quovix::testing {

QStringList FakeProcess::arguments() const {
  // `calls` stays null until it is wired up. Every recorder checks it first, so an unwired fake
  // records nothing.
  if (calls) calls->append(QStringLiteral("arguments"));
  return args;
}

bool FakeProcess::anotherInstanceRunning() {
  if (calls) calls->append(QStringLiteral("anotherInstanceRunning"));
  return otherInstance;
}

std::optional<qint64> FakeProcess::availableBytes(const QString&) const {
  if (calls) calls->append(QStringLiteral("availableBytes"));
  return freeBytes;
}

void FakeProcess::showMessage(platform::MessageIcon icon, const QString& text) {
  // Any icon other than Warning is recorded as critical. `messages` keeps "kind:text", while
  // `calls` gets only "message kind".
  const QString kind = icon == platform::MessageIcon::Warning ? QStringLiteral("warning") : QStringLiteral("critical");
  messages.append(kind + QLatin1Char(':') + text);
  if (calls) calls->append(QStringLiteral("message ") + kind);
}

void FakeProcess::exitNow() {
  if (calls) calls->append(QStringLiteral("exitNow"));
  // The throw unwinds out of the code under test, so the caller never continues past this point.
  throw ProgramEnded{};
}

void RecordingWindows::record(const QString& call) const {
  if (calls) calls->append(call);
}

bool RecordingWindows::SplashVisible() {
  // Asking whether the splash is visible counts as creating it, just as showing it does.
  splashCreated = true;
  return splashVisible;
}
void RecordingWindows::ShowSplash() {
  splashCreated = true;
  splashVisible = true;
  record(QStringLiteral("ShowSplash"));
}
void RecordingWindows::HideSplash() {
  splashVisible = false;
  record(QStringLiteral("HideSplash"));
}
void RecordingWindows::SetSplashPicture(int image) { record(QStringLiteral("SplashPicture %1").arg(image)); }
void RecordingWindows::SetNewLevelText(const QString& experienceLine, const QString& levelLine) {
  record(QStringLiteral("NewLevelText ") + experienceLine + QLatin1Char('|') + levelLine);
}
void RecordingWindows::ShowNewLevelModal() { record(QStringLiteral("ShowNewLevelModal")); }
void RecordingWindows::SetNewSkinName(const QString& name) { record(QStringLiteral("NewSkinName ") + name); }
void RecordingWindows::SetNewSkinPreview(int image) { record(QStringLiteral("NewSkinPreview %1").arg(image)); }
void RecordingWindows::ShowNewSkinModal() { record(QStringLiteral("ShowNewSkinModal")); }
void RecordingWindows::DrawRateBar() { record(QStringLiteral("DrawRateBar")); }
void RecordingWindows::DrawExpBar() { record(QStringLiteral("DrawExpBar")); }
void RecordingWindows::SkinButtons() { record(QStringLiteral("SkinButtons")); }
void RecordingWindows::ShowCleanInfo() { record(QStringLiteral("ShowCleanInfo")); }
void RecordingWindows::ShowMain() { record(QStringLiteral("ShowMain")); }
void RecordingWindows::PlayExpBar() { record(QStringLiteral("PlayExpBar")); }

namespace {

// The executable and help paths are only strings. The three folders are created, so the code under
// test finds them already there.
platform::FixedFolders makeFolders(const QTemporaryDir& root) {
  platform::FixedFolders folders;
  folders.program = root.filePath(QStringLiteral("program"));
  folders.executable = folders.program + QStringLiteral("/quovix");
  folders.help = folders.program + QStringLiteral("/Quovix Help.chm");
  folders.userTemp = root.filePath(QStringLiteral("tmp"));
  folders.secondTemp = root.filePath(QStringLiteral("var-tmp"));
  QDir().mkpath(folders.program);
  QDir().mkpath(folders.userTemp);
  QDir().mkpath(folders.secondTemp);
  return folders;
}

}  // namespace

ScratchRun::ScratchRun(const QDateTime& now)
    : clock(now), folders(makeFolders(root_)), module(clock, folders, process) {
  // The list is wired in only after the module is built, so calls made while the module is being
  // constructed are not recorded.
  process.calls = &calls;
  windows.calls = &calls;
}

void ScratchRun::setOption(const QString& section, const QString& key, const QString& value) {
  QDir().mkpath(module.files.folder());
  // The options file lives inside the module's settings folder, and that folder must exist before
  // WriteIni writes there.
  WriteIni(module.files.options(), section, key, value);
}

}  // namespace quovix::testing
