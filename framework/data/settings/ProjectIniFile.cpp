/*
 * Keeps a project's page layout, page texts, blank line counts and fonts as named entries, in the
 * registry or in a file depending on the constructor used. Readers fall back on built-in defaults
 * when an entry is absent, and WriteDefaults stores those same defaults explicitly. A font travels
 * as one line of text, made by FormatFontEntry and taken apart by ParseFontEntry, which lays what
 * it finds over a default row already filled in. Row indexes count from 0 in the calls and from 1
 * in the keys.
 */
#include "framework/data/settings/ProjectIniFile.h"

#include <cstdio>
#include <cstdlib>

#include "framework/data/VnUtilities.h"
#include "platform/base/Cp1252.h"
#include "platform/base/StringTable.h"

namespace {

constexpr std::string_view kProject = "Project";
constexpr std::string_view kLayout = "PageLayout";
constexpr std::string_view kFirstPage = "FirstPageText";
constexpr std::string_view kLastPage = "LastPageText";
constexpr std::string_view kBlankLines = "BlankLines";
constexpr std::string_view kFonts = "Fonts";
constexpr UINT kPageNoPrefixId = 27019;

// One default font. The size and the height are stored separately and must be changed together:
// the heights are the sizes in pixels at 96 dpi, so 200 (20 points) gives 20 * 96 / 72 = 26.7,
// rounded to 27. The minus sign makes Windows take it as character height rather than cell height.
struct FontRow {
  int size;  // tenths of a point
  LONG height;
  LONG weight;
  BYTE underline;
};

// Text types 27312 "Firmanavn" ... 27323 "Forklaringer".
constexpr FontRow kFontRows[kDefaultFontCount] = {
    {200, -27, FW_BOLD, 0},  {160, -21, FW_NORMAL, 0}, {90, -12, FW_NORMAL, 0}, {90, -12, FW_NORMAL, 0},
    {80, -11, FW_NORMAL, 0}, {110, -15, FW_BOLD, 1},   {100, -13, FW_BOLD, 1},  {90, -12, FW_BOLD, 0},
    {90, -12, FW_BOLD, 1},   {90, -12, FW_NORMAL, 0},  {90, -12, FW_NORMAL, 0}, {80, -11, FW_NORMAL, 0},
};
// The row GetDefaultFont uses for an index outside the table: 9 points, normal weight, no
// underline. It must stay a valid index of kFontRows.
constexpr int kDataRow = 10;

// Places 27328 "Etter topptekst" ... 27334 "Før tabellkropp".
constexpr int kBlankLineRows[kDefaultBlankLineCount] = {1, 1, 1, 1, 1, 1, 0};

// Index 0 of "Font" becomes "Font1".
std::string Numbered(std::string_view base, int i) { return std::string(base) + std::to_string(i + 1); }

// The face name cut to 31 characters, and to whole characters within the 31
// bytes the font description holds.
std::string FaceName(std::string_view text) {
  std::string face = Utf8Left(text, LF_FACESIZE - 1);
  // A name of 31 characters can still take more than 31 bytes in UTF-8, so whole characters are
  // dropped until it fits. With 31 two-byte letters (62 bytes) the loop ends at 15 letters, 30
  // bytes.
  for (size_t n = LF_FACESIZE - 1; face.size() > LF_FACESIZE - 1 && n > 0;) face = Utf8Left(text, --n);
  return face;
}

}  // namespace

// A row outside the table gets 0, which ReadBlankLines then uses as its fallback.
int GetDefaultBlankLines(int i) { return i >= 0 && i < kDefaultBlankLineCount ? kBlankLineRows[i] : 0; }

