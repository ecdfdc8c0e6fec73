#pragma once

#include <QByteArray>

namespace quovix {

// Learns of changes inside one folder without a system call per question: inotify raises a
// signal for each event, and the handler only sets a flag. The sweep asks once per file
// whether options.dat may have changed; a stat per file would cost as much as the delete.
//
// SIGURG carries the events: standard signals do not queue (so a flood cannot overflow into
// SIGIO, which would end the process) and its default action is to ignore it. The watch is
// only set up while nobody else handles SIGURG, one at a time, on the thread that made it.
class FolderWatch {
 public:
  explicit FolderWatch(const QByteArray& folder);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // True when something in the folder may have changed since the last call. Without a working
  // watch (no inotify, SIGURG taken, the folder missing, moved or deleted) the answer is
  // always true, and the caller checks for itself.
  bool mayHaveChanged();

 private:
  void stop();

  int fd_ = -1;
  bool signalTaken_ = false;
};

}  // namespace quovix
