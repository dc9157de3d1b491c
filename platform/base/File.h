#pragma once
// Files: a file on disk (CFile) and the files in memory (MemFile.h). The
// archive reads and writes through this interface.

#include <cstdint>
#include <string>

#include "platform/base/Object.h"

class CFileException;

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens at once; throws CFileException when the file cannot be opened.
  CFile(const std::string& path, UINT openFlags);
  ~CFile() override;

  // FALSE (with the cause in *error when given) when the file cannot be opened.
  virtual bool Open(const std::string& path, UINT openFlags, CFileException* error = nullptr);
  // Reads up to count bytes; fewer at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual std::uint64_t Seek(std::int64_t offset, UINT from);
  std::uint64_t SeekToBegin() { return Seek(0, begin); }
  std::uint64_t SeekToEnd() { return Seek(0, end); }
  virtual std::uint64_t GetPosition() const;
  virtual std::uint64_t GetLength() const;
  virtual void SetLength(std::uint64_t length);
  virtual void Flush();
  virtual void Close();
  // Closes without reporting errors.
  virtual void Abort();

  const std::string& GetFilePath() const { return m_strFileName; }
  bool IsOpen() const { return m_fd >= 0; }

 protected:
  int m_fd = -1;
  std::string m_strFileName;
};
