// Takes the single-instance lock in the folder named by argv[1] and holds it until its
// standard input closes or it is killed; prints "holding" or "refused".

#include <QCoreApplication>
#include <cstdio>

#include "platform/process.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  quovix::platform::LinuxProcess process({}, QString::fromLocal8Bit(argv[1]));
  if (process.anotherInstanceRunning()) {
    std::puts("refused");
    return 3;
  }
  std::puts("holding");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
