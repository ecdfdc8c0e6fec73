#include "cleaning/folder_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_module.h"
#include "cleaning/folder_watch.h"
#include "cleaning/in_use.h"

namespace quovix {

namespace {

// Live session entries; the sweep leaves them alone directly inside a temporary folder,
// even the user's own, because desktops, agents and ticket caches die with them.
constexpr const char* kSessionEntries[] = {
    ".X11-unix",  ".ICE-unix", ".XIM-unix",         ".font-unix",
    ".Test-unix", ".X*-lock",  "systemd-private-*", "xauth*",
    "ssh-*",      "tmux-*",    "krb5cc*",           "pulse-*",
    ".vbox-*",    "kde-*",     "ksocket-*",         "gdbus-nonce-file-*",
};

// Folders the walk keeps open at once; deeper ancestors are closed and found again through
// ".." on the way back up, so a deep tree never runs out of file handles.
constexpr std::size_t kOpenFolderLimit = 64;

// One getdents64 buffer serves the whole sweep: a folder is listed to its end before the next.
constexpr std::size_t kListingBufferBytes = 64 * 1024;

class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~UniqueFd() { reset(); }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

std::int64_t LastChange(const struct stat& st) { return std::max<std::int64_t>(st.st_mtim.tv_sec, st.st_ctim.tv_sec); }

// The first moment of `today`, in seconds since the epoch: anything changed before it was
// changed on an earlier calendar day.
std::int64_t StartOfDay(QDate today) { return today.startOfDay().toSecsSinceEpoch(); }

// "keeptodaytempfiles" as it stands in options.dat, read again only when the file on disk
// changes (another inode, size or times), so a sweep of many files does not parse it for each.
// A watch on the settings folder spares even the stat while nothing there changes.
class KeepTodayOption {
 public:
  explicit KeepTodayOption(const MainModule& m)
      : m_(m), path_(QFile::encodeName(m.files.options())), watch_(QFile::encodeName(m.files.folder())) {}

  bool read() {
    if (known_ && !watch_.mayHaveChanged()) return value_;
    Stamp now;
    struct stat st {};
    if (stat(path_.constData(), &st) == 0) now = Stamp::Of(st);
    if (!known_ || now != stamp_) {
      value_ = m_.SwitchOn(kGeneralSection, QStringLiteral("keeptodaytempfiles"));
      stamp_ = now;
      known_ = true;
    }
    return value_;
  }

 private:
  struct Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    std::int64_t mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;

    static Stamp Of(const struct stat& st) {
      return {true,
              st.st_dev,
              st.st_ino,
              st.st_size,
              st.st_mtim.tv_sec,
              st.st_mtim.tv_nsec,
              st.st_ctim.tv_sec,
              st.st_ctim.tv_nsec};
    }
  };

  const MainModule& m_;
  QByteArray path_;
  FolderWatch watch_;
  Stamp stamp_;
  bool known_ = false;
  bool value_ = true;
};

// A folder the sweep is working in.
struct Folder {
  UniqueFd fd;  // closed while the folder is a distant ancestor in a deep walk
  FileId id;
  std::string name;  // its name inside its parent
  std::int64_t lastChange = 0;
  uid_t owner = 0;
  bool inUse = false;
  bool keepsFiles = false;       // a file or other non-folder entry stays inside
  bool keepsSubFolders = false;  // a subfolder stays inside
  bool lost = false;             // its handle could not be found again: nothing more is done in it
  std::vector<std::string> subFolders;
  std::size_t next = 0;
};

// Calls `visit(name, type)` for every entry of the open folder except "." and "..", in
// listing order. False when the listing failed.
template <typename Visit>
bool ForEachEntry(int fd, std::vector<char>& buffer, Visit&& visit) {
  for (;;) {
    const ssize_t n = getdents64(fd, buffer.data(), buffer.size());
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t offset = 0; offset < n;) {
      const char* record = buffer.data() + offset;
      unsigned short length = 0;
      unsigned char type = DT_UNKNOWN;
      std::memcpy(&length, record + offsetof(struct dirent64, d_reclen), sizeof length);
      std::memcpy(&type, record + offsetof(struct dirent64, d_type), sizeof type);
      const char* name = record + offsetof(struct dirent64, d_name);
      offset += length;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      visit(name, type);
    }
  }
}

