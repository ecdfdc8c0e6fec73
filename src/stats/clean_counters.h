#pragma once

namespace quovix {

struct MainModule;

// Adds this start to the all-time start counter ("rcount" of chr.dat).
void CountRun(MainModule& m);
// Sets RunCleanedSpace in bytes from the sweep totals and adds it, as megabytes at two
// decimals, to the all-time freed space.
void SaveAllCleanedSpace(MainModule& m);
// Sets RunCleanedFiles from DeletedCount and adds it to the all-time file count.
void SaveAllCleanedFiles(MainModule& m);
// Loads DayCount from planer.dat.
void LoadDayCount(MainModule& m);
// Opens a new day section dated today.
void ResetDay(MainModule& m);
// Makes sure the current day section is today's and adds this start to it.
void UpdateDayStats(MainModule& m);
// True when planer.dat shows a start earlier today (the current day section is dated today
// and counts at least one start). Reads only; DayRunCount is not touched.
bool StartedEarlierToday(const MainModule& m);

}  // namespace quovix
