#pragma once
// The document lock files of this process removed when the process is ended
// by a signal: SIGTERM (a desktop's logout, a shutdown), SIGHUP (the
// terminal or session gone) or SIGINT (Ctrl+C). Nothing can be asked then
// and nothing is saved; the documents' files stay as they were last saved,
// and only the locks, which would tell other instances that the documents
// are still open, go. Each lock file is removed only while it is still the
// one this process made (the same file, holding the same line), as a
// normal release does; the process then ends as the signal ends it.
//
// The handler uses only calls that are safe in a signal handler: the held
// locks are kept in fixed slots that it reads without taking a lock, each
// written between two counts of its sequence number (odd while written),
// so a slot being written is passed over.
//
// A lock is made, kept and removed inside a CLockWork: the signals are held
// (blocked) in its thread meanwhile, and a handler that runs in another
// thread waits for the work to end before it looks at the slots, so that it
// sees a lock either not made (no file) or made and kept, never between.

#include <signal.h>

#include <string>

class CLockCleanup {
 public:
  // Keeps a held lock for the handler; its slot, or -1 when every slot is
  // taken (that lock then stays after a signal).
  static int Add(const std::string& lockPath, const std::string& line, unsigned long long device,
                 unsigned long long inode);
  // A lock about to be made, kept before its file is created, so that no
  // moment of its making escapes the handler: Reserve before the file is
  // created (the handler leaves a file of that name alone: it may be
  // another's), Created once this process has made it exclusively (from
  // then the handler removes it while it holds the line or a beginning of
  // it, as while it is written), Identify with its device and inode once
  // known (from then as Add's). The slot, or -1 when every slot is taken.
  static int Reserve(const std::string& lockPath, const std::string& line);
  static void Created(int slot);
  static void Identify(int slot, unsigned long long device, unsigned long long inode);
  // Forgets the lock of the slot (-1: none).
  static void Remove(int slot);
  // Installs the handler for SIGTERM, SIGHUP and SIGINT; a signal the
  // process was started to ignore (as nohup starts it) stays ignored, and
  // one that has a handler already keeps it. Called at the program's start.
  static void InstallSignalHandlers();
  // What the handler does before the process ends: removes every kept lock
  // file that is still this process's.
  static void RemoveHeldLockFiles();
};

// The making, keeping or removal of a lock file, which no signal of the
// three interrupts: they are held in this thread while it lasts, and one
// taken by another thread waits for its end (nested works are one work).
// Once the handler has begun, no work begins: the process is ending, and
// the thread waits for its end.
class CLockWork {
 public:
  CLockWork();
  ~CLockWork();
  CLockWork(const CLockWork&) = delete;
  CLockWork& operator=(const CLockWork&) = delete;

 private:
  bool m_bOuter = false;
  sigset_t m_oldMask{};
};
