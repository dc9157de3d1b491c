/*
 * Turns each report and drawing call into one binary record, appended to a stream that lives in a
 * disk or memory file. Open settles the target, writes the header and the opening records; Close
 * adds the end record and rewinds, so all records belong between the two. Every record starts
 * through BeginRecord, which uses m_nLastOpcode to end a running text first; most drawing calls
 * reach it through BeginDrawingRecord, which lets a deferred frame out ahead of them. Fields carry
 * no names or types, so their order and width are the format, and a change here needs the same
 * change wherever the stream is read.
 */
#include "framework/output/VnPrintFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/data/VnUtilities.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/output/DrawingValueFormat.h"
#include "framework/output/PrintStreamFormat.h"
#include "framework/output/PrintStreamServices.h"
#include "framework/output/VnLargeMemFile.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/StringTable.h"
#include "platform/base/Time.h"

IMPLEMENT_DYNAMIC(CVnPrintFile, CVnDrawing)

using namespace printstream;

namespace {

// ApplyPrintModeSetting sets this too, so a mode applied before the first print file exists is not
// overwritten by the constructor's read of the user settings.
bool g_settingsRead = false;
int g_printMode = CVnPrintFile::modeAsAsked;
int g_blockSize = CVnPrintFile::kMinBlockSize;

// The Windows-1252 bytes of a UTF-8 text, up to its first zero character.
std::string StreamBytes(std::string_view utf8) {
  // A zero byte ends strings and text runs in the stream, so one inside the text would end the
  // field early. "A\0B" therefore goes out as "A".
  size_t zero = utf8.find('\0');
  if (zero != std::string_view::npos) utf8 = utf8.substr(0, zero);
  return Utf8ToCp1252(utf8);
}

}  // namespace

// ---------------------------------------------------------------------------
// Process-wide settings

int CVnPrintFile::GetPrintMode() { return g_printMode; }
int CVnPrintFile::GetBlockSize() { return g_blockSize; }

void CVnPrintFile::ApplyPrintModeSetting(int mode, int blockSize) {
  g_settingsRead = true;
  g_printMode = mode;
  // Other modes drop the asked size to 0, which the clamp then lifts to the minimum. Mode 2 with
  // 100000 gives 65535, mode 2 with 4096 stays 4096, and mode 1 with 4096 gives 1024.
  int block = mode == modeLargeMemory ? std::max(blockSize, 0) : 0;
  g_blockSize = std::clamp(block, kMinBlockSize, kMaxBlockSize);
}

void CVnPrintFile::ReadPrintModeSetting() {
  // Starts at 0 so that a block size the settings do not fill in ends up as the minimum.
  int blockSize = 0;
  int mode = CAppUserFile().ReadIntermediateFileMode(blockSize);
  ApplyPrintModeSetting(mode, blockSize);
}

CVnPrintFile::CVnPrintFile() {
  // Later print files reuse the values, so a setting changed while the process runs takes effect
  // only through ReadPrintModeSetting or ApplyPrintModeSetting.
  if (!g_settingsRead) ReadPrintModeSetting();
}

CVnPrintFile::~CVnPrintFile() {
  // Inside a destructor OnStreamEnd resolves to this class's empty version. A derived class that
  // writes closing records there must have Close called before destruction gets this far.
  if (!m_bClosed) {
    // An exception leaving a destructor would terminate the program, so file errors end here.
    try {
      Close();
    } catch (const CException&) {
    }
  }
  // m_nFlags holds the target after the print mode had its say, not what the caller asked for.
  // After a failed Open there is no file object, and nothing is removed.
  bool disk = m_pFile && !(m_nFlags & targetMemory);
  if (disk && ((m_nFlags & deleteOnDestroy) || m_bOwnTempFile)) {
    // The file has to be let go before the removal, because Windows normally refuses to delete a
    // file that is still open.
    m_pFile->Abort();
    if (!m_strFileName.empty()) std::remove(m_strFileName.c_str());
    m_strFileName.clear();
  }
  m_pFile.reset();
}

// ---------------------------------------------------------------------------
// Opening and closing

