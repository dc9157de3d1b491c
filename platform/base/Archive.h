#pragma once
// The archive: the one reader and writer of the programs' binary formats
// (project books, clipboard streams, profile tables).
//
// Primitives are little-endian. Texts are Windows-1252 with a length prefix:
// one byte below 255; 0xFF and a 16-bit length up to 65533; 0xFF, 0xFFFF and a
// 32-bit length above. Objects are written as references with a class tag:
//   0x0000            no object
//   0xFFFF            a new class: 16-bit schema, 16-bit name length, name,
//                     then the object
//   0x8000 | i        an object of the class with index i (i < 0x7FFF)
//   0x7FFF + 32 bits  the escape for indexes from 0x7FFF: 0x80000000 | i for a
//                     class (then the object), else an object index
//   i (1..0x7FFE)     the object written earlier under index i
// Classes and objects share one index counter that starts at 1.
//
// An object is written where it is first referred to, so objects that refer
// to each other in a chain nest as deep as the chain is long. Writing and
// reading hold one limit of nesting: the writer refuses what the reader would
// refuse. Deep nesting runs on stack segments of the archive's own
// (StackSegments.h), never out of the thread's stack.
//
// Reading is bounded: every length and count is checked against the bytes
// left before anything is allocated, object nesting is limited, and any bad
// input raises CArchiveException.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/AddressMap.h"
#include "platform/base/Object.h"
#include "platform/base/Time.h"

