/*
 * Reserves memory ahead of each write and leaves the copying to the base class.
 */
#include "framework/output/VnLargeMemFile.h"

#include <algorithm>

#include "platform/base/Exceptions.h"

IMPLEMENT_DYNAMIC(CVnLargeMemFile, CSharedFile)

CVnLargeMemFile::CVnLargeMemFile(UINT blockSize) : CSharedFile(blockSize ? blockSize : kDefaultBlockSize) {}

CVnLargeMemFile::~CVnLargeMemFile() { Close(); }

void CVnLargeMemFile::Write(const void* buffer, UINT count) {
  size_t end = m_nPosition + count;
  if (end > m_data.capacity()) {
    size_t step = m_nGrowBytes;
    // With a step of 32768, a first write of 10 bytes reserves 32768; needing 32769 bytes at that
    // capacity doubles it to 65536.
    size_t wanted = std::max(end, m_data.capacity() * 2);
    try {
      m_data.reserve((wanted + step - 1) / step * step);
    } catch (const std::bad_alloc&) {
      ThrowMemoryException();
    }
  }
  CSharedFile::Write(buffer, count);
}