BOOL CVnPrintFile::Open(const char* fileName, int flags) {
  // The user setting overrides the caller's target bit, while deleteOnDestroy passes through.
  // Flags 0x3 under modeDisk become 0x2, a disk file that is still removed at the end; flags 0x2
  // under modeMemory become 0x3, and the destructor then has no disk file to remove.
  switch (g_printMode) {
    case modeDisk:
      flags &= ~targetMemory;
      break;
    case modeLargeMemory:
    case modeMemory:
      flags |= targetMemory;
      break;
    default:
      break;
  }
  m_nFlags = flags;
  if (flags & targetMemory) {
    // Kept only for GetFileName; a memory target creates no file of this name.
    if (fileName != nullptr) m_strFileName = fileName;
    if (g_printMode == modeMemory) {
      m_pFile = std::make_unique<CMemFile>(1024);
    } else {
      // Also taken in modeAsAsked when the caller asks for memory. The block size is then 1024,
      // since only modeLargeMemory lets a larger one through.
      m_pFile = std::make_unique<CVnLargeMemFile>(static_cast<UINT>(g_blockSize));
    }
  } else {
    bool temporary = fileName == nullptr;
    std::string name;
    if (temporary) {
      if (!MakeTempFileName(name)) return FALSE;
    } else {
      name = fileName;
    }
    // Held locally until the file is open, so a failed Open leaves m_pFile empty. Later writes
    // then raise invalidFile, and Close merely marks the stream closed.
    auto file = std::make_unique<CFile>();
    if (!file->Open(name, CFile::modeCreate | CFile::modeReadWrite)) {
      // The destructor would not clean up this name, as m_pFile and m_bOwnTempFile are not set
      // yet. A name given by the caller is left alone.
      if (temporary) std::remove(name.c_str());
      return FALSE;
    }
    m_pFile = std::move(file);
    m_strFileName = name;
    m_bOwnTempFile = temporary;
  }
  // The header is written raw, without BeginRecord: magic, version, a zero, the creation time cut
  // to 32 bits and the decimal character, five fields of 4 bytes or 20 bytes in all.
  WriteInt(kMagic);
  WriteInt(kVersion);
  WriteInt(0);
  WriteUInt(static_cast<std::uint32_t>(CTime::GetCurrentTime().GetTime()));
  // Padded with three zero bytes to keep the field at 4 bytes like the others.
  const BYTE decimal[4] = {static_cast<BYTE>(PrintStreamDecimalChar()), 0, 0, 0};
  WriteBytes(decimal, sizeof decimal);
  // The first real record; what OnStreamBegin writes comes after it.
  WriteComment(kStreamComment);
  OnStreamBegin();
  return TRUE;
}

void CVnPrintFile::Close() {
  // A second Close would write an end record over the rewound header.
  if (m_bClosed) return;
  if (!m_pFile) {
    // Without a file there is nothing to end, but IsClosed still answers true and the destructor
    // does not try again.
    m_bClosed = true;
    return;
  }
  // Runs while the stream still accepts records, so an override can append its own before the end
  // record.
  OnStreamEnd();
  // Going through BeginRecord also ends a text run that is still open.
  BeginRecord(opEnd);
  m_pFile->SeekToBegin();
  // Set last: if a write throws, the stream still counts as open and the destructor makes another
  // attempt.
  m_bClosed = true;
}

void CVnPrintFile::OnStreamBegin() {}
void CVnPrintFile::OnStreamEnd() {}
// An override that writes through the drawing calls comes back here by way of BeginDrawingRecord,
// so it must clear its pending state before it writes.
void CVnPrintFile::FlushPendingFrame() {}

// ---------------------------------------------------------------------------
// Fields

void CVnPrintFile::WriteBytes(const void* data, size_t size) {
  // Reached by any write before Open or after an Open that answered FALSE.
  if (!m_pFile) ThrowFileException(CFileException::invalidFile);
  if (size > 0) m_pFile->Write(data, static_cast<UINT>(size));
}

void CVnPrintFile::WriteUInt(std::uint32_t value) {
  // Shifting the bytes out low byte first makes the stream independent of the machine's byte
  // order: 0x01020304 goes out as 04 03 02 01.
  const BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                         static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 24)};
  WriteBytes(bytes, 4);
}

void CVnPrintFile::WriteInt(std::int32_t value) { WriteUInt(static_cast<std::uint32_t>(value)); }

void CVnPrintFile::WriteFloat(float value) {
  std::uint32_t bits;
  // Copies the bit pattern, so the value survives unrounded; 1.0f is 0x3F800000 and goes out as 00
  // 00 80 3F.
  std::memcpy(&bits, &value, 4);
  WriteUInt(bits);
}

