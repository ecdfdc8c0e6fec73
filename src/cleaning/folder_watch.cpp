/*
 * Turns inotify events on one folder into a flag that mayHaveChanged reads and clears. The
 * constructor claims SIGURG only while its disposition is the default, then installs the handler
 * and sends the descriptor's signal to the creating thread. mayHaveChanged drains the queue and
 * drops the watch when the folder goes away or events are lost. stop closes the descriptor before
 * restoring the default disposition, and watchRunning keeps a second watch from starting
 * meanwhile.
 */
#include "cleaning/folder_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quovix {

namespace {

constexpr int kSignal = SIGURG;

volatile sig_atomic_t changedSinceAsked = 0;
bool watchRunning = false;

void OnFolderEvent(int) { changedSinceAsked = 1; }

}  // namespace

FolderWatch::FolderWatch(const QByteArray& folder) {
  struct sigaction current {};
  // Any handler or SA_SIGINFO already set for SIGURG means someone else uses it; the watch then
  // stays off and every question answers true.
  if (watchRunning || sigaction(kSignal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
      current.sa_handler != SIG_DFL)
    return;
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  constexpr std::uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                    IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
  if (fd_ < 0 || inotify_add_watch(fd_, folder.constData(), kEvents) < 0) {
    stop();
    return;
  }

  struct sigaction handler {};
  handler.sa_handler = OnFolderEvent;
  handler.sa_flags = SA_RESTART;
  sigemptyset(&handler.sa_mask);
  if (sigaction(kSignal, &handler, nullptr) != 0) {
    stop();
    return;
  }
  // Set before the fcntl calls, so a failure there still makes stop restore the default
  // disposition.
  signalTaken_ = watchRunning = true;
  const f_owner_ex owner{F_OWNER_TID, gettid()};
  if (fcntl(fd_, F_SETOWN_EX, &owner) != 0 || fcntl(fd_, F_SETSIG, kSignal) != 0 ||
      fcntl(fd_, F_SETFL, O_ASYNC | O_NONBLOCK) != 0) {
    stop();
    return;
  }
  changedSinceAsked = 1;  // the first question always reads
}

FolderWatch::~FolderWatch() { stop(); }

bool FolderWatch::mayHaveChanged() {
  if (fd_ < 0) return true;
  if (!changedSinceAsked) return false;
  // Cleared before draining, so an event arriving during the reads raises the flag again for the
  // next call.
  changedSinceAsked = 0;
  // Empty the queue; a watch whose folder went away or whose queue overflowed is given up.
  bool lost = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t offset = 0; offset < n;) {
      inotify_event event;
      std::memcpy(&event, buffer + offset, sizeof event);
      if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_Q_OVERFLOW | IN_UNMOUNT)) lost = true;
      // A record is the header plus len bytes of name, so a name padded to 16 bytes advances by
      // sizeof(inotify_event) + 16.
      offset += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
  if (lost) stop();
  return true;
}

void FolderWatch::stop() {
  // Closing first: no signal is raised after this.
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (signalTaken_) {
    // SIGURG's default is to ignore it, which also drops one still pending.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(kSignal, &byDefault, nullptr);
    signalTaken_ = watchRunning = false;
  }
}

}  // namespace quovix
