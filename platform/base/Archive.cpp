/*
 * Moves numbers, texts and graphs of objects between memory and a CFile through one buffer, in the
 * direction fixed at construction. The typed operators, texts and counts end in Write or
 * ReadExact, which turn to WriteBuffered and ReadExactBuffered when the buffer alone does not
 * suffice. WriteObject and ReadObject number classes and objects through NextIndex in the same
 * order, so an index in the stream means the same thing on both sides. Any change to when an index
 * is taken must therefore be made in the writer and the reader together. Errors found here leave
 * through Fail as archive exceptions.
 */
#include "platform/base/Archive.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/StackSegments.h"

namespace {

constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
// Keeps indexes far below bit 31, which marks a class in the 32-bit form.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;

}  // namespace

// The minimum is applied before the cast, as a negative size would turn into a huge one.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_pFile(file), m_nMode(mode), m_buffer(static_cast<size_t>(std::max(bufferSize, 128))) {
  m_loadArray.push_back({nullptr, nullptr, 0});  // index 0: no object
  if (IsLoading()) {
    std::uint64_t length = file->GetLength();
    std::uint64_t position = file->GetPosition();
    // A position at or past the end gives 0 instead of wrapping around.
    m_fileLeft = length > position ? length - position : 0;
  }
}

CArchive::~CArchive() {
  if (m_pFile && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
    // An exception that left the destructor would end the program.
    try {
      Flush();
    } catch (...) {
    }
  }
}

void CArchive::Fail(int cause) const {
  ThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath() : std::string());
}

void CArchive::Flush() {
  if (!m_pFile) return;
  if (IsStoring()) {
    if (m_cur > 0) m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_cur));
    // Reset only after Write has returned, so the bytes stay buffered when it throws.
    m_cur = 0;
  }
}

void CArchive::Close() {
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() {
  // With the buffer dropped and the file detached, the destructor has nothing left to write.
  m_cur = 0;
  m_pFile = nullptr;
}

std::uint64_t CArchive::BytesLeft() const { return (m_end - m_cur) + m_fileLeft; }

void CArchive::RequireBytes(std::uint64_t count) {
  if (count > BytesLeft()) Fail(CArchiveException::endOfFile);
}

// Makes at least `needed` bytes (at most the buffer's size) available at m_cur.
void CArchive::FillBuffer(size_t needed) {
  size_t have = m_end - m_cur;
  if (have >= needed) return;
  if (needed > have + m_fileLeft) Fail(CArchiveException::endOfFile);
  // The unread tail moves to the front to join the free space: with m_cur 4000 and m_end 4096 in a
  // 4096-byte buffer, 96 bytes move and 4000 become free.
  if (m_cur > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_cur, have);
    m_cur = 0;
    m_end = have;
  }
  // Asks for as much as fits, to spare later file reads, though the loop stops as soon as the
  // needed bytes are there.
  size_t want = std::min<std::uint64_t>(m_buffer.size() - m_end, m_fileLeft);
  while (m_end - m_cur < needed) {
    UINT got = m_pFile->Read(m_buffer.data() + m_end, static_cast<UINT>(want));
    // The file can turn out shorter than its length said; without this test the loop would not
    // end.
    if (got == 0) Fail(CArchiveException::endOfFile);
    m_end += got;
    m_fileLeft -= std::min<std::uint64_t>(got, m_fileLeft);
    want -= std::min<size_t>(got, want);
  }
}

UINT CArchive::Read(void* buffer, UINT count) {
  if (!IsLoading()) Fail(CArchiveException::writeOnly);
  // Cut to what is left, so that a short input gives a smaller count and no exception: 100 asked
  // with 30 left returns 30.
  std::uint64_t available = std::min<std::uint64_t>(count, BytesLeft());
  ReadExact(buffer, static_cast<size_t>(available));
  return static_cast<UINT>(available);
}

void CArchive::ReadExactBuffered(void* buffer, size_t count) {
  if (!IsLoading()) Fail(CArchiveException::writeOnly);
  // Tested before any copying, so a request beyond the input consumes nothing.
  RequireBytes(count);
  auto* out = static_cast<BYTE*>(buffer);
  size_t have = m_end - m_cur;
  size_t take = std::min(have, count);
  if (take) std::memcpy(out, m_buffer.data() + m_cur, take);
  m_cur += take;
  out += take;
  count -= take;
  if (count == 0) return;
  // The buffer is drained by now, so reading past it keeps the order. With 100 bytes held in a
  // 4096-byte buffer, a request for 5000 copies 100 and takes 4900 directly.
  if (count >= m_buffer.size()) {
    // Large blocks go straight from the file.
    while (count > 0) {
      UINT got = m_pFile->Read(out, static_cast<UINT>(std::min<size_t>(count, 0x40000000)));
      if (got == 0) Fail(CArchiveException::endOfFile);
      m_fileLeft -= std::min<std::uint64_t>(got, m_fileLeft);
      out += got;
      count -= got;
    }
    return;
  }
  // The rest is smaller than the buffer, as FillBuffer requires.
  FillBuffer(count);
  std::memcpy(out, m_buffer.data() + m_cur, count);
  m_cur += count;
}