void CVnPrintFile::WriteByte(BYTE value) { WriteBytes(&value, 1); }

void CVnPrintFile::WriteString(std::string_view utf8) {
  std::string bytes = StreamBytes(utf8);
  // The length is counted after the conversion and includes the closing zero. "abc" gives 4 and
  // four bytes; "ø", two bytes in UTF-8, gives 2; an empty text gives 1 and a lone zero byte.
  WriteInt(static_cast<std::int32_t>(bytes.size() + 1));
  WriteBytes(bytes.c_str(), bytes.size() + 1);
}

void CVnPrintFile::WriteString(const char* utf8) {
  if (utf8 == nullptr) {
    // Length 0 with nothing after it marks the null string, which stays distinct from an empty
    // text with its length of 1.
    WriteInt(0);
  } else {
    // The explicit string_view selects the other overload; passing the pointer on would call this
    // function again without end.
    WriteString(std::string_view(utf8));
  }
}

void CVnPrintFile::WritePoints(const CVnPoint* points, int count) {
  // The count is settled before it is written, so it agrees with the points that follow.
  if (points == nullptr || count < 0) count = 0;
  WriteInt(count);
  for (int i = 0; i < count; ++i) {
    // Each point carries its own tag and takes 12 bytes, so three points with their count fill 40
    // bytes.
    WriteInt(kPointTag);
    WriteFloat(points[i].x);
    WriteFloat(points[i].y);
  }
}

void CVnPrintFile::WriteLogFont(const LOGFONT* font) {
  if (font == nullptr) {
    // A null font keeps the full size of the field, so the fields after it stay where a reader
    // expects them.
    const BYTE zeros[kLogFontSize] = {};
    WriteBytes(zeros, sizeof zeros);
    return;
  }
  WriteInt(font->lfHeight);
  WriteInt(font->lfWidth);
  WriteInt(font->lfEscapement);
  WriteInt(font->lfOrientation);
  WriteInt(font->lfWeight);
  // PushFont writes its eight byte fields in this same order.
  const BYTE bytes[8] = {font->lfItalic,  font->lfUnderline,     font->lfStrikeOut,
                         font->lfCharSet, font->lfOutPrecision,  font->lfClipPrecision,
                         font->lfQuality, font->lfPitchAndFamily};
  WriteBytes(bytes, sizeof bytes);
  char face[LF_FACESIZE] = {};
  std::string name = StreamBytes(font->FaceName());
  // Copies at most 31 bytes into the zeroed array, so the face name always ends in a zero and the
  // unused rest is zero too. Cutting after the conversion to one byte per character cannot split a
  // character.
  std::memcpy(face, name.data(), std::min<size_t>(name.size(), LF_FACESIZE - 1));
  WriteBytes(face, sizeof face);
}

void CVnPrintFile::WriteLogPen(const LOGPEN* pen) {
  if (pen == nullptr) {
    const BYTE zeros[kLogPenSize] = {};
    WriteBytes(zeros, sizeof zeros);
    return;
  }
  WriteUInt(pen->lopnStyle);
  WriteInt(pen->lopnWidth.x);
  // Stands for the y part of the pen width, which Windows ignores in a LOGPEN; it keeps the field
  // at 16 bytes.
  WriteInt(0);
  WriteUInt(pen->lopnColor);
}

// ---------------------------------------------------------------------------
// Text and layout records

void CVnPrintFile::BeginRecord(int opcode) {
  // A text run has no length, only this closing zero byte. WriteText("ab"), WriteText("c") and
  // SelectFont(2) give opText, the bytes of "abc", 00, opSelectFont and 2. An opcode written
  // without this function would be read as part of the text.
  if (m_nLastOpcode == opText && opcode != opText) WriteByte(0);
  WriteInt(opcode);
  m_nLastOpcode = opcode;
}

void CVnPrintFile::WriteText(std::string_view text) {
  // Only the first text of a run writes the opcode; inside an open run it would land among the
  // characters. An empty text still opens a run.
  if (m_nLastOpcode != opText) BeginRecord(opText);
  std::string bytes = StreamBytes(text);
  WriteBytes(bytes.data(), bytes.size());
}

void CVnPrintFile::WriteChar(char c) {
  if (m_nLastOpcode != opText) BeginRecord(opText);
  // A zero would end the run, so it is dropped, though only after the run has been opened.
  if (c == '\0') return;
  // A single char is a complete UTF-8 text only when it is ASCII; other characters have to come
  // through WriteText.
  std::string bytes = Utf8ToCp1252(std::string_view(&c, 1));
  WriteBytes(bytes.data(), bytes.size());
}

