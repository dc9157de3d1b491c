#include "platform/base/DocumentLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/LockCleanup.h"

namespace {

// A lock file that cannot be read yet is being written by the instance that
// made it; older than this it was left half-written and is stale.
constexpr int kFreshSeconds = 10;
// The largest lock file read.
constexpr size_t kMaxLockFileSize = 4096;

// The lock files this process holds (by path): a second document of this
// process finds such a lock held, not stale.
std::set<std::string>& HeldLocks() {
  static auto* held = new std::set<std::string>;
  return *held;
}

// A field of the lock line: no separators, no line breaks.
std::string Field(std::string text) {
  for (char& c : text) {
    if (c == ',' || c == ';' || c == '\n' || c == '\r') c = '_';
  }
  return text;
}

std::string UserName() {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "?";
}

std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "";
  if (::localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Whether the process that wrote the lock is gone.
bool IsStale(const DocumentLockOwner& owner, const std::string& lockPath) {
  // Another host's processes cannot be asked.
  if (owner.host != CDocumentLock::HostName()) return false;
  if (owner.pid <= 0) return true;
  // This process: held when one of its documents holds it; otherwise an
  // earlier process of the same number left it.
  if (owner.pid == static_cast<long>(::getpid())) return HeldLocks().count(lockPath) == 0;
  if (::kill(static_cast<pid_t>(owner.pid), 0) == 0) return false;
  return errno == ESRCH;
}

}  // namespace

CDocumentLock::~CDocumentLock() { Release(); }

std::string CDocumentLock::LockPathOf(const std::string& documentPath) {
  std::string path = documentPath;
  // A symbolic link's document is its target: the lock lies beside it. A
  // file not made yet lies in its folder's real place, as it will when it
  // is there.
  char resolved[PATH_MAX];
  const bool exists = !path.empty() && ::realpath(path.c_str(), resolved);
  if (exists) path = resolved;
  const size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!exists && !folder.empty() && ::realpath(folder.c_str(), resolved)) {
    folder = resolved;
    if (folder.back() != '/') folder += '/';
  }
  return folder + ".~lock." + name + "#";
}

std::string CDocumentLock::HostName() {
  char name[256] = "";
  if (::gethostname(name, sizeof name - 1) != 0 || !*name) return "localhost";
  name[sizeof name - 1] = '\0';
  return name;
}

std::string CDocumentLock::OwnLine() {
  return Field(UserName()) + "," + Field(HostName()) + "," + std::to_string(static_cast<long>(::getpid())) +
         "," + Field(LocalTimeText()) + ";\n";
}

bool CDocumentLock::ReadOwner(const std::string& lockPath, DocumentLockOwner& owner) {
  owner = DocumentLockOwner();
  std::string bytes;
  if (ReadFileBounded(lockPath, bytes, kMaxLockFileSize) != FileReadResult::ok) return false;
  const size_t end = bytes.find(';');
  if (end == std::string::npos) return false;
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < end; ++i) {
    if (bytes[i] == ',') {
      fields.emplace_back();
    } else {
      fields.back() += bytes[i];
    }
  }
  if (fields.size() != 4 || fields[2].empty() || fields[2].size() > 10) return false;
  for (char c : fields[2]) {
    if (c < '0' || c > '9') return false;
  }
  owner.user = fields[0];
  owner.host = fields[1];
  owner.pid = std::strtol(fields[2].c_str(), nullptr, 10);
  owner.time = fields[3];
  return true;
}

CDocumentLock::Result CDocumentLock::Create(const std::string& lockPath) {
  const std::string line = OwnLine();
  int slot = -1;
  struct stat st {};
  {
    // A signal waits while the file is made and kept for the handler, which
    // so finds either no file or one it keeps, whatever moment it came at.
    CLockWork work;
    slot = CLockCleanup::Reserve(lockPath, line);
    const int fd = ::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      const int error = errno;
      CLockCleanup::Remove(slot);
      if (error == EEXIST) return lockedByOther;
      m_nError = error;
      return notPossible;
    }
    CLockCleanup::Created(slot);
    errno = 0;
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, line) && ::fstat(fd, &st) == 0;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
      m_nError = errno != 0 ? errno : EIO;
      ::unlink(lockPath.c_str());
      CLockCleanup::Remove(slot);
      return notPossible;
    }
    CLockCleanup::Identify(slot, static_cast<unsigned long long>(st.st_dev),
                           static_cast<unsigned long long>(st.st_ino));
  }
  Release();
  m_strLockPath = lockPath;
  m_strLine = line;
  m_nDevice = static_cast<unsigned long long>(st.st_dev);
  m_nInode = static_cast<unsigned long long>(st.st_ino);
  HeldLocks().insert(lockPath);
  m_nCleanupSlot = slot;
  return acquired;
}

CDocumentLock::Result CDocumentLock::Acquire(const std::string& documentPath, DocumentLockOwner* owner) {
  if (owner) *owner = DocumentLockOwner();
  m_nError = 0;
  const std::string lockPath = LockPathOf(documentPath);
  if (IsHeld() && lockPath == m_strLockPath) {
    m_strDocumentPath = documentPath;
    return acquired;
  }
  // Twice: a stale lock is removed and made anew.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Result made = Create(lockPath);
    if (made == acquired) m_strDocumentPath = documentPath;
    if (made != lockedByOther) return made;
    DocumentLockOwner found;
    if (ReadOwner(lockPath, found)) {
      if (!IsStale(found, lockPath)) {
        if (owner) *owner = found;
        return lockedByOther;
      }
    } else {
      struct stat st {};
      if (::lstat(lockPath.c_str(), &st) != 0) continue;  // gone meanwhile
      if (!S_ISREG(st.st_mode)) {
        m_nError = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
        return notPossible;
      }
      // Another user's lock, which that user's rights keep from being read:
      // held. One's own is held while it is being written.
      if (st.st_uid != ::geteuid()) return lockedByOther;
      if (std::time(nullptr) - st.st_mtime < kFreshSeconds) return lockedByOther;
    }
    if (::unlink(lockPath.c_str()) != 0 && errno != ENOENT) {
      m_nError = errno;
      return notPossible;
    }
  }
  DocumentLockOwner found;
  if (owner && ReadOwner(lockPath, found)) *owner = found;
  return lockedByOther;
}

void CDocumentLock::Release() {
  if (!IsHeld()) return;
  // Only the file this object made: a lock taken over after this one was
  // (wrongly) judged stale stays its new holder's.
  struct stat st {};
  std::string bytes;
  const bool mine =
      ::lstat(m_strLockPath.c_str(), &st) == 0 && static_cast<unsigned long long>(st.st_dev) == m_nDevice &&
      static_cast<unsigned long long>(st.st_ino) == m_nInode &&
      ReadFileBounded(m_strLockPath, bytes, kMaxLockFileSize) == FileReadResult::ok && bytes == m_strLine;
  {
    // The file goes before the handler forgets it.
    CLockWork work;
    if (mine) ::unlink(m_strLockPath.c_str());
    CLockCleanup::Remove(m_nCleanupSlot);
  }
  m_nCleanupSlot = -1;
  HeldLocks().erase(m_strLockPath);
  m_strLockPath.clear();
  m_strDocumentPath.clear();
  m_strLine.clear();
  m_nDevice = m_nInode = 0;
}
