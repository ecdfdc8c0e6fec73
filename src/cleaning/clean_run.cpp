#include "cleaning/clean_run.h"

#include "app/main_module.h"

namespace quovix {

void FindTempFolders(MainModule& m) {
  m.state.TempFolder = m.folders.userTempFolder();
  m.state.WindowsTempFolder = m.folders.secondTempFolder();
}

void RunClean(MainModule& m) {
  if (m.state.AutoStart && m.Option(QStringLiteral("autoload"), QStringLiteral("cleanenabled"), QStringLiteral("True")) ==
                               QLatin1String("False"))
    return;
  // The sweep itself comes with the folder sweep.
}

}  // namespace quovix
