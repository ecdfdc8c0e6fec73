#include "stats/clean_counters.h"

#include <limits>

#include "app/main_module.h"
#include "settings/value_forms.h"

namespace quovix {

namespace {

const QString kRunCount = QStringLiteral("rcount");
const QString kDayCount = QStringLiteral("daycount");
const QString kDate = QStringLiteral("date");
const QString kCleanedSpace = QStringLiteral("cleanedspace");
const QString kCleanedFiles = QStringLiteral("cleanedfiles");

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// A stored counter that is not a number (an edited or damaged file) counts from zero again,
// as a missing one does.
double readNumber(const QString& file, const QString& section, const QString& key) {
  return ParseNumber(ReadIni(file, section, key, QStringLiteral("0"))).value_or(0);
}

int32_t readInt32(const QString& file, const QString& section, const QString& key) {
  return ParseInt32(ReadIni(file, section, key, QStringLiteral("0"))).value_or(0);
}

// A hand-edited counter at the top of the 32-bit range stays there instead of wrapping round.
int32_t plusOne(int32_t value) { return value == std::numeric_limits<int32_t>::max() ? value : value + 1; }

QString daySection(int32_t dayCount) { return SignedNumberText(dayCount); }

QString today(const MainModule& m) { return ShortDateText(m.clock.today()); }

}  // namespace

void CountRun(MainModule& m) {
  const QString chr = m.files.character();
  m.state.RunCount = readNumber(chr, kGeneralSection, kRunCount) + 1;
  WriteIni(chr, kGeneralSection, kRunCount, SignedNumberText(m.state.RunCount));
}

void SaveAllCleanedSpace(MainModule& m) {
  const QString chr = m.files.character();
  const QString key = QStringLiteral("allcleanedspace");
  // Not clamped at zero: a file that grew between the sweep's two looks takes its growth back.
  m.state.RunCleanedSpace = m.state.SeenBytes - m.state.LeftBytes;
  m.state.AllCleanedSpace = readNumber(chr, kGeneralSection, key);
  m.state.AllCleanedSpace = RoundHalfEven(m.state.RunCleanedSpace / kBytesPerMegabyte, 2) + m.state.AllCleanedSpace;
  WriteIni(chr, kGeneralSection, key, NumberText(m.state.AllCleanedSpace));
}

void SaveAllCleanedFiles(MainModule& m) {
  const QString chr = m.files.character();
  const QString key = QStringLiteral("allcleanedfiles");
  m.state.RunCleanedFiles = m.state.DeletedCount;
  m.state.AllCleanedFiles = readNumber(chr, kGeneralSection, key);
  m.state.AllCleanedFiles = m.state.AllCleanedFiles + m.state.RunCleanedFiles;
  WriteIni(chr, kGeneralSection, key, SignedNumberText(m.state.AllCleanedFiles));
}

void LoadDayCount(MainModule& m) { m.state.DayCount = readInt32(m.files.planner(), kGeneralSection, kDayCount); }

void ResetDay(MainModule& m) {
  const QString planner = m.files.planner();
  const QString date = today(m);
  m.state.DayCount = plusOne(m.state.DayCount);
  WriteIni(planner, daySection(m.state.DayCount), kDate, date);
  WriteIni(planner, kGeneralSection, kDayCount, SignedNumberText(m.state.DayCount));
}

void UpdateDayStats(MainModule& m) {
  const QString planner = m.files.planner();
  LoadDayCount(m);
  // Only inequality counts: a clock set back, or a new regional date form, opens a new day too.
  if (ReadIni(planner, daySection(m.state.DayCount), kDate, QStringLiteral("?")) != today(m)) ResetDay(m);

  const QString section = daySection(m.state.DayCount);
  m.state.DayRunCount = plusOne(readInt32(planner, section, kRunCount));
  m.state.DayCleanedSpace = readNumber(planner, section, kCleanedSpace) + m.state.RunCleanedSpace;
  m.state.DayCleanedFiles = readNumber(planner, section, kCleanedFiles) + m.state.RunCleanedFiles;
  WriteIni(planner, section, kRunCount, SignedNumberText(m.state.DayRunCount));
  WriteIni(planner, section, kCleanedSpace, NumberText(m.state.DayCleanedSpace));
  WriteIni(planner, section, kCleanedFiles, NumberText(m.state.DayCleanedFiles));
}

bool StartedEarlierToday(const MainModule& m) {
  const QString planner = m.files.planner();
  const QString section = daySection(readInt32(planner, kGeneralSection, kDayCount));
  if (ReadIni(planner, section, kDate, QStringLiteral("?")) != today(m)) return false;
  return readInt32(planner, section, kRunCount) > 0;
}

}  // namespace quovix
