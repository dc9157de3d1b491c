#pragma once
// The print player: reads a print stream back and lays it out on a printer
// or preview device context, one page per call, in any order. Layout is done
// in device pixels: text flows into columns line by line, cells stand at tab
// stops, rules and frames are drawn as lines, and figures are replayed on a
// device drawing placed in the text flow. Pages carry a page header and
// footer, table headers repeat after a page break, keep-together blocks move
// whole to the next page when they do not fit, chapters may start new pages,
// and a table of contents can be appended to the stream at its end.
//
// A page is reached by laying out the pages before it with the output off:
// forward from the page last played, or from the stream's start for the page
// just played or an earlier one. Every page is laid out by the same steps
// whichever way it is reached, so it comes out the same. The pages laid out
// without output draw nothing: they measure on an information context of the
// same device. The number of pages is known once the stream's end has been
// reached.
//
// A page break never loses anything: text after the break (the rest of a
// text run or cell, blank lines still to come), a line that no longer fits
// where it would be printed, and the record that was being laid out go on at
// the top of the next page. A damaged stream ends the printout with an error
// message.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/output/VnColPointers.h"
#include "framework/output/VnFontData.h"
#include "framework/output/VnPrintStreamReader.h"
#include "framework/output/VnTabData.h"
#include "platform/base/File.h"
#include "platform/base/Object.h"

class CDC;
class CPrintInfo;
class CVnPrintFile;
class CVnPrintRecord;

class CVnPrinter : public CObject {
  DECLARE_DYNAMIC(CVnPrinter)

 public:
  // The player's states.
  enum State : int {
    statePageNotStarted = 0,
    stateBody = 1,
    stateHeader = 2,
    stateFooter = 3,
    stateMeasureHeader = 4,
    stateMeasureFooter = 5,
    stateHeaderEnd = 6,
    stateFooterEnd = 7,
    stateRunEnd = 8,
    statePageDone = 9,
    stateStreamDone = 10,
  };
  static constexpr int kNoLastPage = 0x7FFFFFFF;

  CVnPrinter();
  ~CVnPrinter() override;

  // Reads one record whose opcode has just been read; 0 ends the page loop.
  virtual int DispatchOpcode(int opcode);
  // Opens a stored stream file for reading; FALSE when it cannot be opened
  // or is not a print stream. Without a print file no table of contents can
  // be appended.
  virtual BOOL Open(const char* path);
  // Plays the stream of a print file (borrowed, as is its file); FALSE when
  // the file is not a print stream.
  virtual BOOL Attach(CVnPrintFile* printFile);
  // Reads the device's metrics; the play starts again from the stream's
  // first record.
  virtual void BeginPrinting(CDC* dc, CPrintInfo* info);
  // Records the device context and print information of the job's end.
  virtual void EndPrinting(CDC* dc, CPrintInfo* info);

  // The header check: magic 19940930 and version 500.
  BOOL CheckHeader();
  // Lays out page m_nCurPage of the print information on the device
  // context. FALSE for a page after the last one (nothing drawn) and for a
  // page that failed (reported, and printing ends).
  BOOL PlayPage(CDC* dc, CPrintInfo* info);
  // Goes to the start of page m_nCurPage without drawing; FALSE when the
  // page does not exist (the stream ends before it; the last page is then
  // known) or when the stream failed. The print loop asks this before each
  // page.
  BOOL PreparePage(CDC* dc, CPrintInfo* info);

  // Printing goes on while this is set and the page asked for is not after
  // the last page.
  BOOL GetContinue() const { return m_bContinue; }
  // The last page, or kNoLastPage before the stream's end was reached.
  int GetLastPage() const { return m_nLastPage; }
  int GetHighestPagePlayed() const { return m_nHighestPage; }
  int GetState() const { return m_nState; }

  // Layout of the current pass, in pixels from the top of the printable
  // area: the top of the pass, and the bottom of the page body.
  int GetPassTop() const;
  int GetBodyBottom() const;

 private:
  struct Section {
    int firstPage = 0;
    int height = 0;
    std::uint64_t position = 0;
  };
  struct Accumulator {
    int running = 0;
    int maximum = 0;
  };
  // Where the reading stands: the stream position, and what is still to be
  // laid out before the next record (the rest of a text, blank lines).
  struct Cursor {
    std::uint64_t position = 0;
    std::string text;
    size_t index = 0;
    bool reset = true;
    int blankLines = 0;
    std::uint64_t recordPosition = 0;
  };
  // What a nested run (section, repeated table header, keep-together trial,
  // measuring pass) saves and restores.
  struct Context;

