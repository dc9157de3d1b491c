// The lock file of an open document: made exclusively beside the document
// with owner-only rights and the holder's user, host, pid and time; another
// holder's lock is reported with its owner, a lock of a process that is gone
// is taken over, and a release removes only the lock its holder made; a
// holder ended by a signal leaves no lock of its own behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/DocumentLock.h"
#include "platform/base/LockCleanup.h"
#include "platform/base/tests/TempConfigHome.h"

namespace {

namespace fs = std::filesystem;

class DocumentLockTest : public TempConfigHome {
 protected:
  std::string Document() const { return Root() + "/bjelke.vnf"; }
  std::string Lock() const { return Root() + "/.~lock.bjelke.vnf#"; }
  static std::string LockLine(const std::string& host, long pid, const std::string& user = "kari") {
    return user + "," + host + "," + std::to_string(pid) + ",2024-05-02 08:15;\n";
  }
};

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

}  // namespace

TEST_F(DocumentLockTest, TheLockLiesBesideTheDocumentWithItsHolderAndOwnerOnlyRights) {
  WriteBytes(Document(), "x");
  CDocumentLock lock;
  ASSERT_EQ(lock.Acquire(Document()), CDocumentLock::acquired);
  EXPECT_TRUE(lock.IsHeld());
  EXPECT_EQ(lock.GetLockPath(), Lock());
  struct stat st {};
  ASSERT_EQ(::stat(Lock().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  DocumentLockOwner owner;
  ASSERT_TRUE(CDocumentLock::ReadOwner(Lock(), owner));
  EXPECT_EQ(owner.host, CDocumentLock::HostName());
  EXPECT_EQ(owner.pid, static_cast<long>(::getpid()));
  EXPECT_FALSE(owner.user.empty());
  EXPECT_EQ(owner.time.size(), 16u) << owner.time;  // "YYYY-MM-DD HH:MM"

  lock.Release();
  EXPECT_FALSE(lock.IsHeld());
  EXPECT_FALSE(fs::exists(Lock()));
}

// Whose lock is found decides: a live holder keeps it (its owner is told),
// a holder that is gone loses it to the new one.
TEST_F(DocumentLockTest, ALiveHoldersLockIsKeptAndAGoneHoldersIsTakenOver) {
  struct Case {
    const char* what;
    std::string line;
    CDocumentLock::Result result;
  };
  const std::string host = CDocumentLock::HostName();
  const Case cases[] = {
      {"another running process of this host", LockLine(host, ::getppid()), CDocumentLock::lockedByOther},
      {"another host (cannot be asked)", LockLine(host + "-annen", EndedProcess()),
       CDocumentLock::lockedByOther},
      {"a process of this host that has ended", LockLine(host, EndedProcess()), CDocumentLock::acquired},
      {"this process's number, no lock of it", LockLine(host, ::getpid()), CDocumentLock::acquired},
      {"no process number", LockLine(host, 0), CDocumentLock::acquired},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Lock(), c.line);
    CDocumentLock lock;
    DocumentLockOwner owner;
    EXPECT_EQ(lock.Acquire(Document(), &owner), c.result);
    DocumentLockOwner now;
    ASSERT_TRUE(CDocumentLock::ReadOwner(Lock(), now));
    if (c.result == CDocumentLock::lockedByOther) {
      EXPECT_FALSE(lock.IsHeld());
      EXPECT_EQ(owner.user, "kari");
      EXPECT_EQ(owner.time, "2024-05-02 08:15");
      EXPECT_EQ(ReadBytes(Lock()), c.line) << "the holder's lock stays as it was";
    } else {
      EXPECT_TRUE(lock.IsHeld());
      EXPECT_EQ(now.pid, static_cast<long>(::getpid()));
      lock.Release();
    }
    fs::remove(Lock());
  }
}

// Two holders in one process (two documents of one file): the second finds
// the first's lock held; the first's release frees it.
TEST_F(DocumentLockTest, ASecondLockOfThisProcessIsRefusedUntilTheFirstIsReleased) {
  CDocumentLock first, second;
  ASSERT_EQ(first.Acquire(Document()), CDocumentLock::acquired);
  DocumentLockOwner owner;
  EXPECT_EQ(second.Acquire(Document(), &owner), CDocumentLock::lockedByOther);
  EXPECT_EQ(owner.pid, static_cast<long>(::getpid()));
  first.Release();
  EXPECT_EQ(second.Acquire(Document()), CDocumentLock::acquired);
}

// A lock file without its line is being written by its holder: held while
// it is young, stale when it was left so.
TEST_F(DocumentLockTest, ALockWithoutItsLineIsHeldWhileYoungAndTakenOverWhenOld) {
  WriteBytes(Lock(), "");
  CDocumentLock lock;
  DocumentLockOwner owner;
  EXPECT_EQ(lock.Acquire(Document(), &owner), CDocumentLock::lockedByOther);
  EXPECT_TRUE(owner.user.empty());
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  fs::last_write_time(Lock(), old);
  // Another user's lock cannot be judged (that user's rights may keep its
  // line from being read): held, however old.
  if (::geteuid() == 0 && ::chown(Lock().c_str(), 4242, 4242) == 0) {
    EXPECT_EQ(lock.Acquire(Document()), CDocumentLock::lockedByOther);
    ASSERT_EQ(::chown(Lock().c_str(), 0, 0), 0);
  }
  EXPECT_EQ(lock.Acquire(Document()), CDocumentLock::acquired);
  DocumentLockOwner now;
  ASSERT_TRUE(CDocumentLock::ReadOwner(Lock(), now));
  EXPECT_EQ(now.pid, static_cast<long>(::getpid()));
}

// A release leaves a lock that is no longer its own (another instance took
// it over after judging it stale) to its new holder.
TEST_F(DocumentLockTest, AReleaseRemovesOnlyTheLockItMade) {
  CDocumentLock lock;
  ASSERT_EQ(lock.Acquire(Document()), CDocumentLock::acquired);
  fs::remove(Lock());
  const std::string other = LockLine(CDocumentLock::HostName(), ::getppid());
  WriteBytes(Lock(), other);
  lock.Release();
  EXPECT_EQ(ReadBytes(Lock()), other);
}

// Moving the lock to another file (a save under another name) releases the
// first only when the second was taken.
TEST_F(DocumentLockTest, TheLockMovesToAnotherFileOnlyWhenThatOneIsFree) {
  const std::string second = Root() + "/kopi.vnf";
  const std::string secondLock = Root() + "/.~lock.kopi.vnf#";
  CDocumentLock lock;
  ASSERT_EQ(lock.Acquire(Document()), CDocumentLock::acquired);
  const std::string held = LockLine(CDocumentLock::HostName(), ::getppid());
  WriteBytes(secondLock, held);
  EXPECT_EQ(lock.Acquire(second), CDocumentLock::lockedByOther);
  EXPECT_EQ(lock.GetLockPath(), Lock());
  EXPECT_TRUE(fs::exists(Lock()));
  fs::remove(secondLock);
  EXPECT_EQ(lock.Acquire(second), CDocumentLock::acquired);
  EXPECT_EQ(lock.GetLockPath(), secondLock);
  EXPECT_FALSE(fs::exists(Lock()));
}

// A document reached through a symbolic link is locked beside its file, so
// that both names find one lock; a folder that is not there takes no lock.
TEST_F(DocumentLockTest, ALinkedDocumentIsLockedBesideItsFileAndAMissingFolderTakesNone) {
  const std::string real = fs::canonical(Root()).string();
  fs::create_directories(Root() + "/prosjekt");
  WriteBytes(Root() + "/prosjekt/bjelke.vnf", "x");
  fs::create_symlink(Root() + "/prosjekt/bjelke.vnf", Document());
  EXPECT_EQ(CDocumentLock::LockPathOf(Document()), real + "/prosjekt/.~lock.bjelke.vnf#");
  CDocumentLock viaLink, direct;
  ASSERT_EQ(viaLink.Acquire(Document()), CDocumentLock::acquired);
  EXPECT_EQ(direct.Acquire(Root() + "/prosjekt/bjelke.vnf"), CDocumentLock::lockedByOther);
  // A file not made yet, in a linked folder: its lock is where it will be
  // when the file is there.
  fs::create_directory_symlink(Root() + "/prosjekt", Root() + "/snarvei");
  EXPECT_EQ(CDocumentLock::LockPathOf(Root() + "/snarvei/ny.vnf"), real + "/prosjekt/.~lock.ny.vnf#");

  CDocumentLock nowhere;
  EXPECT_EQ(nowhere.Acquire(Root() + "/mangler/bjelke.vnf"), CDocumentLock::notPossible);
  EXPECT_FALSE(nowhere.IsHeld());
}

TEST(DocumentLockFile, OnlyLinesOfTheLockFormAreRead) {
  struct Case {
    const char* bytes;
    bool read;
  };
  const Case cases[] = {
      {"ola,maskin,123,2024-05-02 08:15;\n", true},
      {"ola,maskin,123,2024-05-02 08:15;", true},
      {"ola,maskin,123,2024-05-02 08:15\n", false},  // no end
      {"ola,maskin,12x,2024-05-02 08:15;", false},
      {"ola,maskin,,2024-05-02 08:15;", false},
      {"ola,maskin,123;", false},
      {"ola,maskin,123,tid,mer;", false},
      {"ola,maskin,12345678901,tid;", false},
  };
  // A file of this process's own: copies of the test program may run side
  // by side.
  const std::string path = ::testing::TempDir() + "qvint-lock-form-" + std::to_string(::getpid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    { std::ofstream(path, std::ios::binary) << c.bytes; }
    DocumentLockOwner owner;
    EXPECT_EQ(CDocumentLock::ReadOwner(path, owner), c.read);
    if (c.read) {
      EXPECT_EQ(owner.user, "ola");
      EXPECT_EQ(owner.host, "maskin");
      EXPECT_EQ(owner.pid, 123);
    }
  }
  std::filesystem::remove(path);
}

namespace {

// A holder of locks in a process of its own, as a program is: it takes the
// locks of the documents, installs the cleanup for the signals (with SIGHUP
// ignored first when asked, as nohup starts a program) and waits for a
// signal. The pipe tells when it is ready.
struct LockHolder {
  pid_t pid = -1;
  int ready = -1;

  LockHolder(const std::vector<std::string>& documents, bool ignoreHangUp) {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::close(pipe[0]);
      // Started as a desktop starts a program, whatever this test inherited
      // (a test run under nohup ignores SIGHUP), or under nohup when asked.
      for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
      if (ignoreHangUp) ::signal(SIGHUP, SIG_IGN);
      std::vector<std::unique_ptr<CDocumentLock>> locks;
      for (const std::string& document : documents) {
        locks.push_back(std::make_unique<CDocumentLock>());
        if (locks.back()->Acquire(document) != CDocumentLock::acquired) ::_exit(3);
      }
      CLockCleanup::InstallSignalHandlers();
      const char byte = 1;
      if (::write(pipe[1], &byte, 1) != 1) ::_exit(4);
      for (;;) ::pause();
    }
    ::close(pipe[1]);
    ready = pipe[0];
  }
  ~LockHolder() {
    if (pid > 0 && !Ended(0)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    if (ready >= 0) ::close(ready);
  }
  bool WaitReady() const {
    char byte = 0;
    return ready >= 0 && ::read(ready, &byte, 1) == 1;
  }
  // Whether it has ended within the time (its status then kept).
  bool Ended(int ms) {
    for (int waited = 0;; waited += 10) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return true;
      }
      if (waited >= ms) return false;
      ::usleep(10000);
    }
  }
  int status = 0;
};

}  // namespace