void CVnPrintFile::WriteTextId(UINT id) { WriteText(LoadString(id)); }

int CVnPrintFile::DefineColumn(int leftOffset, int width, int base) {
  // The id is counted here and written into the record, so the caller can refer to the column at
  // once without any answer from the reader.
  int id = m_nNextColumnId++;
  BeginRecord(opDefineColumn);
  WriteInt(id);
  WriteInt(leftOffset);
  WriteInt(width);
  WriteInt(base);
  m_columnIds.insert(static_cast<WORD>(id));
  return id;
}

int CVnPrintFile::DefineTab(int position, int base, int fontNumber, int count) {
  int id = m_nNextTabId++;
  BeginRecord(opDefineTab);
  WriteInt(id);
  WriteInt(position);
  WriteInt(base);
  WriteInt(fontNumber);
  WriteInt(count);
  return id;
}

int CVnPrintFile::DefineDecimalTab(int position, int base, int fontNumber, int count, int decimals) {
  // Shares its counter with DefineTab, so an id names one tab of either kind and DeleteTab needs
  // nothing more. Ids of deleted tabs are not handed out again.
  int id = m_nNextTabId++;
  BeginRecord(opDefineDecimalTab);
  WriteInt(id);
  WriteInt(position);
  WriteInt(base);
  WriteInt(fontNumber);
  WriteInt(count);
  WriteInt(decimals);
  return id;
}

void CVnPrintFile::DeleteTab(int id) {
  BeginRecord(opDeleteTab);
  WriteInt(id);
}

int CVnPrintFile::DefineFont(const LOGFONT& font, int size, COLORREF color) {
  int number = m_nNextFontNumber++;
  BeginRecord(opDefineFont);
  WriteInt(number);
  WriteLogFont(&font);
  WriteInt(size);
  WriteUInt(color);
  return number;
}

void CVnPrintFile::BeginContents(std::string_view title, int titleFont, int mainEntryFont, int entryFont,
                                 int columnId) {
  BeginRecord(opBeginContents);
  WriteString(title);
  WriteInt(titleFont);
  WriteInt(mainEntryFont);
  WriteInt(entryFont);
  WriteInt(columnId);
}

void CVnPrintFile::SetHeadingNumbering(int flag) {
  BeginRecord(opHeadingNumbering);
  WriteInt(flag);
  // WriteNumberedHeading tests this flag; headings written earlier carry an empty number and do
  // not advance the counters.
  m_bHeadingNumbering = true;
}

void CVnPrintFile::SetPageMargin(int side, int margin) {
  BeginRecord(opPageMargin);
  WriteInt(side);
  WriteInt(margin);
}

void CVnPrintFile::SetFirstPageNumber(int number) {
  BeginRecord(opFirstPageNumber);
  WriteInt(number);
}

void CVnPrintFile::SetPageNumberPrefix(std::string_view text) {
  BeginRecord(opPageNumberPrefix);
  WriteString(text);
}

void CVnPrintFile::SelectColumn(int columnId) {
  BeginRecord(opSelectColumn);
  WriteInt(columnId);
  m_nCurrentColumn = columnId;
}

void CVnPrintFile::SetAlignment(int alignment) {
  BeginRecord(opAlignment);
  WriteInt(alignment);
}

void CVnPrintFile::SelectFont(int fontNumber) {
  BeginRecord(opSelectFont);
  WriteInt(fontNumber);
}

void CVnPrintFile::BeginKeepTogether(int mode, int count) {
  BeginRecord(opKeepTogetherBegin);
  WriteInt(mode);
  WriteInt(count);
}

void CVnPrintFile::WriteBlankLines(int n) {
  BeginRecord(opBlankLines);
  WriteInt(n);
}

void CVnPrintFile::WriteComment(std::string_view text) {
  BeginRecord(opComment);
  WriteString(text);
}

