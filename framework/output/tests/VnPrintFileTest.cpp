/*
 * Drives the print stream writer CVnPrintFile and checks its output from two sides: against bytes
 * encoded by hand with CStreamBytes, and by decoding the stream again with CVnPrintStreamReader. A
 * stream is a header, an opening comment record, the body and an end record; closing writes the
 * end record and rewinds, so a file must be closed before it is read. One table of record cases
 * serves both the byte comparison and the replay of decoded drawing records onto a second writer.
 * The remaining tests cover where the stream is kept, in memory or on disk, which depends on a
 * print mode shared by the whole process and therefore restored by a guard.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "PrintStreamTestSupport.h"
#include "StreamBytes.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnLargeMemFile.h"
#include "framework/output/VnPrintStreamReader.h"
#include "platform/base/Exceptions.h"

using namespace printstream;

namespace {

// Decodes a complete stream. One made by WriteMemoryStream begins with the opening comment and
// ends with the end record, so a test that writes a single record finds it at index 1 of three.
std::vector<CVnPrintRecord> ReadBack(const std::vector<BYTE>& stream) {
  CMemFile file(stream.data(), stream.size());
  return CVnPrintStreamReader::ReadAll(file);
}

// Keeps the process-wide print mode as the tests found it.
class PrintModeGuard {
 public:
  // Sets fixed values, modeAsAsked and block 0, not values saved on construction. As a destructor
  // it also runs when an ASSERT leaves the test early, so a changed mode does not leak into the
  // next test.
  ~PrintModeGuard() { CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0); }
};

// True for a directory as well, and false whenever the path cannot be examined.
bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

TEST(VnPrintFile, EmptyStreamIsHeaderCommentAndEndRecord) {
  // Taken on both sides of the writing, since the header holds the time at which the stream was
  // made and that cannot be foretold exactly.
  std::time_t before = std::time(nullptr);
  std::vector<BYTE> stream = WriteMemoryStream([](CVnPrintFile&) {});
  std::time_t after = std::time(nullptr);
  // The header takes 20 bytes (four ints, the decimal character and three zeros), the comment
  // record 40 (opcode, length and 32 bytes of text with its zero) and the end record 4, 64 in all.
  ASSERT_EQ(stream.size(), 64u);
  CStreamBytes expected;
  expected.i(19940930).i(500).i(0).i(0).b(',').zeros(3);
  expected.i(42).i(32).raw("Dette er en Q-VINT printer fil.").b(0);
  expected.i(0);
  std::vector<BYTE> withoutTime = stream;
  // Bytes 12 to 15 hold the time. They are cleared in a copy, so that all the others can be
  // compared exactly, and are checked against the two clock readings below.
  std::fill(withoutTime.begin() + 12, withoutTime.begin() + 16, 0);
  EXPECT_EQ(withoutTime, expected.bytes);
  // The bytes are put together lowest first. The top byte is made unsigned before the shift,
  // because shifting an int by 24 could reach its sign bit.
  std::uint32_t stamp =
      stream[12] | (stream[13] << 8) | (stream[14] << 16) | (std::uint32_t(stream[15]) << 24);
  EXPECT_GE(stamp, static_cast<std::uint32_t>(before));
  EXPECT_LE(stamp, static_cast<std::uint32_t>(after));
}

TEST(VnPrintFile, CloseRewindsAndTheReaderChecksTheHeader) {
  CVnPrintFile file;
  ASSERT_TRUE(file.Open(nullptr, CVnPrintFile::targetMemory));
  file.WriteText("x");
  file.Close();
  EXPECT_TRUE(file.IsClosed());
  // The reader starts at the current position, so Close has to leave the file at its beginning.
  EXPECT_EQ(file.GetFile()->GetPosition(), 0u);
  CVnPrintStreamHeader header;
  std::vector<CVnPrintRecord> records = CVnPrintStreamReader::ReadAll(*file.GetFile(), &header);
  EXPECT_EQ(header.magic, 19940930);
  EXPECT_EQ(header.version, 500);
  EXPECT_EQ(header.contentsAppended, 0);
  EXPECT_EQ(header.decimalChar, ',');
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].m_nOpcode, opComment);
  EXPECT_EQ(records[0].String(0), CVnPrintText("Dette er en Q-VINT printer fil."));
  // The opening comment has a fixed length, so the first record written by the caller always
  // begins at the same offset.
  EXPECT_EQ(records[1].m_nPosition, kStreamBodyStart);
  EXPECT_EQ(records[2].m_nOpcode, opEnd);
  // Closing again leaves the stream as it is.
  std::uint64_t length = file.GetFile()->GetLength();
  // The reading above moved the position, so it is put back before the second Close. After that
  // the reader must still find three records: no second end record was added.
  file.GetFile()->SeekToBegin();
  file.Close();
  EXPECT_EQ(file.GetFile()->GetLength(), length);
  EXPECT_EQ(CVnPrintStreamReader::ReadAll(*file.GetFile()).size(), 3u);
}

TEST(VnPrintFile, TextRunsJoinAndEndWithOneZero) {
  // Consecutive text and characters share one record, whose closing zero is written only when
  // another record begins or the stream is closed. A text run carries no length, unlike other
  // strings.
  std::vector<BYTE> body = StreamBody(WriteMemoryStream([](CVnPrintFile& f) {
    f.WriteText("ab");
    f.WriteChar('c');
    f.WriteText("dæ");
    f.SelectFont(2);
    // An empty text still opens a run, so the stream holds opcode 1 followed directly by its zero.
    f.WriteText("");
    f.SelectFont(3);
    // The length is given so that the view really contains the zero. The text is cut there: a zero
    // inside a run would end it for the reader, and the rest would be taken for the next opcode.
    f.WriteText(std::string_view("x\0y", 3));
  }));
  CStreamBytes expected;
  // The text goes out in Windows-1252, where the last letter is the single byte E6 and not the two
  // bytes it has in UTF-8.
  expected.i(1).raw("abcd\xE6").b(0).i(20).i(2);
  expected.i(1).b(0).i(20).i(3);
  expected.i(1).raw("x").b(0).i(0);
  EXPECT_EQ(body, expected.bytes);
}

TEST(VnPrintFile, HeadingNumbers) {
  std::vector<CVnPrintRecord> records = ReadBack(WriteMemoryStream([](CVnPrintFile& f) {
    // Written before numbering is set up, so its number is empty.
    f.WriteNumberedHeading("before", 0, -1, 0);
    f.SetHeadingNumbering(0);
    // Each heading raises the counter of its level and clears the deeper ones: 0, 0, 1, 1, 0 gives
    // 1., 2., 2.1, 2.2, 3. Level 2 straight after level 0 counts the skipped level as 0, giving
    // 3.0.1. Level -1 gets no number and leaves the counters alone, so the last heading becomes
    // 3.1.
    for (int level : {0, 0, 1, 1, 0, 2, -1, 1}) f.WriteNumberedHeading("h", level, 4, 1);
  }));
  std::vector<std::string> numbers;
  for (const CVnPrintRecord& r : records) {
    if (r.m_nOpcode == opNumberedHeading) numbers.push_back(*r.String(0));
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"", "1.", "2.", "2.1", "2.2", "3.", "3.0.1", "", "3.1"}));
  // Index 3 is the first numbered heading, after the opening comment, the unnumbered heading and
  // the numbering record. Its arguments from 2 on are the level and the two values passed with it;
  // the number and the text come before them.
  EXPECT_EQ(records[3].Int(2), 0);
  EXPECT_EQ(records[3].Int(3), 4);
  EXPECT_EQ(records[3].Int(4), 1);
}

TEST(VnPrintFile, IdsAreCountedPerKindFromZero) {
  CVnPrintFile f;
  ASSERT_TRUE(f.Open(nullptr, CVnPrintFile::targetMemory));
  EXPECT_EQ(f.DefineColumn(0, -13, -12), 0);
  EXPECT_EQ(f.DefineColumn(0, 100, 0), 1);
  EXPECT_EQ(f.DefineTab(0, -5, 0, 0), 0);
  // Decimal tabs take their numbers from the same counter as ordinary tabs, so the ids run 0, 1, 2
  // across both kinds. Columns, fonts and frame rules each start at 0 on their own.
  EXPECT_EQ(f.DefineDecimalTab(10, 0, 10, 0, 2), 1);
  EXPECT_EQ(f.DefineTab(0, 1, 0, 0), 2);
  LOGFONT lf;
  EXPECT_EQ(f.DefineFont(lf, 100, 0), 0);
  EXPECT_EQ(f.DefineFont(lf, 120, 0), 1);
  EXPECT_EQ(f.WriteFrameRule(-14, -15, 10, 0), 0);
  EXPECT_EQ(f.WriteFrameRule(-14, -15, 10, 0), 1);
  f.SelectColumn(1);
  EXPECT_EQ(f.GetCurrentColumn(), 1);
}

TEST(VnPrintFile, ValueFormatsAreCheckedBeforeWriting) {
  CVnPrintFile f;
  ASSERT_TRUE(f.Open(nullptr, CVnPrintFile::targetMemory));
  // Compared after the failing calls: the format must be refused before the opcode is written, or
  // the stream would hold half a record that no reader could get past.
  std::uint64_t before = f.GetFile()->GetLength();
  // The format is given one floating value, so another conversion, a second conversion or a width
  // of 99 is refused.
  EXPECT_THROW(f.DimensionLine(0, 0, 1, 1, 2, "%s", 1), CNotSupportedException);
  EXPECT_THROW(f.ScaleLine(0, 0, 1, 1, 0, 2, "%f %f", 1), CNotSupportedException);
  EXPECT_THROW(f.DimensionLine(0, 0, 1, 1, 2, "%99f", 1), CNotSupportedException);
  EXPECT_EQ(f.GetFile()->GetLength(), before);
  // Text around the single conversion and the l modifier are accepted, and so is an empty format.
  f.DimensionLine(0, 0, 1, 1, 2, "%6.2lf mm", 1);
  f.DimensionLine(0, 0, 1, 1, 2, "", 1);
  EXPECT_GT(f.GetFile()->GetLength(), before);
}

// Every record the writer makes, with its arguments as the reader gives them
// back; the expected bytes are encoded from the same arguments by hand.
struct RecordCase {
  const char* name;
  // Must write exactly one record, since the tests count on the opening comment, this record and
  // the end record.
  std::function<void(CVnPrintFile&)> write;
  int opcode;
  // In stream order and with the exact type of each field: a float 1 and an int 1 are different
  // arguments here, both in the bytes they give and in the comparison with what was read.
  std::vector<CVnPrintArg> args;
};

using A = std::vector<CVnPrintArg>;

// These short helpers choose the type held by the argument. A bare 1 in the table would become an
// int even where the record stores a float or a byte.
CVnPrintArg I(std::int32_t v) { return v; }
CVnPrintArg F(float v) { return v; }
CVnPrintArg B(int v) { return static_cast<BYTE>(v); }
// Null gives a null text, which is not the same as an empty one: null is stored as length 0 alone,
// an empty text as length 1 and its zero. Both must survive the round trip.
CVnPrintArg S(const char* v) { return v ? CVnPrintText(v) : CVnPrintText(); }
CVnPrintArg P(std::vector<CVnPoint> v) { return v; }

LOGFONT SampleFont() {
  LOGFONT lf;
  lf.lfHeight = -40;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfQuality = PROOF_QUALITY;
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  lf.SetFaceName("Times New Roman");
  return lf;
}

// The y part of the width is 0 because the stream stores a zero in its place; another value would
// not come back and the comparison would fail.
LOGPEN SamplePen() {
  LOGPEN pen;
  pen.lopnStyle = PS_DASH;
  pen.lopnWidth = POINT{3, 0};
  pen.lopnColor = RGB(10, 20, 30);
  return pen;
}

// The 8.5 shows that points are stored as floats and are not rounded.
const std::vector<CVnPoint> kTriangle = {{0, 0}, {10, 0}, {5, 8.5f}};
const std::vector<CVnPoint> kSeven = {{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 5}, {6, 6}, {5, 6}};

// Some rows pin down values that differ from the ones passed in. The frame rule is called with 99
// as its last argument, but 0 is stored. A null pen is stored as a zeroed pen, a null point array
// as no points even with a count of 5. Text ids are stored as the text they stand for, and an int
// without a format as text grouped in thousands. A new kind of record needs a row here to be
// covered by the byte test, and by the replay test if it is a drawing record.
std::vector<RecordCase> RecordCases() {
  // RGB gives an unsigned colour while the stream stores signed ints, so the value is converted
  // once here and captured by the text colour row.
  const int red = static_cast<int>(RGB(255, 0, 0));
  return {
      {"text", [](CVnPrintFile& f) { f.WriteText("Høyde"); }, 1, A{S("Høyde")}},
      {"text id", [](CVnPrintFile& f) { f.WriteTextId(27168); }, 1, A{S("Ingen feil.")}},
      {"column", [](CVnPrintFile& f) { f.DefineColumn(0, -13, -12); }, 2, A{I(0), I(0), I(-13), I(-12)}},
      {"tab", [](CVnPrintFile& f) { f.DefineTab(-19, -5, 9, 2); }, 5, A{I(0), I(-19), I(-5), I(9), I(2)}},
      {"decimal tab", [](CVnPrintFile& f) { f.DefineDecimalTab(-19, 3, 10, 0, 2); }, 6,
       A{I(0), I(-19), I(3), I(10), I(0), I(2)}},
      {"delete tab", [](CVnPrintFile& f) { f.DeleteTab(7); }, 7, A{I(7)}},
      {"font", [](CVnPrintFile& f) { f.DefineFont(SampleFont(), 120, RGB(1, 2, 3)); }, 9,
       A{I(0), SampleFont(), I(120), I(0x030201)}},
      {"contents", [](CVnPrintFile& f) { f.BeginContents("Innholdsfortegnelse", 5, 8, 9, 0); }, 10,
       A{S("Innholdsfortegnelse"), I(5), I(8), I(9), I(0)}},
      {"heading numbering", [](CVnPrintFile& f) { f.SetHeadingNumbering(1); }, 11, A{I(1)}},
      {"margin", [](CVnPrintFile& f) { f.SetPageMargin(2, 125); }, 13, A{I(2), I(125)}},
      {"first page", [](CVnPrintFile& f) { f.SetFirstPageNumber(3); }, 14, A{I(3)}},
      {"prefix", [](CVnPrintFile& f) { f.SetPageNumberPrefix("Side:  "); }, 15, A{S("Side:  ")}},
      {"select column", [](CVnPrintFile& f) { f.SelectColumn(4); }, 16, A{I(4)}},
      {"alignment", [](CVnPrintFile& f) { f.SetAlignment(2); }, 19, A{I(2)}},
      {"select font", [](CVnPrintFile& f) { f.SelectFont(7); }, 20, A{I(7)}},
      {"mark", [](CVnPrintFile& f) { f.BeginRecord(23); }, 23, A{}},
      {"marked end", [](CVnPrintFile& f) { f.BeginRecord(24); }, 24, A{}},
      {"clear mark", [](CVnPrintFile& f) { f.BeginRecord(25); }, 25, A{}},
      {"header", [](CVnPrintFile& f) { f.BeginRecord(26); }, 26, A{}},
      {"header end", [](CVnPrintFile& f) { f.BeginRecord(27); }, 27, A{}},
      {"footer", [](CVnPrintFile& f) { f.BeginRecord(28); }, 28, A{}},
      {"footer end", [](CVnPrintFile& f) { f.BeginRecord(29); }, 29, A{}},
      {"keep together", [](CVnPrintFile& f) { f.BeginKeepTogether(1, 0); }, 30, A{I(1), I(0)}},
      {"keep end", [](CVnPrintFile& f) { f.BeginRecord(31); }, 31, A{}},
      {"figure area", [](CVnPrintFile& f) { f.SetWorldWindow(0, 500, 10, 20, 1.5f, -2, 1000, 400, 0x21); },
       32, A{I(0), I(500), I(10), I(20), F(1.5f), F(-2), F(1000), F(400), I(0x21)}},
      {"figure end", [](CVnPrintFile& f) { f.EndFigureArea(); }, 33, A{}},
      {"blank lines", [](CVnPrintFile& f) { f.WriteBlankLines(2); }, 37, A{I(2)}},
      {"new page", [](CVnPrintFile& f) { f.BeginRecord(39); }, 39, A{}},
      {"comment", [](CVnPrintFile& f) { f.WriteComment("merknad"); }, 42, A{S("merknad")}},
      {"page number", [](CVnPrintFile& f) { f.BeginRecord(43); }, 43, A{}},
      {"heading", [](CVnPrintFile& f) { f.WriteNumberedHeading("Laster", 1, -1, 0); }, 49,
       A{S(""), S("Laster"), I(1), I(-1), I(0)}},
      {"heading id", [](CVnPrintFile& f) { f.WriteNumberedHeadingId(27182, 0, 2, 2); }, 49,
       A{S(""), S("Slutt på filen."), I(0), I(2), I(2)}},
      {"running heading", [](CVnPrintFile& f) { f.WriteRunningHeading(-1, 0); }, 50, A{I(-1), I(0)}},
      {"text at tab", [](CVnPrintFile& f) { f.WriteTextAtTab("12,5", 3, 1); }, 51, A{S("12,5"), I(3), I(1)}},
      {"text id at tab", [](CVnPrintFile& f) { f.WriteTextIdAtTab(27168, 3, 0); }, 51,
       A{S("Ingen feil."), I(3), I(0)}},
      {"int at tab", [](CVnPrintFile& f) { f.WriteIntAtTab(1234567, nullptr, 2, 1); }, 51,
       A{S("1 234 567"), I(2), I(1)}},
      {"int at tab with format", [](CVnPrintFile& f) { f.WriteIntAtTab(42, "%5d", 2, 0); }, 51,
       A{S("   42"), I(2), I(0)}},
      {"reset width", [](CVnPrintFile& f) { f.ResetWidth(1); }, 52, A{I(1)}},
      {"measure text", [](CVnPrintFile& f) { f.MeasureText(0, 9, "Dato:", 1, 5); }, 53,
       A{I(0), I(9), S("Dato:"), I(1), I(5)}},
      {"measure text id", [](CVnPrintFile& f) { f.MeasureTextId(2, 7, 27168, 1, 5); }, 53,
       A{I(2), I(7), S("Ingen feil."), I(1), I(5)}},
      {"measure tab span", [](CVnPrintFile& f) { f.MeasureTabSpan(0, 10, 1, 2, 4, 5); }, 54,
       A{I(0), I(10), I(1), I(2), I(4), I(5)}},
      {"frame rule", [](CVnPrintFile& f) { f.WriteFrameRule(-14, -15, 35, 99); }, 101,
       A{I(0), I(-14), I(-15), I(35), I(0)}},
      {"frame inset", [](CVnPrintFile& f) { f.SetFrameInset(-1, 20, 20); }, 103, A{I(-1), I(20), I(20)}},
      // Drawing records.
      {"map mode", [](CVnPrintFile& f) { f.PushMapMode(MM_LOMETRIC, 1); }, 55, A{I(2), I(1)}},
      {"pop map mode", [](CVnPrintFile& f) { f.PopMapMode(); }, 56, A{}},
      {"viewport", [](CVnPrintFile& f) { f.PushViewportOrg(10, -20, 0); }, 57, A{I(10), I(-20), I(0)}},
      {"pop viewport", [](CVnPrintFile& f) { f.PopViewportOrg(); }, 58, A{}},
      {"text align", [](CVnPrintFile& f) { f.PushTextAlign(TA_RIGHT | TA_BOTTOM, 1); }, 59, A{I(10), I(1)}},
      {"pop text align", [](CVnPrintFile& f) { f.PopTextAlign(); }, 60, A{}},
      {"text colour", [red](CVnPrintFile& f) { f.PushTextColor(RGB(255, 0, 0), 1); }, 61, A{I(red), I(1)}},
      {"pop text colour", [](CVnPrintFile& f) { f.PopTextColor(); }, 62, A{}},
      {"bk colour", [](CVnPrintFile& f) { f.PushBkColor(0xFF7FFF, 0); }, 63, A{I(0xFF7FFF), I(0)}},
      {"pop bk colour", [](CVnPrintFile& f) { f.PopBkColor(); }, 64, A{}},
      {"bk mode", [](CVnPrintFile& f) { f.PushBkMode(TRANSPARENT, 1); }, 65, A{I(1), I(1)}},
      {"pop bk mode", [](CVnPrintFile& f) { f.PopBkMode(); }, 66, A{}},
      {"fill mode", [](CVnPrintFile& f) { f.PushPolyFillMode(WINDING, 0); }, 67, A{I(2), I(0)}},
      {"pop fill mode", [](CVnPrintFile& f) { f.PopPolyFillMode(); }, 68, A{}},
      {"dimension arrow size", [](CVnPrintFile& f) { f.SetDimensionArrowSize(30); }, 69, A{I(30)}},
      {"arrow size", [](CVnPrintFile& f) { f.SetArrowSize(-1); }, 70, A{I(-1)}},
      {"pen", [](CVnPrintFile& f) { f.PushPen(PS_DOT, 2, 0x00FF00, 1); }, 71, A{I(2), I(2), I(0xFF00), I(1)}},
      {"pen indirect",
       [](CVnPrintFile& f) {
         // The pen lives only until the lambda returns, while the stream is compared later, so the
         // writer has to store its fields during the call.
         LOGPEN pen = SamplePen();
         f.PushPenIndirect(&pen, 1);
       },
       72, A{SamplePen(), I(1)}},
      {"null pen", [](CVnPrintFile& f) { f.PushPenIndirect(nullptr, 0); }, 72, A{LOGPEN{}, I(0)}},
      {"pop pen", [](CVnPrintFile& f) { f.PopPen(); }, 73, A{}},
      {"font by parts",
       [](CVnPrintFile& f) { f.PushFont(-40, 0, 900, 900, 700, 1, 0, 1, 0, 7, 0, 2, 34, "Courier New", 1); },
       74,
       A{I(-40), I(0), I(900), I(900), I(700), B(1), B(0), B(1), B(0), B(7), B(0), B(2), B(34),
         S("Courier New"), I(1)}},
      {"font by parts, no face",
       [](CVnPrintFile& f) { f.PushFont(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0); }, 74,
       A{I(-20), I(0), I(0), I(0), I(400), B(0), B(0), B(0), B(0), B(0), B(0), B(0), B(0), S(nullptr), I(0)}},
      {"font indirect",
       [](CVnPrintFile& f) {
         LOGFONT lf = SampleFont();
         f.PushFontIndirect(&lf, 0);
       },
       75, A{SampleFont(), I(0)}},
      {"pop font", [](CVnPrintFile& f) { f.PopFont(); }, 76, A{}},
      {"solid brush", [](CVnPrintFile& f) { f.PushSolidBrush(0x123456, 1); }, 77, A{I(0x123456), I(1)}},
      {"hatch brush", [](CVnPrintFile& f) { f.PushHatchBrush(HS_CROSS, 0x654321, 1); }, 78,
       A{I(4), I(0x654321), I(1)}},
      {"pop brush", [](CVnPrintFile& f) { f.PopBrush(); }, 79, A{}},
      {"text out", [](CVnPrintFile& f) { f.TextOut(1.5f, 2.5f, "Æøå"); }, 80, A{F(1.5f), F(2.5f), S("Æøå")}},
      {"draw text", [](CVnPrintFile& f) { f.DrawText("x", 0, 1, 10, 11, DT_CENTER | DT_SINGLELINE); }, 81,
       A{S("x"), F(0), F(1), F(10), F(11), I(0x21)}},
      {"move", [](CVnPrintFile& f) { f.MoveTo(-1, 2); }, 82, A{F(-1), F(2)}},
      {"line", [](CVnPrintFile& f) { f.LineTo(3, -4); }, 83, A{F(3), F(-4)}},
      {"rectangle", [](CVnPrintFile& f) { f.Rectangle(1, 2, 3, 4); }, 84, A{F(1), F(2), F(3), F(4)}},
      {"round rect", [](CVnPrintFile& f) { f.RoundRect(1, 2, 3, 4, 0.5f, 0.25f); }, 85,
       A{F(1), F(2), F(3), F(4), F(0.5f), F(0.25f)}},
      {"ellipse", [](CVnPrintFile& f) { f.Ellipse(1, 2, 3, 4); }, 86, A{F(1), F(2), F(3), F(4)}},
      {"ellipse at point", [](CVnPrintFile& f) { f.EllipseAtPoint(1, 2, 30, 40); }, 87,
       A{F(1), F(2), I(30), I(40)}},
      {"arc", [](CVnPrintFile& f) { f.Arc(1, 2, 3, 4, 5, 6, 7, 8); }, 88,
       A{F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8)}},
      {"chord", [](CVnPrintFile& f) { f.Chord(1, 2, 3, 4, 5, 6, 7, 8); }, 89,
       A{F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8)}},
      {"pie", [](CVnPrintFile& f) { f.Pie(1, 2, 3, 4, 5, 6, 7, 8); }, 90,
       A{F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8)}},
      {"polyline", [](CVnPrintFile& f) { f.Polyline(kTriangle.data(), 3); }, 91, A{P(kTriangle)}},
      {"empty polygon", [](CVnPrintFile& f) { f.Polygon(nullptr, 5); }, 92, A{P({})}},
      {"polygon", [](CVnPrintFile& f) { f.Polygon(kTriangle.data(), 3); }, 92, A{P(kTriangle)}},
      {"poly polygon",
       [](CVnPrintFile& f) {
         // The counts must add up to the points given, 3 + 4 = 7. The record holds the number of
         // polygons, each count, and then all the points as one list with its own length.
         const int counts[] = {3, 4};
         f.PolyPolygon(kSeven.data(), counts, 2);
       },
       93, A{I(2), I(3), I(4), P(kSeven)}},
      {"no polygons", [](CVnPrintFile& f) { f.PolyPolygon(nullptr, nullptr, 0); }, 93, A{I(0), P({})}},
      {"coloured line", [](CVnPrintFile& f) { f.ColoredLine(1, 2, 3, 4, 0xFF, 5); }, 94,
       A{F(1), F(2), F(3), F(4), I(0xFF), I(5)}},
      {"line object", [](CVnPrintFile& f) { f.DrawLineObject(CVnLine(1, 2, 3, 4), 0xFF, -1); }, 94,
       A{F(1), F(2), F(3), F(4), I(0xFF), I(-1)}},
      {"dimension line", [](CVnPrintFile& f) { f.DimensionLine(0, 0, 100, 0, 12.5f, "%.1f", 5); }, 95,
       A{F(0), F(0), F(100), F(0), F(12.5f), S("%.1f"), I(5)}},
      {"dimension line, default format",
       [](CVnPrintFile& f) { f.DimensionLine(0, 0, 100, 0, 12.5f, nullptr, 1); }, 95,
       A{F(0), F(0), F(100), F(0), F(12.5f), S(nullptr), I(1)}},
      {"arrow", [](CVnPrintFile& f) { f.Arrow(0, 0, 10, 10, 0x2001); }, 96,
       A{F(0), F(0), F(10), F(10), I(0x2001)}},
      {"arrow with text", [](CVnPrintFile& f) { f.ArrowWithText(0, 0, 10, 10, "P", 0x100); }, 97,
       A{F(0), F(0), F(10), F(10), S("P"), I(0x100)}},
      {"arrow without text", [](CVnPrintFile& f) { f.ArrowWithText(0, 0, 10, 10, nullptr, 0); }, 97,
       A{F(0), F(0), F(10), F(10), S(nullptr), I(0)}},
      {"scale line", [](CVnPrintFile& f) { f.ScaleLine(0, 0, 250, 0, 0, 250, "%g", 0x4C); }, 98,
       A{F(0), F(0), F(250), F(0), F(0), F(250), S("%g"), I(0x4C)}},
      {"zigzag", [](CVnPrintFile& f) { f.DrawZigzagSymbol(1, 2, 3, 4); }, 99, A{F(1), F(2), F(3), F(4)}},
      {"filled circle", [](CVnPrintFile& f) { f.FilledCircle(5, 6, 0xFF, 0, -1, 12, 0x1D); }, 100,
       A{F(5), F(6), I(0xFF), I(0), I(-1), I(12), I(0x1D)}},
      {"begin path", [](CVnPrintFile& f) { f.BeginPath(); }, 104, A{}},
      {"end path", [](CVnPrintFile& f) { f.EndPath(); }, 105, A{}},
      {"arc to", [](CVnPrintFile& f) { f.ArcTo(1, 2, 3, 4, 5, 6, 7, 8); }, 106,
       A{F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8)}},
      {"flatten path", [](CVnPrintFile& f) { f.FlattenPath(); }, 107, A{}},
      {"fill path", [](CVnPrintFile& f) { f.FillPath(); }, 108, A{}},
      {"stroke path", [](CVnPrintFile& f) { f.StrokePath(); }, 109, A{}},
      {"stroke and fill path", [](CVnPrintFile& f) { f.StrokeAndFillPath(); }, 110, A{}},
      {"arc direction", [](CVnPrintFile& f) { f.SetArcDirection(AD_CLOCKWISE); }, 111, A{I(2)}},
  };
}

// Checks writer and reader separately. If only the round trip were tested, an error made in the
// same way on both sides would go unnoticed; the bytes encoded by hand rule that out.
TEST(VnPrintFile, EveryRecordIsWrittenAndReadBack) {
  for (const RecordCase& c : RecordCases()) {
    SCOPED_TRACE(c.name);
    std::vector<BYTE> stream = WriteMemoryStream(c.write);
    CStreamBytes expected;
    // The opcode goes to args as well, because for opcode 1 a text is encoded as a bare run,
    // without the length other strings have.
    expected.i(c.opcode).args(c.opcode, c.args).i(0);
    EXPECT_EQ(StreamBody(stream), expected.bytes);
    std::vector<CVnPrintRecord> records = ReadBack(stream);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].m_nOpcode, c.opcode);
    EXPECT_EQ(records[1].m_args, c.args);
  }
}

// Decoding must lose nothing a drawing needs: records played onto a new writer have to give the
// same body byte for byte, including null texts, default formats and sizes of -1.
TEST(VnPrintFile, ReplayedDrawingRecordsWriteTheSameStream) {
  auto writeAll = [](CVnPrintFile& f) {
    for (const RecordCase& c : RecordCases()) {
      // Drawing records begin at opPushMapMode, but two layout records, the frame rule and the
      // frame inset, have higher numbers and must be left out, as PlayOn is meant for drawing
      // records.
      if (c.opcode >= opPushMapMode && c.opcode != opFrameRule && c.opcode != opFrameInset) c.write(f);
    }
  };
  std::vector<BYTE> original = WriteMemoryStream(writeAll);
  std::vector<CVnPrintRecord> records = ReadBack(original);
  std::vector<BYTE> replayed = WriteMemoryStream([&records](CVnPrintFile& f) {
    for (const CVnPrintRecord& r : records) {
      // The new writer makes its own opening comment and end record, so these two are not
      // replayed.
      if (r.m_nOpcode != opComment && r.m_nOpcode != opEnd) {
        EXPECT_TRUE(r.PlayOn(f)) << r.m_nOpcode;
      }
    }
  });
  EXPECT_EQ(StreamBody(replayed), StreamBody(original));
  // A layout record is refused: PlayOn answers false and leaves it to the caller. The target was
  // never opened, so the refusal must come without anything being written to it.
  CVnPrintRecord layout;
  layout.m_nOpcode = opSelectFont;
  EXPECT_FALSE(layout.IsDrawingRecord());
  CVnPrintFile unused;
  EXPECT_FALSE(layout.PlayOn(unused));
}

TEST(VnPrintFile, ArrowSizesAndArcDirectionAreKeptAsState) {
  CVnPrintFile f;
  ASSERT_TRUE(f.Open(nullptr, CVnPrintFile::targetMemory));
  // The writer both records these settings and keeps them, because composite drawing operations
  // read them while they are broken down. A size of -1 reads back as the default 20, although the
  // record itself stores -1.
  f.SetArrowSize(35);
  f.SetDimensionArrowSize(-1);
  f.SetArcDirection(AD_CLOCKWISE);
  EXPECT_EQ(f.GetArrowSize(), 35);
  EXPECT_EQ(f.GetDimensionArrowSize(), 20);
  EXPECT_EQ(f.GetArcDirection(), AD_CLOCKWISE);
  // A quarter arc is recorded as the operations it is built from.
  f.QuarterArc(0, 0, 1, 0, TRUE);
  f.Close();
  std::vector<CVnPrintRecord> records = CVnPrintStreamReader::ReadAll(*f.GetFile());
  // The opening comment, three settings, the pie and the end record. The quarter arc has no record
  // of its own.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[4].m_nOpcode, opPie);
  // Centre (0, 0) and radius 1 give the square from -1 to 1. Quadrant 0 runs from (1, 0) to (0,
  // 1); clockwise swaps the ends, so (0, 1) comes first.
  EXPECT_EQ(records[4].m_args, (A{F(-1), F(1), F(1), F(-1), F(0), F(1), F(1), F(0)}));
}

// These opcodes have no row in RecordCases, so their streams are put together by hand from header,
// opcode, arguments and end record.
TEST(VnPrintFile, ReadOnlyRecordsAreDecoded) {
  struct Case {
    int opcode;
    std::vector<BYTE> args;
    A expected;
  };
  // In records 21 and 22 the second int tells what follows: 0 a text, 3 an int, 4 a double and 7
  // nothing. The double 1.5 takes eight bytes with the low half first, hence a zero and then
  // 0x3FF80000.
  const Case cases[] = {
      {3, CStreamBytes().i(1).i(50).s("Bredde").i(2).i(30).i(-12).bytes,
       A{I(1), I(50), S("Bredde"), I(2), I(30), I(-12)}},
      {4, CStreamBytes().i(1).bytes, A{I(1)}},
      {8, CStreamBytes().i(1).i(2).bytes, A{I(1), I(2)}},
      {12, CStreamBytes().i(5).bytes, A{I(5)}},
      {17, CStreamBytes().i(0).i(50).bytes, A{I(0), I(50)}},
      {18, CStreamBytes().i(2).bytes, A{I(2)}},
      {21, CStreamBytes().i(9).i(0).s("v").bytes, A{I(9), I(0), S("v")}},
      {22, CStreamBytes().i(9).i(3).i(-4).bytes, A{I(9), I(3), I(-4)}},
      {21, CStreamBytes().i(9).i(4).i(0).i(0x3FF80000).bytes, A{I(9), I(4), CVnPrintArg(1.5)}},
      {22, CStreamBytes().i(9).i(7).bytes, A{I(9), I(7)}},
      {34, {}, A{}},
      {35, {}, A{}},
      {36, CStreamBytes().i(1).bytes, A{I(1)}},
      {44, {}, A{}},
      {47, CStreamBytes().i(1).s(nullptr).i(2).bytes, A{I(1), S(nullptr), I(2)}},
      {102, CStreamBytes().i(1).i(2).i(3).i(4).bytes, A{I(1), I(2), I(3), I(4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opcode);
    CStreamBytes stream;
    // The same 20-byte header as the writer makes, with a time of 0. No opening comment follows
    // it, so the record under test comes first and there are two in all.
    stream.i(19940930).i(500).i(0).i(0).b(',').zeros(3).i(c.opcode);
    stream.bytes.insert(stream.bytes.end(), c.args.begin(), c.args.end());
    stream.i(0);
    std::vector<CVnPrintRecord> records = ReadBack(stream.bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].m_args, c.expected);
  }
}

TEST(VnPrintFile, PrintModeSetting) {
  PrintModeGuard guard;
  struct Case {
    int mode, block, askedFlags;
    bool memory, large;
    // Not looked at for a disk file, which has no such value; the 0 in that row is only a filler.
    UINT grow;
  };
  // Mode 2 gives a large memory file even if the caller asked for disk, with the block kept
  // between 1024 and 65535: 500 becomes 1024, 70000 becomes 65535. Mode 3 gives a plain memory
  // file that ignores the block, and mode 1 a disk file even if memory was asked for. Mode 0 and
  // the unknown mode 7 follow the caller.
  const Case cases[] = {
      {2, 500, 0, true, true, 1024},
      {2, 40000, 0, true, true, 40000},
      {2, 70000, 0, true, true, 65535},
      {2, 0, 0, true, true, 1024},
      {2, -5, 0, true, true, 1024},
      {3, 40000, 0, true, false, 1024},
      {1, 0, CVnPrintFile::targetMemory, false, false, 0},
      {0, 0, CVnPrintFile::targetMemory, true, true, 1024},
      {7, 0, CVnPrintFile::targetMemory, true, true, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << "," << c.block);
    CVnPrintFile::ApplyPrintModeSetting(c.mode, c.block);
    CVnPrintFile f;
    // deleteOnDestroy keeps the disk case from leaving a file behind.
    ASSERT_TRUE(f.Open(nullptr, c.askedFlags | CVnPrintFile::deleteOnDestroy));
    EXPECT_EQ((f.GetFlags() & CVnPrintFile::targetMemory) != 0, c.memory);
    // The cast tells memory from disk. It also succeeds for the large memory file, so the exact
    // class is checked separately.
    auto* mem = dynamic_cast<CMemFile*>(f.GetFile());
    EXPECT_EQ(mem != nullptr, c.memory);
    EXPECT_EQ(f.GetFile()->IsKindOf(RUNTIME_CLASS(CVnLargeMemFile)), c.large);
    if (mem) {
      EXPECT_EQ(mem->GetGrowBytes(), c.grow);
    }
  }
  // Created directly with 0, the large file uses its own default of 32768, not the lower limit of
  // 1024 that the print file applies.
  EXPECT_EQ(CVnLargeMemFile(0).GetGrowBytes(), 32768u);
}

using PrintFileSettings = SettingsTest;

TEST_F(PrintFileSettings, PrintModeComesFromTheUserSetting) {
  PrintModeGuard guard;
  struct Case {
    const char* text;
    int mode, block;
  };
  // The block may follow a comma or a semicolon and is limited to the range 1024 to 65535; a
  // missing one gives 1024. With mode 1 the number after the comma is not used, so 1,40000 still
  // gives 1024. An empty setting means mode 0.
  const Case cases[] = {
      {"2,500", 2, 1024},   {"2,40000", 2, 40000}, {"2;70000", 2, 65535}, {"2", 2, 1024},
      {"1,40000", 1, 1024}, {"3", 3, 1024},        {"", 0, 1024},
  };
  for (const Case& c : cases) {
    CAppUserFile().WriteString("Oppsett", "Mellomfil", c.text);
    // The setting is kept in static values, so a changed user file has no effect until it is read
    // again.
    CVnPrintFile::ReadPrintModeSetting();
    EXPECT_EQ(CVnPrintFile::GetPrintMode(), c.mode) << c.text;
    EXPECT_EQ(CVnPrintFile::GetBlockSize(), c.block) << c.text;
  }
  // Mode 1 makes a disk file even when the caller asks for memory.
  CAppUserFile().WriteString("Oppsett", "Mellomfil", "1");
  CVnPrintFile::ReadPrintModeSetting();
  CVnPrintFile f;
  ASSERT_TRUE(f.Open(nullptr, CVnPrintFile::targetMemory));
  EXPECT_EQ(dynamic_cast<CMemFile*>(f.GetFile()), nullptr);
  // rfind with start position 0 can only match at the beginning, so this tests for the prefix: the
  // file lies in the temporary directory under the settings root.
  EXPECT_EQ(f.GetFileName().rfind(Root() + "/tmp/~vn", 0), 0u) << f.GetFileName();
}

TEST_F(PrintFileSettings, TemporaryDiskFileIsPrivateAndRemoved) {
  PrintModeGuard guard;
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  std::string name;
  {
    // In a block of its own, so that the destructor has run before the file is looked for below.
    CVnPrintFile f;
    // No name and no flags: the file gets a made-up name and is removed on destruction although
    // deleteOnDestroy was not given.
    ASSERT_TRUE(f.Open(nullptr, 0));
    name = f.GetFileName();
    EXPECT_EQ(name.rfind(Root() + "/tmp/~vn", 0), 0u) << name;
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    // The mask drops the file type bits. Only the owner may read and write the file, since it can
    // hold the contents of a whole printout.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    f.WriteText("abc");
    f.Close();
    // Close ends the stream but keeps the file object open, so the records can be read before the
    // print file is destroyed.
    EXPECT_EQ(CVnPrintStreamReader::ReadAll(*f.GetFile()).size(), 3u);
  }
  EXPECT_FALSE(FileExists(name));
}

TEST(VnPrintFile, NamedDiskFileIsRemovedOnlyWhenAsked) {
  PrintModeGuard guard;
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  std::string kept = ::testing::TempDir() + "kept.vnp";
  std::string dropped = ::testing::TempDir() + "dropped.vnp";
  {
    // Neither file is closed by hand. The destructors must finish the streams, and then remove
    // only the file opened with deleteOnDestroy.
    CVnPrintFile a;
    ASSERT_TRUE(a.Open(kept.c_str(), 0));
    CVnPrintFile b;
    ASSERT_TRUE(b.Open(dropped.c_str(), CVnPrintFile::deleteOnDestroy));
    EXPECT_EQ(b.GetFileName(), dropped);
  }
  EXPECT_TRUE(FileExists(kept));
  EXPECT_FALSE(FileExists(dropped));
  CFile stored(kept, CFile::modeRead);
  // 64 is the length of an empty stream with its end record; without that record it would be 60.
  EXPECT_EQ(stored.GetLength(), 64u);  // closed by the destructor
  std::remove(kept.c_str());

  CVnPrintFile missing;
  // A directory that does not exist makes Open return false without throwing, and no file object
  // is left behind.
  EXPECT_FALSE(missing.Open((::testing::TempDir() + "no/such/dir/x.vnp").c_str(), 0));
  EXPECT_EQ(missing.GetFile(), nullptr);
}

TEST(VnLargeMemFile, GrowsByWholeBlocks) {
  CVnLargeMemFile file(1000);
  // 700 does not divide into 1000, so writes often cross a block border, and the capacity must
  // still be a whole number of blocks each time.
  std::vector<BYTE> chunk(700, 'x');
  size_t last = 0;
  int growths = 0;
  for (int i = 0; i < 200; ++i) {
    file.Write(chunk.data(), static_cast<UINT>(chunk.size()));
    size_t capacity = file.Data().capacity();
    EXPECT_EQ(capacity % 1000, 0u);
    // A change of capacity is taken as one growth, the first allocation included.
    if (capacity != last) ++growths;
    last = capacity;
  }
  EXPECT_EQ(file.GetLength(), 140000u);
  // Doubling: a handful of growths for 140 blocks, not one per block.
  EXPECT_LE(growths, 10);
  // Writing leaves the position at the end, where a read would give no bytes.
  file.SeekToBegin();
  BYTE first = 0;
  EXPECT_EQ(file.Read(&first, 1), 1u);
  EXPECT_EQ(first, 'x');
}
