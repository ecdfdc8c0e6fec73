#include "stats/clean_counters.h"

#include "app/main_module.h"

namespace quovix {

void CountRun(MainModule&) {}
void SaveAllCleanedSpace(MainModule& m) { m.state.RunCleanedSpace = m.state.SeenBytes - m.state.LeftBytes; }
void SaveAllCleanedFiles(MainModule& m) { m.state.RunCleanedFiles = m.state.DeletedCount; }
void LoadDayCount(MainModule&) {}
void ResetDay(MainModule&) {}
void UpdateDayStats(MainModule&) {}
bool StartedEarlierToday(const MainModule&) { return false; }

}  // namespace quovix