void CVnPrintFile::WriteNumberedHeading(std::string_view text, int level, int tabId, int alignment) {
  std::string number;
  if (m_bHeadingNumbering && level >= 0) {
    // m_headingCounters holds one counter per level. Headings on levels 0, 1, 1, 0, 1 get "1.",
    // "1.1", "1.2", "2." and "2.1".
    size_t l = static_cast<size_t>(level);
    if (l < m_headingCounters.size()) {
      ++m_headingCounters[l];
      // Deeper levels restart under the new heading. They are zeroed rather than removed, so the
      // next one there counts from 0 to 1.
      std::fill(m_headingCounters.begin() + static_cast<std::ptrdiff_t>(l) + 1, m_headingCounters.end(), 0);
    } else {
      // First heading this deep. Levels that were skipped get 0, so a report that starts on level
      // 2 begins with "0.0.1".
      m_headingCounters.resize(l + 1, 0);
      m_headingCounters[l] = 1;
    }
    for (size_t i = 0; i <= l; ++i) {
      if (i > 0) number += '.';
      number += std::to_string(m_headingCounters[i]);
    }
    // Only a top-level number ends in a point.
    if (l == 0) number += '.';
  }
  BeginRecord(opNumberedHeading);
  // The finished number is stored as text, so a reader need not count headings. Without numbering
  // it is an empty string, not the null string.
  WriteString(std::string_view(number));
  WriteString(text);
  WriteInt(level);
  WriteInt(tabId);
  WriteInt(alignment);
}

void CVnPrintFile::WriteNumberedHeadingId(UINT id, int level, int tabId, int alignment) {
  WriteNumberedHeading(LoadString(id), level, tabId, alignment);
}

void CVnPrintFile::WriteRunningHeading(int tabId, int alignment) {
  BeginRecord(opRunningHeading);
  WriteInt(tabId);
  WriteInt(alignment);
}

void CVnPrintFile::WriteTextAtTab(std::string_view text, int tabId, int alignment) {
  BeginRecord(opTextAtTab);
  WriteString(text);
  WriteInt(tabId);
  WriteInt(alignment);
}

void CVnPrintFile::WriteTextIdAtTab(UINT id, int tabId, int alignment) {
  WriteTextAtTab(LoadString(id), tabId, alignment);
}

void CVnPrintFile::WriteIntAtTab(int value, const char* format, int tabId, int alignment) {
  // The number is formatted now, and the stream holds only the resulting text.
  WriteTextAtTab(FormatPrintInt(value, format), tabId, alignment);
}

void CVnPrintFile::ResetWidth(int accumulator) {
  // No width is computed in this class. The reset and measure records only name an accumulator and
  // what is to be measured, and their order in the stream matters.
  BeginRecord(opResetWidth);
  WriteInt(accumulator);
}

void CVnPrintFile::MeasureText(int accumulator, int fontNumber, std::string_view text, int amount,
                               int flags) {
  BeginRecord(opMeasureText);
  WriteInt(accumulator);
  WriteInt(fontNumber);
  WriteString(text);
  WriteInt(amount);
  WriteInt(flags);
}

void CVnPrintFile::MeasureTextId(int accumulator, int fontNumber, UINT id, int amount, int flags) {
  MeasureText(accumulator, fontNumber, LoadString(id), amount, flags);
}

void CVnPrintFile::MeasureTabSpan(int accumulator, int fontNumber, int tabA, int tabB, int amount,
                                  int flags) {
  BeginRecord(opMeasureTabSpan);
  WriteInt(accumulator);
  WriteInt(fontNumber);
  WriteInt(tabA);
  WriteInt(tabB);
  WriteInt(amount);
  WriteInt(flags);
}

int CVnPrintFile::WriteFrameRule(int startCode, int endCode, int penWidth, int) {
  int id = m_nNextRuleId++;
  BeginRecord(opFrameRule);
  WriteInt(id);
  WriteInt(startCode);
  WriteInt(endCode);
  WriteInt(penWidth);
  WriteInt(0);
  return id;
}

void CVnPrintFile::SetFrameInset(int penWidth, int insetX, int insetY) {
  BeginRecord(opFrameInset);
  WriteInt(penWidth);
  WriteInt(insetX);
  WriteInt(insetY);
}

// ---------------------------------------------------------------------------
// Drawing records

void CVnPrintFile::BeginDrawingRecord(int opcode) {
  // Must come before the opcode, or the records of the frame would fall between this record's
  // opcode and its fields.
  FlushPendingFrame();
  BeginRecord(opcode);
}

