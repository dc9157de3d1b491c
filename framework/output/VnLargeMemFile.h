#pragma once
// A memory file for large streams (the print stream's intermediate file):
// a shared memory file that grows in steps of its block size.

#include "platform/base/MemFile.h"

class CVnLargeMemFile : public CSharedFile {
  DECLARE_DYNAMIC(CVnLargeMemFile)

 public:
  static constexpr UINT kDefaultBlockSize = 32768;

  // Grows in blocks of the given size; 0 means 32768 bytes.
  explicit CVnLargeMemFile(UINT blockSize);
  ~CVnLargeMemFile() override;

  // Grows by whole blocks, at least doubling the memory each time, so that
  // writing a long stream takes time in proportion to its length.
  void Write(const void* buffer, UINT count) override;
};