void CArchive::WriteBuffered(const void* buffer, size_t count) {
  if (!IsStoring()) Fail(CArchiveException::readOnly);
  const auto* in = static_cast<const BYTE*>(buffer);
  if (m_cur + count > m_buffer.size()) {
    // Earlier bytes must reach the file before a large block that bypasses the buffer.
    Flush();
    if (count >= m_buffer.size()) {
      while (count > 0) {
        UINT chunk = static_cast<UINT>(std::min<size_t>(count, 0x40000000));
        m_pFile->Write(in, chunk);
        in += chunk;
        count -= chunk;
      }
      return;
    }
  }
  // The bytes fit here: either there was room, or the buffer was just emptied and count is below
  // its size.
  std::memcpy(m_buffer.data() + m_cur, in, count);
  m_cur += count;
}

// Little-endian primitives.

CArchive& CArchive::operator<<(BYTE value) {
  Write(&value, 1);
  return *this;
}

CArchive& CArchive::operator<<(WORD value) {
  // Shifts make the stored order independent of the machine's: 0x1234 goes out as 34 12.
  BYTE bytes[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
  Write(bytes, 2);
  return *this;
}

CArchive& CArchive::operator<<(std::int16_t value) { return *this << static_cast<WORD>(value); }

CArchive& CArchive::operator<<(DWORD value) {
  BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                   static_cast<BYTE>(value >> 24)};
  Write(bytes, 4);
  return *this;
}

CArchive& CArchive::operator<<(std::int32_t value) { return *this << static_cast<DWORD>(value); }

CArchive& CArchive::operator<<(float value) {
  DWORD bits;
  // Copies the bit pattern without converting the number: 1.0f becomes 0x3F800000.
  std::memcpy(&bits, &value, 4);
  return *this << bits;
}

CArchive& CArchive::operator<<(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, 8);
  *this << static_cast<DWORD>(bits);
  // Low half first, so the two halves together form one little-endian 64-bit value.
  return *this << static_cast<DWORD>(bits >> 32);
}

CArchive& CArchive::operator>>(BYTE& value) {
  ReadExact(&value, 1);
  return *this;
}

CArchive& CArchive::operator>>(WORD& value) {
  BYTE bytes[2];
  ReadExact(bytes, 2);
  value = static_cast<WORD>(bytes[0] | (bytes[1] << 8));
  return *this;
}

CArchive& CArchive::operator>>(std::int16_t& value) {
  WORD w;
  *this >> w;
  value = static_cast<std::int16_t>(w);
  return *this;
}

CArchive& CArchive::operator>>(DWORD& value) {
  BYTE bytes[4];
  ReadExact(bytes, 4);
  value = static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) |
          (static_cast<DWORD>(bytes[2]) << 16) | (static_cast<DWORD>(bytes[3]) << 24);
  return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value) {
  DWORD d;
  *this >> d;
  value = static_cast<std::int32_t>(d);
  return *this;
}

CArchive& CArchive::operator>>(float& value) {
  DWORD bits;
  *this >> bits;
  std::memcpy(&value, &bits, 4);
  return *this;
}

CArchive& CArchive::operator>>(double& value) {
  DWORD low, high;
  *this >> low >> high;
  // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
  std::uint64_t bits = (static_cast<std::uint64_t>(high) << 32) | low;
  std::memcpy(&value, &bits, 8);
  return *this;
}

// Texts.

void CArchive::WriteStringBytes(const std::string& bytes) {
  // A length of 254 takes one byte, and 300 goes out as FF 2C 01. From 0xFFFE on the 32-bit form
  // is used, because the reader refuses 0xFFFE in the 16-bit field and takes 0xFFFF as the escape.
  size_t length = bytes.size();
  if (length < 255) {
    *this << static_cast<BYTE>(length);
  } else if (length < 0xFFFE) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
  } else {
    if (length > 0xFFFFFFFEu) Fail(CArchiveException::genericException);
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
  }
  Write(bytes.data(), length);
}

std::string CArchive::ReadStringBytes() {
  BYTE b;
  *this >> b;
  DWORD length = b;
  if (b == 0xFF) {
    WORD w;
    *this >> w;
    length = w;
    if (w == 0xFFFE) {
      // The mark of a wide-character text, which the family never writes.
      Fail(CArchiveException::badSchema);
    }
    if (w == 0xFFFF) {
      *this >> length;
      if (length == 0xFFFFFFFFu) Fail(CArchiveException::badSchema);
    }
  }
  // Must precede the allocation: a damaged length near 4 GB in a small file fails here instead of
  // claiming the memory.
  RequireBytes(length);
  std::string bytes(length, '\0');
  ReadExact(bytes.data(), length);
  return bytes;
}

