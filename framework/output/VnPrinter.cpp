// The print player: the page loop and its record dispatch, pages reached in
// any order, page header and footer sections, repeated table headers,
// keep-together blocks, margins, the page frame and page numbers.

#include "framework/output/VnPrinter.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "framework/data/VnUtilities.h"
#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintRecord.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/WinApp.h"

// Turns a recorded print stream into pages by reading its records in order, laying out text in
// columns and drawing only the page that was asked for. A caller opens or attaches a stream, calls
// BeginPrinting to measure the device, then prepares and plays pages; going back to an earlier
// page replays the stream from its start. One page is one run of the step loop, and sections,
// repeated table headers and keep-together trials are nested runs on the same reader and state.
// Nested runs therefore save the state first and give it back afterwards. A handler returns 1 to
// go on and 0 to end its run, and the state left behind tells a finished run from a failed one.
IMPLEMENT_DYNAMIC(CVnPrinter, CObject)

using namespace printstream;

namespace {

// Largest pixel value a stream length becomes; sums of a few stay in range.
constexpr long long kMaxPixels = 1 << 24;

// The value arrives as 64 bits so that products and sums are formed without overflow before they
// are cut to plus or minus 16777216.
int ClampPixels(long long value) { return static_cast<int>(std::clamp(value, -kMaxPixels, kMaxPixels)); }

// How deep runs may nest.
constexpr int kMaxRunDepth = 16;

// How many pages in a row may end where the page before ended before the
// stream counts as damaged (a page always takes something of the stream).
constexpr int kMaxIdlePages = 3;

}  // namespace

// What a nested run saves and gives back.
struct CVnPrinter::Context {
  // Filled by SaveContext. RestoreContext gives back only a part; the cursor and the values from
  // output on are put back by the callers that need them.
  int state = 0;
  int set = 0;
  int columnId = 0;
  Cursor cursor;
  int pageCounter = 0;
  std::uint64_t headingResume = 0;
  std::uint64_t mark = 0;
  int markPage = 0;
  int header = -1;
  int footer = -1;
  std::string heading;
  std::array<Accumulator, 3> accumulators{};
  bool bodyStarted = false;
  // RestoreContext leaves this and the colours, margins and frame below alone; only
  // BeginKeepTogether resets them, because a trial must leave no trace while a section's changes
  // to them stay.
  bool output = true;
  COLORREF text = 0;
  COLORREF back = 0;
  // The order is left, right, top, bottom, as in SetPageMargin.
  int margins[4] = {};
  bool frame = false;
  int framePen = 0;
  int frameInsetX = 0;
  int frameInsetY = 0;
};

// Shares its starting values with Restart, so a new player and a rewound one begin a stream alike.
CVnPrinter::CVnPrinter() { InitState(); }

CVnPrinter::~CVnPrinter() {
  FreeAll();
  CloseContentsFile();
}

// Lengths are tenths of a millimetre; times 10 gives hundredths, of which an inch has 2540. At 600
// pixels per inch, 50 (5 mm) gives 50 * 600 * 10 / 2540 = 118, the fraction dropped.
int CVnPrinter::HorzPixels(int tenths) const {
  return ClampPixels(static_cast<long long>(tenths) * m_nLogPixelsX * 10 / 2540);
}

int CVnPrinter::VertPixels(int tenths) const {
  return ClampPixels(static_cast<long long>(tenths) * m_nLogPixelsY * 10 / 2540);
}

// ---------------------------------------------------------------------------
// The stream

BOOL CVnPrinter::Open(const char* path) {
  // Stays null for a stream opened by path. EndOfStream builds the contents part only when a print
  // file is attached, so a stream opened here, for reading only, is never written to.
  m_pPrintFile = nullptr;
  m_pFile = nullptr;
  // The reader was built on the previous file, so it goes before that file can be replaced and
  // destroyed.
  m_pReader.reset();
  auto file = std::make_unique<CFile>();
  if (!path || !file->Open(path, CFile::modeRead)) return FALSE;
  m_pOwnedFile = std::move(file);
  m_pFile = m_pOwnedFile.get();
  if (CheckHeader()) return TRUE;
  m_pReader.reset();
  m_pFile = nullptr;
  m_pOwnedFile.reset();
  return FALSE;
}

// Takes no ownership: the print file must outlive its use here. Any file from an earlier Open is
// closed, and on failure both pointers are null, so PreparePage and PlayPage refuse to run without
// a reader.
BOOL CVnPrinter::Attach(CVnPrintFile* printFile) {
  m_pOwnedFile.reset();
  m_pReader.reset();
  m_pPrintFile = printFile;
  m_pFile = printFile ? printFile->GetFile() : nullptr;
  if (m_pFile && CheckHeader()) return TRUE;
  m_pPrintFile = nullptr;
  m_pFile = nullptr;
  return FALSE;
}

