// The one reader of a timber profile row in the clipboard record stream: a
// row of every column kind of the stream read and stored (or only
// checked), rows cut short, counts other than one and numbers the row may
// not hold refused, and a rectangular profile's row as the grid description
// writes it read back into a new profile.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnDataExchange.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/TreProfilRowReader.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

// A record with one column of each kind a record declares: 0 byte, 1 bool,
// 2 int, 3 long, 4 float, 5 text.
class CRowKinds : public CVnRecord {
  DECLARE_SERIAL(CRowKinds)
  DECLARE_VN_RECORDINFO()

 public:
  // The column numbers are the ones the tests pass to the reader, so the two must change together.
  // The declared ranges are wide enough for the stored samples, such as -70000 for the long and
  // 200 for the byte.
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareByteColumn(ex, &m_byte, 0, 0, 0, nullptr, 0, 0, 255, 0, 255);
    DeclareBoolColumn(ex, &m_bool, 1, 0, 0, FALSE);
    DeclareIntColumn(ex, &m_int, 2, 0, 0, nullptr, 0, -1000000, 1000000, -1000000, 1000000);
    DeclareLongColumn(ex, &m_long, 3, 0, 0, nullptr, 0, -1000000, 1000000, -1000000, 1000000);
    DeclareFloatColumn(ex, &m_float, 4, 0, 0, nullptr, 0.0f, -1e6f, 1e6f, -1e6f, 1e6f);
    DeclareStringColumn(ex, &m_text, 5, 0, 0, "");
  }
  BYTE m_byte = 0;
  BOOL m_bool = FALSE;
  int m_int = 0;
  LONG m_long = 0;
  float m_float = 0.0f;
  std::string m_text;
};

IMPLEMENT_SERIAL(CRowKinds, CVnRecord, VERSIONABLE_SCHEMA | 511)
IMPLEMENT_VN_RECORDINFO(CRowKinds)

// Little-endian bytes, as the stream holds them.
void Int32(std::vector<BYTE>& bytes, std::int32_t value) {
  // Shifting the value as unsigned keeps negative numbers well defined: 1 gives 01 00 00 00 and -1
  // gives four bytes FF.
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<BYTE>(static_cast<std::uint32_t>(value) >> (8 * i)));
}
// Copies the bit pattern instead of converting the number, so a value that is not a number reaches
// the reader unchanged.
void Float(std::vector<BYTE>& bytes, float value) {
  std::uint32_t raw = 0;
  std::memcpy(&raw, &value, 4);
  Int32(bytes, static_cast<std::int32_t>(raw));
}
// Works as Float does, but with eight bytes, lowest first. Infinity passes through as its own bit
// pattern.
void Double(std::vector<BYTE>& bytes, double value) {
  std::uint64_t raw = 0;
  std::memcpy(&raw, &value, 8);
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<BYTE>(raw >> (8 * i)));
}

// Reads one row of the bytes; whether it was refused, and how many bytes
// the row took.
struct CReadResult {
  bool refused = false;
  std::uint64_t used = 0;
};
// With a null record the row is only checked. Only an archive exception counts as a refusal; any
// other exception leaves the helper and fails the test. The bytes used are worked out after a
// refusal too, and then tell how far the archive had been read.
CReadResult ReadRow(const CTreProfilRowReader& reader, const std::vector<BYTE>& bytes, CVnRecord* into) {
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  CReadResult result;
  try {
    reader.ReadRow(ar, into);
  } catch (const CArchiveException&) {
    result.refused = true;
  }
  result.used = bytes.size() - ar.BytesLeft();
  return result;
}

using Kind = CVnColInfo;

// One column kind with a sample value. The byte count covers the value alone, without the four
// bytes of the row count in front of it.
struct RowCase {
  const char* what;
  int type;
  std::function<void(std::vector<BYTE>&)> value;
  std::uint64_t valueBytes;
};