void CVnPrintFile::SetWorldWindow(int areaWidth, int areaHeight, int marginX, int marginY, float originX,
                                  float originY, float worldWidth, float worldHeight, int flags) {
  // Uses BeginRecord directly, as EndFigureArea does, so neither end of a figure area releases the
  // pending frame; the first drawing call does.
  BeginRecord(opFigureArea);
  WriteInt(areaWidth);
  WriteInt(areaHeight);
  WriteInt(marginX);
  WriteInt(marginY);
  WriteFloat(originX);
  WriteFloat(originY);
  WriteFloat(worldWidth);
  WriteFloat(worldHeight);
  WriteInt(flags);
}

void CVnPrintFile::EndFigureArea() { BeginRecord(opFigureAreaEnd); }

void CVnPrintFile::PushMapMode(int mode, BOOL push) {
  // This and the other push and pop calls only write records. No stack is kept here, so matching
  // each push with its pop is up to the caller.
  BeginDrawingRecord(opPushMapMode);
  WriteInt(mode);
  WriteInt(push);
}

void CVnPrintFile::PopMapMode() { BeginDrawingRecord(opPopMapMode); }

void CVnPrintFile::PushViewportOrg(int x, int y, BOOL push) {
  BeginDrawingRecord(opPushViewportOrg);
  WriteInt(x);
  WriteInt(y);
  WriteInt(push);
}

void CVnPrintFile::PopViewportOrg() { BeginDrawingRecord(opPopViewportOrg); }

void CVnPrintFile::PushTextAlign(UINT align, BOOL push) {
  BeginDrawingRecord(opPushTextAlign);
  WriteUInt(align);
  WriteInt(push);
}

void CVnPrintFile::PopTextAlign() { BeginDrawingRecord(opPopTextAlign); }

void CVnPrintFile::PushTextColor(COLORREF color, BOOL push) {
  BeginDrawingRecord(opPushTextColor);
  WriteUInt(color);
  WriteInt(push);
}

void CVnPrintFile::PopTextColor() { BeginDrawingRecord(opPopTextColor); }

void CVnPrintFile::PushBkColor(COLORREF color, BOOL push) {
  BeginDrawingRecord(opPushBkColor);
  WriteUInt(color);
  WriteInt(push);
}

void CVnPrintFile::PopBkColor() { BeginDrawingRecord(opPopBkColor); }

void CVnPrintFile::PushBkMode(int mode, BOOL push) {
  BeginDrawingRecord(opPushBkMode);
  WriteInt(mode);
  WriteInt(push);
}

void CVnPrintFile::PopBkMode() { BeginDrawingRecord(opPopBkMode); }

void CVnPrintFile::PushPolyFillMode(int mode, BOOL push) {
  BeginDrawingRecord(opPushPolyFillMode);
  WriteInt(mode);
  WriteInt(push);
}

void CVnPrintFile::PopPolyFillMode() { BeginDrawingRecord(opPopPolyFillMode); }

void CVnPrintFile::SetDimensionArrowSize(int size) {
  BeginDrawingRecord(opSetDimensionArrowSize);
  WriteInt(size);
  // The base class gets the size as well, so this object's own drawing state follows the stream.
  CVnDrawing::SetDimensionArrowSize(size);
}

void CVnPrintFile::SetArrowSize(int size) {
  BeginDrawingRecord(opSetArrowSize);
  WriteInt(size);
  CVnDrawing::SetArrowSize(size);
}

BOOL CVnPrintFile::PushPenIndirect(const LOGPEN* pen, BOOL push) {
  BeginDrawingRecord(opPushPenIndirect);
  WriteLogPen(pen);
  WriteInt(push);
  // No pen is created here, so there is no failure to report; trouble with the file arrives as an
  // exception instead. The other push calls that answer BOOL do the same.
  return TRUE;
}

BOOL CVnPrintFile::PushPen(int style, int width, COLORREF color, BOOL push) {
  BeginDrawingRecord(opPushPen);
  WriteInt(style);
  WriteInt(width);
  WriteUInt(color);
  WriteInt(push);
  return TRUE;
}

void CVnPrintFile::PopPen() { BeginDrawingRecord(opPopPen); }

BOOL CVnPrintFile::PushFontIndirect(const LOGFONT* font, BOOL push) {
  BeginDrawingRecord(opPushFontIndirect);
  WriteLogFont(font);
  WriteInt(push);
  return TRUE;
}

