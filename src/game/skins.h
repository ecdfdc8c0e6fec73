#pragma once

#include <QString>
#include <QStringList>

namespace quovix {

struct MainModule;
class RewardWindows;

// The skins' names, as "activeskin" stores them.
inline constexpr QLatin1String kSkinBlack("Black");
inline constexpr QLatin1String kSkinNewBlack("New Black");
inline constexpr QLatin1String kSkinModernBlack("Modern Black");

// The skins the settings dialog offers at `level`, in list order: "Black" at level 1, "New Black"
// from level 2, "Modern Black" from level 3; any other value offers all three.
QStringList SkinsForLevel(int level);

// Announces the skin that the level just reached unlocks, if any (levels 2 and 3).
void CheckNewSkins(MainModule& m, RewardWindows& windows);

// Prepares the new-skin window for skin `name` and shows it modally when "shownewskin" is on.
// Unlocking never changes the active skin.
void UnlockSkin(MainModule& m, RewardWindows& windows, const QString& name);

}  // namespace quovix
