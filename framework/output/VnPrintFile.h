#pragma once
// The print stream writer. Report code writes the text, the page layout
// commands and, through the drawing interface, every drawing call of a report
// into a binary stream (PrintStreamFormat.h); the print player reads it back
// page by page. Each call is one record; ids of columns, tabs, fonts and rules
// are counted from 0 per stream and returned to the caller.
//
// The stream lives in a temporary disk file, a large memory file or a plain
// memory file, as the caller's flags and the per-user setting "Mellomfil" say.
// A temporary file the print file made itself is removed when the print file
// goes, as is a named disk file opened with deleteOnDestroy.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/output/VnDrawing.h"
#include "platform/base/File.h"

class CVnPrintFile : public CVnDrawing {
  DECLARE_DYNAMIC(CVnPrintFile)

 public:
  // Target flags of Open.
  enum TargetFlags : int {
    targetMemory = 0x1,     // a memory file instead of a disk file
    deleteOnDestroy = 0x2,  // remove the disk file when the print file goes
  };
  // Print modes of the setting "Mellomfil".
  enum PrintMode : int { modeAsAsked = 0, modeDisk = 1, modeLargeMemory = 2, modeMemory = 3 };
  static constexpr int kMinBlockSize = 1024;
  static constexpr int kMaxBlockSize = 65535;

  CVnPrintFile();
  // Closes the stream unless Close ran (errors are lost), removes the disk
  // file as the flags say and deletes the file object.
  ~CVnPrintFile() override;