// A holder ended by SIGTERM, SIGHUP or SIGINT removes its lock files and
// ends as the signal ends it; a lock another instance has taken over since
// (another file in its place) stays. A SIGHUP the program was started to
// ignore stays ignored: the program and its lock stay until SIGTERM.
TEST_F(DocumentLockTest, ASignalThatEndsTheHolderRemovesItsLocks) {
  struct SignalCase {
    const char* what;
    int signal;
    bool ignoreHangUp;
  };
  const std::vector<SignalCase> cases = {
      {"SIGTERM", SIGTERM, false},
      {"SIGHUP", SIGHUP, false},
      {"SIGINT", SIGINT, false},
      {"SIGHUP ignored, then SIGTERM", SIGHUP, true},
  };
  const std::string other = Root() + "/annen.vnf";
  const std::string otherLock = Root() + "/.~lock.annen.vnf#";
  const std::string taken = Root() + "/tatt.vnf";
  const std::string takenLock = Root() + "/.~lock.tatt.vnf#";
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& document : {Document(), other, taken}) WriteBytes(document, "x");
    LockHolder holder({Document(), other, taken}, c.ignoreHangUp);
    ASSERT_TRUE(holder.WaitReady());
    ASSERT_TRUE(fs::exists(Lock()) && fs::exists(otherLock) && fs::exists(takenLock));
    // Another instance's lock in the place of one (the holder was judged
    // gone).
    const std::string line = LockLine(CDocumentLock::HostName(), 1);
    WriteBytes(takenLock + ".ny", line);
    fs::rename(takenLock + ".ny", takenLock);

    ASSERT_EQ(::kill(holder.pid, c.signal), 0);
    int ended = c.signal;
    if (c.ignoreHangUp) {
      EXPECT_FALSE(holder.Ended(300)) << "SIGHUP stays ignored";
      EXPECT_TRUE(fs::exists(Lock()));
      ASSERT_EQ(::kill(holder.pid, SIGTERM), 0);
      ended = SIGTERM;
    }
    ASSERT_TRUE(holder.Ended(5000));
    EXPECT_TRUE(WIFSIGNALED(holder.status) && WTERMSIG(holder.status) == ended) << holder.status;
    EXPECT_FALSE(fs::exists(Lock()));
    EXPECT_FALSE(fs::exists(otherLock));
    ASSERT_TRUE(fs::exists(takenLock)) << "another instance's lock stays";
    EXPECT_EQ(ReadBytes(takenLock), line);
    fs::remove(takenLock);
  }
}

