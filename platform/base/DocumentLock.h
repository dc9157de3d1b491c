#pragma once
// The lock file that tells other instances of the programs that a document is
// open, as desktop office programs keep one: ".~lock.<name>#" beside the
// document (the folder of the file a symbolic link names), created
// exclusively with owner-only rights, holding one line
//   <user>,<host>,<pid>,<time>;
// and removed when the document closes. A lock whose program is gone (its
// pid is no running process on this host, or is this process, which does not
// hold it) is stale: a crash left it, and it is taken over. A lock of another
// host cannot be judged and counts as held. A held lock is also removed
// when the process is ended by a signal (LockCleanup.h).

#include <memory>
#include <string>

// Who holds a lock, as its file says.
struct DocumentLockOwner {
  std::string user;
  std::string host;
  long pid = 0;
  std::string time;  // local time of the lock, "YYYY-MM-DD HH:MM"
};

class CDocumentLock {
 public:
  enum Result {
    acquired,       // this object holds the lock
    lockedByOther,  // another instance holds it (or is making it right now)
    notPossible,    // no lock can be made here (no write rights in the folder, ...);
                    // GetError tells why
  };

  CDocumentLock() = default;
  // Releases the lock.
  ~CDocumentLock();
  CDocumentLock(const CDocumentLock&) = delete;
  CDocumentLock& operator=(const CDocumentLock&) = delete;

  // Takes the lock of the document at the native path, releasing the one
  // held before only when this one was taken. lockedByOther fills the owner
  // (empty fields while its file is being written).
  Result Acquire(const std::string& documentPath, DocumentLockOwner* owner = nullptr);
  // Removes the lock file when it is still the one this object made.
  void Release();
  bool IsHeld() const { return !m_strLockPath.empty(); }
  // The document the held lock is for (empty when none is held).
  const std::string& GetDocumentPath() const { return m_strDocumentPath; }
  const std::string& GetLockPath() const { return m_strLockPath; }
  // Why the last Acquire gave notPossible: the errno of the lock file's
  // making, EISDIR for a folder in the lock file's place and EEXIST for
  // anything else there that is no file; 0 after any other answer.
  int GetError() const { return m_nError; }

  // The lock file's path of a document's native path.
  static std::string LockPathOf(const std::string& documentPath);
  // Reads the owner a lock file names; FALSE when there is none or it is not
  // a lock of this form.
  static bool ReadOwner(const std::string& lockPath, DocumentLockOwner& owner);
  // The line this process writes into its locks.
  static std::string OwnLine();
  // The name of this host.
  static std::string HostName();

 private:
  // Creates the lock file exclusively; acquired, lockedByOther (it exists)
  // or notPossible.
  Result Create(const std::string& lockPath);

  std::string m_strDocumentPath;
  std::string m_strLockPath;
  std::string m_strLine;
  unsigned long long m_nDevice = 0;
  unsigned long long m_nInode = 0;
  int m_nCleanupSlot = -1;  // where a signal's cleanup finds the held lock
  int m_nError = 0;
};
