#include "game/experience.h"

#include "app/main_module.h"
#include "game/reward_windows.h"
#include "settings/value_forms.h"

namespace quovix {

void InitLevelTable(MainModule&) {}
void LoadCharacter(MainModule& m) { m.state.Level = 1; }
void AwardExperience(MainModule& m) { m.state.RunCleanedSpace = RoundHalfEven(m.state.RunCleanedSpace / 1024 / 1024, 1); }
void CheckLevelUp(MainModule&, RewardWindows&) {}

}  // namespace quovix