const RowCase kKinds[] = {
    {"byte", Kind::kByte, [](auto& b) { b.push_back(0xC8); }, 1},
    {"bool", Kind::kBool, [](auto& b) { Int32(b, 1); }, 4},
    {"int", Kind::kInt, [](auto& b) { Int32(b, -123456); }, 4},
    {"long", Kind::kLong, [](auto& b) { Int32(b, 987654); }, 4},
    {"float", Kind::kFloat, [](auto& b) { Float(b, 0.198f); }, 4},
    {"double", Kind::kDouble, [](auto& b) { Double(b, -2.5e-3); }, 8},
    {"text", Kind::kString,
     [](auto& b) {
       // A text is a length byte followed by its characters without a terminator: 3 and K, L, H
       // make the four bytes given below.
       b.insert(b.end(), {3, 'K', 'L', 'H'});
     },
     4},
    {"time", Kind::kTime, [](auto& b) { Int32(b, 1704067200); }, 4},
    {"pointer", Kind::kPointer, [](auto& b) { Int32(b, -1); }, 4},
};

// Each kind is read as a row of one column: first whole, where exactly the count and the value
// must be consumed, then without its last byte.
TEST(ProfilRowReader, ReadsARowOfEveryColumnKindAndRefusesItCutShort) {
  for (const RowCase& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    const CTreProfilRowReader reader({{7, kind.type, false}});
    // The minimum takes a text as empty, which is just its length byte. The text row therefore has
    // a minimum of 4 + 1 = 5 bytes although the sample takes 4 + 4 = 8.
    EXPECT_EQ(reader.MinRowBytes(), 4u + (kind.type == Kind::kString ? 1u : kind.valueBytes));
    std::vector<BYTE> row;
    Int32(row, 1);
    kind.value(row);
    const CReadResult whole = ReadRow(reader, row, nullptr);
    EXPECT_FALSE(whole.refused);
    EXPECT_EQ(whole.used, 4 + kind.valueBytes);
    // One byte less is the hardest case to notice: the text still announces three characters but
    // holds two, and the byte column has nothing left after the count.
    row.pop_back();
    EXPECT_TRUE(ReadRow(reader, row, nullptr).refused);
  }
  // A kind the stream does not know.
  const CTreProfilRowReader unknown({{0, 9, false}});
  std::vector<BYTE> row;
  // The row has a valid count and four bytes after it, so that the refusal comes from the unknown
  // kind and not from an empty stream.
  Int32(row, 1);
  Int32(row, 0);
  EXPECT_TRUE(ReadRow(unknown, row, nullptr).refused);
}

// The stream order runs against the record's, so a reader that stored by position instead of by
// column number would fill the wrong members. Column 9 does not exist in the record.
TEST(ProfilRowReader, StoresEveryKindInTheRecordsColumns) {
  // Columns in the stream's order, which need not be the record's.
  const CTreProfilRowReader reader({{5, Kind::kString, false},
                                    {4, Kind::kFloat, true},
                                    {3, Kind::kLong, false},
                                    {2, Kind::kInt, false},
                                    {1, Kind::kBool, false},
                                    {0, Kind::kByte, false},
                                    {9, Kind::kPointer, false}});
  std::vector<BYTE> row;
  Int32(row, 1);
  row.insert(row.end(), {4, '7', '3', 'x', '2'});
  Float(row, 0.223f);
  Int32(row, -70000);
  Int32(row, 41);
  Int32(row, 1);
  // 200 lies above 127, so a byte taken as signed would not compare equal below.
  row.push_back(200);
  Int32(row, 3);  // a list index: read, not followed
  CRowKinds record;
  // The record's columns are set up before the reader addresses them by number.
  record.EnsureRecordInfo();
  const CReadResult result = ReadRow(reader, row, &record);
  ASSERT_FALSE(result.refused);
  // All 30 bytes must be taken: 4 for the count, 5 for the text, 4 each for float, long, int, bool
  // and pointer, and 1 for the byte.
  EXPECT_EQ(result.used, row.size());
  EXPECT_EQ(record.m_text, "73x2");
  EXPECT_FLOAT_EQ(record.m_float, 0.223f);
  EXPECT_EQ(record.m_long, -70000);
  EXPECT_EQ(record.m_int, 41);
  EXPECT_TRUE(record.m_bool);
  EXPECT_EQ(record.m_byte, 200);
}

