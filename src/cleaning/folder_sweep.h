#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace quovix {

struct MainModule;

// The folder sweep. Paths are full paths with "/" between names. Every procedure adds to
// SeenBytes, LeftBytes and DeletedCount, or sets NoFilesFound and NoSubFoldersFound, in the
// program state; none reports a failure: what cannot be done is left as it is.
//
// On Linux the sweep deletes only the user's own, idle regular files whose last change lies
// before today (when "keeptodaytempfiles" is on), walks by folder handle without following
// links or entering other file systems, and never removes the two temporary folders.

// Sweeps one top temporary folder (its path ends in "/"): every subfolder tree, depth first,
// then the files directly inside both temporary folders.
void CleanFolderTree(MainModule& m, const QString& top);

// Sweeps the subfolders of `path` depth first, each one's files before its own subfolders,
// removing every folder left empty on the way back up, and at last `path` itself when empty.
void CleanSubFolders(MainModule& m, const QString& path);

// Deletes the files directly inside `folder` and counts them, then removes `folder` if empty.
void CleanFiles(MainModule& m, const QString& folder);

// Removes the folder `path` when it holds nothing and may go.
void RemoveFolderIfEmpty(MainModule& m, const QString& path);

// Sets NoFilesFound: true when the folder `path` holds no entry other than folders. A folder
// that cannot be opened or listed gives false.
void HasNoFiles(MainModule& m, const QString& path);

// Sets NoSubFoldersFound: true when the folder `path` holds no folder. A folder that cannot
// be opened or listed gives false.
void HasNoSubFolders(MainModule& m, const QString& path);

// The keep-today rule: true when the later of the two times falls on a calendar day before
// `today` (local time). A file changed at 23:59 yesterday is old a minute after midnight; one
// changed at 00:01 today or dated in the future is not.
bool ChangedBeforeToday(const QDateTime& modified, const QDateTime& statusChanged, QDate today);

// True for the names of live session entries (X11 and ICE sockets, ssh and gpg agents,
// Kerberos tickets, ...) that the sweep never touches directly inside a temporary folder.
bool IsSessionEntry(const char* name);

// What the sweep did with one entry.
enum class EntryOutcome {
  Deleted,          // a file or folder that is gone
  KeptAsToday,      // last changed today (or later) while "keeptodaytempfiles" is on
  InUse,            // held open, mapped, locked or a working directory
  NotTheUsers,      // owned by another user
  NotAFile,         // a link, socket, FIFO or device node
  OtherFileSystem,  // a mount point
  SessionEntry,     // a live session entry directly inside a temporary folder
  NotEmpty,         // a folder that keeps something
  Vanished,         // gone before the sweep could act on it
  Failed,           // could not be examined, opened or deleted
};
inline constexpr int kEntryOutcomeCount = 10;

// One sweep: the state it needs for its whole run, taken when it starts (one look at what
// running processes use, today's date, the identities of the two temporary folders) and the
// last value of "keeptodaytempfiles" read. The procedures above each run one.
class FolderSweep {
 public:
  // Points in the walk at which a test may change the tree under the sweep's feet.
  struct Hooks {
    // A subfolder name has been listed and is about to be examined and opened.
    std::function<void(std::string_view name)> beforeOpenFolder;
    // The subfolder is open; its entries are about to be listed.
    std::function<void(std::string_view name)> afterOpenFolder;
  };

  explicit FolderSweep(MainModule& m, Hooks hooks = {});
  ~FolderSweep();
  FolderSweep(const FolderSweep&) = delete;
  FolderSweep& operator=(const FolderSweep&) = delete;

  void cleanFolderTree(const QString& top);
  void cleanSubFolders(const QString& path);
  void cleanFiles(const QString& folder);
  void removeFolderIfEmpty(const QString& path);

  // How many entries ended with `outcome` in this sweep so far.
  std::int64_t count(EntryOutcome outcome) const;

 private:
  class Walk;
  std::unique_ptr<Walk> walk_;
};

}  // namespace quovix