// A lock being made is known to the signal handler before its file exists:
// a file of its name that this process has not made yet (another's) stays;
// once made, it goes while it holds the line or a beginning of it (a signal
// while the line is written); once known by its inode, as a held lock.
TEST_F(DocumentLockTest, ASignalWhileTheLockIsMadeLeavesNoneAndTakesNoOthers) {
  const std::string line = LockLine("verksted", static_cast<long>(::getpid()));
  struct Case {
    const char* name;
    std::string content;
    bool created;
    bool identified;
    bool removed;
  } cases[] = {
      {"another's file before this process made its own", LockLine("annen", 4242), false, false, false},
      {"made, nothing written yet", "", true, false, true},
      {"made, half the line written", line.substr(0, line.size() / 2), true, false, true},
      {"made, another line in it", LockLine("annen", 4242), true, false, false},
      {"made and known by its inode", line, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream out(Lock(), std::ios::binary | std::ios::trunc);
      out << c.content;
    }
    const int slot = CLockCleanup::Reserve(Lock(), line);
    ASSERT_GE(slot, 0);
    if (c.created) CLockCleanup::Created(slot);
    if (c.identified) {
      struct stat st {};
      ASSERT_EQ(::stat(Lock().c_str(), &st), 0);
      CLockCleanup::Identify(slot, static_cast<unsigned long long>(st.st_dev),
                             static_cast<unsigned long long>(st.st_ino));
    }
    CLockCleanup::RemoveHeldLockFiles();
    CLockCleanup::Remove(slot);
    EXPECT_EQ(!fs::exists(Lock()), c.removed);
    fs::remove(Lock());
  }
}