// The conversion comes first because the prefix counts Windows-1252 bytes: "é" is two bytes in
// UTF-8 but one in the stream.
void CArchive::WriteString(const std::string& utf8) { WriteStringBytes(Utf8ToCp1252(utf8)); }

std::string CArchive::ReadString() { return Cp1252ToUtf8(ReadStringBytes()); }

void CArchive::WriteTime(CTime time) { *this << static_cast<DWORD>(time.GetTime()); }

CTime CArchive::ReadTime() {
  DWORD seconds;
  *this >> seconds;
  // Widened from unsigned, so seconds from 0x80000000 up stay positive.
  return CTime(static_cast<std::int64_t>(seconds));
}

// Counts.

void CArchive::WriteCount(DWORD count) {
  // A count of 65534 takes two bytes; 65535 would read as the escape, so it takes six.
  if (count < 0xFFFF) {
    *this << static_cast<WORD>(count);
  } else {
    *this << static_cast<WORD>(0xFFFF) << count;
  }
}

DWORD CArchive::ReadCount() {
  WORD w;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD count;
  *this >> count;
  return count;
}

DWORD CArchive::ReadCountBounded(size_t minBytesEach) {
  DWORD count = ReadCount();
  // Multiplied in 64 bits: 0x40000000 elements of 16 bytes would come to 0 in 32 bits and pass. A
  // minBytesEach of 0 turns the test off.
  if (minBytesEach > 0 && static_cast<std::uint64_t>(count) * minBytesEach > BytesLeft()) {
    Fail(CArchiveException::endOfFile);
  }
  return count;
}

// Object references.

DWORD CArchive::NextIndex() {
  if (m_nMapCount >= kMaxMapCount) Fail(CArchiveException::badIndex);
  return m_nMapCount++;
}

void CArchive::WriteTag(DWORD index, bool isClass) {
  // Index 5 goes out as 0x8005 for a class and 0x0005 for an object. At 0x7FFF the short forms
  // would collide with the new-class tag and the escape, so the long form starts there.
  if (index < kBigObjectTag) {
    *this << static_cast<WORD>(isClass ? (kClassTag | index) : index);
  } else {
    *this << kBigObjectTag << (isClass ? (kBigClassTag | index) : index);
  }
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
  if (!IsStoring()) Fail(CArchiveException::readOnly);
  if (!cls->IsSerializable()) Fail(CArchiveException::badClass);
  if (const DWORD* index = m_storeMap.Find(cls)) {
    WriteTag(*index, true);
    return;
  }
  *this << kNewClassTag;
  std::string name = cls->m_lpszClassName;
  *this << cls->StoredSchema() << static_cast<WORD>(name.size());
  Write(name.data(), name.size());
  // Classes share the map and the counter with objects. The index is taken after the name and
  // before the object's own, as the reader does.
  m_storeMap.Insert(cls, NextIndex());
}

void CArchive::SerializeNested(CObject* object) {
  // The nesting is taken back on every way out, an exception's too.
  struct Level {
    int& nesting;
    explicit Level(int& n) : nesting(++n) {}
    ~Level() { --nesting; }
  } level(m_nesting);
  // Levels 1 to 63 stay on the caller's stack. Level 64 moves to segment 0, where 65 to 127 go on,
  // and level 128 moves to segment 1.
  if (m_nesting % kLevelsPerStackSegment != 0) {
    object->Serialize(*this);
    return;
  }
  if (!m_pStackSegments) m_pStackSegments = std::make_unique<CStackSegments>();
  auto serialize = [this, object] { object->Serialize(*this); };
  m_pStackSegments->Run(static_cast<size_t>(m_nesting / kLevelsPerStackSegment - 1), serialize);
}

void CArchive::WriteObject(const CObject* object) {
  if (!IsStoring()) Fail(CArchiveException::readOnly);
  if (!object) {
    *this << kNullTag;
    return;
  }
  // An object met again is written as its index alone, which keeps shared objects shared.
  if (const DWORD* index = m_storeMap.Find(object)) {
    WriteTag(*index, false);
    return;
  }
  if (m_nesting >= kMaxObjectNesting) Fail(CArchiveException::nestedTooDeeplyToWrite);
  WriteClass(object->GetRuntimeClass());
  // Entered before the object writes itself, so a reference back to it from its own data finds the
  // index instead of recursing without end.
  m_storeMap.Insert(object, NextIndex());
  SerializeNested(const_cast<CObject*>(object));
}