BOOL CVnPrintFile::PushFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                            BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                            BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName,
                            BOOL push) {
  BeginDrawingRecord(opPushFont);
  WriteInt(height);
  WriteInt(width);
  WriteInt(escapement);
  WriteInt(orientation);
  WriteInt(weight);
  const BYTE bytes[8] = {italic,       underline,     strikeOut, charSet,
                         outPrecision, clipPrecision, quality,   pitchAndFamily};
  WriteBytes(bytes, sizeof bytes);
  // The name is a string of variable length here, while PushFontIndirect stores it in a fixed
  // field, so the two font records are laid out differently.
  WriteString(faceName);
  WriteInt(push);
  return TRUE;
}

void CVnPrintFile::PopFont() { BeginDrawingRecord(opPopFont); }

BOOL CVnPrintFile::PushSolidBrush(COLORREF color, BOOL push) {
  BeginDrawingRecord(opPushSolidBrush);
  WriteUInt(color);
  WriteInt(push);
  return TRUE;
}

BOOL CVnPrintFile::PushHatchBrush(int hatchStyle, COLORREF color, BOOL push) {
  BeginDrawingRecord(opPushHatchBrush);
  WriteInt(hatchStyle);
  WriteUInt(color);
  WriteInt(push);
  return TRUE;
}

void CVnPrintFile::PopBrush() { BeginDrawingRecord(opPopBrush); }

void CVnPrintFile::TextOut(float x, float y, std::string_view text) {
  BeginDrawingRecord(opTextOut);
  WriteFloat(x);
  WriteFloat(y);
  WriteString(text);
}

void CVnPrintFile::DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) {
  BeginDrawingRecord(opDrawText);
  WriteString(text);
  WriteFloat(x1);
  WriteFloat(y1);
  WriteFloat(x2);
  WriteFloat(y2);
  WriteUInt(format);
}

void CVnPrintFile::MoveTo(float x, float y) {
  BeginDrawingRecord(opMoveTo);
  WriteFloat(x);
  WriteFloat(y);
}

void CVnPrintFile::LineTo(float x, float y) {
  BeginDrawingRecord(opLineTo);
  WriteFloat(x);
  WriteFloat(y);
}

void CVnPrintFile::Rectangle(float x1, float y1, float x2, float y2) {
  BeginDrawingRecord(opRectangle);
  WriteFloat(x1);
  WriteFloat(y1);
  WriteFloat(x2);
  WriteFloat(y2);
}

void CVnPrintFile::RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight) {
  BeginDrawingRecord(opRoundRect);
  // A braced list is walked in order, so the order of the names here is the order of the fields in
  // the record.
  for (float v : {x1, y1, x2, y2, cornerWidth, cornerHeight}) WriteFloat(v);
}

void CVnPrintFile::Ellipse(float x1, float y1, float x2, float y2) {
  BeginDrawingRecord(opEllipse);
  for (float v : {x1, y1, x2, y2}) WriteFloat(v);
}

void CVnPrintFile::EllipseAtPoint(float x, float y, int width, int height) {
  BeginDrawingRecord(opEllipseAtPoint);
  WriteFloat(x);
  WriteFloat(y);
  // The size goes out as integers while the point stays in floats. The record is as long as that
  // of Ellipse, but its last two fields read differently.
  WriteInt(width);
  WriteInt(height);
}

void CVnPrintFile::Arc(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                       float endY) {
  BeginDrawingRecord(opArc);
  for (float v : {x1, y1, x2, y2, startX, startY, endX, endY}) WriteFloat(v);
}

void CVnPrintFile::Chord(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                         float endY) {
  BeginDrawingRecord(opChord);
  for (float v : {x1, y1, x2, y2, startX, startY, endX, endY}) WriteFloat(v);
}

void CVnPrintFile::Pie(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                       float endY) {
  BeginDrawingRecord(opPie);
  for (float v : {x1, y1, x2, y2, startX, startY, endX, endY}) WriteFloat(v);
}

void CVnPrintFile::Polyline(const CVnPoint* points, int count) {
  BeginDrawingRecord(opPolyline);
  WritePoints(points, count);
}

void CVnPrintFile::Polygon(const CVnPoint* points, int count) {
  BeginDrawingRecord(opPolygon);
  WritePoints(points, count);
}

