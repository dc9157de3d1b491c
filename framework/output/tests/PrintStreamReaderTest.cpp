/*
 * Checks that print stream bytes either parse into records ending with opcode 0 or are refused
 * with a CArchiveException. Streams come from two sources: Fixture writes a real one through
 * CVnPrintFile, and the table of bad content builds its bytes by hand with CStreamBytes. Read and
 * CauseOf wrap the reader, so a test compares either records or the cause of refusal. The last
 * test drives the reader step by step instead of through ReadAll and pins the byte positions.
 */
#include <gtest/gtest.h>

#include "PrintStreamTestSupport.h"
#include "StreamBytes.h"
#include "framework/output/VnPrintStreamReader.h"
#include "platform/base/Exceptions.h"

namespace {

// Parses the whole buffer in one go. A refusal leaves as the reader's exception, so callers catch
// it themselves or go through CauseOf.
std::vector<CVnPrintRecord> Read(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), bytes.size());
  return CVnPrintStreamReader::ReadAll(file);
}

// A small stream with every kind of field.
std::vector<BYTE> Fixture() {
  // The calls run in stream order, and the font is pushed and popped within the same stream. The
  // single polygon count of 3 matches the three points.
  return WriteMemoryStream([](CVnPrintFile& f) {
    int column = f.DefineColumn(0, -13, -12);
    f.SelectColumn(column);
    LOGFONT lf;
    lf.SetFaceName("Arial");
    f.DefineFont(lf, 100, 0);
    f.WriteNumberedHeading("Kap", 0, -1, 0);
    f.WriteText("Tekst\n");
    f.SetWorldWindow(0, 300, 0, 0, 0, 0, 100, 50, 0x20);
    f.PushFontIndirect(&lf, 1);
    const CVnPoint points[] = {{0, 0}, {1, 1}, {2, 0}};
    const int counts[] = {3};
    f.PolyPolygon(points, counts, 1);
    f.DimensionLine(0, 0, 100, 0, 100, "%.1f", 1);
    f.PopFont();
    f.EndFigureArea();
  });
}

// Turns the outcome into a comparable number: none when the stream was read to its end, otherwise
// the cause. Only CArchiveException is caught, so another kind of exception escapes and fails the
// test.
int CauseOf(const std::vector<BYTE>& bytes) {
  try {
    Read(bytes);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return CArchiveException::none;
}

}  // namespace