// Accepts the stream only when the whole header can be read and its magic number and version
// match. The reader is created last, so its existence marks a checked stream. Exceptions from the
// file become FALSE.
BOOL CVnPrinter::CheckHeader() {
  if (!m_pFile) return FALSE;
  try {
    m_pFile->Seek(0, CFile::begin);
    UINT got = 0;
    // Read may deliver less than was asked, so it is repeated until the header is full; 0 bytes
    // before that means the file is too short.
    while (got < m_header.size()) {
      UINT n = m_pFile->Read(m_header.data() + got, static_cast<UINT>(m_header.size() - got));
      if (n == 0) return FALSE;
      got += n;
    }
    // Header fields are little-endian whatever the machine: bytes 1, 2, 0, 0 give 1 + 2 * 256 =
    // 513. The shifts are done unsigned so that a high top byte does not shift into the sign bit.
    auto field = [this](int offset) {
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_header[offset]) |
                                       (static_cast<std::uint32_t>(m_header[offset + 1]) << 8) |
                                       (static_cast<std::uint32_t>(m_header[offset + 2]) << 16) |
                                       (static_cast<std::uint32_t>(m_header[offset + 3]) << 24));
    };
    if (field(kMagicOffset) != kMagic || field(kVersionOffset) != kVersion) return FALSE;
    m_bContentsAppended = field(kContentsAppendedOffset) != 0;
    m_cDecimal = static_cast<char>(m_header[kDecimalCharOffset]);
    m_pReader = std::make_unique<CVnPrintStreamReader>(*m_pFile);
    m_pReader->Seek(kHeaderSize);
    m_bAtPageStart = true;
    return TRUE;
  } catch (const CException&) {
    m_pReader.reset();
    return FALSE;
  }
}

// ---------------------------------------------------------------------------
// The print job

void CVnPrinter::BeginPrinting(CDC* dc, CPrintInfo* info) {
  // Without a device context nothing is measured. With one, this must run after the stream is
  // opened, because only an existing reader is rewound at the end.
  m_pDC = dc;
  m_pInfo = info;
  if (!dc) return;
  m_nHorzSize = dc->GetDeviceCaps(HORZSIZE);
  m_nVertSize = dc->GetDeviceCaps(VERTSIZE);
  m_nHorzRes = dc->GetDeviceCaps(HORZRES);
  m_nVertRes = dc->GetDeviceCaps(VERTRES);
  m_nLogPixelsX = dc->GetDeviceCaps(LOGPIXELSX);
  m_nLogPixelsY = dc->GetDeviceCaps(LOGPIXELSY);
  // The strips are the paper edges the device cannot print on. They stay 0 when the device does
  // not answer the escapes.
  m_nStripLeft = m_nStripTop = m_nStripRight = m_nStripBottom = 0;
  POINT offset{};
  if (dc->Escape(GETPRINTINGOFFSET, 0, nullptr, &offset) > 0) {
    m_nStripLeft = offset.x;
    m_nStripTop = offset.y;
  }
  POINT paper{};
  if (dc->Escape(GETPHYSPAGESIZE, 0, nullptr, &paper) > 0) {
    // What is left of the paper after the near strip and the printable area: paper 4960, offset
    // 118 and 4724 printable pixels leave 4960 - 118 - 4724 = 118 on the right.
    m_nStripRight = paper.x - m_nStripLeft - m_nHorzRes;
    m_nStripBottom = paper.y - m_nStripTop - m_nVertRes;
  }
  // Everything is measured on an information context of the same device,
  // so that pages laid out without output leave nothing on the job's device
  // context.
  auto measure = std::make_unique<CRecordingDC>(dc->GetCaps(), dc->IsPrinting());
  measure->StopRecording();
  measure->SetFixedFontMetrics(dc->GetFixedFontMetrics());
  // Fonts and columns belong to the previous device's measurements, so they go before the
  // measuring context they were made with is replaced.
  FreeAll();
  m_pDefaultFont.reset();
  m_pMeasureDC = std::move(measure);
  LOGFONT standard;
  InitDefaultLogFont(standard);
  // 80 tenths of a point at 720 tenths per inch is 8 points: at 600 pixels per inch MulDiv rounds
  // 66.67 to 67. The positive sign makes it a cell height rather than a character height.
  standard.lfHeight = MulDiv(80, m_nLogPixelsY, 720);
  auto font = std::make_unique<CVnFontData>();
  if (font->Create(standard, 0, *m_pMeasureDC)) {
    m_nDefaultLineHeight = font->GetMetrics().tmHeight;
    m_pDefaultFont = std::move(font);
  }
  // The last page is unknown until EndOfStream is reached once; Restart keeps it from then on.
  m_nLastPage = kNoLastPage;
  m_bContinue = TRUE;
  if (m_pReader) Restart();
}

// Only the pointers change here. A null dc makes RunPage lay out on the measuring context instead
// of printing.
void CVnPrinter::EndPrinting(CDC* dc, CPrintInfo* info) {
  m_pDC = dc;
  m_pInfo = info;
}

// Stops the job: PreparePage refuses from now on, and the cleared page start forces a Restart
// should PlayPage be called again, since a broken run leaves the state half changed. The error is
// reported at most once for each prepared or played page.
void CVnPrinter::Fail() {
  m_bContinue = FALSE;
  m_bAtPageStart = false;
  if (!m_bReported) ReportException(CArchiveException(CArchiveException::badIndex));
  m_bReported = true;
}

// Lays out the pages before the wanted one without output, so that the reader stands at its start
// when PlayPage follows. TRUE means the page can be attempted, not that its content has been read.
BOOL CVnPrinter::PreparePage(CDC* dc, CPrintInfo* info) {
  if (dc) m_pDC = dc;
  m_pInfo = info;
  if (!m_pReader || !m_pMeasureDC || !m_bContinue) return FALSE;
  // The page number is capped before it becomes an int, so a huge unsigned value cannot turn
  // negative. Without print information it is page 1.
  int p = info ? static_cast<int>(std::min<UINT>(info->m_nCurPage, kNoLastPage)) : 1;
  m_bReported = false;
  try {
    switch (MoveToPage(p)) {
      case Move::reached:
        return TRUE;
      case Move::noPage:
        return FALSE;
      case Move::failed:
        // Leaves the switch for Fail below, as do the exceptions once they are reported.
        break;
    }
  } catch (const std::bad_alloc&) {
    ReportException(CMemoryException());
    m_bReported = true;
  } catch (const CException& e) {
    ReportException(e);
    m_bReported = true;
  }
  Fail();
  return FALSE;
}

