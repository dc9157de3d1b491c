#pragma once
// The platform's exceptions. They are thrown by value and caught by reference;
// ReportException (settings layer) turns them into the user's messages.

#include <exception>
#include <string>

class CException : public std::exception {
 public:
  // The user-facing text of the exception (Norwegian, from the string table);
  // FALSE when the exception has no text of its own.
  virtual bool GetErrorMessage(std::string& message) const;
  const char* what() const noexcept override;

 protected:
  mutable std::string m_what;
};

class CArchiveException : public CException {
 public:
  enum Cause {
    none = 0,
    genericException = 1,
    readOnly = 2,
    endOfFile = 3,
    writeOnly = 4,
    badIndex = 5,
    badClass = 6,
    badSchema = 7,
    // Objects nested deeper than the archive reads (CArchive::kMaxObjectNesting).
    nestedTooDeeply = 8,
    // Objects nested deeper than the archive writes, because it could not
    // read them back (CArchive::kMaxObjectNesting).
    nestedTooDeeplyToWrite = 9,
  };

  explicit CArchiveException(int cause = none, std::string fileName = {})
      : m_cause(cause), m_strFileName(std::move(fileName)) {}
  bool GetErrorMessage(std::string& message) const override;

  int m_cause;
  std::string m_strFileName;
};

class CFileException : public CException {
 public:
  enum Cause {
    none = 0,
    genericException = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  explicit CFileException(int cause = none, long osError = -1, std::string fileName = {})
      : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
  bool GetErrorMessage(std::string& message) const override;

  // The cause that best describes an errno value.
  static int CauseFromErrno(int error);

  int m_cause;
  long m_lOsError;
  std::string m_strFileName;
};

class CNotSupportedException : public CException {
 public:
  bool GetErrorMessage(std::string& message) const override;
};

class CMemoryException : public CException {
 public:
  bool GetErrorMessage(std::string& message) const override;
};

class CResourceException : public CException {
 public:
  bool GetErrorMessage(std::string& message) const override;
};

// Cancels an operation that was already reported to the user (or needs no
// report): catchers stay silent.
class CUserException : public CException {};

[[noreturn]] void ThrowArchiveException(int cause, const std::string& fileName = {});
[[noreturn]] void ThrowFileException(int cause, long osError = -1, const std::string& fileName = {});
[[noreturn]] void ThrowNotSupportedException();
[[noreturn]] void ThrowMemoryException();
[[noreturn]] void ThrowResourceException();
[[noreturn]] void ThrowUserException();

// String ids of the causes' texts. A file exception of a folder (the
// system's error EISDIR) says so in place of its cause's text
// (CFileException::GetErrorMessage).
int FileExceptionMessageId(int cause);
int ArchiveExceptionMessageId(int cause);