// Each proper prefix, from 0 bytes up to one byte short, must report endOfFile. The full stream is
// read first, because the loop proves nothing if the fixture itself is refused.
TEST(PrintStreamReader, RefusesEveryTruncation) {
  std::vector<BYTE> stream = Fixture();
  ASSERT_EQ(Read(stream).back().m_nOpcode, 0);
  for (size_t length = 0; length < stream.size(); ++length) {
    std::vector<BYTE> cut(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(CauseOf(cut), CArchiveException::endOfFile) << length;
  }
}

// Flips bits in one byte at a time, on a fresh copy. Some changes still give a readable stream,
// for instance within a text, so both outcomes are accepted, but a stream that is read must still
// end with opcode 0. The final count makes sure that the loop did meet refusals.
TEST(PrintStreamReader, ReadsOrRefusesEveryCorruptedByte) {
  std::vector<BYTE> stream = Fixture();
  int refused = 0;
  for (size_t i = 0; i < stream.size(); ++i) {
    for (BYTE mask : {0xFF, 0x80, 0x01, 0x40}) {
      std::vector<BYTE> bad = stream;
      bad[i] ^= mask;
      try {
        std::vector<CVnPrintRecord> records = Read(bad);
        EXPECT_EQ(records.back().m_nOpcode, 0);
      } catch (const CArchiveException&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(PrintStreamReader, RefusesBadContent) {
  // A valid 20-byte header: four integers of 4 bytes, the decimal character and three zero bytes.
  // Cases that start from it can therefore fail only in the records that follow.
  auto header = [] { return CStreamBytes().i(19940930).i(500).i(0).i(0).b(',').zeros(3); };
  struct Case {
    const char* name;
    CStreamBytes bytes;
    int cause;
  };
  // The cause matters as much as the refusal: endOfFile when the bytes run out, badIndex when a
  // value is present but not acceptable. A count of 0x7FFFFFFF points with only a few bytes behind
  // it must give endOfFile. Polygon sizes 3 and 4 call for 7 points, so the 2 points supplied give
  // badIndex.
  const Case cases[] = {
      {"magic", CStreamBytes().i(19940931).i(500).i(0).i(0).zeros(4).i(0), CArchiveException::badIndex},
      {"version", CStreamBytes().i(19940930).i(501).i(0).i(0).zeros(4).i(0), CArchiveException::badIndex},
      {"opcode above 111", header().i(112).i(0), CArchiveException::badIndex},
      {"negative opcode", header().i(-1).i(0), CArchiveException::badIndex},
      {"negative string length", header().i(42).i(-2).i(0), CArchiveException::badIndex},
      {"string longer than the stream", header().i(42).i(1000).raw("ab").b(0), CArchiveException::endOfFile},
      {"string without its zero", header().i(42).i(2).raw("ab").i(0), CArchiveException::badIndex},
      {"huge point count", header().i(91).i(0x7FFFFFFF).i(0), CArchiveException::endOfFile},
      {"huge polygon count", header().i(93).i(0x40000000).i(0), CArchiveException::endOfFile},
      {"negative polygon size", header().i(93).i(1).i(-3).pts({}).i(0), CArchiveException::badIndex},
      {"polygons and points disagree", header().i(93).i(2).i(3).i(4).pts({{0, 0}, {1, 1}}).i(0),
       CArchiveException::badIndex},
      {"text run without its zero", header().i(1).raw("abc"), CArchiveException::endOfFile},
      {"face name without its zero",
       header().i(75).i(0).i(0).i(0).i(0).i(0).zeros(8).raw(std::string(32, 'A')).i(0).i(0),
       CArchiveException::badIndex},
      {"format with a text conversion", header().i(95).f(0).f(0).f(1).f(1).f(2).s("%s").i(1).i(0),
       CArchiveException::badIndex},
      {"format with two conversions", header().i(98).f(0).f(0).f(1).f(1).f(0).f(2).s("%f%f").i(1).i(0),
       CArchiveException::badIndex},
      {"font number beyond the stream", header().i(20).i(1000).i(0), CArchiveException::badIndex},
      {"negative font number", header().i(20).i(-1).i(0), CArchiveException::badIndex},
      {"column id beyond the stream", header().i(2).i(5000).i(0).i(-13).i(-12).i(0),
       CArchiveException::badIndex},
      {"accumulator 3", header().i(52).i(3).i(0), CArchiveException::badIndex},
      {"too many blank lines", header().i(37).i(70000).i(0), CArchiveException::badIndex},
      {"no end record", header().i(39), CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CauseOf(c.bytes.bytes), c.cause) << c.name;
  }
  // The limits themselves are accepted.
  EXPECT_EQ(CauseOf(header().i(37).i(65535).i(52).i(2).i(20).i(0).i(0).bytes), CArchiveException::none);
}

TEST(PrintStreamReader, ReadsFieldByFieldAndSeeks) {
  std::vector<BYTE> stream = Fixture();
  CMemFile file(stream.data(), stream.size());
  CVnPrintStreamReader reader(file);
  CVnPrintStreamHeader header = reader.ReadHeader();
  EXPECT_EQ(header.decimalChar, ',');
  EXPECT_EQ(reader.GetPosition(), 20u);
  EXPECT_EQ(reader.ReadInt(), 42);
  // Opcode 4 bytes, length 4, 31 characters and the closing zero make 40 bytes, which takes the
  // position from 20 to 60, the start of the body.
  EXPECT_EQ(reader.ReadString(), CVnPrintText("Dette er en Q-VINT printer fil."));
  EXPECT_EQ(reader.GetPosition(), kStreamBodyStart);
  CVnPrintRecord column;
  reader.ReadRecord(column);
  EXPECT_EQ(column.m_nOpcode, 2);
  // Seeking back and reading the record again must give an equal record, so reading depends on the
  // position alone.
  reader.Seek(kStreamBodyStart);
  CVnPrintRecord again;
  reader.ReadRecord(again);
  EXPECT_EQ(again, column);
  // The column record is five integers, 20 bytes, so that much of the body has been consumed after
  // the second read.
  EXPECT_EQ(reader.BytesLeft(), stream.size() - kStreamBodyStart - 20);
}
