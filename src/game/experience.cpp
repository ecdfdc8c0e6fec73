#include "game/experience.h"

#include <algorithm>

#include "app/main_module.h"
#include "game/reward_windows.h"
#include "game/skins.h"
#include "settings/value_forms.h"
#include "stats/clean_log.h"

namespace quovix {

namespace {

// Total experience at which each level is reached, level 1 first.
constexpr std::array<double, kLevelCount> kThresholds = {
    0,      1000,   2500,   5000,   7500,   10000,  15000,  25000,  50000,  75000,  100000, 125000, 150000,
    175000, 200000, 250000, 300000, 350000, 400000, 450000, 500000, 575000, 700000, 825000, 1500000};

constexpr double kPointsPerMegabyte = 10;
constexpr double kMaxRunExperience = 10000;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// A stored value that is not a number (an edited or damaged file) reads as its default, 0.
double readNumber(const QString& file, const QString& key) {
  return ParseNumber(ReadIni(file, kGeneralSection, key, QStringLiteral("0"))).value_or(0);
}

// An edited level outside the table reads as the nearest level there is; text that is no
// number at all as a new player's level.
int16_t readLevel(const QString& file) {
  const auto stored = ParseNumber(ReadIni(file, kGeneralSection, QStringLiteral("level"), QStringLiteral("1")));
  if (!stored) return 1;
  return static_cast<int16_t>(std::clamp(RoundHalfEven(*stored, 0), 1.0, static_cast<double>(kLevelCount)));
}

}  // namespace

void InitLevelTable(MainModule& m) {
  std::copy(kThresholds.begin(), kThresholds.end(), m.state.LevelTable.begin() + 1);
}

void LoadCharacter(MainModule& m) {
  const QString chr = m.files.character();
  m.state.Level = readLevel(chr);
  m.state.Experience = readNumber(chr, QStringLiteral("exp"));
  m.state.AllCleanedSpace = readNumber(chr, QStringLiteral("allcleanedspace"));
}

void AwardExperience(MainModule& m) {
  ProgramState& s = m.state;
  s.RunCleanedSpace = RoundHalfEven(s.RunCleanedSpace / kBytesPerMegabyte, 1);
  // A log that cannot be written costs the log line only; the start goes on.
  (void)ProgLog(m.files.cleanLog(), m.clock.now(),
                QStringLiteral("Освобождено ") + NumberText(s.RunCleanedSpace) + QStringLiteral(" МБ"));
  // One decimal times ten is a whole number in doubles too, so "exp" stays whole.
  s.RunExperience = std::min(s.RunCleanedSpace * kPointsPerMegabyte, kMaxRunExperience);
  if (s.RunExperience > 0) {
    s.Experience = s.Experience + s.RunExperience;
    WriteIni(m.files.character(), kGeneralSection, QStringLiteral("exp"), SignedNumberText(s.Experience));
  }
}

std::optional<double> NextLevelThreshold(const ProgramState& s) {
  if (s.Level < 1 || s.Level >= kLevelCount) return std::nullopt;
  return s.LevelTable[s.Level + 1];
}

void CheckLevelUp(MainModule& m, RewardWindows& windows) {
  ProgramState& s = m.state;
  while (const auto next = NextLevelThreshold(s)) {
    if (*next > s.Experience) break;
    s.Level = static_cast<int16_t>(s.Level + 1);
    if (m.SwitchOn(kGeneralSection, QStringLiteral("shownewlevel"))) {
      if (windows.SplashVisible()) windows.HideSplash();
      // Every window of this start shows the whole run's experience.
      windows.SetNewLevelText(QStringLiteral("+ ") + NumberText(s.RunExperience) + QStringLiteral(" опыта"),
                              QStringLiteral("Вы достигли ") + QString::number(s.Level) + QStringLiteral(" уровня!"));
      windows.ShowNewLevelModal();
    }
    WriteIni(m.files.character(), kGeneralSection, QStringLiteral("level"), SignedNumberText(s.Level));
    CheckNewSkins(m, windows);
  }
}

}  // namespace quovix
