#include "platform/base/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The path a write should replace: a symbolic link is followed, so that the
// link stays and its target gets the new contents.
std::string ResolveTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) return resolved;
  }
  return path;
}

// The folder and name of the file a write replaces.
void SplitTarget(const std::string& target, std::string& dir, std::string& base) {
  const size_t slash = target.rfind('/');
  dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  base = slash == std::string::npos ? target : target.substr(slash + 1);
}

// Whether the file name is one of the temporary names of the base name:
// "." + base + "." and the six letters or digits mkostemp puts in place of
// its XXXXXX.
bool IsTempNameOf(const std::string& name, const std::string& base) {
  const std::string prefix = "." + base + ".";
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

FileReadResult ReadFileBounded(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  // Non-blocking, so that a FIFO in place of a settings file cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileReadResult::missing : FileReadResult::failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileReadResult::failed;
  }
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return FileReadResult::tooLarge;
  }
  std::string data;
  data.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return FileReadResult::failed;
    }
    if (n == 0) break;
    // The file may have grown since it was measured.
    if (data.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return FileReadResult::tooLarge;
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(data);
  return FileReadResult::ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) {
    errno = EINVAL;
    return false;
  }
  std::string target = ResolveTarget(path);
  std::string dir, base;
  SplitTarget(target, dir, base);
  std::string temp = (dir == "/" ? "" : dir) + "/." + base + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // Locked while it is written: the clean-up of leftovers leaves it alone.
  ::flock(fd, LOCK_EX);

  bool ok = WriteAll(fd, bytes);
  if (ok) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
      // The replaced file's owner and group stay where the user may keep
      // them (a change of owner takes root; a group the user belongs to is
      // allowed); what cannot be kept is not a reason to fail the write.
      // The rights come after: a change of owner clears set-id bits.
      if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0 && st.st_gid != ::getegid()) {
          [[maybe_unused]] const int kept = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        }
      }
      ok = ::fchmod(fd, st.st_mode & 07777) == 0;
    }
  }
  if (ok) ok = ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = error;
  }
  return ok;
}

bool IsWriteProtected(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
  // Root, whom no bit holds back, keeps off a file that no one may write.
  if (::geteuid() == 0) return !(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
  if (st.st_uid == ::geteuid()) return !(st.st_mode & S_IWUSR);
  bool member = st.st_gid == ::getegid();
  if (!member) {
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<size_t>(count) : 0);
    const int got = count > 0 ? ::getgroups(count, groups.data()) : 0;
    for (int i = 0; i < got && !member; ++i) member = groups[static_cast<size_t>(i)] == st.st_gid;
  }
  return !(st.st_mode & (member ? S_IWGRP : S_IWOTH));
}

FileStamp GetFileStamp(const std::string& path) {
  FileStamp stamp;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

int RemoveLeftoverTempFiles(const std::string& path) {
  if (path.empty()) return 0;
  std::string dir, base;
  SplitTarget(ResolveTarget(path), dir, base);
  DIR* folder = ::opendir(dir.c_str());
  if (!folder) return 0;
  int removed = 0;
  const uid_t user = ::geteuid();
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (!IsTempNameOf(name, base)) continue;
    const std::string file = (dir == "/" ? "" : dir) + "/" + name;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // A write in progress holds its file locked.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == user &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(file.c_str(), &named) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino && ::unlink(file.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(folder);
  return removed;
}