class CFile;
class CDocument;
class CStackSegments;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // Deepest nesting of objects inside objects, written or read: far deeper
  // than the longest chain of records the programs make (two levels a span,
  // 999 spans), and what the reader holds safely. A write that would nest
  // deeper fails with nestedTooDeeplyToWrite, a read with nestedTooDeeply.
  static constexpr int kMaxObjectNesting = 16384;
  // Levels of nesting that run on one stack segment.
  static constexpr int kLevelsPerStackSegment = 64;

  CArchive(CFile* file, UINT mode, int bufferSize = 4096);
  // A storing archive that was not closed is flushed here (errors are lost:
  // call Close to learn of them).
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return (m_nMode & load) != 0; }
  bool IsStoring() const { return (m_nMode & load) == 0; }
  CFile* GetFile() const { return m_pFile; }

  // Writes what is buffered to the file.
  void Flush();
  // Flushes and detaches from the file (which stays open).
  void Close();
  // Detaches without writing what is buffered.
  void Abort();

  // Raw bytes. Read returns how many bytes there were; ReadExact raises the
  // end-of-file exception when there are fewer than asked for.
  UINT Read(void* buffer, UINT count);
  void ReadExact(void* buffer, size_t count) {
    // Most reads are a few bytes that the buffer holds already.
    if ((m_nMode & load) && count <= m_end - m_cur) {
      std::memcpy(buffer, m_buffer.data() + m_cur, count);
      m_cur += count;
      return;
    }
    ReadExactBuffered(buffer, count);
  }
  void Write(const void* buffer, size_t count) {
    // Most writes are a few bytes that the buffer takes as they are.
    if (!(m_nMode & load) && m_cur + count <= m_buffer.size()) {
      std::memcpy(m_buffer.data() + m_cur, buffer, count);
      m_cur += count;
      return;
    }
    WriteBuffered(buffer, count);
  }

  CArchive& operator<<(BYTE value);
  CArchive& operator<<(WORD value);
  CArchive& operator<<(std::int16_t value);
  CArchive& operator<<(std::int32_t value);
  CArchive& operator<<(DWORD value);
  CArchive& operator<<(float value);
  CArchive& operator<<(double value);
  CArchive& operator<<(const std::string& text) {
    WriteString(text);
    return *this;
  }
  CArchive& operator<<(const char* text) {
    WriteString(text);
    return *this;
  }
  CArchive& operator<<(CTime time) {
    WriteTime(time);
    return *this;
  }

  CArchive& operator>>(BYTE& value);
  CArchive& operator>>(WORD& value);
  CArchive& operator>>(std::int16_t& value);
  CArchive& operator>>(std::int32_t& value);
  CArchive& operator>>(DWORD& value);
  CArchive& operator>>(float& value);
  CArchive& operator>>(double& value);
  CArchive& operator>>(std::string& text) {
    text = ReadString();
    return *this;
  }
  CArchive& operator>>(CTime& time) {
    time = ReadTime();
    return *this;
  }

  // A UTF-8 text stored as Windows-1252 with its length prefix.
  void WriteString(const std::string& utf8);
  std::string ReadString();
  // The raw Windows-1252 bytes of a stored text.
  void WriteStringBytes(const std::string& cp1252);
  std::string ReadStringBytes();

  // Time stamps: 32-bit unsigned seconds since 1970 UTC.
  void WriteTime(CTime time);
  CTime ReadTime();

  // Element counts of the platform's lists: 16 bits below 0xFFFF, else 0xFFFF
  // and 32 bits.
  void WriteCount(DWORD count);
  DWORD ReadCount();
  // A count whose elements take at least minBytesEach bytes each: a count the
  // rest of the input cannot hold raises the end-of-file exception.
  DWORD ReadCountBounded(size_t minBytesEach);

  void WriteObject(const CObject* object);
  // Writes an object in full without remembering its address, so that a
  // later write of the same address is written in full again. For objects
  // made only to be written (a list kept in another shape in memory, built on
  // the stack for the write); the object still takes its index.
  void WriteTransientObject(const CObject* object);
  // Reads an object reference. With a class given, the object must be of that
  // class or derived from it (else the bad-class exception). A new object is
  // created by its class record and reads itself; it belongs to the caller.
  CObject* ReadObject(const CRuntimeClass* requested);
  template <class T>
  T* ReadObjectAs() {
    return static_cast<T*>(ReadObject(T::GetThisClass()));
  }

  void WriteClass(const CRuntimeClass* cls);
  // Reads a class tag that must name a class (new or earlier).
  const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr);

  // While a filter is set, a class name read that it refuses raises the
  // bad-class exception before any object of the class is made (readers of
  // outside files name the classes they expect).
  using ClassFilter = bool (*)(const CRuntimeClass* cls, void* context);
  void SetClassFilter(ClassFilter filter, void* context = nullptr) {
    m_pfnClassFilter = filter;
    m_pClassFilterContext = context;
  }

  // The schema read with the object now being read, once: afterwards
  // (UINT)-1.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

  // Bytes that can still be read (loading only).
  std::uint64_t BytesLeft() const;
  // Raises the end-of-file exception unless count bytes can still be read.
  void RequireBytes(std::uint64_t count);

  // Every object the archive created while loading, in creation order. When
  // a load fails, those that no owner took over are the reader's to delete.
  const std::vector<CObject*>& LoadedObjects() const { return m_loadedObjects; }

  // The document being read or written, for the objects that need it.
  CDocument* m_pDocument = nullptr;

 private:
  struct LoadEntry {
    const CRuntimeClass* cls;  // for a class entry
    CObject* object;           // for an object entry
    UINT schema;
  };

  // Reads a tag: the class of a class tag (new or earlier), or null for an
  // object tag, whose index goes to *objectIndex (0: no object).
  const CRuntimeClass* ReadTag(const CRuntimeClass* requested, UINT* schema, DWORD* objectIndex);
  void FillBuffer(size_t needed);
  void ReadExactBuffered(void* buffer, size_t count);
  void WriteBuffered(const void* buffer, size_t count);
  void WriteTag(DWORD index, bool isClass);
  DWORD NextIndex();
  // Serializes an object one level deeper than the one being written or
  // read; every kLevelsPerStackSegment levels on a further stack segment.
  void SerializeNested(CObject* object);
  [[noreturn]] void Fail(int cause) const;

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buffer;
  size_t m_cur = 0;              // next byte to read or write in the buffer
  size_t m_end = 0;              // loading: end of valid bytes in the buffer
  std::uint64_t m_fileLeft = 0;  // loading: bytes not yet taken from the file

  DWORD m_nMapCount = 1;
  CAddressMap<DWORD> m_storeMap;
  std::vector<LoadEntry> m_loadArray;
  std::vector<CObject*> m_loadedObjects;
  UINT m_nObjectSchema = static_cast<UINT>(-1);
  int m_nesting = 0;
  std::unique_ptr<CStackSegments> m_pStackSegments;
  ClassFilter m_pfnClassFilter = nullptr;
  void* m_pClassFilterContext = nullptr;
};
