/*
 * Decodes a print stream from a CFile into typed values, as whole records or single fields. Bytes
 * pass from the file into a read-ahead buffer that Need fills and Take consumes; the field readers
 * build on these, and ReadRecordBody calls them in the order given by the opcode's layout string.
 * Because of the read-ahead, the file's own position can be beyond GetPosition. Bad content leaves
 * through Fail as an exception, with the reader possibly standing in the middle of a record; Seek
 * brings it back to a known position.
 */
#include "framework/output/VnPrintStreamReader.h"

#include <algorithm>
#include <cstring>

#include "framework/output/DrawingValueFormat.h"
#include "framework/output/PrintStreamFormat.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

using namespace printstream;

namespace {

// Buffer fill that Need aims for unless the stream ends sooner. A longer field asks for its own
// size, and the buffer grows to fit it.
constexpr size_t kReadAhead = 4096;

// Argument kinds of the record layouts:
//   i int (also colours, alignments, formats), f float, b byte, s string,
//   V value format (string that must be a valid drawing value format),
//   p points, F LOGFONT, P LOGPEN, T text run,
//   I definition id and N font number (0 .. stream length),
//   A width accumulator (0 .. 2), L blank-line count (up to 65535).
// Opcodes 21, 22 (typed values) and 93 (polygons) are read by hand; a null
// entry is an opcode without meaning.
const char* const kLayouts[kLastOpcode + 1] = {
    "",                 // 0 end
    "T",                // 1 text run
    "Iiii",             // 2 define column
    "IisNii",           // 3 column from a text's width
    "i",                // 4 delete column
    "IiiNi",            // 5 define tab
    "IiiNii",           // 6 define decimal tab
    "i",                // 7 delete tab
    "ii",               // 8
    "NFii",             // 9 define font
    "sNNNi",            // 10 table of contents
    "i",                // 11 heading numbering
    "i",                // 12
    "ii",               // 13 page margin
    "i",                // 14 first page number
    "s",                // 15 page-number prefix
    "i",                // 16 select column
    "ii",               // 17 indent
    "i",                // 18 wrap mode
    "i",                // 19 alignment
    "N",                // 20 select font
    nullptr,            // 21 typed value
    nullptr,            // 22 typed value
    "",                 // 23 table header mark
    "",                 // 24
    "",                 // 25
    "",                 // 26 header begin
    "",                 // 27
    "",                 // 28 footer begin
    "",                 // 29
    "ii",               // 30 keep together
    "",                 // 31
    "iiiiffffi",        // 32 figure area
    "",                 // 33
    "",                 // 34 output on
    "",                 // 35 output off
    "i",                // 36
    "L",                // 37 blank lines
    "i",                // 38
    "",                 // 39 new page
    "i",                // 40
    "i",                // 41
    "s",                // 42 comment
    "",                 // 43 page number
    "",                 // 44
    "",                 // 45
    "",                 // 46
    "isi",              // 47
    "i",                // 48
    "ssiii",            // 49 numbered heading
    "ii",               // 50 running heading
    "sii",              // 51 text at tab
    "A",                // 52 reset width
    "ANsii",            // 53 measure text
    "ANiiii",           // 54 measure tab span
    "ii",               // 55 PushMapMode
    "",                 // 56
    "iii",              // 57 PushViewportOrg
    "",                 // 58
    "ii",               // 59 PushTextAlign
    "",                 // 60
    "ii",               // 61 PushTextColor
    "",                 // 62
    "ii",               // 63 PushBkColor
    "",                 // 64
    "ii",               // 65 PushBkMode
    "",                 // 66
    "ii",               // 67 PushPolyFillMode
    "",                 // 68
    "i",                // 69 SetDimensionArrowSize
    "i",                // 70 SetArrowSize
    "iiii",             // 71 PushPen
    "Pi",               // 72 PushPenIndirect
    "",                 // 73
    "iiiiibbbbbbbbsi",  // 74 PushFont
    "Fi",               // 75 PushFontIndirect
    "",                 // 76
    "ii",               // 77 PushSolidBrush
    "iii",              // 78 PushHatchBrush
    "",                 // 79
    "ffs",              // 80 TextOut
    "sffffi",           // 81 DrawText
    "ff",               // 82 MoveTo
    "ff",               // 83 LineTo
    "ffff",             // 84 Rectangle
    "ffffff",           // 85 RoundRect
    "ffff",             // 86 Ellipse
    "ffii",             // 87 EllipseAtPoint
    "ffffffff",         // 88 Arc
    "ffffffff",         // 89 Chord
    "ffffffff",         // 90 Pie
    "p",                // 91 Polyline
    "p",                // 92 Polygon
    nullptr,            // 93 PolyPolygon
    "ffffii",           // 94 ColoredLine
    "fffffVi",          // 95 DimensionLine
    "ffffi",            // 96 Arrow
    "ffffsi",           // 97 ArrowWithText
    "ffffffVi",         // 98 ScaleLine
    "ffff",             // 99 DrawZigzagSymbol
    "ffiiiii",          // 100 FilledCircle
    "Iiiii",            // 101 frame rule
    "iiii",             // 102
    "iii",              // 103 frame inset
    "",                 // 104 BeginPath
    "",                 // 105 EndPath
    "ffffffff",         // 106 ArcTo
    "",                 // 107
    "",                 // 108
    "",                 // 109
    "",                 // 110
    "i",                // 111 SetArcDirection
};

// Builds the value from four bytes, lowest first, whatever the byte order of the machine: 2C 01 00
// 00 gives 300. The bytes are widened to unsigned before shifting so that the top one never shifts
// into a sign bit.
std::int32_t ToInt32(const BYTE* p) {
  std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                    (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  return static_cast<std::int32_t>(v);
}

}  // namespace

// Starts with an empty buffer at the file's position and reads nothing yet. The length is
// remembered here and renewed only by Seek, so bytes appended later are out of reach until then.
CVnPrintStreamReader::CVnPrintStreamReader(CFile& file) : m_file(file) {
  m_nBufferStart = m_file.GetPosition();
  m_nLength = m_file.GetLength();
}

// Does not return, so callers go on as if the checked condition held.
void CVnPrintStreamReader::Fail(int cause) const { ThrowArchiveException(cause, m_file.GetFilePath()); }

// Takes the file's length anew, then drops the buffer. Position equal to the length is accepted;
// the next read then fails with endOfFile.
void CVnPrintStreamReader::Seek(std::uint64_t position) {
  m_nLength = m_file.GetLength();
  if (position > m_nLength) Fail(CArchiveException::endOfFile);
  m_file.Seek(static_cast<std::int64_t>(position), CFile::begin);
  m_nBufferStart = position;
  m_nCur = m_nEnd = 0;
}

void CVnPrintStreamReader::Need(size_t n) {
  if (m_nEnd - m_nCur >= n) return;
  // Checked before the buffer is touched, so an oversized length fails without allocating. It also
  // ensures that want below is at least n.
  if (n > BytesLeft()) Fail(CArchiveException::endOfFile);
  // Keep the unread bytes, then read ahead from the file.
  size_t kept = m_nEnd - m_nCur;
  // The buffer's start offset advances by as much as the cursor goes back, so GetPosition stays
  // the same: start 1000 with cursor 4090 becomes start 5090 with cursor 0.
  if (m_nCur > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_nCur, kept);
    m_nBufferStart += m_nCur;
    m_nCur = 0;
    m_nEnd = kept;
  }
  // Counted from the start of the buffer, kept bytes included. With 6 bytes kept, n = 8 and 100
  // bytes from there to the end of the stream, want is 100 and the read asks for 94.
  size_t want =
      static_cast<size_t>(std::min<std::uint64_t>(std::max(n, kReadAhead), m_nLength - m_nBufferStart));
  if (m_buffer.size() < want) m_buffer.resize(want);
  // A read may deliver less than asked, so it is repeated until n bytes are there. No bytes at all
  // means the file is shorter than the remembered length.
  while (m_nEnd < n) {
    UINT got = m_file.Read(m_buffer.data() + m_nEnd, static_cast<UINT>(want - m_nEnd));
    if (got == 0) Fail(CArchiveException::endOfFile);
    m_nEnd += got;
  }
}