void CVnPrintFile::PolyPolygon(const CVnPoint* points, const int* counts, int polygonCount) {
  BeginDrawingRecord(opPolyPolygon);
  // With no counts the record still holds a polygon count of 0 and a point count of 0.
  if (counts == nullptr || polygonCount < 0) polygonCount = 0;
  WriteInt(polygonCount);
  int total = 0;
  for (int i = 0; i < polygonCount; ++i) {
    // Negative counts are written as 0 and leave the total alone. Counts of 3, -1 and 4 give 3
    // polygons, then 3, 0, 4, then a point count of 7; the array must hold that many points,
    // stored one polygon after another.
    int count = std::max(counts[i], 0);
    WriteInt(count);
    total += count;
  }
  WritePoints(points, total);
}

void CVnPrintFile::ColoredLine(float x1, float y1, float x2, float y2, COLORREF color, int width) {
  BeginDrawingRecord(opColoredLine);
  for (float v : {x1, y1, x2, y2}) WriteFloat(v);
  WriteUInt(color);
  WriteInt(width);
}

void CVnPrintFile::DimensionLine(float x1, float y1, float x2, float y2, float value, const char* format,
                                 int flags) {
  // Checked before BeginDrawingRecord, so a refused format leaves neither half a record nor a
  // released frame in the stream. The value is stored unformatted beside its format, so the format
  // is applied only when the stream is read.
  if (format != nullptr && *format != '\0' && !IsValidDrawingValueFormat(format))
    ThrowNotSupportedException();
  BeginDrawingRecord(opDimensionLine);
  for (float v : {x1, y1, x2, y2, value}) WriteFloat(v);
  WriteString(format);
  WriteInt(flags);
}

void CVnPrintFile::Arrow(float x1, float y1, float x2, float y2, int flags) {
  BeginDrawingRecord(opArrow);
  for (float v : {x1, y1, x2, y2}) WriteFloat(v);
  WriteInt(flags);
}

void CVnPrintFile::ArrowWithText(float x1, float y1, float x2, float y2, const char* text, int flags) {
  BeginDrawingRecord(opArrowWithText);
  for (float v : {x1, y1, x2, y2}) WriteFloat(v);
  WriteString(text);
  WriteInt(flags);
}

void CVnPrintFile::ScaleLine(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                             int flags) {
  // The same check as in DimensionLine, made before anything is written; here one format serves
  // both end values.
  if (format != nullptr && *format != '\0' && !IsValidDrawingValueFormat(format))
    ThrowNotSupportedException();
  BeginDrawingRecord(opScaleLine);
  for (float v : {x1, y1, x2, y2, from, to}) WriteFloat(v);
  WriteString(format);
  WriteInt(flags);
}

void CVnPrintFile::DrawZigzagSymbol(float x1, float y1, float x2, float y2) {
  BeginDrawingRecord(opZigzagSymbol);
  for (float v : {x1, y1, x2, y2}) WriteFloat(v);
}

void CVnPrintFile::FilledCircle(float x, float y, COLORREF color, COLORREF textColor, int diameter,
                                int number, int flags) {
  BeginDrawingRecord(opFilledCircle);
  WriteFloat(x);
  WriteFloat(y);
  WriteUInt(color);
  WriteUInt(textColor);
  WriteInt(diameter);
  WriteInt(number);
  WriteInt(flags);
}

// The path records consist of the opcode alone. The calls between BeginPath and EndPath are
// written as ordinary drawing records, so their place in the stream is what puts them in the path.
void CVnPrintFile::BeginPath() { BeginDrawingRecord(opBeginPath); }
void CVnPrintFile::EndPath() { BeginDrawingRecord(opEndPath); }
void CVnPrintFile::FlattenPath() { BeginDrawingRecord(opFlattenPath); }
void CVnPrintFile::FillPath() { BeginDrawingRecord(opFillPath); }
void CVnPrintFile::StrokePath() { BeginDrawingRecord(opStrokePath); }
void CVnPrintFile::StrokeAndFillPath() { BeginDrawingRecord(opStrokeAndFillPath); }

void CVnPrintFile::SetArcDirection(int direction) {
  // The base class is told as well, as with the arrow sizes.
  CVnDrawing::SetArcDirection(direction);
  BeginDrawingRecord(opSetArcDirection);
  WriteInt(direction);
}

void CVnPrintFile::ArcTo(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                         float endY) {
  // Has the same eight floats as Arc, Chord and Pie; only the opcode tells these records apart.
  BeginDrawingRecord(opArcTo);
  for (float v : {x1, y1, x2, y2, startX, startY, endX, endY}) WriteFloat(v);
}
