#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace quovix {

// One file system object: the device it lives on and its inode there.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  friend bool operator==(const FileId&, const FileId&) = default;
};

struct FileIdHash {
  std::size_t operator()(const FileId& id) const noexcept {
    return std::hash<ino_t>{}(id.ino) ^ (std::hash<dev_t>{}(id.dev) * 0x9E3779B97F4A7C15ULL);
  }
};

using FileIdSet = std::unordered_set<FileId, FileIdHash>;

// Everything running processes are using at this moment, from one look at `procRoot`: the
// files they hold open (<pid>/fd) or map (<pid>/maps), the folders they work in (<pid>/cwd)
// and every inode that carries a lock (locks). Processes this user may not inspect are
// passed over; their locks still show in the locks table.
FileIdSet ScanInUse(const char* procRoot = "/proc");

// Adds the inodes of the lock table `text` (the format of /proc/locks) to `into`.
void AddLockedInodes(std::string_view text, FileIdSet& into);

// Adds the files mapped in `text` (the format of /proc/<pid>/maps) to `into`.
void AddMappedFiles(std::string_view text, FileIdSet& into);

}  // namespace quovix
