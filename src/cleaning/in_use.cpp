#include "cleaning/in_use.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace quovix {

namespace {

template <typename Number>
bool ParseNumber(std::string_view text, int base, Number& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return error == std::errc() && end == text.data() + text.size();
}

// Calls `visit` with each blank-separated word of `line` until it returns false.
template <typename Visit>
void ForEachWord(std::string_view line, Visit&& visit) {
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    std::size_t end = pos;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > pos && !visit(line.substr(pos, end - pos))) return;
    pos = end;
  }
}

template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// "major:minor" in hexadecimal, as the kernel prints devices in maps and locks.
bool ParseDevice(std::string_view text, dev_t& dev) {
  const std::size_t colon = text.find(':');
  unsigned int major = 0;
  unsigned int minor = 0;
  if (colon == std::string_view::npos || !ParseNumber(text.substr(0, colon), 16, major) ||
      !ParseNumber(text.substr(colon + 1), 16, minor))
    return false;
  dev = makedev(major, minor);
  return true;
}

// The whole of a /proc text file; its reported size is 0, so read until the end.
std::string ReadProcFile(int dirFd, const char* name) {
  std::string text;
  const int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return text;
}

void AddStatOf(int dirFd, const char* name, FileIdSet& into) {
  struct stat st {};
  // Following the link is the point: /proc/<pid>/fd/<n> and cwd name the object in use.
  if (fstatat(dirFd, name, &st, 0) == 0) into.insert({st.st_dev, st.st_ino});
}

void AddProcess(int procFd, const char* pid, FileIdSet& into) {
  const int pidFd = openat(procFd, pid, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (pidFd < 0) return;
  AddStatOf(pidFd, "cwd", into);
  AddMappedFiles(ReadProcFile(pidFd, "maps"), into);
  const int fdFd = openat(pidFd, "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdFd >= 0) {
    if (DIR* fds = fdopendir(fdFd)) {
      while (const dirent* entry = readdir(fds))
        if (entry->d_name[0] != '.') AddStatOf(fdFd, entry->d_name, into);
      closedir(fds);
    } else {
      close(fdFd);
    }
  }
  close(pidFd);
}

}  // namespace

void AddLockedInodes(std::string_view text, FileIdSet& into) {
  // "1: POSIX  ADVISORY  WRITE 4242 08:01:1234 0 EOF"; waiting locks carry an extra "->".
  ForEachLine(text, [&](std::string_view line) {
    ForEachWord(line, [&](std::string_view word) {
      const std::size_t last = word.rfind(':');
      if (last == std::string_view::npos || last == word.find(':')) return true;
      FileId id;
      if (ParseDevice(word.substr(0, last), id.dev) && ParseNumber(word.substr(last + 1), 10, id.ino)) {
        into.insert(id);
        return false;
      }
      return true;
    });
  });
}

void AddMappedFiles(std::string_view text, FileIdSet& into) {
  // "7f12a000-7f12c000 r--p 00000000 08:01 1234   /usr/lib/x.so": device fourth, inode fifth.
  ForEachLine(text, [&](std::string_view line) {
    int index = 0;
    FileId id;
    bool ok = true;
    ForEachWord(line, [&](std::string_view word) {
      if (index == 3) ok = ParseDevice(word, id.dev);
      if (index == 4) ok = ok && ParseNumber(word, 10, id.ino);
      return ++index < 5;
    });
    // Inode 0 is an anonymous mapping: the heap, the stack, shared memory without a file.
    if (index == 5 && ok && id.ino != 0) into.insert(id);
  });
}

FileIdSet ScanInUse(const char* procRoot) {
  FileIdSet inUse;
  const int procFd = open(procRoot, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (procFd < 0) return inUse;
  AddLockedInodes(ReadProcFile(procFd, "locks"), inUse);
  const int listFd = dup(procFd);
  if (DIR* processes = listFd >= 0 ? fdopendir(listFd) : nullptr) {
    while (const dirent* entry = readdir(processes))
      if (entry->d_name[0] >= '1' && entry->d_name[0] <= '9') AddProcess(procFd, entry->d_name, inUse);
    closedir(processes);
  } else if (listFd >= 0) {
    close(listFd);
  }
  close(procFd);
  return inUse;
}

}  // namespace quovix
