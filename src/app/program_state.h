#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace quovix {

// Number of levels of the game; `LevelTable` holds one threshold for each.
inline constexpr int kLevelCount = 25;

// Everything that outlives a single procedure call during one run, under the names the
// whole program uses. A fresh value is the state of a fresh process: all zero, empty or false.
struct ProgramState {
  // Character and level.
  int16_t Level = 0;
  double Experience = 0;
  double RunExperience = 0;
  // Thresholds of levels 1 to 25; index 0 is unused so that LevelTable[n] is level n.
  std::array<double, kLevelCount + 1> LevelTable{};
  double ExpFraction = 0;

  // Run, day and all-time totals.
  double SeenBytes = 0;
  double LeftBytes = 0;
  int32_t DeletedCount = 0;
  // Bytes after SaveAllCleanedSpace, megabytes with one decimal after AwardExperience.
  double RunCleanedSpace = 0;
  double RunCleanedFiles = 0;
  int32_t DayRunCount = 0;
  double DayCleanedSpace = 0;
  double DayCleanedFiles = 0;
  int32_t DayCount = 0;
  double AllCleanedSpace = 0;
  double AllCleanedFiles = 0;
  double RunCount = 0;

  // Start mode, folders and the main window's animation.
  bool AutoStart = false;
  // Full path of the user's temporary folder, empty when there is none.
  QString TempFolder;
  // Full path of the second temporary folder, empty when it does not exist.
  QString WindowsTempFolder;
  // "start" or "exit"; empty until the main window's set-up or AnimExit sets it.
  QString AnimationMode;
  QDate LastNotifyDate;
  bool NoFilesFound = false;
  bool NoSubFoldersFound = false;
};

}  // namespace quovix
