/*
 * Keeps a file's bytes in a vector, with one position that Read, Write and Seek share. Write and
 * SetLength go through Reserve before the vector grows, so a failed allocation there comes out as
 * the platform's memory exception. The position may lie past the end: Read then gives 0 bytes, and
 * Write fills the gap with zeros.
 */
#include "platform/base/MemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Exceptions.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)
IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes ? growBytes : 1024) {}

CMemFile::CMemFile(const void* data, size_t size, UINT growBytes)
    : m_data(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size),
      m_nGrowBytes(growBytes ? growBytes : 1024) {}

bool CMemFile::Open(const std::string&, UINT, CFileException* error) {
  if (error) *error = CFileException(CFileException::genericException, EINVAL);
  return false;
}

UINT CMemFile::Read(void* buffer, UINT count) {
  if (m_nPosition >= m_data.size()) return 0;
  size_t n = std::min<size_t>(count, m_data.size() - m_nPosition);
  std::memcpy(buffer, m_data.data() + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Reserve(size_t size) {
  if (size <= m_data.capacity()) return;
  // At least doubled, so that a file written in small pieces (an archive's
  // buffer at a time) is copied over a bounded number of times in all, not
  // once every step.
  const size_t wanted = std::max(size, 2 * m_data.capacity());
  const size_t step = m_nGrowBytes;
  // Rounds up to whole steps: a file with no capacity yet, asked for 1500 bytes with a step of
  // 1024, gets 2523 / 1024 * 1024 = 2048. The constructors turn a step of 0 into 1024, so the
  // division is defined.
  const size_t rounded = (wanted + step - 1) / step * step;
  try {
    m_data.reserve(rounded);
  } catch (const std::bad_alloc&) {
    ThrowMemoryException();
  }
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  size_t end = m_nPosition + count;
  Reserve(end);
  const auto* bytes = static_cast<const BYTE*>(buffer);
  if (m_nPosition == m_data.size()) {
    // Written at the end, as a file is mostly written: the bytes go in once.
    m_data.insert(m_data.end(), bytes, bytes + count);
  } else {
    if (end > m_data.size()) m_data.resize(end);
    std::memcpy(m_data.data() + m_nPosition, bytes, count);
  }
  m_nPosition = end;
}

std::uint64_t CMemFile::Seek(std::int64_t offset, UINT from) {
  // An origin other than current and end counts from the start; a result below 0 is refused before
  // the position changes.
  std::int64_t base = from == current ? static_cast<std::int64_t>(m_nPosition)
                      : from == end   ? static_cast<std::int64_t>(m_data.size())
                                      : 0;
  std::int64_t position = base + offset;
  if (position < 0) ThrowFileException(CFileException::badSeek, EINVAL);
  m_nPosition = static_cast<size_t>(position);
  return m_nPosition;
}

void CMemFile::SetLength(std::uint64_t length) {
  Reserve(length);
  m_data.resize(length);
  if (m_nPosition > length) m_nPosition = length;
}

void CMemFile::Close() {
  m_data.clear();
  m_data.shrink_to_fit();
  m_nPosition = 0;
}

void CMemFile::Attach(std::vector<BYTE> data) {
  m_data = std::move(data);
  m_nPosition = 0;
}

std::vector<BYTE> CMemFile::Detach() {
  std::vector<BYTE> data = std::move(m_data);
  // A moved-from vector has no promised contents, so it is emptied to match the position.
  m_data.clear();
  m_nPosition = 0;
  return data;
}