// Normally follows PreparePage for the same page; MoveToPage then has nothing left to do. Called
// alone, it finds the page itself.
BOOL CVnPrinter::PlayPage(CDC* dc, CPrintInfo* info) {
  if (dc) m_pDC = dc;
  m_pInfo = info;
  if (!m_pReader || !m_pMeasureDC) return FALSE;
  int p = info ? static_cast<int>(std::min<UINT>(info->m_nCurPage, kNoLastPage)) : 1;
  m_bReported = false;
  bool ok = false;
  try {
    switch (MoveToPage(p)) {
      case Move::reached:
        // The only run with output on; the pages passed over on the way are laid out silently.
        ok = RunPage(true) != 0;
        break;
      case Move::noPage:
        // A page after the last one is not printed.
        return FALSE;
      case Move::failed:
        break;
    }
  } catch (const std::bad_alloc&) {
    ReportException(CMemoryException());
    m_bReported = true;
  } catch (const CException& e) {
    ReportException(e);
    m_bReported = true;
  }
  // A page beyond the end has already returned, so it does not stop the job and earlier pages can
  // still be played.
  if (!ok) Fail();
  m_nHighestPage = std::max(m_nHighestPage, p);
  m_nLastPlayed = p;
  return ok ? TRUE : FALSE;
}

// The layout can only go forward. With the stream at the start of page 3, page 5 is reached by
// running 3 and 4 silently; page 2 needs a restart and a silent run of page 1.
CVnPrinter::Move CVnPrinter::MoveToPage(int p) {
  if (p < 1 || (m_nLastPage != kNoLastPage && p > m_nLastPage)) return Move::noPage;
  std::optional<CWaitCursor> wait;
  // A page that broke off or ended the stream leaves no usable page start, so that also means
  // starting over.
  if (!m_bAtPageStart || p < m_nPageCounter) {
    Restart();
    if (p >= 2) wait.emplace();
  }
  std::uint64_t lastEnd = 0;
  int idle = 0;
  while (m_nPageCounter < p) {
    if (!RunPage(false)) return Move::failed;
    // The stream ended on a page before the wanted one. With p 4 and the end met on page 3, the
    // counter stays 3 and m_nLastPage is now 3, so later requests for page 4 are refused at once.
    if (m_nState == stateStreamDone) return Move::noPage;
    // A page that took nothing of the stream repeats itself for ever.
    std::uint64_t end = m_pReader->GetPosition() + m_cursor.index + m_nRedoPosition + m_nHeadingResume;
    // The first page at a position only records it; three more ending at the same place bring the
    // count to 3 and raise the error.
    idle = end == lastEnd ? idle + 1 : 0;
    lastEnd = end;
    if (idle >= kMaxIdlePages) ThrowArchiveException(CArchiveException::badIndex);
  }
  return Move::reached;
}

void CVnPrinter::FreeAll() {
  m_fonts.clear();
  m_nFontCount = 0;
  // Points into m_columns, so it is cleared before the columns are destroyed.
  m_pCol = nullptr;
  m_columns.clear();
  m_tabs.clear();
  m_headers.clear();
  m_footers.clear();
}

// Touches neither the reader nor the settings that stream records make, so the constructor can
// call it before there is a stream.
void CVnPrinter::InitState() {
  m_nPageCounter = 1;
  m_bOutput = true;
  m_nState = statePageNotStarted;
  m_nSet = CVnColPointers::setBody;
  m_nLastPlayed = 0;
  m_bReread = false;
  m_nMark = 0;
  m_nMarkPage = 0;
  m_nColumnId = 0;
  m_pCol = nullptr;
  // -1 means that no section applies.
  m_nHeader = m_nFooter = -1;
  m_nHeadingResume = 0;
  m_accumulators = {};
  m_nBlockMode = m_nBlockCount = m_nBlockLines = 0;
  m_nBlockResume = 0;
  m_bFrame = false;
  m_nFramePenWidth = m_nFrameInsetX = m_nFrameInsetY = 0;
  m_cursor = Cursor{};
  m_bRedo = false;
  m_nRedoPosition = 0;
  m_bBodyStarted = m_bUnitBodyStarted = false;
  m_crText = RGB(0, 0, 0);
  m_crBack = RGB(255, 255, 255);
}

// Rewinds to the first record. The known last page and the mark that contents were appended
// survive, as they describe the stream and not the position in it.
void CVnPrinter::Restart() {
  FreeAll();
  InitState();
  // What the stream's records set is set again when they are read again:
  // the margins (which the page frame widens), the page numbering, the
  // running heading and the chapter page breaks start as at the first play.
  m_nTopMargin = m_nBottomMargin = m_nLeftMargin = m_nRightMargin = 0;
  m_nFirstPageNumber = 1;
  m_strPrefix.clear();
  m_strHeading.clear();
  m_nNewPageAtChapter = 0;
  m_pReader->Seek(kHeaderSize);
  m_bAtPageStart = true;
}

