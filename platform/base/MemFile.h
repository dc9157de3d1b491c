#pragma once
// Files in memory: CMemFile grows in whole steps of its grow size (1024 bytes
// unless told otherwise), at least doubling what it holds; CSharedFile is the memory file that carries
// clipboard data and print streams between owners, grown in 4096-byte steps, whose memory can be detached and
// handed on.

#include <vector>

#include "platform/base/File.h"

class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)

 public:
  explicit CMemFile(UINT growBytes = 1024);
  // A file over a copy of the given bytes, positioned at the start.
  CMemFile(const void* data, size_t size, UINT growBytes = 0);

  bool Open(const std::string& path, UINT openFlags, CFileException* error = nullptr) override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  std::uint64_t Seek(std::int64_t offset, UINT from) override;
  std::uint64_t GetPosition() const override { return m_nPosition; }
  std::uint64_t GetLength() const override { return m_data.size(); }
  void SetLength(std::uint64_t length) override;
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }

  // The file's bytes.
  const std::vector<BYTE>& Data() const { return m_data; }
  // Replaces the contents with the given bytes, positioned at the start.
  void Attach(std::vector<BYTE> data);
  // Hands the bytes to the caller; the file is empty afterwards.
  std::vector<BYTE> Detach();
  UINT GetGrowBytes() const { return m_nGrowBytes; }

 protected:
  void Reserve(size_t size);

  std::vector<BYTE> m_data;
  size_t m_nPosition = 0;
  UINT m_nGrowBytes;
};

class CSharedFile : public CMemFile {
  DECLARE_DYNAMIC(CSharedFile)

 public:
  explicit CSharedFile(UINT growBytes = 4096) : CMemFile(growBytes) {}
};
