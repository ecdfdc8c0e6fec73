#include "game/skins.h"

#include "app/main_module.h"
#include "game/reward_windows.h"

namespace quovix {

namespace {

const QString kBlack = QStringLiteral("Black");
const QString kNewBlack = QStringLiteral("New Black");
const QString kModernBlack = QStringLiteral("Modern Black");

// Preview pictures of the unlockable skins in the main window's picture store.
constexpr int kNewBlackPreview = 20;
constexpr int kModernBlackPreview = 21;

}  // namespace

QStringList SkinsForLevel(int level) {
  if (level == 1) return {kBlack};
  if (level == 2) return {kBlack, kNewBlack};
  return {kBlack, kNewBlack, kModernBlack};
}

void CheckNewSkins(MainModule& m, RewardWindows& windows) {
  if (m.state.Level == 2) UnlockSkin(m, windows, kNewBlack);
  if (m.state.Level == 3) UnlockSkin(m, windows, kModernBlack);
}

void UnlockSkin(MainModule& m, RewardWindows& windows, const QString& name) {
  windows.SetNewSkinName(name);
  // Any other name keeps whatever preview the window showed before.
  if (name == kNewBlack) windows.SetNewSkinPreview(kNewBlackPreview);
  if (name == kModernBlack) windows.SetNewSkinPreview(kModernBlackPreview);
  const QString on = QStringLiteral("True");
  if (m.Option(QStringLiteral("general"), QStringLiteral("shownewskin"), on) == on) windows.ShowNewSkinModal();
}

}  // namespace quovix