// Runs the records of one page from wherever the last page stopped. Returns 1 when the run ended
// properly, 0 when it broke off.
int CVnPrinter::RunPage(bool output) {
  // Without a device context even a page meant for output is only measured.
  m_bOutputPage = output && m_pDC;
  m_pPageDC = m_bOutputPage ? m_pDC : m_pMeasureDC.get();
  m_bAtPageStart = false;
  // Kept because NewPage raises the counter before the run returns.
  int page = m_nPageCounter;
  m_nState = statePageNotStarted;
  m_nSet = CVnColPointers::setBody;
  // The pointer may still name a column of another set; the same column number is looked up again
  // among the body columns.
  if (m_pCol) m_pCol = Column(m_nColumnId, m_nSet);
  ResetBodyColumns();
  m_bBodyStarted = m_bUnitBodyStarted = false;
  TakeApplyingSections();
  if (m_nRedoPosition) {
    // A record that did not fit on the last page comes first and is used once; only without one
    // does a pending heading decide where reading resumes.
    m_pReader->Seek(m_nRedoPosition);
    m_nRedoPosition = 0;
  } else if (m_nHeadingResume) {
    m_pReader->Seek(m_nHeadingResume);
  }
  AttachFigures();
  if (m_bOutputPage) {
    m_pPageDC->SetTextColor(m_crText);
    m_pPageDC->SetBkColor(m_crBack);
  }
  int result = 0;
  try {
    result = RunLoop();
  } catch (...) {
    // Figures must not keep a pointer to a device context that belongs to this page only, so they
    // are detached on the error path too.
    DetachFigures();
    throw;
  }
  DetachFigures();
  m_nHighestPage = std::max(m_nHighestPage, page);
  // Only a completed page break leaves the reader at the start of the next page. After the end of
  // the stream the next request has to restart.
  if (result && m_nState == statePageDone) m_bAtPageStart = true;
  return result;
}

int CVnPrinter::RunLoop() {
  // Runs nest a few deep (a page's header inside a page break inside a
  // line); more only in a damaged stream.
  if (m_nRunDepth >= kMaxRunDepth) ThrowArchiveException(CArchiveException::badIndex);
  ++m_nRunDepth;
  try {
    // Step returns 0 to end the run; it does not say whether the run succeeded.
    while (Step()) {
    }
  } catch (...) {
    --m_nRunDepth;
    throw;
  }
  --m_nRunDepth;
  // Success is read from the state: the run must have stopped in one of the end states. This
  // relies on these lying together in the enumeration from stateHeaderEnd to stateStreamDone.
  return m_nState >= stateHeaderEnd && m_nState <= stateStreamDone ? 1 : 0;
}

// Takes the smallest next piece of work: pending text first, then pending blank lines, and only
// then a new record. The order keeps a record that was cut by a page break ahead of those after
// it.
int CVnPrinter::Step() {
  // What the page held before this character, blank line or record.
  if (m_nRunDepth == 1) m_bUnitBodyStarted = m_bBodyStarted;
  if (m_cursor.index < m_cursor.text.size()) return FeedPending();
  if (m_cursor.blankLines > 0) {
    int result = NewLine(true);
    // A blank line counts as done unless it was refused for lack of room. Then m_bRedo is set and
    // the result is 0, and the line stays pending for the next page.
    if (result || !m_bRedo) --m_cursor.blankLines;
    m_bRedo = false;
    return result;
  }
  // Taken before the opcode is read, so that a redo reads the whole record again and EndOfStream
  // knows where the end record stands.
  m_cursor.recordPosition = m_pReader->GetPosition();
  int result = DispatchOpcode(m_pReader->ReadInt());
  if (!result && m_bRedo) {
    // A line did not fit where the record would have printed it: the record
    // is laid out again at the top of the next page.
    m_bRedo = false;
    m_nRedoPosition = m_cursor.recordPosition;
  }
  return result;
}

CVnPrinter::Cursor CVnPrinter::SaveCursor() const {
  Cursor cursor = m_cursor;
  // The live position is held by the reader only, so it is stamped into the copy here.
  cursor.position = m_pReader->GetPosition();
  return cursor;
}

void CVnPrinter::RestoreCursor(const Cursor& cursor) {
  m_cursor = cursor;
  m_pReader->Seek(cursor.position);
}

void CVnPrinter::SaveContext(Context& c) const {
  c.state = m_nState;
  c.set = m_nSet;
  c.columnId = m_nColumnId;
  c.cursor = SaveCursor();
  c.pageCounter = m_nPageCounter;
  c.headingResume = m_nHeadingResume;
  c.mark = m_nMark;
  c.markPage = m_nMarkPage;
  c.header = m_nHeader;
  c.footer = m_nFooter;
  c.heading = m_strHeading;
  c.accumulators = m_accumulators;
  c.bodyStarted = m_bBodyStarted;
  c.output = m_bOutput;
  c.text = m_crText;
  c.back = m_crBack;
  c.margins[0] = m_nLeftMargin;
  c.margins[1] = m_nRightMargin;
  c.margins[2] = m_nTopMargin;
  c.margins[3] = m_nBottomMargin;
  c.frame = m_bFrame;
  c.framePen = m_nFramePenWidth;
  c.frameInsetX = m_nFrameInsetX;
  c.frameInsetY = m_nFrameInsetY;
}

// Gives back what every nested run keeps: the state, the column set and the
// current column, what the sections and passes use, and the body's page
// state. The stream position and the page geometry are given back by the
// callers that keep them.
void CVnPrinter::RestoreContext(const Context& c) {
  m_nState = c.state;
  m_nSet = c.set;
  m_nColumnId = c.columnId;
  // Looked up again by number, since the set in use during the nested run may have been deleted.
  m_pCol = Column(c.columnId, c.set);
  m_nPageCounter = c.pageCounter;
  m_nHeadingResume = c.headingResume;
  m_nMark = c.mark;
  m_nMarkPage = c.markPage;
  m_nHeader = c.header;
  m_nFooter = c.footer;
  m_strHeading = c.heading;
  m_accumulators = c.accumulators;
  m_bBodyStarted = c.bodyStarted;
  // A line refused inside the nested run must not make the outer record be laid out twice.
  m_bRedo = false;
}