std::pair<QByteArray, QByteArray> SplitParent(const QString& path) {
  QByteArray native = QFile::encodeName(path);
  while (native.size() > 1 && native.endsWith('/')) native.chop(1);
  const qsizetype slash = native.lastIndexOf('/');
  if (slash < 0) return {QByteArray("."), native};
  return {slash == 0 ? QByteArray("/") : native.left(slash), native.mid(slash + 1)};
}

}  // namespace

bool ChangedBeforeToday(const QDateTime& modified, const QDateTime& statusChanged, QDate today) {
  return std::max(modified.toSecsSinceEpoch(), statusChanged.toSecsSinceEpoch()) < StartOfDay(today);
}

bool IsSessionEntry(const char* name) {
  return std::any_of(std::begin(kSessionEntries), std::end(kSessionEntries),
                     [name](const char* pattern) { return fnmatch(pattern, name, 0) == 0; });
}

class FolderSweep::Walk {
 public:
  Walk(MainModule& m, Hooks hooks)
      : m_(m),
        hooks_(std::move(hooks)),
        user_(geteuid()),
        startOfToday_(StartOfDay(m.clock.today())),
        keepToday_(m),
        inUse_(ScanInUse()),
        listing_(kListingBufferBytes) {
    for (const QString& top : {m.state.TempFolder, m.state.WindowsTempFolder}) {
      struct stat st {};
      if (!top.isEmpty() && stat(QFile::encodeName(top).constData(), &st) == 0) tops_.push_back({st.st_dev, st.st_ino});
    }
  }

  void cleanFolderTree(const QString& top) {
    if (std::optional<Folder> folder = openNamed(top)) {
      tops_.push_back(folder->id);
      list(*folder, /*sweepFiles=*/false, /*collectSubFolders=*/true);
      walk(*folder);
    }
    // What lies directly inside both temporary folders, whichever of them `top` is.
    for (const QString& temp : {m_.state.TempFolder, m_.state.WindowsTempFolder})
      if (!temp.isEmpty())
        if (std::optional<Folder> folder = openNamed(temp + u'/')) list(*folder, true, false);
  }

  void cleanSubFolders(const QString& path) {
    std::optional<Folder> folder = openNamed(path);
    if (!folder) return;
    list(*folder, false, true);
    walk(*folder);
    offerNamed(path, *folder);
  }

  void cleanFiles(const QString& path) {
    std::optional<Folder> folder = openNamed(path);
    if (!folder) return;
    list(*folder, true, false);
    offerNamed(path, *folder);
  }

  void removeFolderIfEmpty(const QString& path) {
    std::optional<Folder> folder = openNamed(path);
    if (!folder) return;
    // Standing alone there is no walk to say what stays inside: list it.
    list(*folder, false, false);
    offerNamed(path, *folder);
  }

  std::int64_t count(EntryOutcome outcome) const { return tally_[static_cast<std::size_t>(outcome)]; }

 private:
  EntryOutcome note(EntryOutcome outcome) {
    ++tally_[static_cast<std::size_t>(outcome)];
    return outcome;
  }

  bool isTop(const FileId& id) const { return std::find(tops_.begin(), tops_.end(), id) != tops_.end(); }

