#pragma once

namespace quovix {

struct MainModule;

// Sets TempFolder and WindowsTempFolder from the platform's two temporary folders.
void FindTempFolders(MainModule& m);

// Sweeps the temporary folders found, the user's first; an automatic start with
// "cleanenabled" reading exactly "False" sweeps nothing.
void RunClean(MainModule& m);

}  // namespace quovix