  // --- The drawing interface: each call writes its record. Conversions,
  // the device context and the origin answer the base values.
  void SetWorldWindow(int areaWidth, int areaHeight, int marginX, int marginY, float originX, float originY,
                      float worldWidth, float worldHeight, int flags) override;
  void EndFigureArea() override;
  void PushMapMode(int mode, BOOL push) override;
  void PopMapMode() override;
  void PushViewportOrg(int x, int y, BOOL push) override;
  void PopViewportOrg() override;
  void PushTextAlign(UINT align, BOOL push) override;
  void PopTextAlign() override;
  void PushTextColor(COLORREF color, BOOL push) override;
  void PopTextColor() override;
  void PushBkColor(COLORREF color, BOOL push) override;
  void PopBkColor() override;
  void PushBkMode(int mode, BOOL push) override;
  void PopBkMode() override;
  void PushPolyFillMode(int mode, BOOL push) override;
  void PopPolyFillMode() override;
  void SetDimensionArrowSize(int size) override;
  void SetArrowSize(int size) override;
  // A null pen is written as 16 zero bytes.
  BOOL PushPenIndirect(const LOGPEN* pen, BOOL push) override;
  BOOL PushPen(int style, int width, COLORREF color, BOOL push) override;
  void PopPen() override;
  // A null font is written as 60 zero bytes.
  BOOL PushFontIndirect(const LOGFONT* font, BOOL push) override;
  // A null face name is written as the null string.
  BOOL PushFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                BYTE quality, BYTE pitchAndFamily, const char* faceName, BOOL push) override;
  void PopFont() override;
  BOOL PushSolidBrush(COLORREF color, BOOL push) override;
  BOOL PushHatchBrush(int hatchStyle, COLORREF color, BOOL push) override;
  void PopBrush() override;
  void TextOut(float x, float y, std::string_view text) override;
  void DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) override;
  void MoveTo(float x, float y) override;
  void LineTo(float x, float y) override;
  void Rectangle(float x1, float y1, float x2, float y2) override;
  void RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight) override;
  void Ellipse(float x1, float y1, float x2, float y2) override;
  void EllipseAtPoint(float x, float y, int width, int height) override;
  void Arc(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
           float endY) override;
  void Chord(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
             float endY) override;
  void Pie(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
           float endY) override;
  // A null point array is written as no points; negative counts as 0.
  void Polyline(const CVnPoint* points, int count) override;
  void Polygon(const CVnPoint* points, int count) override;
  void PolyPolygon(const CVnPoint* points, const int* counts, int polygonCount) override;
  void ColoredLine(float x1, float y1, float x2, float y2, COLORREF color, int width) override;
  // The format must be one that IsValidDrawingValueFormat accepts (null or
  // empty: the player's default); any other raises CNotSupportedException
  // and writes nothing.
  void DimensionLine(float x1, float y1, float x2, float y2, float value, const char* format,
                     int flags) override;
  void Arrow(float x1, float y1, float x2, float y2, int flags) override;
  void ArrowWithText(float x1, float y1, float x2, float y2, const char* text, int flags) override;
  void ScaleLine(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                 int flags) override;
  void DrawZigzagSymbol(float x1, float y1, float x2, float y2) override;
  void FilledCircle(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,
                    int flags) override;
  void BeginPath() override;
  void EndPath() override;
  void FlattenPath() override;
  void FillPath() override;
  void StrokePath() override;
  void StrokeAndFillPath() override;
  void SetArcDirection(int direction) override;
  void ArcTo(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
             float endY) override;

  // --- The stream's own virtual operations.
  // After the header and the first comment; the report writer's opening
  // records.
  virtual void OnStreamBegin();
  // Before the end record.
  virtual void OnStreamEnd();
  // Before every drawing record: the report writer's deferred figure frame.
  virtual void FlushPendingFrame();
  // Opens the stream (a null name: a temporary file for a disk target) and
  // writes the header; TRUE on success. A disk file that cannot be made
  // answers FALSE and writes nothing.
  virtual BOOL Open(const char* fileName, int flags);

  // --- Records. All write at the file's current position.
  // Ends the stream (OnStreamEnd, end record) and rewinds it for reading;
  // nothing once the stream is closed.
  void Close();
  // The zero byte that ends an open text run (when this opcode is another),
  // then the opcode.
  void BeginRecord(int opcode);
  // Text flowing in the current column; consecutive texts share one run.
  // A text stops at a zero character.
  void WriteText(std::string_view text);
  void WriteChar(char c);
  void WriteTextId(UINT id);
  int DefineColumn(int leftOffset, int width, int base);
  int DefineTab(int position, int base, int fontNumber, int count);
  int DefineDecimalTab(int position, int base, int fontNumber, int count, int decimals);
  void DeleteTab(int id);
  int DefineFont(const LOGFONT& font, int size, COLORREF color);
  void BeginContents(std::string_view title, int titleFont, int mainEntryFont, int entryFont, int columnId);
  void SetHeadingNumbering(int flag);
  void SetPageMargin(int side, int margin);
  void SetFirstPageNumber(int number);
  void SetPageNumberPrefix(std::string_view text);
  void SelectColumn(int columnId);
  void SetAlignment(int alignment);
  void SelectFont(int fontNumber);
  void BeginKeepTogether(int mode, int count);
  void WriteBlankLines(int n);
  void WriteComment(std::string_view text);
  // With numbering on and a level of 0 or more the heading gets its number
  // (3. on level 0, 3.1 and 3.1.2 deeper).
  void WriteNumberedHeading(std::string_view text, int level, int tabId, int alignment);
  void WriteNumberedHeadingId(UINT id, int level, int tabId, int alignment);
  void WriteRunningHeading(int tabId, int alignment);
  void WriteTextAtTab(std::string_view text, int tabId, int alignment);
  void WriteTextIdAtTab(UINT id, int tabId, int alignment);
  void WriteIntAtTab(int value, const char* format, int tabId, int alignment);
  void ResetWidth(int accumulator);
  void MeasureText(int accumulator, int fontNumber, std::string_view text, int amount, int flags);
  void MeasureTextId(int accumulator, int fontNumber, UINT id, int amount, int flags);
  void MeasureTabSpan(int accumulator, int fontNumber, int tabA, int tabB, int amount, int flags);
  int WriteFrameRule(int startCode, int endCode, int penWidth, int last);
  void SetFrameInset(int penWidth, int insetX, int insetY);

  // --- For the print player.
  CFile* GetFile() const { return m_pFile.get(); }
  const std::string& GetFileName() const { return m_strFileName; }
  int GetFlags() const { return m_nFlags; }
  bool IsClosed() const { return m_bClosed; }
  int GetCurrentColumn() const { return m_nCurrentColumn; }
  int GetLastOpcode() const { return m_nLastOpcode; }
  bool IsHeadingNumberingOn() const { return m_bHeadingNumbering; }

  // The process-wide print mode and block size, read from the per-user
  // settings by the first print file of the process.
  static int GetPrintMode();
  static int GetBlockSize();
  // Reads them from the per-user setting "Mellomfil" now.
  static void ReadPrintModeSetting();
  // Sets them from a setting's mode and block size: the block size counts
  // only with mode 2, a negative one as 0, and is held to 1024..65535.
  static void ApplyPrintModeSetting(int mode, int blockSize);

 protected:
  void WriteInt(std::int32_t value);
  void WriteUInt(std::uint32_t value);
  void WriteFloat(float value);
  void WriteByte(BYTE value);
  // A string record field; null writes the null string.
  void WriteString(const char* utf8);
  void WriteString(std::string_view utf8);
  void WritePoints(const CVnPoint* points, int count);
  void WriteLogFont(const LOGFONT* font);
  void WriteLogPen(const LOGPEN* pen);
  void WriteBytes(const void* data, size_t size);
  // Starts a drawing record: the pending frame, then the opcode.
  void BeginDrawingRecord(int opcode);

  int m_nFlags = 0;
  int m_nNextColumnId = 0;
  int m_nNextTabId = 0;
  int m_nNextFontNumber = 0;
  int m_nNextRuleId = 0;
  int m_nCurrentColumn = 0;
  int m_nLastOpcode = 0;
  bool m_bClosed = false;
  bool m_bHeadingNumbering = false;
  std::unique_ptr<CFile> m_pFile;
  std::string m_strFileName;
  // The disk file is a temporary file this print file made.
  bool m_bOwnTempFile = false;
  std::set<WORD> m_columnIds;
  std::vector<WORD> m_headingCounters;
};