  // --- Pages and sections (VnPrinter.cpp)
  void FreeAll();
  void InitState();
  void Restart();
  enum class Move { reached, noPage, failed };
  // Goes to the start of page p, laying out the pages before it without
  // output.
  Move MoveToPage(int p);
  // Lays out the page the page counter stands at; the result of the run.
  int RunPage(bool output);
  int RunLoop();
  int Step();
  Cursor SaveCursor() const;
  void RestoreCursor(const Cursor& cursor);
  void SaveContext(Context& c) const;
  void RestoreContext(const Context& c);
  void TakeApplyingSections();
  int EnsurePageStarted();
  int BeginPage();
  int NewPage(bool explicitBreak);
  int PlayFooter();
  int PlaySection(int index, const std::vector<Section>& sections, int state);
  // The measuring passes of opcodes 26 and 28: the section's height, and
  // the page from which it applies.
  int MeasureHeader() { return MeasureSection(true); }
  int MeasureFooter() { return MeasureSection(false); }
  int MeasureSection(bool header);
  int EndSection(bool header);
  int RepeatTableHeader();
  int BeginKeepTogether();
  int EndKeepTogether();
  int EndOfStream();
  void SetPageMargin(int side, int value);
  void SetFrameInset(int penWidth, int insetX, int insetY);
  void DrawPageFrame();
  void DrawFrame(int left, int top, int right, int bottom, int penWidth);
  int PrintPageNumber();
  bool DrawingAllowed() const;
  bool TrialRunning() const { return m_nBlockMode == 1; }
  void AttachFigures();
  void DetachFigures();
  void Fail();

  // --- Text lines and fonts (VnPrinterText.cpp)
  int TextRun();
  int DefineFont();
  int SelectFont(int number);
  int SetAlignment(int alignment);
  int BlankLines(int n);
  int PutChar(BYTE c, bool reset);
  int PutString(const std::string& bytes, bool reset);
  int FeedPending();
  int FlushLine(CVnTextColInfo* col, bool print);
  int FlushAllColumns();
  int PrintHead(CVnTextColInfo* col, int n);
  // Prints the line's first n characters from x. What would lie right of
  // the right margin (or of cutAt, when it is nearer) is cut there, whole
  // characters at a time, as is what would lie left of the left margin.
  int PrintLine(CVnTextColInfo* col, int n, int x, int cutAt = std::numeric_limits<int>::max());
  // The margins (inside the page frame) between which text is printed.
  int GetTextLeft() const;
  int GetTextRight() const;
  bool LineFits(const CVnTextColInfo* col) const;
  int NewLine(bool flush);
  int WrapLine(CVnTextColInfo* col);
  CVnFontData* FindFont(int number) const;
  CVnFontData* ColumnFont(const CVnTextColInfo* col) const;
  void WriteContentsEntry(CVnTextColInfo* col);

  // --- Columns, tab stops, cells and figures (VnPrinterLayout.cpp)
  void DefineColumn(int id, int x, int width, int reference);
  int DefineColumnFromText();
  void DeleteColumn(int id);
  void SelectColumn(int id);
  void SetIndent(int which, int value);
  void DefineTab(int id, int position, int reference, int font, int characters, int decimals, bool decimal);
  const CVnTabData* FindTab(int id) const;
  void ResetWidth(int n);
  void MeasureText(int n, int font, const std::string& bytes, int value, int flags);
  void MeasureTabSpan(int n, int font, int tabA, int tabB, int value, int flags);
  int ConvertAmount(int font, int value, int flags) const;
  int PrintCell(const std::string& bytes, int tabId, int alignment);
  int PrintCellChars(const std::string& bytes, size_t from, size_t to);
  int Rule(int left, int right, int penWidth);
  int BeginFigureArea(const CVnPrintRecord& record);
  // Whether an area of the height fits below the current line of the body.
  bool FigureFits(long long top, long long height) const;
  int EndFigureArea();
  void PlaceFigureBesideText();
  int ReplayDrawing(int opcode);
  CVnTextColInfo* Column(int id, int set) const;
  void DeleteCopies(int set);
  void ResetBodyColumns();