// The last section that starts on or before the current page wins. With first pages 1, 3 and 3,
// page 2 takes the first and page 3 the third, so a later definition on the same page replaces an
// earlier one.
void CVnPrinter::TakeApplyingSections() {
  auto applying = [this](const std::vector<Section>& sections) {
    int found = -1;
    for (size_t i = 0; i < sections.size(); ++i)
      if (sections[i].firstPage <= m_nPageCounter) found = static_cast<int>(i);
    return found;
  };
  m_nHeader = applying(m_headers);
  m_nFooter = applying(m_footers);
}

// Where the current run's first line starts: the body below the header, the footer at the bottom
// of the body, and a header or a measuring run at the top margin. A margin of 100 and a header of
// 80 start the body at 180.
int CVnPrinter::GetPassTop() const {
  switch (m_nState) {
    case statePageNotStarted:
    case stateBody:
    case stateHeaderEnd:
      return m_nTopMargin + (m_nHeader >= 0 ? m_headers[static_cast<size_t>(m_nHeader)].height : 0);
    case stateFooter:
      return GetBodyBottom();
    default:
      return m_nTopMargin;
  }
}

int CVnPrinter::GetBodyBottom() const {
  return m_nVertRes - m_nBottomMargin -
         (m_nFooter >= 0 ? m_footers[static_cast<size_t>(m_nFooter)].height : 0);
}

// Layout goes on when this is false; only the marks on paper are left out. That keeps positions
// equal for silent, trial and printed runs.
bool CVnPrinter::DrawingAllowed() const {
  return m_nBlockMode == 0 && m_nState != stateMeasureHeader && m_nState != stateMeasureFooter && m_bOutput &&
         m_bOutputPage;
}

void CVnPrinter::AttachFigures() {
  for (auto& [id, columns] : m_columns)
    if (columns->m_pBody->m_pFigure) columns->m_pBody->m_pFigure->AttachDC(m_pPageDC, FALSE);
}

void CVnPrinter::DetachFigures() {
  for (auto& [id, columns] : m_columns)
    if (columns->m_pBody->m_pFigure) columns->m_pBody->m_pFigure->AttachDC(nullptr, FALSE);
}

// ---------------------------------------------------------------------------
// Record dispatch

int CVnPrinter::DispatchOpcode(int opcode) {
  CVnPrintRecord r;
  // Reads the body on request, because some handlers read the rest of their record themselves. A
  // body left unread by both would put the reader out of step with the stream.
  auto read = [&]() -> const CVnPrintRecord& {
    m_pReader->ReadRecordBody(opcode, r);
    return r;
  };
  switch (opcode) {
    case opEnd:
      return EndOfStream();
    case opText:
      return TextRun();
    case opDefineColumn:
      read();
      DefineColumn(r.Int(0), r.Int(1), r.Int(2), r.Int(3));
      return 1;
    case opDefineColumnFromText:
      return DefineColumnFromText();
    case opDeleteColumn:
      DeleteColumn(read().Int(0));
      return 1;
    case opDefineTab:
      read();
      DefineTab(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), 0, false);
      return 1;
    case opDefineDecimalTab:
      read();
      DefineTab(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), true);
      return 1;
    case opDeleteTab:
      m_tabs.erase(read().Int(0));
      return 1;
    case opDefineFont:
      return DefineFont();
    case opBeginContents:
      return BeginContents();
    case opHeadingNumbering:
      m_nNewPageAtChapter = read().Int(0);
      return 1;
    case opPageMargin:
      read();
      SetPageMargin(r.Int(0), r.Int(1));
      return 1;
    case opFirstPageNumber:
      m_nFirstPageNumber = read().Int(0);
      return 1;
    case opPageNumberPrefix:
      m_strPrefix = Utf8ToCp1252(read().String(0).value_or(std::string()));
      return 1;
    case opSelectColumn:
      SelectColumn(read().Int(0));
      return 1;
    case opColumnIndent:
      read();
      SetIndent(r.Int(0), r.Int(1));
      return 1;
    case opWrapMode: {
      int mode = read().Int(0);
      // Modes outside 0 to 2 are ignored and the column keeps its present one.
      if (m_pCol && mode >= 0 && mode <= 2) m_pCol->m_nWrapMode = static_cast<BYTE>(mode);
      return 1;
    }
    case opAlignment:
      return SetAlignment(read().Int(0));
    case opSelectFont:
      return SelectFont(read().Int(0));
    case opTableHeaderMark:
      // The position is just behind the mark, so a repeat starts with the header's first record
      // and does not set the mark again.
      m_nMark = m_pReader->GetPosition();
      m_nMarkPage = m_nPageCounter;
      return 1;
    case opTableHeaderEnd:
      // At the first play the header is ordinary body text and its end means nothing; only a
      // repeat stops here.
      if (!m_bReread) return 1;
      m_nState = stateHeaderEnd;
      return 0;
    case opTableHeaderClear:
      m_nMark = 0;
      m_nMarkPage = 0;
      return 1;
    case opHeaderBegin:
    case opFooterBegin:
      // Inside another section or measuring run the begin record is passed over, so sections do
      // not nest.
      if (m_nState != statePageNotStarted && m_nState != stateBody) return 1;
      return opcode == opHeaderBegin ? MeasureHeader() : MeasureFooter();
    case opHeaderEnd:
    case opFooterEnd:
      return EndSection(opcode == opHeaderEnd);
    case opKeepTogetherBegin:
      return BeginKeepTogether();
    case opKeepTogetherEnd:
      return EndKeepTogether();
    case opFigureArea:
      return BeginFigureArea(read());
    case opFigureAreaEnd:
      return EndFigureArea();
    case opOutputOn:
      m_bOutput = true;
      return 1;
    case opOutputOff:
      m_bOutput = false;
      return 1;
    case opBlankLines:
      return BlankLines(read().Int(0));
    case opNewPage:
      return NewPage(true);
    case opPageNumber:
      return PrintPageNumber();
    case opNumberedHeading:
      return PrintHeading();
    case opRunningHeading:
      read();
      return PrintCell(m_strHeading, r.Int(0), r.Int(1));
    case opTextAtTab:
      read();
      return PrintCell(Utf8ToCp1252(r.String(0).value_or(std::string())), r.Int(1), r.Int(2));
    case opResetWidth:
      ResetWidth(read().Int(0));
      return 1;
    case opMeasureText:
      read();
      MeasureText(r.Int(0), r.Int(1), Utf8ToCp1252(r.String(2).value_or(std::string())), r.Int(3), r.Int(4));
      return 1;
    case opMeasureTabSpan:
      read();
      MeasureTabSpan(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5));
      return 1;
    case opFrameRule:
      read();
      return Rule(r.Int(1), r.Int(2), r.Int(3));
    case opFrameInset:
      read();
      SetFrameInset(r.Int(0), r.Int(1), r.Int(2));
      return 1;
    default:
      break;
  }
  if ((opcode >= opPushMapMode && opcode <= opFilledCircle) ||
      (opcode >= opBeginPath && opcode <= opSetArcDirection))
    return ReplayDrawing(opcode);
  // Records without a meaning for the layout are read and passed over; the
  // reader refuses an opcode outside the stream's.
  read();
  return 1;
}

