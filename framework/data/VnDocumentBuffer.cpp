/*
 * Reserves room before the base class writes, turning a failed allocation into the platform's
 * memory exception.
 */
#include "framework/data/VnDocumentBuffer.h"

#include <algorithm>
#include <new>

#include "platform/base/Exceptions.h"

void CVnDocumentBuffer::Write(const void* buffer, UINT count) {
  const size_t end = m_nPosition + count;
  if (end > m_data.capacity()) {
    try {
      // From capacity 100, an end of 101 reserves 200, an end of 500 reserves 500.
      m_data.reserve(std::max(end, m_data.capacity() * 2));
    } catch (const std::bad_alloc&) {
      ThrowMemoryException();
    }
  }
  CMemFile::Write(buffer, count);
}