// A file system on which the creation of a file takes a while (a network's):
// in a process that sets it, each open() that creates a file returns only
// this many microseconds after the file is there, as a slow server answers.
// A signal that comes meanwhile is handled as open() returns, before the
// caller can know of the file.
static std::atomic<int> g_slowFileCreationUs{0};

extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list rest;
    va_start(rest, flags);
    mode = static_cast<mode_t>(va_arg(rest, unsigned));
    va_end(rest);
  }
  const long fd = ::syscall(SYS_openat, AT_FDCWD, path, flags, mode);
  if (fd >= 0 && (flags & O_CREAT) != 0) {
    if (const int us = g_slowFileCreationUs.load()) {
      timespec wait{0, static_cast<long>(us) * 1000};
      ::nanosleep(&wait, nullptr);
    }
  }
  return static_cast<int>(fd);
}

namespace {

// A process that makes and releases the locks of two documents over and
// over, on a file system slow to create files, until a signal ends it (the
// pipe tells when its first round is done: it is well under way); with
// another thread beside it when asked, which may take the signal while the
// locks are made.
pid_t StartLockMaker(const std::string& first, const std::string& second, bool anotherThread, int& ready) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe[0]);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
    CLockCleanup::InstallSignalHandlers();
    g_slowFileCreationUs = 1000;
    if (anotherThread)
      std::thread([] {
        for (;;) ::pause();
      }).detach();
    CDocumentLock a;
    CDocumentLock b;
    for (bool told = false;; told = true) {
      if (a.Acquire(first) != CDocumentLock::acquired) ::_exit(3);
      if (b.Acquire(second) != CDocumentLock::acquired) ::_exit(3);
      a.Release();
      // The lock moves to the first document and back: a release inside the
      // making of another.
      if (b.Acquire(first) != CDocumentLock::acquired) ::_exit(3);
      b.Release();
      const char byte = 1;
      if (!told && ::write(pipe[1], &byte, 1) != 1) ::_exit(4);
    }
  }
  ::close(pipe[1]);
  ready = pipe[0];
  return pid;
}

}  // namespace