void GetDefaultFont(int i, LOGFONT& font, int& size, COLORREF& colour) {
  const FontRow& row = kFontRows[i >= 0 && i < kDefaultFontCount ? i : kDataRow];
  // Must come before the table values, which set only height, weight and underline; the remaining
  // fields stay as this call leaves them.
  InitDefaultLogFont(font);
  font.lfHeight = row.height;
  font.lfWeight = row.weight;
  font.lfUnderline = row.underline;
  size = row.size;
  colour = 0;
}

std::string FormatFontEntry(const LOGFONT& f, int size, COLORREF colour) {
  char numbers[256];
  // Fifteen numbers of up to 11 characters, each with its comma, take at most 180 bytes of the
  // buffer. The order is the one the switch in ParseFontEntry expects. The face name goes last,
  // after the final comma, so it may hold commas itself.
  std::snprintf(numbers, sizeof numbers, "%li,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,",
                static_cast<long>(colour), size, static_cast<int>(f.lfHeight), static_cast<int>(f.lfWidth),
                static_cast<int>(f.lfEscapement), static_cast<int>(f.lfOrientation),
                static_cast<int>(f.lfWeight), f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet,
                f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily);
  return numbers + std::string(f.FaceName());
}

// Returns how many fields were taken: 16 for a full entry with its face name, fewer when the text
// ends or a field is no number. Fields not reached keep the caller's values, so the caller fills
// them beforehand. "255,90,-12" sets colour, size and height and returns 3; "255,x" sets the
// colour and returns 1.
int ParseFontEntry(std::string_view text, LOGFONT& font, int& size, COLORREF& colour) {
  // strtol needs a terminating null, which a string_view does not promise, hence the copy.
  std::string entry(text);
  const char* p = entry.c_str();
  int fields = 0;
  for (; fields < 15; ++fields) {
    char* end = nullptr;
    long value = std::strtol(p, &end, 10);
    // Tested before anything is stored, so a field such as "9x" leaves its target untouched.
    if (end == p || (*end != ',' && *end != '\0')) break;
    auto number = static_cast<LONG>(value);
    // Byte fields keep the low eight bits only: 300 is stored as 44.
    auto byte = static_cast<BYTE>(value & 0xFF);
    switch (fields) {
      case 0:
        colour = static_cast<COLORREF>(value);
        break;
      case 1:
        size = static_cast<int>(number);
        break;
      case 2:
        font.lfHeight = number;
        break;
      case 3:
        font.lfWidth = number;
        break;
      case 4:
        font.lfEscapement = number;
        break;
      case 5:
        font.lfOrientation = number;
        break;
      case 6:
        font.lfWeight = number;
        break;
      case 7:
        font.lfItalic = byte;
        break;
      case 8:
        font.lfUnderline = byte;
        break;
      case 9:
        font.lfStrikeOut = byte;
        break;
      case 10:
        font.lfCharSet = byte;
        break;
      case 11:
        font.lfOutPrecision = byte;
        break;
      case 12:
        font.lfClipPrecision = byte;
        break;
      case 13:
        font.lfQuality = byte;
        break;
      // Only field 14 arrives here, as the loop ends at 15.
      default:
        font.lfPitchAndFamily = byte;
        break;
    }
    if (*end != ',') return fields + 1;
    p = end + 1;
  }
  // Below 15 means the loop broke off at a bad field. Otherwise p stands just after the fifteenth
  // comma, at the start of the face name.
  if (fields < 15) return fields;
  font.SetFaceName(FaceName(p));
  return 16;
}

CProjectIniFile::CProjectIniFile() { OpenRegistryKey("Software\\KVL\\QVINT\\Duvaru", TRUE); }

CProjectIniFile::CProjectIniFile(std::string_view path) { OpenFile(path, {}, {}, FALSE); }

BOOL CProjectIniFile::WriteTitle(std::string_view title) { return WriteString(kProject, "Title", title); }

int CProjectIniFile::ReadLayoutFlags() const { return ReadInt(kLayout, "Flag", kDefaultLayoutFlags); }

BOOL CProjectIniFile::WriteLayoutFlags(int flags) { return WriteInt(kLayout, "Flag", flags); }