// ---------------------------------------------------------------------------
// Pages

int CVnPrinter::EnsurePageStarted() {
  // The page header is played only when the first body content needs it, so sections defined at
  // the top of a page still count for that page.
  if (m_nState != statePageNotStarted) return 1;
  TakeApplyingSections();
  // While a table header is repeated, BeginPage is already at work further up; calling it again
  // would recurse.
  if (!m_bReread && !BeginPage()) return 0;
  m_nState = stateBody;
  return 1;
}

int CVnPrinter::BeginPage() {
  if (m_bFrame && m_bOutputPage && m_bOutput) DrawPageFrame();
  if (!PlaySection(m_nHeader, m_headers, stateHeader)) return 0;
  if (!RepeatTableHeader()) return 0;
  // A figure measures from its column's current height, which is known only after the header and
  // the repeated table header are in place.
  if (m_pCol && m_pCol->m_pFigure) {
    CClientDCDrawing& figure = *m_pCol->m_pFigure;
    figure.SetPageOrigin(figure.GetPageOriginX(),
                         ClampPixels(static_cast<long long>(GetPassTop()) + m_pCol->m_nY), FALSE);
  }
  return 1;
}

int CVnPrinter::NewPage(bool explicitBreak) {
  if (TrialRunning()) {
    // An explicit break in a trial counts as fitting: the line count is set to what the block
    // asked for, or to -1 for a whole block. A break caused by lack of room leaves the count
    // short, so the block moves to the next page.
    if (explicitBreak) m_nBlockLines = m_nBlockCount == 0 ? -1 : m_nBlockCount;
    m_nState = stateRunEnd;
    return 0;
  }
  // A page break inside a repeated table header: the stream is damaged.
  if (m_bReread) return 0;
  if (m_nState == statePageNotStarted) {
    // A page that is broken before it has content still gets its frame, header and footer.
    if (!BeginPage()) return 0;
  } else if (m_nState != stateBody) {
    return 0;
  }
  if (!PlayFooter()) return 0;
  // Raised only after the footer, so the footer prints its own page's number. The 0 returned ends
  // the run, and statePageDone marks it as finished.
  ++m_nPageCounter;
  m_nState = statePageDone;
  return 0;
}

// Plays a header or footer in the middle of the body and then goes back to where the body was. No
// section (-1) counts as success.
int CVnPrinter::PlaySection(int index, const std::vector<Section>& sections, int state) {
  if (index < 0 || index >= static_cast<int>(sections.size())) return 1;
  Context saved;
  SaveContext(saved);
  std::uint64_t position = sections[static_cast<size_t>(index)].position;
  m_nState = state;
  m_nSet = CVnColPointers::setSection;
  m_pCol = Column(m_nColumnId, m_nSet);
  // Body text still waiting to be laid out must not be printed by the section.
  m_cursor = Cursor{};
  m_pReader->Seek(position);
  int result = RunLoop();
  DeleteCopies(CVnColPointers::setSection);
  // Follows the deletion at once, because m_pCol still points into the deleted set until it is
  // looked up again.
  RestoreContext(saved);
  RestoreCursor(saved.cursor);
  return result;
}

int CVnPrinter::PlayFooter() { return PlaySection(m_nFooter, m_footers, stateFooter); }

// Runs a section without drawing to learn its height, which is that of its tallest column, and
// stores it with its start position. The new section is not used at once; TakeApplyingSections
// picks it when a page starts.
int CVnPrinter::MeasureSection(bool header) {
  Context saved;
  SaveContext(saved);
  // Just behind the begin record, which is where PlaySection later starts.
  std::uint64_t position = m_pReader->GetPosition();
  m_nState = header ? stateMeasureHeader : stateMeasureFooter;
  m_nSet = CVnColPointers::setSection;
  m_pCol = Column(m_nColumnId, m_nSet);
  int result = RunLoop();
  int height = 0;
  for (auto& [id, columns] : m_columns)
    if (columns->m_pSection) height = std::max(height, columns->m_pSection->m_nY);
  (header ? m_headers : m_footers).push_back(Section{m_nPageCounter, height, position});
  DeleteCopies(CVnColPointers::setSection);
  // Reading goes on after the section.
  RestoreContext(saved);
  return result;
}