TEST(ProfilRowReader, RefusesCountsOtherThanOneAndNumbersTheRowMayNotHold) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The positive flag goes into the column description and marks a dimension; refused is the
  // expected outcome.
  struct Case {
    const char* what;
    std::int32_t count;
    int type;
    bool positive;
    std::function<void(std::vector<BYTE>&)> value;
    bool refused;
  };
  // The same -0.048 is refused as a dimension and accepted without the flag, which shows that the
  // sign matters only for dimensions. The smallest accepted dimension here, 1e-6, shows that the
  // bound is zero itself and not some practical minimum.
  const Case cases[] = {
      {"no row", 0, Kind::kFloat, false, [](auto& b) { Float(b, 1.0f); }, true},
      {"two rows", 2, Kind::kFloat, false, [](auto& b) { Float(b, 1.0f); }, true},
      {"a negative count", -1, Kind::kFloat, false, [](auto& b) { Float(b, 1.0f); }, true},
      {"a float not a number", 1, Kind::kFloat, false, [nan](auto& b) { Float(b, nan); }, true},
      {"a double infinite", 1, Kind::kDouble, false, [inf](auto& b) { Double(b, inf); }, true},
      {"a dimension of zero", 1, Kind::kFloat, true, [](auto& b) { Float(b, 0.0f); }, true},
      {"a negative dimension", 1, Kind::kFloat, true, [](auto& b) { Float(b, -0.048f); }, true},
      {"a negative value that is no dimension", 1, Kind::kFloat, false, [](auto& b) { Float(b, -0.048f); },
       false},
      {"a small dimension", 1, Kind::kFloat, true, [](auto& b) { Float(b, 1e-6f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CTreProfilRowReader reader({{0, c.type, c.positive}});
    std::vector<BYTE> row;
    Int32(row, c.count);
    c.value(row);
    EXPECT_EQ(ReadRow(reader, row, nullptr).refused, c.refused);
  }
}

// A rectangular profile's row, written by its grid description.
std::vector<BYTE> WrittenRow(C_Rekt_Tre_Profil& profile) {
  // Writes through the same grid description the program uses, so the reader is tested against the
  // real column order and not against a copy of it kept here.
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  CTreProfilInfo_REKT info;
  info.BindProfil(nullptr, &profile);
  info.WriteRecords(ar);
  // The archive is closed before the bytes are detached, so that nothing it may still buffer is
  // missing from them.
  ar.Close();
  return file.Detach();
}

TEST(ProfilRowReader, ReadsARectangularProfilesRowIntoANewProfile) {
  C_Rekt_Tre_Profil written;
  written.EnsureRecordInfo();
  written.SetString("48x198", CProLibProfil::kColName);
  written.SetFloat(0.198f, C_Rekt_Tre_Profil::kColHeight);
  written.SetFloat(0.048f, C_Rekt_Tre_Profil::kColWidth);
  const std::vector<BYTE> row = WrittenRow(written);

  CMemFile file(row.data(), row.size());
  CArchive ar(&file, CArchive::load);
  const CTreProfilRowReader reader;
  // The minimum is a lower bound and not the exact size, since the name in this row has six
  // characters.
  EXPECT_LE(reader.MinRowBytes(), row.size());
  std::unique_ptr<C_Rekt_Tre_Profil> read = reader.ReadProfil(ar);
  ASSERT_TRUE(read);
  // Nothing may be left over: a following record in the stream would otherwise be read from the
  // wrong place.
  EXPECT_EQ(ar.BytesLeft(), 0u);
  EXPECT_EQ(read->GetName(), "48x198");
  EXPECT_FLOAT_EQ(read->GetFloat(C_Rekt_Tre_Profil::kColHeight), 0.198f);
  EXPECT_FLOAT_EQ(read->GetFloat(C_Rekt_Tre_Profil::kColWidth), 0.048f);
  // The section constants travel with the row as they were.
  for (int column = C_Rekt_Tre_Profil::kColSurface; column <= C_Rekt_Tre_Profil::kColWz; ++column)
    EXPECT_EQ(read->GetFloat(column), written.GetFloat(column)) << "column " << column;
}

// The row is complete and its width is valid, so the zero height is what must make the reader
// throw.
TEST(ProfilRowReader, RefusesARectangularRowWithoutHeight) {
  C_Rekt_Tre_Profil written;
  written.EnsureRecordInfo();
  written.SetFloat(0.048f, C_Rekt_Tre_Profil::kColWidth);
  written.SetFloat(0.0f, C_Rekt_Tre_Profil::kColHeight);
  const std::vector<BYTE> row = WrittenRow(written);
  CMemFile file(row.data(), row.size());
  CArchive ar(&file, CArchive::load);
  EXPECT_THROW(CTreProfilRowReader().ReadProfil(ar), CArchiveException);
}

}  // namespace
