#pragma once

#include <optional>

namespace quovix {

struct MainModule;
struct ProgramState;
class RewardWindows;

// The experience at which the level after Level begins; none at level 25, the last, nor for
// a level outside the table.
std::optional<double> NextLevelThreshold(const ProgramState& s);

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