int CVnPrinter::EndSection(bool header) {
  int play = header ? stateHeader : stateFooter;
  int measure = header ? stateMeasureHeader : stateMeasureFooter;
  if (m_nState == play) {
    // Lines still held in the columns have to come out before the section's columns are deleted.
    FlushAllColumns();
    m_nState = header ? stateHeaderEnd : stateFooterEnd;
    return 0;
  }
  if (m_nState == measure) {
    m_nState = stateRunEnd;
    return 0;
  }
  return 1;
}

int CVnPrinter::RepeatTableHeader() {
  // Nothing is repeated without a mark, when reading has gone back to or before it, or on the page
  // where it was set. A mark set on page 2 is repeated from page 3 on.
  if (!m_nMark || m_nMark >= m_pReader->GetPosition() || m_nMarkPage >= m_nPageCounter) return 1;
  int columnId = m_nColumnId;
  int fontNumber = m_pCol ? m_pCol->m_nFontNumber : -1;
  CVnFontData* font = m_pCol ? m_pCol->m_pFont : nullptr;
  Cursor cursor = SaveCursor();
  m_cursor = Cursor{};
  m_pReader->Seek(m_nMark);
  // Makes the header's end record stop the run and keeps page starts and page breaks from nesting
  // in it.
  m_bReread = true;
  int result = 0;
  try {
    result = RunLoop();
  } catch (...) {
    m_bReread = false;
    throw;
  }
  m_bReread = false;
  RestoreCursor(cursor);
  // Only the column choice and its font are put back. The body columns keep the height the
  // repeated rows reached, so the text goes on below them.
  m_nColumnId = columnId;
  m_pCol = Column(columnId, m_nSet);
  if (m_pCol) {
    m_pCol->m_nFontNumber = fontNumber;
    m_pCol->m_pFont = font;
  }
  return result;
}

// ---------------------------------------------------------------------------
// Keep-together blocks

int CVnPrinter::BeginKeepTogether() {
  CVnPrintRecord r;
  m_pReader->ReadRecordBody(opKeepTogetherBegin, r);
  // A block at the top of a page, inside another block or outside the body
  // is laid out as it comes.
  if (m_nBlockMode != 0 || m_nState != stateBody) return 1;
  m_nBlockMode = r.Int(0);
  m_nBlockCount = r.Int(1);
  m_nBlockLines = 0;
  // Behind the record itself, so when the block is laid out for real, its begin record is not met
  // again and no second trial starts.
  m_nBlockResume = m_pReader->GetPosition();
  Context saved;
  SaveContext(saved);
  // The trial works on copies of the body columns, so their real positions and pending lines stay
  // as they are.
  for (auto& [id, columns] : m_columns) columns->m_pTrial = columns->m_pBody->CopyAll();
  m_nSet = CVnColPointers::setTrial;
  m_pCol = Column(m_nColumnId, m_nSet);
  int result = 0;
  try {
    result = RunLoop();
  } catch (...) {
    DeleteCopies(CVnColPointers::setTrial);
    m_nBlockMode = 0;
    throw;
  }
  DeleteCopies(CVnColPointers::setTrial);
  RestoreContext(saved);
  // Records inside the trial may have changed these; the block is read again for real and would
  // otherwise apply a frame inset twice.
  m_bOutput = saved.output;
  m_crText = saved.text;
  m_crBack = saved.back;
  m_nLeftMargin = saved.margins[0];
  m_nRightMargin = saved.margins[1];
  m_nTopMargin = saved.margins[2];
  m_nBottomMargin = saved.margins[3];
  m_bFrame = saved.frame;
  m_nFramePenWidth = saved.framePen;
  m_nFrameInsetX = saved.frameInsetX;
  m_nFrameInsetY = saved.frameInsetY;
  Cursor resume = saved.cursor;
  resume.position = m_nBlockResume;
  RestoreCursor(resume);
  if (!result) {
    m_nBlockMode = 0;
    return 0;
  }
  // With a count of 3, two lines before the page is full give 2 < 3 and a new page. With count 0
  // the whole block must fit, which its end reports as -1.
  bool fits =
      (m_nBlockCount > 0 && m_nBlockLines >= m_nBlockCount) || (m_nBlockCount == 0 && m_nBlockLines == -1);
  // Cleared before NewPage, because DrawingAllowed refuses while a mode is set and the page's
  // footer would not be drawn.
  m_nBlockMode = 0;
  int outcome = fits ? 1 : NewPage(true);
  m_nBlockCount = m_nBlockLines = 0;
  m_nBlockResume = 0;
  return outcome;
}

int CVnPrinter::EndKeepTogether() {
  if (m_nBlockMode == 0) return 1;
  if (m_nBlockMode != 1) return 0;
  // With a line count the end of the block does not stop the trial; the lines that follow are
  // counted too.
  if (m_nBlockCount > 0) return 1;
  m_nBlockLines = -1;
  m_nState = stateRunEnd;
  return 0;
}

// ---------------------------------------------------------------------------
// The end of the stream