double CProjectIniFile::ReadTopMargin() const { return ReadDouble(kLayout, "TopMargin", 10.0); }

double CProjectIniFile::ReadBottomMargin() const { return ReadDouble(kLayout, "BottomMargin", 10.0); }

double CProjectIniFile::ReadLeftMargin() const { return ReadDouble(kLayout, "LeftMargin", 20.0); }

double CProjectIniFile::ReadRightMargin() const { return ReadDouble(kLayout, "RightMargin", 10.0); }

double CProjectIniFile::ReadPenWidth() const { return ReadDouble(kLayout, "PenWidth1", 0.1); }

BOOL CProjectIniFile::WriteTopMargin(float millimetres) {
  return WriteDouble(kLayout, "TopMargin", millimetres);
}

BOOL CProjectIniFile::WriteBottomMargin(float millimetres) {
  return WriteDouble(kLayout, "BottomMargin", millimetres);
}

BOOL CProjectIniFile::WriteLeftMargin(float millimetres) {
  return WriteDouble(kLayout, "LeftMargin", millimetres);
}

BOOL CProjectIniFile::WriteRightMargin(float millimetres) {
  return WriteDouble(kLayout, "RightMargin", millimetres);
}

// The float is widened to double on the way, so 0.1f goes in as about 0.1000000015, not exactly
// the 0.1 that ReadPenWidth falls back on.
BOOL CProjectIniFile::WritePenWidth(float millimetres) {
  return WriteDouble(kLayout, "PenWidth1", millimetres);
}

int CProjectIniFile::ReadPageNoStart() const { return ReadInt(kLayout, "PagenoStart", 1); }

BOOL CProjectIniFile::WritePageNoStart(int number) { return WriteInt(kLayout, "PagenoStart", number); }

// Read in the quoted form because WritePageNoPrefix writes it so; the two must change together.
// The fallback comes from the string table, not from a literal.
void CProjectIniFile::ReadPageNoPrefix(std::string& text) const {
  ReadQuotedString(kLayout, "PagenoPrefix", LoadString(kPageNoPrefixId), text);
}

BOOL CProjectIniFile::WritePageNoPrefix(std::string_view text) {
  return WriteQuotedString(kLayout, "PagenoPrefix", text);
}

void CProjectIniFile::ReadHeaderText(std::string& text) const { ReadString(kLayout, "HeaderText", "", text); }

BOOL CProjectIniFile::WriteHeaderText(std::string_view text) {
  return WriteString(kLayout, "HeaderText", text);
}

void CProjectIniFile::ReadFooterText(std::string& text) const { ReadString(kLayout, "FooterText", "", text); }

BOOL CProjectIniFile::WriteFooterText(std::string_view text) {
  return WriteString(kLayout, "FooterText", text);
}

void CProjectIniFile::ReadInitials(std::string& text) const { ReadString(kLayout, "Initials", "", text); }

BOOL CProjectIniFile::WriteInitials(std::string_view text) { return WriteString(kLayout, "Initials", text); }

// The first and last page texts each use a section of their own through the line calls, unlike the
// header and footer texts, which are single keys.
void CProjectIniFile::ReadFirstPageText(std::string& text) const { ReadLines(kFirstPage, "", text); }

void CProjectIniFile::WriteFirstPageText(std::string_view text) { WriteLines(kFirstPage, text); }

void CProjectIniFile::ReadLastPageText(std::string& text) const { ReadLines(kLastPage, "", text); }

void CProjectIniFile::WriteLastPageText(std::string_view text) { WriteLines(kLastPage, text); }

int CProjectIniFile::ReadBlankLineCount() const {
  return ReadInt(kBlankLines, "Count", kDefaultBlankLineCount);
}

BOOL CProjectIniFile::WriteBlankLineCount(int count) { return WriteInt(kBlankLines, "Count", count); }

