#include "game/skins.h"

#include "app/main_module.h"
#include "game/reward_windows.h"

namespace quovix {

namespace {

// Preview pictures of the unlockable skins in the main window's picture store.
constexpr int kNewBlackPreview = 20;
constexpr int kModernBlackPreview = 21;

}  // namespace

QStringList SkinsForLevel(int level) {
  if (level == 1) return {kSkinBlack};
  if (level == 2) return {kSkinBlack, kSkinNewBlack};
  return {kSkinBlack, kSkinNewBlack, kSkinModernBlack};
}

void CheckNewSkins(MainModule& m, RewardWindows& windows) {
  if (m.state.Level == 2) UnlockSkin(m, windows, kSkinNewBlack);
  if (m.state.Level == 3) UnlockSkin(m, windows, kSkinModernBlack);
}

void UnlockSkin(MainModule& m, RewardWindows& windows, const QString& name) {
  windows.SetNewSkinName(name);
  // Any other name keeps whatever preview the window showed before.
  if (name == kSkinNewBlack) windows.SetNewSkinPreview(kNewBlackPreview);
  if (name == kSkinModernBlack) windows.SetNewSkinPreview(kModernBlackPreview);
  if (m.SwitchOn(kGeneralSection, QStringLiteral("shownewskin"))) windows.ShowNewSkinModal();
}

}  // namespace quovix