int CVnPrinter::EndOfStream() {
  std::uint64_t position = m_cursor.recordPosition;
  // A table header without an end record is closed by the end of the stream.
  if (m_bReread) {
    m_nState = stateHeaderEnd;
    return 0;
  }
  if (m_nBlockMode != 0) {
    // The block runs to the end of the stream: it is all there is left.
    if (m_nBlockMode == 1) {
      m_nBlockLines = -1;
      m_nState = stateRunEnd;
    }
    return 0;
  }
  // A section that the stream ends in has lost its end record.
  if (m_nState != statePageNotStarted && m_nState != stateBody)
    ThrowArchiveException(CArchiveException::badIndex);
  if (m_pContentsFile && !m_bContentsAppended && m_pPrintFile) {
    // The last line of the body stays on the body's last page.
    if (m_nState == stateBody && !FlushAllColumns()) return 0;
    if (BuildContents(position)) {
      // Set so that the end record met after the contents ends the job instead of building them
      // again.
      m_bContentsAppended = true;
      // Little-endian 1, as CheckHeader reads it, so that a later opening of the stream knows it
      // too.
      m_header[kContentsAppendedOffset] = 1;
      m_header[kContentsAppendedOffset + 1] = m_header[kContentsAppendedOffset + 2] =
          m_header[kContentsAppendedOffset + 3] = 0;
      m_pFile->Seek(0, CFile::begin);
      m_pFile->Write(m_header.data(), static_cast<UINT>(m_header.size()));
      // Writing the header moved the file position. Reading goes on where the end record stood,
      // and the 1 returned keeps the run going into what was appended.
      m_pReader->Seek(position);
      return 1;
    }
  }
  if (m_nState == stateBody) {
    // Held lines come before the footer, as they may still need room on the page.
    if (!FlushAllColumns()) return 0;
    if (!PlayFooter()) return 0;
  }
  m_nState = stateStreamDone;
  m_nLastPage = m_nPageCounter;
  // Tells the print loop or the preview the real number of pages, which is known only now.
  if (m_pInfo) m_pInfo->SetMaxPage(static_cast<UINT>(m_nPageCounter));
  return 0;
}

// ---------------------------------------------------------------------------
// Margins, page frame and page numbers

void CVnPrinter::SetPageMargin(int side, int value) {
  int* margins[4] = {&m_nLeftMargin, &m_nRightMargin, &m_nTopMargin, &m_nBottomMargin};
  int strips[4] = {m_nStripLeft, m_nStripRight, m_nStripTop, m_nStripBottom};
  if (side < 0 || side > 3) return;
  int pixels = side < 2 ? HorzPixels(value) : VertPixels(value);
  // The value counts from the paper's edge, the stored margin from the printable area: 200 (20 mm)
  // at 600 pixels per inch is 472, less a strip of 118 gives 354. A value smaller than the strip
  // leaves the margin as it was.
  if (pixels >= strips[side]) *margins[side] = pixels - strips[side];
}

void CVnPrinter::SetFrameInset(int penWidth, int insetX, int insetY) {
  m_bFrame = true;
  m_nFramePenWidth = penWidth < 0 ? 10 : penWidth;
  m_nFrameInsetX = HorzPixels(insetX);
  m_nFrameInsetY = VertPixels(insetY);
  // The margins grow by the inset so that the body stays inside the frame. Each such record adds
  // to them again, which is why Restart sets them to 0 before the stream is replayed.
  m_nLeftMargin = ClampPixels(static_cast<long long>(m_nLeftMargin) + m_nFrameInsetX);
  m_nRightMargin = ClampPixels(static_cast<long long>(m_nRightMargin) + m_nFrameInsetX);
  m_nTopMargin = ClampPixels(static_cast<long long>(m_nTopMargin) + m_nFrameInsetY);
  m_nBottomMargin = ClampPixels(static_cast<long long>(m_nBottomMargin) + m_nFrameInsetY);
}

void CVnPrinter::DrawPageFrame() {
  // Takes the inset off again, which puts the frame where the margins were before they were
  // widened.
  DrawFrame(m_nLeftMargin - m_nFrameInsetX, m_nTopMargin - m_nFrameInsetY,
            m_nHorzRes - m_nRightMargin + m_nFrameInsetX, m_nVertRes - m_nBottomMargin + m_nFrameInsetY,
            m_nFramePenWidth);
}

void CVnPrinter::DrawFrame(int left, int top, int right, int bottom, int penWidth) {
  // Hundredths of a millimetre, limited to 0 to 10000 and held in 64 bits for the product below.
  // The default of 10 gives 10 * 600 / 2540 = 2 pixels.
  long long width = std::clamp(penWidth, 0, 10000);
  CPen vertical(PS_SOLID, static_cast<int>(width * m_nLogPixelsX / 2540), RGB(0, 0, 0));
  // Two pens, because a device may have different resolutions across and down; each line's
  // thickness is measured across its own direction.
  CPen horizontal(PS_SOLID, static_cast<int>(width * m_nLogPixelsY / 2540), RGB(0, 0, 0));
  CDC& dc = *m_pPageDC;
  CPen* old = dc.SelectObject(&vertical);
  dc.MoveTo(left, top);
  dc.LineTo(left, bottom);
  dc.SelectObject(&horizontal);
  dc.LineTo(right, bottom);
  dc.SelectObject(&vertical);
  dc.LineTo(right, top);
  dc.SelectObject(&horizontal);
  dc.LineTo(left, top);
  // The old pen goes back before the local pens are destroyed, since a pen must not be deleted
  // while it is selected.
  if (old) dc.SelectObject(old);
}

int CVnPrinter::PrintPageNumber() {
  // The first page carries the number the stream set: with 5, the third page prints 7. The sum is
  // formed in 64 bits so that a large first number does not overflow.
  long long number = static_cast<long long>(m_nFirstPageNumber) + m_nPageCounter - 1;
  return PutString(m_strPrefix + std::to_string(number), true);
}
