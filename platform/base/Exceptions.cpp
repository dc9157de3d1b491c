/*
 * Gives exceptions their message texts and throws them on behalf of callers. File and archive
 * exceptions work out a string id from their cause, others use a fixed id, and LoadString supplies
 * the text. what() takes its text from GetErrorMessage, so both report the same message.
 */
#include "platform/base/Exceptions.h"

#include <cerrno>

#include "platform/base/PlatformStrings.h"
#include "platform/base/StringTable.h"

bool CException::GetErrorMessage(std::string& message) const {
  message.clear();
  return false;
}

// The text is kept in m_what because the returned pointer must outlive the call; another what() on
// the same object may invalidate it. Building the text can itself throw, for instance when memory
// runs out, and leaving a noexcept function that way would end the process, hence the literal as a
// last resort.
const char* CException::what() const noexcept {
  try {
    if (!GetErrorMessage(m_what)) m_what = "exception";
  } catch (...) {
    return "exception";
  }
  return m_what.c_str();
}

int FileExceptionMessageId(int cause) {
  if (cause == CFileException::none) return 27168;
  // The ids follow the order of the causes, so a cause of 3 gives 27171. Renumbering the causes or
  // the strings alone would pair them wrongly. A cause outside the range gets 27169.
  if (cause >= CFileException::fileNotFound && cause <= CFileException::endOfFile) {
    return 27168 + cause;
  }
  return 27169;
}

int ArchiveExceptionMessageId(int cause) {
  if (cause == CArchiveException::none) return 27360;
  // The two nesting causes take their texts from PlatformStrings, outside the run of ids that
  // starts at 27360.
  if (cause == CArchiveException::nestedTooDeeply) return PlatformStrings::kNestedTooDeeply;
  if (cause == CArchiveException::nestedTooDeeplyToWrite) return PlatformStrings::kNestedTooDeeplyToWrite;
  if (cause >= CArchiveException::readOnly && cause <= CArchiveException::badSchema) {
    return 27360 + cause;
  }
  return 27361;
}

bool CArchiveException::GetErrorMessage(std::string& message) const {
  message = LoadString(ArchiveExceptionMessageId(m_cause));
  return true;
}

bool CFileException::GetErrorMessage(std::string& message) const {
  // A folder named as a file: the user is told what it is, not that access
  // was denied.
  message =
      LoadString(m_lOsError == EISDIR ? PlatformStrings::kPathIsFolder : FileExceptionMessageId(m_cause));
  return true;
}

// Several errors share one cause, so the mapping cannot be reversed. EISDIR becomes accessDenied,
// for example, and GetErrorMessage can name a folder only when m_lOsError still holds the error
// itself.
int CFileException::CauseFromErrno(int error) {
  switch (error) {
    case 0:
      return none;
    case ENOENT:
      return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENXIO:
    case ENODEV:
      return accessDenied;
    case EBADF:
      return invalidFile;
    case EBUSY:
      return sharingViolation;
    case ENOSPC:
    case EDQUOT:
      return diskFull;
    case EIO:
      return hardIO;
    case ESPIPE:
    case EINVAL:
      return badSeek;
    default:
      return genericException;
  }
}

bool CNotSupportedException::GetErrorMessage(std::string& message) const {
  message = LoadString(27345);
  return true;
}

bool CMemoryException::GetErrorMessage(std::string& message) const {
  message = LoadString(27344);
  return true;
}

bool CResourceException::GetErrorMessage(std::string& message) const {
  message = LoadString(27349);
  return true;
}

void ThrowArchiveException(int cause, const std::string& fileName) {
  throw CArchiveException(cause, fileName);
}

// The cause and osError are passed on as given, with neither derived from the other.
void ThrowFileException(int cause, long osError, const std::string& fileName) {
  throw CFileException(cause, osError, fileName);
}

void ThrowNotSupportedException() { throw CNotSupportedException(); }
void ThrowMemoryException() { throw CMemoryException(); }
void ThrowResourceException() { throw CResourceException(); }
void ThrowUserException() { throw CUserException(); }
