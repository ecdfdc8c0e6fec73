// Quovix: empties the user's temporary folders at each start and shows what it freed.

#include <QApplication>

#include "app/main_module.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "ui/qt_windows.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quovix"));
  QApplication::setApplicationVersion(QStringLiteral(QUOVIX_VERSION));
  // The program ends only through the main window's exit, never because a dialog closed.
  QApplication::setQuitOnLastWindowClosed(false);

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  quovix::platform::SystemClock clock;
  quovix::platform::LinuxFolders folders;
  quovix::platform::LinuxProcess process(arguments);
  quovix::MainModule module(clock, folders, process);
  quovix::QtWindows windows(module);

  quovix::Startup(module, windows).Main();
  return QApplication::exec();
}