  // A folder named by a full path: a temporary folder or a folder a caller names. Its path is
  // followed as given, links included; everything below it is reached by handle only.
  std::optional<Folder> openNamed(const QString& path) {
    UniqueFd fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0) return std::nullopt;
    Folder folder;
    folder.fd = std::move(fd);
    folder.id = {st.st_dev, st.st_ino};
    folder.name = SplitParent(path).second.toStdString();
    folder.lastChange = LastChange(st);
    folder.owner = st.st_uid;
    folder.inUse = inUse_.contains(folder.id);
    return folder;
  }

  // Offers a folder opened by path for removal, through a handle on its parent.
  void offerNamed(const QString& path, Folder& folder) {
    Folder parent;
    parent.fd.reset(open(SplitParent(path).first.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.fd) {
      m_.state.NoFilesFound = m_.state.NoSubFoldersFound = false;
      return;
    }
    folder.fd.reset();
    offer(parent, folder);
  }

  // Lists `folder` once: sweeps its files when asked, gathers its subfolders when asked, and
  // notes whatever stays inside.
  void list(Folder& folder, bool sweepFiles, bool collectSubFolders) {
    const bool topLevel = isTop(folder.id);
    const bool listed = ForEachEntry(folder.fd.get(), listing_, [&](const char* name, unsigned char type) {
      if (topLevel && IsSessionEntry(name)) {
        note(EntryOutcome::SessionEntry);
        folder.keepsFiles = true;
        return;
      }
      if (type == DT_UNKNOWN) {
        struct stat st {};
        if (fstatat(folder.fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;  // gone meanwhile
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR) {
        if (collectSubFolders)
          folder.subFolders.emplace_back(name);
        else
          folder.keepsSubFolders = true;
        return;
      }
      if (!sweepFiles) {
        folder.keepsFiles = true;
      } else if (type != DT_REG) {
        note(EntryOutcome::NotAFile);
        folder.keepsFiles = true;
      } else if (const EntryOutcome outcome = sweepFile(folder, name);
                 outcome != EntryOutcome::Deleted && outcome != EntryOutcome::Vanished) {
        folder.keepsFiles = true;
      }
    });
    // A folder that cannot be listed to its end counts as holding something.
    if (!listed) folder.keepsFiles = folder.keepsSubFolders = true;
  }

  // One regular file directly inside `folder`: counted, then deleted when it may go.
  EntryOutcome sweepFile(Folder& folder, const char* name) {
    struct stat st {};
    if (fstatat(folder.fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
      return note(errno == ENOENT ? EntryOutcome::Vanished : EntryOutcome::Failed);
    if (!S_ISREG(st.st_mode)) return note(EntryOutcome::NotAFile);
    if (st.st_uid != user_) return note(EntryOutcome::NotTheUsers);
    if (st.st_dev != folder.id.dev) return note(EntryOutcome::OtherFileSystem);

    const double size = static_cast<double>(st.st_size);
    m_.state.SeenBytes += size;
    const EntryOutcome outcome = deleteFile(folder, name, st);
    if (outcome == EntryOutcome::Deleted) {
      if (m_.state.DeletedCount < std::numeric_limits<std::int32_t>::max()) ++m_.state.DeletedCount;
    } else {
      m_.state.LeftBytes += size;
    }
    return note(outcome);
  }

  EntryOutcome deleteFile(Folder& folder, const char* name, const struct stat& st) {
    if (inUse_.contains({st.st_dev, st.st_ino})) return EntryOutcome::InUse;
    if (keepToday_.read() && LastChange(st) >= startOfToday_) return EntryOutcome::KeptAsToday;
    // Read-only files go too: unlinking needs write access to the folder, not the file.
    if (unlinkat(folder.fd.get(), name, 0) == 0) return EntryOutcome::Deleted;
    if (errno == ENOENT && isGone(folder, name)) return EntryOutcome::Deleted;
    return EntryOutcome::Failed;
  }

  // True only when nothing is found under `name` any more; a new entry in its place proves
  // nothing about the one examined.
  static bool isGone(const Folder& folder, const char* name) {
    struct stat st {};
    return fstatat(folder.fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
  }

  // Opens the subfolder `name` of `parent` when the sweep may go in: a real folder of the
  // user's own on the same file system. Anything else is left whole.
  std::optional<Folder> enter(Folder& parent, const std::string& name) {
    if (hooks_.beforeOpenFolder) hooks_.beforeOpenFolder(name);
    struct statx sx {};
    if (statx(parent.fd.get(), name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT,
              STATX_TYPE | STATX_UID | STATX_INO | STATX_MTIME | STATX_CTIME, &sx) != 0) {
      if (errno != ENOENT) refuse(parent, EntryOutcome::Failed, true);
      return std::nullopt;
    }
    const FileId id{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino};
    if (!S_ISDIR(sx.stx_mode)) return refuse(parent, EntryOutcome::NotAFile, false);
    if (sx.stx_uid != user_) return refuse(parent, EntryOutcome::NotTheUsers, true);
    // A mount point: another file system, or a bind mount of this one.
    if (id.dev != parent.id.dev || (sx.stx_attributes_mask & sx.stx_attributes & STATX_ATTR_MOUNT_ROOT))
      return refuse(parent, EntryOutcome::OtherFileSystem, true);

    UniqueFd fd(openat(parent.fd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    // The folder opened must be the folder examined, not one swapped in meanwhile.
    if (!fd || fstat(fd.get(), &st) != 0 || FileId{st.st_dev, st.st_ino} != id)
      return refuse(parent, EntryOutcome::Failed, true);
    if (hooks_.afterOpenFolder) hooks_.afterOpenFolder(name);

    Folder folder;
    folder.fd = std::move(fd);
    folder.id = id;
    folder.name = name;
    folder.lastChange = std::max<std::int64_t>(sx.stx_mtime.tv_sec, sx.stx_ctime.tv_sec);
    folder.owner = sx.stx_uid;
    folder.inUse = inUse_.contains(id);
    return folder;
  }

  std::nullopt_t refuse(Folder& parent, EntryOutcome outcome, bool isFolder) {
    note(outcome);
    (isFolder ? parent.keepsSubFolders : parent.keepsFiles) = true;
    return std::nullopt;
  }

  // Walks the subfolders gathered in `root` depth first without recursion: each folder's files
  // as it is entered, then its subfolders one by one, and the folder is offered for removal
  // when it is left. `root` itself stays open and is not offered.
  void walk(Folder& root) {
    std::vector<Folder> stack;
    for (;;) {
      Folder& current = stack.empty() ? root : stack.back();
      if (!current.lost && current.next < current.subFolders.size()) {
        const std::string name = std::move(current.subFolders[current.next++]);
        std::optional<Folder> child = enter(current, name);
        if (!child) continue;
        stack.push_back(std::move(*child));
        if (stack.size() > kOpenFolderLimit) stack[stack.size() - 1 - kOpenFolderLimit].fd.reset();
        list(stack.back(), true, true);
        continue;
      }
      if (stack.empty()) return;

      Folder done = std::move(stack.back());
      stack.pop_back();
      Folder& parent = stack.empty() ? root : stack.back();
      if (!parent.fd && !parent.lost) reopenParent(done, parent);
      done.fd.reset();
      if (parent.lost || !offer(parent, done)) parent.keepsSubFolders = true;
    }
  }

  // Finds a closed ancestor again through "..", and only if it is still the folder it was:
  // a tree moved away meanwhile is not followed.
  static void reopenParent(const Folder& child, Folder& parent) {
    if (child.fd) {
      UniqueFd fd(openat(child.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      struct stat st {};
      if (fd && fstat(fd.get(), &st) == 0 && FileId{st.st_dev, st.st_ino} == parent.id) {
        parent.fd = std::move(fd);
        return;
      }
    }
    parent.lost = true;
  }

  // RemoveFolderIfEmpty for a folder the sweep has just finished: the walk knows whether
  // anything stays inside, and removal by unlinkat(AT_REMOVEDIR) is itself the last test,
  // as it cannot remove a folder that holds anything. True when the folder is gone.
  bool offer(Folder& parent, Folder& folder) {
    m_.state.NoFilesFound = !folder.keepsFiles;
    m_.state.NoSubFoldersFound = !folder.keepsSubFolders;
    // Other programs expect their temporary folders to exist, even empty.
    if (isTop(folder.id)) return false;
    if (folder.keepsFiles || folder.keepsSubFolders) return stays(EntryOutcome::NotEmpty);
    if (folder.owner != user_) return stays(EntryOutcome::NotTheUsers);
    if (folder.inUse) return stays(EntryOutcome::InUse);
    // A folder made or changed today may be one a program has just made for its next file.
    // Its times are those from before the sweep emptied it.
    if (keepToday_.read() && folder.lastChange >= startOfToday_) return stays(EntryOutcome::KeptAsToday);

    struct stat st {};
    const char* name = folder.name.c_str();
    if (fstatat(parent.fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
      return errno == ENOENT ? gone(EntryOutcome::Vanished) : stays(EntryOutcome::Failed);
    if (!S_ISDIR(st.st_mode) || FileId{st.st_dev, st.st_ino} != folder.id) return stays(EntryOutcome::Failed);
    if (unlinkat(parent.fd.get(), name, AT_REMOVEDIR) == 0) return gone(EntryOutcome::Deleted);
    const int error = errno;
    if (error == ENOENT && isGone(parent, name)) return gone(EntryOutcome::Vanished);
    // Something appeared inside meanwhile, or the folder is busy.
    m_.state.NoFilesFound = m_.state.NoSubFoldersFound = false;
    return stays(error == ENOTEMPTY || error == EEXIST ? EntryOutcome::NotEmpty : EntryOutcome::Failed);
  }

  bool stays(EntryOutcome outcome) {
    note(outcome);
    return false;
  }
  bool gone(EntryOutcome outcome) {
    note(outcome);
    return true;
  }

  MainModule& m_;
  Hooks hooks_;
  const uid_t user_;
  const std::int64_t startOfToday_;
  KeepTodayOption keepToday_;
  const FileIdSet inUse_;
  std::vector<FileId> tops_;
  std::vector<char> listing_;
  std::array<std::int64_t, kEntryOutcomeCount> tally_{};
};

FolderSweep::FolderSweep(MainModule& m, Hooks hooks) : walk_(std::make_unique<Walk>(m, std::move(hooks))) {}
FolderSweep::~FolderSweep() = default;

void FolderSweep::cleanFolderTree(const QString& top) { walk_->cleanFolderTree(top); }
void FolderSweep::cleanSubFolders(const QString& path) { walk_->cleanSubFolders(path); }
void FolderSweep::cleanFiles(const QString& folder) { walk_->cleanFiles(folder); }
void FolderSweep::removeFolderIfEmpty(const QString& path) { walk_->removeFolderIfEmpty(path); }
std::int64_t FolderSweep::count(EntryOutcome outcome) const { return walk_->count(outcome); }

void CleanFolderTree(MainModule& m, const QString& top) { FolderSweep(m).cleanFolderTree(top); }
void CleanSubFolders(MainModule& m, const QString& path) { FolderSweep(m).cleanSubFolders(path); }
void CleanFiles(MainModule& m, const QString& folder) { FolderSweep(m).cleanFiles(folder); }
void RemoveFolderIfEmpty(MainModule& m, const QString& path) { FolderSweep(m).removeFolderIfEmpty(path); }

namespace {

// Lists the folder `path` until `wanted` says an entry counts; false when the folder cannot be
// opened or listed, as a folder that cannot be read must never look empty.
template <typename Wanted>
bool HoldsNone(const QString& path, Wanted&& wanted) {
  UniqueFd fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return false;
  std::vector<char> buffer(kListingBufferBytes);
  bool found = false;
  const bool listed = ForEachEntry(fd.get(), buffer, [&](const char* name, unsigned char type) {
    if (found) return;
    if (type == DT_UNKNOWN) {
      struct stat st {};
      type = fstatat(fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
    }
    found = wanted(type == DT_DIR);
  });
  return listed && !found;
}

}  // namespace

void HasNoFiles(MainModule& m, const QString& path) {
  m.state.NoFilesFound = HoldsNone(path, [](bool isFolder) { return !isFolder; });
}

void HasNoSubFolders(MainModule& m, const QString& path) {
  m.state.NoSubFoldersFound = HoldsNone(path, [](bool isFolder) { return isFolder; });
}

}  // namespace quovix
