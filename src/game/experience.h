#pragma once

namespace quovix {

struct MainModule;
class RewardWindows;

// Fills LevelTable with the 25 thresholds.
void InitLevelTable(MainModule& m);
// Loads Level, Experience and AllCleanedSpace from chr.dat.
void LoadCharacter(MainModule& m);
// Turns RunCleanedSpace into megabytes with one decimal, logs the run and awards experience.
// The caller runs CheckLevelUp next.
void AwardExperience(MainModule& m);
// Raises the level while the experience reaches the next threshold, announcing and storing
// each level and its skin unlock. The caller shows the main window next.
void CheckLevelUp(MainModule& m, RewardWindows& windows);

}  // namespace quovix