void CArchive::WriteTransientObject(const CObject* object) {
  if (!IsStoring()) Fail(CArchiveException::readOnly);
  if (!object) {
    *this << kNullTag;
    return;
  }
  if (m_nesting >= kMaxObjectNesting) Fail(CArchiveException::nestedTooDeeplyToWrite);
  WriteClass(object->GetRuntimeClass());
  // The index is used up though no address is remembered, because the reader numbers each new
  // object; skipping it would shift all later indexes.
  NextIndex();
  SerializeNested(const_cast<CObject*>(object));
}

const CRuntimeClass* CArchive::ReadTag(const CRuntimeClass* requested, UINT* schema, DWORD* objectIndex) {
  if (!IsLoading()) Fail(CArchiveException::writeOnly);
  WORD tag;
  *this >> tag;
  DWORD value;
  if (tag == kBigObjectTag) {
    *this >> value;
  } else {
    // Moves the class bit from bit 15 to bit 31, so both tag forms are tested alike: 0x8005
    // becomes 0x80000005. The new-class tag 0xFFFF also ends up with that bit set.
    value = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);
  }
  if (!(value & kBigClassTag)) {
    *objectIndex = value;
    return nullptr;
  }

  const CRuntimeClass* cls;
  UINT classSchema;
  if (tag == kNewClassTag) {
    WORD storedSchema, nameLength;
    *this >> storedSchema >> nameLength;
    RequireBytes(nameLength);
    std::string name(nameLength, '\0');
    ReadExact(name.data(), nameLength);
    cls = CRuntimeClass::FromName(name);
    if (!cls || !cls->IsSerializable() || !cls->m_pfnCreateObject) Fail(CArchiveException::badClass);
    if (m_pfnClassFilter && !m_pfnClassFilter(cls, m_pClassFilterContext)) Fail(CArchiveException::badClass);
    // Another schema passes only for a versionable class; the stored one is handed on so that the
    // object can read by it.
    if (storedSchema != cls->StoredSchema() && !cls->IsVersionable()) {
      Fail(CArchiveException::badSchema);
    }
    classSchema = storedSchema;
    // Each push goes with one NextIndex call, which keeps an entry's position equal to its index
    // in the stream.
    m_loadArray.push_back({cls, nullptr, classSchema});
    NextIndex();
  } else {
    DWORD index = value & ~kBigClassTag;
    // Refuses index 0, an index not yet given out, and the index of an object where a class is
    // expected.
    if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].cls) {
      Fail(CArchiveException::badIndex);
    }
    cls = m_loadArray[index].cls;
    // Later tags of a class carry no schema, so the one stored with its name applies.
    classSchema = m_loadArray[index].schema;
  }
  if (requested && !cls->IsDerivedFrom(requested)) Fail(CArchiveException::badClass);
  if (schema) *schema = classSchema;
  return cls;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema) {
  DWORD objectIndex = 0;
  const CRuntimeClass* cls = ReadTag(requested, schema, &objectIndex);
  // A null reference or an object's index is no class, so both are refused.
  if (!cls) Fail(CArchiveException::badIndex);
  return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) {
  UINT schema = 0;
  DWORD objectIndex = 0;
  const CRuntimeClass* cls = ReadTag(requested, &schema, &objectIndex);
  if (!cls) {
    if (objectIndex == 0) return nullptr;
    // A null object here means that the index belongs to a class entry.
    if (objectIndex >= m_loadArray.size() || !m_loadArray[objectIndex].object) {
      Fail(CArchiveException::badIndex);
    }
    CObject* object = m_loadArray[objectIndex].object;
    // One object may be referred to under different expected classes, and ReadObjectAs casts
    // without a check of its own.
    if (requested && !object->IsKindOf(requested)) Fail(CArchiveException::badClass);
    return object;
  }

  if (m_nesting >= kMaxObjectNesting) Fail(CArchiveException::nestedTooDeeply);
  CObject* object = cls->CreateObject();
  if (!object) ThrowMemoryException();
  // Listed before it reads itself, so that after a failure the caller can still find and delete
  // it.
  m_loadedObjects.push_back(object);
  // Entered before Serialize so that references back to the object resolve; such a reference may
  // yield an object that is only partly read.
  m_loadArray.push_back({nullptr, object, schema});
  NextIndex();

  // Nested objects set their own schema, so the outer one is put back afterwards, also when an
  // exception passes through.
  UINT savedSchema = m_nObjectSchema;
  m_nObjectSchema = schema;
  try {
    SerializeNested(object);
  } catch (...) {
    m_nObjectSchema = savedSchema;
    throw;
  }
  m_nObjectSchema = savedSchema;
  return object;
}

UINT CArchive::GetObjectSchema() {
  UINT schema = m_nObjectSchema;
  // Serialize must keep the value it gets: a second call gives (UINT)-1, even after a nested
  // ReadObject, which restores just that.
  m_nObjectSchema = static_cast<UINT>(-1);
  return schema;
}
