#include "platform/base/LockCleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>

namespace {

constexpr int kSlots = 32;
constexpr size_t kMaxLine = 512;

struct Slot {
  std::atomic<unsigned> sequence{0};  // odd while the slot is written
  std::atomic<bool> held{false};
  std::atomic<bool> created{false};  // the file is this process's
  char path[PATH_MAX];
  char line[kMaxLine];
  size_t lineLength;
  unsigned long long device;
  unsigned long long inode;
};

Slot g_slots[kSlots];

// The works under way in the process, and whether the handler has begun.
std::atomic<int> g_works{0};
std::atomic<bool> g_ending{false};
// The depth of this thread's works (a release inside the making of another
// lock is part of it).
thread_local int t_workDepth = 0;
// How long the handler waits for the works of other threads: they are a few
// calls on local files; one that hangs (a file system gone) lets the process
// end all the same.
constexpr long kWorkWaitMs = 5000;

static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler reads the slots without locks");

// Copies a text into a fixed buffer: FALSE when it does not fit.
bool CopyText(char* to, size_t size, const char* from, size_t length) {
  if (length >= size) return false;
  for (size_t i = 0; i < length; ++i) to[i] = from[i];
  to[length] = '\0';
  return true;
}

// Whether the lock file still holds exactly the line, or, when a beginning
// is enough, the line or a beginning of it (as while it is written); async-
// signal-safe.
bool HoldsLine(const char* path, const char* line, size_t length, bool beginningIsEnough = false) {
  const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  char bytes[kMaxLine + 1];
  size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = ::read(fd, bytes + got, sizeof bytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (beginningIsEnough ? got > length : got != length) return false;
  for (size_t i = 0; i < got; ++i) {
    if (bytes[i] != line[i]) return false;
  }
  return true;
}

sigset_t CleanupSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&signals, signal);
  return signals;
}

// Waits for the lock works of other threads to end (this thread has none:
// its signals are held while it has one).
void WaitForWorks() {
  g_ending.store(true, std::memory_order_seq_cst);
  for (long waited = 0; g_works.load(std::memory_order_seq_cst) > 0 && waited < kWorkWaitMs; ++waited) {
    timespec pause{0, 1000000};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
  }
}

void OnTerminationSignal(int signal) {
  const int savedErrno = errno;
  WaitForWorks();
  CLockCleanup::RemoveHeldLockFiles();
  errno = savedErrno;
  // The handler was reset to the default on entry: the signal raised again
  // ends the process as it would have without the handler, once this
  // handler returns.
  ::raise(signal);
}

}  // namespace

int CLockCleanup::Add(const std::string& lockPath, const std::string& line, unsigned long long device,
                      unsigned long long inode) {
  const int slot = Reserve(lockPath, line);
  Created(slot);
  Identify(slot, device, inode);
  return slot;
}

int CLockCleanup::Reserve(const std::string& lockPath, const std::string& line) {
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = g_slots[i];
    if (slot.held.load(std::memory_order_acquire)) continue;
    slot.sequence.fetch_add(1, std::memory_order_acq_rel);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const bool fits = CopyText(slot.path, sizeof slot.path, lockPath.data(), lockPath.size()) &&
                      CopyText(slot.line, sizeof slot.line, line.data(), line.size());
    slot.lineLength = line.size();
    slot.device = 0;
    slot.inode = 0;
    slot.created.store(false, std::memory_order_release);
    slot.held.store(fits, std::memory_order_release);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot.sequence.fetch_add(1, std::memory_order_acq_rel);
    return fits ? i : -1;
  }
  return -1;
}

void CLockCleanup::Created(int slot) {
  if (slot >= 0 && slot < kSlots) g_slots[slot].created.store(true, std::memory_order_release);
}

void CLockCleanup::Identify(int slot, unsigned long long device, unsigned long long inode) {
  if (slot < 0 || slot >= kSlots) return;
  Slot& s = g_slots[slot];
  s.sequence.fetch_add(1, std::memory_order_acq_rel);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  s.device = device;
  s.inode = inode;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  s.sequence.fetch_add(1, std::memory_order_acq_rel);
}

void CLockCleanup::Remove(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  Slot& s = g_slots[slot];
  s.sequence.fetch_add(1, std::memory_order_acq_rel);
  s.held.store(false, std::memory_order_release);
  s.sequence.fetch_add(1, std::memory_order_acq_rel);
}

void CLockCleanup::RemoveHeldLockFiles() {
  for (Slot& slot : g_slots) {
    const unsigned before = slot.sequence.load(std::memory_order_acquire);
    if ((before & 1U) != 0 || !slot.held.load(std::memory_order_acquire) ||
        !slot.created.load(std::memory_order_acquire))
      continue;
    char path[PATH_MAX];
    char line[kMaxLine];
    const size_t length = slot.lineLength;
    const unsigned long long device = slot.device;
    const unsigned long long inode = slot.inode;
    size_t i = 0;
    for (; i + 1 < sizeof path && slot.path[i]; ++i) path[i] = slot.path[i];
    path[i] = '\0';
    if (length >= sizeof line) continue;
    for (i = 0; i < length; ++i) line[i] = slot.line[i];
    std::atomic_thread_fence(std::memory_order_acquire);
    if (slot.sequence.load(std::memory_order_relaxed) != before) continue;  // written meanwhile
    // Made but not yet known by its inode: it is this process's while it
    // holds the line or what of it is written.
    if (device == 0 && inode == 0) {
      if (HoldsLine(path, line, length, true)) ::unlink(path);
      continue;
    }
    // Only the file this process made: a lock taken over since stays its
    // new holder's.
    struct stat st {};
    if (::lstat(path, &st) != 0 || static_cast<unsigned long long>(st.st_dev) != device ||
        static_cast<unsigned long long>(st.st_ino) != inode || !HoldsLine(path, line, length))
      continue;
    ::unlink(path);
  }
}

void CLockCleanup::InstallSignalHandlers() {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0) continue;
    if (old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO)) continue;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    ::sigaction(signal, &action, nullptr);
  }
}

CLockWork::CLockWork() {
  if (t_workDepth++ > 0) return;
  m_bOuter = true;
  const sigset_t signals = CleanupSignals();
  ::pthread_sigmask(SIG_BLOCK, &signals, &m_oldMask);
  g_works.fetch_add(1, std::memory_order_seq_cst);
  if (!g_ending.load(std::memory_order_seq_cst)) return;
  // The handler has begun in another thread and may have looked at the
  // slots already: nothing more is made; the process ends in a moment.
  g_works.fetch_sub(1, std::memory_order_seq_cst);
  for (;;) ::pause();
}

CLockWork::~CLockWork() {
  --t_workDepth;
  if (!m_bOuter) return;
  g_works.fetch_sub(1, std::memory_order_seq_cst);
  // A signal that came meanwhile is handled here, with the work done.
  ::pthread_sigmask(SIG_SETMASK, &m_oldMask, nullptr);
}