  // --- Numbered headings and the table of contents (VnPrinterContents.cpp)
  int BeginContents();
  int PrintHeading();
  int BuildContents(std::uint64_t position);
  void CloseContentsFile();

  // Device pixels of stream lengths.
  int HorzPixels(int tenths) const;
  int VertPixels(int tenths) const;

  // Stream.
  CVnPrintFile* m_pPrintFile = nullptr;
  CFile* m_pFile = nullptr;
  std::unique_ptr<CFile> m_pOwnedFile;
  std::unique_ptr<CVnPrintStreamReader> m_pReader;
  std::array<BYTE, 20> m_header{};
  bool m_bContentsAppended = false;
  char m_cDecimal = ',';

  // Device.
  CDC* m_pDC = nullptr;
  CPrintInfo* m_pInfo = nullptr;
  std::unique_ptr<CDC> m_pMeasureDC;
  // Where the page being laid out draws: the job's device context, or the
  // information context while pages are laid out without output.
  CDC* m_pPageDC = nullptr;
  int m_nHorzSize = 0;
  int m_nVertSize = 0;
  int m_nHorzRes = 0;
  int m_nVertRes = 0;
  int m_nLogPixelsX = 0;
  int m_nLogPixelsY = 0;
  int m_nStripLeft = 0;
  int m_nStripTop = 0;
  int m_nStripRight = 0;
  int m_nStripBottom = 0;
  int m_nDefaultLineHeight = 0;
  bool m_bPrinting = false;

  // Page geometry.
  int m_nTopMargin = 0;
  int m_nBottomMargin = 0;
  int m_nLeftMargin = 0;
  int m_nRightMargin = 0;
  bool m_bFrame = false;
  int m_nFramePenWidth = 0;
  int m_nFrameInsetX = 0;
  int m_nFrameInsetY = 0;

  // Paging.
  int m_nState = statePageNotStarted;
  int m_nPageCounter = 1;
  int m_nLastPlayed = 0;
  int m_nHighestPage = 0;
  int m_nLastPage = kNoLastPage;
  BOOL m_bContinue = TRUE;
  bool m_bOutput = true;            // the stream's output records
  bool m_bOutputPage = false;       // the page being laid out is the one asked for
  bool m_bAtPageStart = false;      // the reading stands at the start of the page counter's page
  bool m_bBodyStarted = false;      // something of the body is on the page
  bool m_bUnitBodyStarted = false;  // ... before what is being laid out now
  bool m_bRedo = false;             // a line did not fit: what printed it is done again on the next page
  std::uint64_t m_nRedoPosition = 0;
  bool m_bReported = false;
  int m_nRunDepth = 0;
  int m_nFirstPageNumber = 1;
  std::string m_strPrefix;
  std::string m_strHeading;
  COLORREF m_crText = 0;
  COLORREF m_crBack = 0xFFFFFF;
  Cursor m_cursor;

  // Text.
  std::map<int, std::unique_ptr<CVnFontData>> m_fonts;
  int m_nFontCount = 0;
  std::unique_ptr<CVnFontData> m_pDefaultFont;
  std::map<int, std::unique_ptr<CVnColPointers>> m_columns;
  int m_nColumnId = 0;
  CVnTextColInfo* m_pCol = nullptr;
  int m_nSet = CVnColPointers::setBody;
  std::map<int, CVnTabData> m_tabs;
  std::array<Accumulator, 3> m_accumulators{};

  // Sections.
  std::vector<Section> m_headers;
  std::vector<Section> m_footers;
  int m_nHeader = -1;
  int m_nFooter = -1;

  // Repeated table header.
  std::uint64_t m_nMark = 0;
  int m_nMarkPage = 0;
  bool m_bReread = false;

  // Keep-together block.
  int m_nBlockMode = 0;
  int m_nBlockCount = 0;
  int m_nBlockLines = 0;
  std::uint64_t m_nBlockResume = 0;

  // Headings and the table of contents.
  int m_nNewPageAtChapter = 0;
  std::uint64_t m_nHeadingResume = 0;
  std::string m_strContentsTitle;
  int m_nTitleFont = 0;
  int m_nChapterFont = 0;
  int m_nEntryFont = 0;
  int m_nContentsColumn = 0;
  std::unique_ptr<CFile> m_pContentsFile;
  std::string m_strContentsPath;
};
