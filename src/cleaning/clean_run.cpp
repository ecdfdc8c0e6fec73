#include "cleaning/clean_run.h"

#include "app/main_module.h"
#include "cleaning/folder_sweep.h"

namespace quovix {

void FindTempFolders(MainModule& m) {
  m.state.TempFolder = m.folders.userTempFolder();
  m.state.WindowsTempFolder = m.folders.secondTempFolder();
}

void RunClean(MainModule& m) {
  if (m.state.AutoStart && m.SwitchOff(kAutoloadSection, QStringLiteral("cleanenabled"))) return;
  // Each sweep ends with the files directly inside both folders, so when both exist their
  // top levels are swept twice; the second pass only finds what the first had to leave.
  // One sweep object serves both, so what running processes use is looked up once per run.
  FolderSweep sweep(m);
  if (!m.state.TempFolder.isEmpty()) sweep.cleanFolderTree(m.state.TempFolder + u'/');
  if (!m.state.WindowsTempFolder.isEmpty()) sweep.cleanFolderTree(m.state.WindowsTempFolder + u'/');
}

}  // namespace quovix