// SIGINT at a random moment of a process that does nothing but make and
// release locks: whatever it was doing (creating a lock file, waiting for the
// file system to answer, writing it, keeping it for the handler, removing
// it), it ends as the signal ends it and leaves no lock file; also where
// another thread of the process takes the signal.
TEST_F(DocumentLockTest, ASignalAtAnyMomentOfALocksMakingLeavesNone) {
  const std::string first = Root() + "/forste.vnf";
  const std::string second = Root() + "/andre.vnf";
  WriteBytes(first, "x");
  WriteBytes(second, "x");
  std::mt19937 random(20240502);
  std::uniform_int_distribution<int> momentUs(0, 3000);
  for (bool anotherThread : {false, true}) {
    SCOPED_TRACE(anotherThread ? "another thread beside it" : "one thread");
    int left = 0;
    for (int round = 0; round < 50; ++round) {
      int ready = -1;
      const pid_t pid = StartLockMaker(first, second, anotherThread, ready);
      ASSERT_GT(pid, 0);
      char byte = 0;
      const bool started = ::read(ready, &byte, 1) == 1;
      ::close(ready);
      ::usleep(static_cast<useconds_t>(momentUs(random)));
      ASSERT_EQ(::kill(pid, SIGINT), 0);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(started);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "round " << round << ": " << status;
      for (const std::string& lock : {Root() + "/.~lock.forste.vnf#", Root() + "/.~lock.andre.vnf#"}) {
        if (!fs::exists(lock)) continue;
        ++left;
        fs::remove(lock);
      }
    }
    EXPECT_EQ(left, 0) << "lock files left by 50 processes ended by SIGINT";
  }
}
