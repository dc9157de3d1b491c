/*
 * Reads, writes and positions one disk file through a POSIX descriptor held in m_fd, where -1
 * means closed. Open sets m_fd and the name only after its last check, and the other calls work on
 * that descriptor and its kernel file position. A failed system call becomes a CFileException
 * carrying errno and the file name, which Open hands back through its error argument and the other
 * methods throw. The destructor and Abort drop close errors, so call Close to learn of them.
 */
#include "platform/base/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/Exceptions.h"
#include "platform/base/Places.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile(const std::string& path, UINT openFlags) {
  CFileException error;
  // When this throws, the destructor does not run; nothing leaks, because a failed Open has
  // already closed its descriptor.
  if (!Open(path, openFlags, &error)) throw error;
}

CFile::~CFile() {
  if (m_fd >= 0) ::close(m_fd);
}

bool CFile::Open(const std::string& path, UINT openFlags, CFileException* error) {
  // Reopening closes the old file first, and Close may throw here even though Open otherwise
  // reports failure by returning false.
  if (m_fd >= 0) Close();
  int flags = O_CLOEXEC;
  switch (openFlags & 3) {
    case modeWrite:
      flags |= O_WRONLY;
      break;
    case modeReadWrite:
      flags |= O_RDWR;
      break;
    default:
      flags |= O_RDONLY;
      break;
  }
  if (openFlags & modeCreate) {
    flags |= O_CREAT;
    // An existing file is emptied by the open itself unless modeNoTruncate is given as well.
    if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  // Paths from settings and documents may separate folders with "\". The
  // open never waits: a named pipe or a device in place of a file would
  // otherwise block it (and the program) until someone writes to it.
  int fd = ::open(ToNativePath(path).c_str(), flags | O_NONBLOCK, 0666);
  if (fd < 0) {
    // errno is saved before the exception is built, since copying strings may change it.
    int e = errno;
    if (error) *error = CFileException(CFileException::CauseFromErrno(e), e, path);
    return false;
  }
  // Only a regular file is a file of the programs: a folder, a pipe, a socket
  // or a device is refused as a file the program has no access to.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // st starts zeroed, so a failed fstat also ends up as ENODEV. EISDIR is kept apart because the
    // message for a folder depends on it.
    int e = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    ::close(fd);
    if (error) *error = CFileException(CFileException::accessDenied, e, path);
    return false;
  }
  // Reads and writes of a regular file block as usual.
  const int status = ::fcntl(fd, F_GETFL);
  if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
    int e = errno;
    ::close(fd);
    if (error) *error = CFileException(CFileException::CauseFromErrno(e), e, path);
    return false;
  }
  m_fd = fd;
  m_strFileName = path;
  return true;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_fd < 0) ThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  UINT done = 0;
  auto* out = static_cast<char*>(buffer);
  // A read may return less than asked, so the loop goes on until count is reached or read gives 0.
  // With count 10 and 6 bytes left, it gets 6, then 0, and returns 6.
  while (done < count) {
    ssize_t n = ::read(m_fd, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ThrowFileException(CFileException::CauseFromErrno(e), e, m_strFileName);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0) ThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  UINT done = 0;
  auto* in = static_cast<const char*>(buffer);
  while (done < count) {
    ssize_t n = ::write(m_fd, in + done, count - done);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same range is tried
      // again.
      if (errno == EINTR) continue;
      int e = errno;
      ThrowFileException(CFileException::CauseFromErrno(e), e, m_strFileName);
    }
    done += static_cast<UINT>(n);
  }
}

std::uint64_t CFile::Seek(std::int64_t offset, UINT from) {
  // A value of from other than current or end counts from the beginning.
  int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
  off_t position = ::lseek(m_fd, static_cast<off_t>(offset), whence);
  if (position < 0) {
    int e = errno;
    ThrowFileException(CFileException::badSeek, e, m_strFileName);
  }
  return static_cast<std::uint64_t>(position);
}

std::uint64_t CFile::GetPosition() const {
  off_t position = ::lseek(m_fd, 0, SEEK_CUR);
  if (position < 0) {
    int e = errno;
    ThrowFileException(CFileException::badSeek, e, m_strFileName);
  }
  return static_cast<std::uint64_t>(position);
}

std::uint64_t CFile::GetLength() const {
  struct stat st {};
  if (::fstat(m_fd, &st) != 0) {
    int e = errno;
    ThrowFileException(CFileException::CauseFromErrno(e), e, m_strFileName);
  }
  return static_cast<std::uint64_t>(st.st_size);
}

void CFile::SetLength(std::uint64_t length) {
  if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0) {
    int e = errno;
    ThrowFileException(CFileException::CauseFromErrno(e), e, m_strFileName);
  }
}

void CFile::Flush() {
  // EINVAL means the file does not support syncing, which is not treated as an error. A closed
  // file is skipped.
  if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL) {
    int e = errno;
    ThrowFileException(CFileException::CauseFromErrno(e), e, m_strFileName);
  }
}

void CFile::Close() {
  if (m_fd < 0) return;
  int fd = m_fd;
  // Cleared before closing, so that if this throws the object already counts as closed and the
  // destructor does not close the number again.
  m_fd = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    int e = errno;
    ThrowFileException(CFileException::CauseFromErrno(e), e, m_strFileName);
  }
}

void CFile::Abort() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}