// The pointer leads into the buffer and holds only until the next Need or Take, which may move or
// reallocate the bytes. Callers use it up before reading on.
const BYTE* CVnPrintStreamReader::Take(size_t n) {
  Need(n);
  const BYTE* p = m_buffer.data() + m_nCur;
  m_nCur += n;
  return p;
}

std::int32_t CVnPrintStreamReader::ReadInt() { return ToInt32(Take(4)); }

// Reinterprets the four bytes of an int as a float, so 00 00 80 3F gives 1.0. NaN and infinity are
// passed through.
float CVnPrintStreamReader::ReadFloat() {
  std::int32_t bits = ReadInt();
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

BYTE CVnPrintStreamReader::ReadByte() { return *Take(1); }

// Goes from the last byte to the first, as the lowest byte comes first in the stream.
double CVnPrintStreamReader::ReadDouble() {
  const BYTE* p = Take(8);
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
  double value;
  std::memcpy(&value, &bits, 8);
  return value;
}

// Both limits are inclusive. The upper one is 64 bits wide so that a limit derived from the
// stream's length can be passed directly.
std::int32_t CVnPrintStreamReader::ReadBounded(std::int32_t low, std::int64_t high) {
  std::int32_t value = ReadInt();
  if (value < low || value > high) Fail(CArchiveException::badIndex);
  return value;
}

// The length counts the terminating zero: 0 is the null string, 1 an empty text and 4 a text of up
// to three bytes. A zero inside the field ends the text early, but the whole field is still
// consumed.
CVnPrintText CVnPrintStreamReader::ReadString() {
  std::int32_t n = ReadInt();
  if (n < 0) Fail(CArchiveException::badIndex);
  if (n == 0) return std::nullopt;
  if (static_cast<std::uint64_t>(n) > BytesLeft()) Fail(CArchiveException::endOfFile);
  const BYTE* p = Take(static_cast<size_t>(n));
  if (p[n - 1] != 0) Fail(CArchiveException::badIndex);
  const char* text = reinterpret_cast<const char*>(p);
  return Cp1252ToUtf8(std::string_view(text, strnlen(text, static_cast<size_t>(n))));
}

std::vector<CVnPoint> CVnPrintStreamReader::ReadPoints() {
  std::int32_t n = ReadInt();
  std::vector<CVnPoint> points;
  if (n <= 0) return points;
  // Multiplied in 64 bits, so a large count cannot wrap round and pass. The check comes before
  // reserve and thereby bounds the allocation by the stream's size.
  if (static_cast<std::uint64_t>(n) * kPointRecordSize > BytesLeft()) Fail(CArchiveException::endOfFile);
  points.reserve(static_cast<size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    // The tag is not kept, but it must be read to reach the coordinates.
    ReadInt();  // type tag
    float x = ReadFloat();
    float y = ReadFloat();
    points.emplace_back(x, y);
  }
  return points;
}

LOGFONT CVnPrintStreamReader::ReadLogFont() {
  LOGFONT font;
  font.lfHeight = ReadInt();
  font.lfWidth = ReadInt();
  font.lfEscapement = ReadInt();
  font.lfOrientation = ReadInt();
  font.lfWeight = ReadInt();
  const BYTE* b = Take(8);
  font.lfItalic = b[0];
  font.lfUnderline = b[1];
  font.lfStrikeOut = b[2];
  font.lfCharSet = b[3];
  font.lfOutPrecision = b[4];
  font.lfClipPrecision = b[5];
  font.lfQuality = b[6];
  font.lfPitchAndFamily = b[7];
  const char* face = reinterpret_cast<const char*>(Take(LF_FACESIZE));
  size_t length = strnlen(face, LF_FACESIZE);
  // A face name that fills the whole field has no terminating zero and is refused.
  if (length == LF_FACESIZE) Fail(CArchiveException::badIndex);
  // The face name in UTF-8, whole characters up to 31 bytes.
  std::string name = Cp1252ToUtf8(std::string_view(face, length));
  // Conversion can lengthen the name, so characters are dropped from the end until it fits. 31
  // letters of two bytes each make 62 bytes and are cut to 15 letters, 30 bytes; cutting by bytes
  // could split a character.
  size_t chars = Utf8Length(name);
  while (name.size() > LF_FACESIZE - 1) name = Utf8Left(name, --chars);
  font.SetFaceName(name);
  return font;
}

LOGPEN CVnPrintStreamReader::ReadLogPen() {
  LOGPEN pen;
  pen.lopnStyle = static_cast<UINT>(ReadInt());
  pen.lopnWidth.x = ReadInt();
  // The y part of the pen width is skipped, as GDI uses only x; reading it keeps the colour that
  // follows in step.
  ReadInt();
  pen.lopnColor = static_cast<COLORREF>(ReadInt());
  return pen;
}

std::string CVnPrintStreamReader::ReadTextRun() { return Cp1252ToUtf8(ReadTextRunBytes()); }

// A text run carries no length, so the buffer is searched for the zero byte piece by piece. The
// zero is consumed but not returned.
std::string CVnPrintStreamReader::ReadTextRunBytes() {
  std::string bytes;
  for (;;) {
    // Refills only when the buffer is used up. A run that the stream ends without a zero fails
    // here with endOfFile.
    if (m_nCur == m_nEnd) Need(1);
    const BYTE* begin = m_buffer.data() + m_nCur;
    const BYTE* zero = static_cast<const BYTE*>(std::memchr(begin, 0, m_nEnd - m_nCur));
    if (zero != nullptr) {
      bytes.append(reinterpret_cast<const char*>(begin), static_cast<size_t>(zero - begin));
      m_nCur += static_cast<size_t>(zero - begin) + 1;
      return bytes;
    }
    bytes.append(reinterpret_cast<const char*>(begin), m_nEnd - m_nCur);
    m_nCur = m_nEnd;
  }
}

CVnPrintStreamHeader CVnPrintStreamReader::ReadHeader() {
  Seek(0);
  CVnPrintStreamHeader header;
  header.magic = ReadInt();
  header.version = ReadInt();
  header.contentsAppended = ReadInt();
  header.creationTime = static_cast<std::uint32_t>(ReadInt());
  // The last four bytes of the header are consumed together, though only the first is kept.
  const BYTE* rest = Take(4);
  header.decimalChar = static_cast<char>(rest[0]);
  // Tested after all 20 bytes are read, so a file shorter than the header reports endOfFile, not
  // badIndex.
  if (header.magic != kMagic || header.version != kVersion) Fail(CArchiveException::badIndex);
  return header;
}

// The position is noted before the opcode is read. ReadRecordBody does not set it, so a caller
// that reads the opcode itself must store the position if it needs it.
void CVnPrintStreamReader::ReadRecord(CVnPrintRecord& record) {
  record.m_nPosition = GetPosition();
  ReadRecordBody(ReadInt(), record);
}

void CVnPrintStreamReader::ReadRecordBody(std::int32_t opcode, CVnPrintRecord& record) {
  record.m_args.clear();
  // Must come before the table lookup below, which uses the opcode as its index.
  if (opcode < 0 || opcode > kLastOpcode) Fail(CArchiveException::badIndex);
  record.m_nOpcode = opcode;
  std::vector<CVnPrintArg>& args = record.m_args;
  // Capped at INT32_MAX because ids are 32-bit. A stream of 5000 bytes accepts ids 0 to 5000 and
  // refuses 5001.
  const std::int64_t idLimit = static_cast<std::int64_t>(std::min<std::uint64_t>(m_nLength, INT32_MAX));
  // The type selects the value that follows: 0 a string, 1 to 3 an int, 4 a double. Any other type
  // is accepted with no value, so the record then has two arguments instead of three.
  if (opcode == opTypedValue21 || opcode == opTypedValue22) {
    args.emplace_back(ReadInt());
    std::int32_t type = ReadInt();
    args.emplace_back(type);
    if (type == 0) {
      args.emplace_back(ReadString());
    } else if (type >= 1 && type <= 3) {
      args.emplace_back(ReadInt());
    } else if (type == 4) {
      args.emplace_back(ReadDouble());
    }
    return;
  }
  if (opcode == opPolyPolygon) {
    std::int32_t polygons = ReadInt();
    args.emplace_back(polygons);
    std::int64_t total = 0;
    if (polygons > 0) {
      // Each count takes 4 bytes, so a polygon count the stream cannot hold fails before the loop
      // starts adding arguments.
      if (static_cast<std::uint64_t>(polygons) * 4 > BytesLeft()) Fail(CArchiveException::endOfFile);
      for (std::int32_t i = 0; i < polygons; ++i) {
        std::int32_t count = ReadInt();
        if (count < 0) Fail(CArchiveException::badIndex);
        total += count;
        args.emplace_back(count);
      }
    }
    std::vector<CVnPoint> points = ReadPoints();
    // The counts must add up to the points that follow, so PolyPolygon is never told of more
    // points than it gets. With no polygons, the point list must be empty too.
    if (static_cast<std::int64_t>(points.size()) != total) Fail(CArchiveException::badIndex);
    args.emplace_back(std::move(points));
    return;
  }
  // Each letter reads one field and adds one argument, so a letter's place in the layout is the
  // argument's index in the record. Opcodes with a null layout must have returned above, as the
  // loop would dereference the null pointer.
  for (const char* kind = kLayouts[opcode]; *kind; ++kind) {
    switch (*kind) {
      case 'i':
        args.emplace_back(ReadInt());
        break;
      case 'I':
      case 'N':
        args.emplace_back(ReadBounded(0, idLimit));
        break;
      case 'A':
        args.emplace_back(ReadBounded(0, 2));
        break;
      case 'L':
        // Only the upper limit counts; negative values pass and are left to the user of the
        // record.
        args.emplace_back(ReadBounded(INT32_MIN, kMaxBlankLines));
        break;
      case 'f':
        args.emplace_back(ReadFloat());
        break;
      case 'b':
        args.emplace_back(ReadByte());
        break;
      case 's':
        args.emplace_back(ReadString());
        break;
      case 'V': {
        CVnPrintText format = ReadString();
        // Null and empty formats skip the check and stay distinct in the record.
        if (format && !format->empty() && !IsValidDrawingValueFormat(*format))
          Fail(CArchiveException::badIndex);
        args.emplace_back(std::move(format));
        break;
      }
      case 'p':
        args.emplace_back(ReadPoints());
        break;
      case 'F':
        args.emplace_back(ReadLogFont());
        break;
      case 'P':
        args.emplace_back(ReadLogPen());
        break;
      case 'T':
        args.emplace_back(CVnPrintText(ReadTextRun()));
        break;
      default:
        // Reached only by a letter in the table that has no case here, which is an error of the
        // program and not of the stream, hence the different cause.
        Fail(CArchiveException::genericException);
    }
  }
}

// Starts from offset 0 wherever the file stands. Only the end record stops the loop normally; a
// stream without one ends in an exception and the records read so far are lost. The caller's
// header is already filled by then.
std::vector<CVnPrintRecord> CVnPrintStreamReader::ReadAll(CFile& file, CVnPrintStreamHeader* header) {
  CVnPrintStreamReader reader(file);
  CVnPrintStreamHeader h = reader.ReadHeader();
  if (header) *header = h;
  std::vector<CVnPrintRecord> records;
  for (;;) {
    CVnPrintRecord record;
    reader.ReadRecord(record);
    records.push_back(std::move(record));
    if (records.back().m_nOpcode == opEnd) return records;
  }
}