// The index is not checked against the stored count; a caller that loops takes its limit from
// ReadBlankLineCount.
int CProjectIniFile::ReadBlankLines(int i) const {
  return ReadInt(kBlankLines, Numbered("Blanks", i), GetDefaultBlankLines(i));
}

BOOL CProjectIniFile::WriteBlankLines(int i, int count) {
  return WriteInt(kBlankLines, Numbered("Blanks", i), count);
}

int CProjectIniFile::ReadFontCount() const { return ReadInt(kFonts, "Count", kDefaultFontCount); }

BOOL CProjectIniFile::WriteFontCount(int count) { return WriteInt(kFonts, "Count", count); }

// An absent entry yields the default row already formatted, so callers get a complete entry either
// way.
void CProjectIniFile::ReadFontText(int i, std::string& text) const {
  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
  GetDefaultFont(i, font, size, colour);
  ReadString(kFonts, Numbered("Font", i), FormatFontEntry(font, size, colour), text);
}

BOOL CProjectIniFile::WriteFontText(int i, std::string_view text) {
  return WriteString(kFonts, Numbered("Font", i), text);
}

// Returns the length of the entry's text in characters, not the number of fields parsed. For i = 2
// an entry "255,110" gives colour 255 and size 110, while the height stays at the default row's
// -12.
int CProjectIniFile::ReadFont(int i, LOGFONT& font, int& size, COLORREF& colour) const {
  std::string text;
  ReadFontText(i, text);
  // Fields the entry lacks keep the default row's values.
  GetDefaultFont(i, font, size, colour);
  ParseFontEntry(text, font, size, colour);
  return static_cast<int>(Utf8Length(text));
}

BOOL CProjectIniFile::WriteFont(int i, const LOGFONT& font, int size, COLORREF colour) {
  return WriteFontText(i, FormatFontEntry(font, size, colour));
}

// The literals repeat the fallbacks of the matching Read methods, so a changed default has to be
// changed in both places.
void CProjectIniFile::WriteDefaults() {
  WriteLayoutFlags(kDefaultLayoutFlags);
  WriteTopMargin(10.0f);
  WriteBottomMargin(10.0f);
  WriteLeftMargin(20.0f);
  WriteRightMargin(10.0f);
  WritePenWidth(0.1f);
  WritePageNoStart(1);
  WritePageNoPrefix(LoadString(kPageNoPrefixId));
  WriteHeaderText("");
  WriteFooterText("");
  WriteInitials("");
  WriteFirstPageText("");
  WriteLastPageText("");
  WriteBlankLineCount(kDefaultBlankLineCount);
  WriteDefaultBlankLines(0);
  WriteFontCount(kDefaultFontCount);
  WriteDefaultFonts(0);
}

void CProjectIniFile::ResetAll() { WriteDefaults(); }

// Resets the rows from i to the end of the table; the count is reset whatever i is. With i = 5,
// "Blanks6" becomes 1 and "Blanks7" becomes 0. A negative i starts at row 0, and an i past the
// table writes the count alone.
void CProjectIniFile::WriteDefaultBlankLines(int i) {
  WriteBlankLineCount(kDefaultBlankLineCount);
  for (int row = i < 0 ? 0 : i; row < kDefaultBlankLineCount; ++row)
    WriteBlankLines(row, GetDefaultBlankLines(row));
}

// Works like WriteDefaultBlankLines: i = 10 rewrites "Font11" and "Font12". Entries numbered
// beyond the table are left as they are.
void CProjectIniFile::WriteDefaultFonts(int i) {
  WriteFontCount(kDefaultFontCount);
  for (int row = i < 0 ? 0 : i; row < kDefaultFontCount; ++row) {
    LOGFONT font;
    int size = 0;
    COLORREF colour = 0;
    GetDefaultFont(row, font, size, colour);
    WriteFont(row, font, size, colour);
  }
}
