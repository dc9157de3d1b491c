#pragma once
// Reads a print stream back: the header and every record in value form
// (CVnPrintRecord), or field by field for a reader that lays the stream out
// as it goes. The stream is outside input: every length and count is checked
// against the bytes left before anything is allocated, definition ids and
// font numbers must lie between 0 and the stream's length, accumulators
// between 0 and 2, value formats must pass IsValidDrawingValueFormat. A
// truncated stream raises CArchiveException with the cause endOfFile, any
// other bad content the cause badIndex.
//
// The reader keeps a read-ahead buffer over the file: a caller that writes to
// the file or moves its position calls Seek before reading again.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/output/VnPrintRecord.h"

class CFile;

struct CVnPrintStreamHeader {
  std::int32_t magic = 0;
  std::int32_t version = 0;
  std::int32_t contentsAppended = 0;
  std::uint32_t creationTime = 0;
  char decimalChar = 0;
};

class CVnPrintStreamReader {
 public:
  // Longest blank-line count of a record 37.
  static constexpr std::int32_t kMaxBlankLines = 65535;

  // Reads from the file's current position.
  explicit CVnPrintStreamReader(CFile& file);
  CVnPrintStreamReader(const CVnPrintStreamReader&) = delete;
  CVnPrintStreamReader& operator=(const CVnPrintStreamReader&) = delete;

  // Reads the 20-byte header from offset 0 and checks magic and version;
  // reading goes on after it.
  CVnPrintStreamHeader ReadHeader();
  // Reads the record at the current position.
  void ReadRecord(CVnPrintRecord& record);
  // Reads the arguments of a record whose opcode has just been read.
  void ReadRecordBody(std::int32_t opcode, CVnPrintRecord& record);
  // The header and every record up to and including the end record.
  static std::vector<CVnPrintRecord> ReadAll(CFile& file, CVnPrintStreamHeader* header = nullptr);

  // Fields.
  std::int32_t ReadInt();
  float ReadFloat();
  BYTE ReadByte();
  double ReadDouble();
  // A string field (length with the terminating zero, then the bytes); an
  // empty optional for the null string.
  CVnPrintText ReadString();
  // A points field; a count of 0 or less gives no points.
  std::vector<CVnPoint> ReadPoints();
  LOGFONT ReadLogFont();
  LOGPEN ReadLogPen();
  // The bytes of a text run up to its zero byte, in UTF-8 or as the stream
  // holds them (Windows-1252).
  std::string ReadTextRun();
  std::string ReadTextRunBytes();

  std::uint64_t GetPosition() const { return m_nBufferStart + m_nCur; }
  std::uint64_t GetLength() const { return m_nLength; }
  std::uint64_t BytesLeft() const { return m_nLength > GetPosition() ? m_nLength - GetPosition() : 0; }
  // Moves to a position and forgets the read-ahead (the file may have
  // changed).
  void Seek(std::uint64_t position);

 private:
  [[noreturn]] void Fail(int cause) const;
  // Makes n bytes readable at m_nCur, or fails with endOfFile.
  void Need(size_t n);
  const BYTE* Take(size_t n);
  std::int32_t ReadBounded(std::int32_t low, std::int64_t high);

  CFile& m_file;
  std::vector<BYTE> m_buffer;
  size_t m_nCur = 0;
  size_t m_nEnd = 0;
  std::uint64_t m_nBufferStart = 0;
  std::uint64_t m_nLength = 0;
};
