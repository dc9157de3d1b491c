// The print player's text: characters flow into the current column's line,
// lines wrap at the column's right edge and are printed at their alignment in
// runs of one font; a new line advances the column and breaks the page when
// the next line would not fit.

#include <algorithm>
#include <limits>

#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnPrintRecord.h"
#include "framework/output/VnPrinter.h"
#include "platform/base/Cp1252.h"
#include "platform/gui/DC.h"

using namespace printstream;

namespace {

// Largest height in pixels of a print font.
constexpr int kMaxFontHeight = 20000;
// Largest offset of a line below the top of its pass.
constexpr int kMaxLineY = 1 << 28;

int AddY(int y, int h) {
  long long sum = static_cast<long long>(y) + h;
  return static_cast<int>(std::clamp<long long>(sum, -kMaxLineY, kMaxLineY));
}

}  // namespace

CVnFontData* CVnPrinter::FindFont(int number) const {
  auto it = m_fonts.find(number);
  return it == m_fonts.end() ? nullptr : it->second.get();
}

// A column without a font of its own writes in the default print font.
CVnFontData* CVnPrinter::ColumnFont(const CVnTextColInfo* col) const {
  return col->m_pFont ? col->m_pFont : m_pDefaultFont.get();
}

int CVnPrinter::TextRun() {
  m_cursor.text = m_pReader->ReadTextRunBytes();
  m_cursor.index = 0;
  m_cursor.reset = true;
  return 1;
}

int CVnPrinter::FeedPending() {
  size_t at = m_cursor.index++;
  int result = PutChar(static_cast<BYTE>(m_cursor.text[at]), m_cursor.reset);
  if (!result && m_bRedo) {
    // The character goes again at the top of the next page.
    m_bRedo = false;
    m_cursor.index = at;
  }
  if (m_cursor.index >= m_cursor.text.size()) {
    m_cursor.text.clear();
    m_cursor.index = 0;
  }
  return result;
}

int CVnPrinter::DefineFont() {
  CVnPrintRecord r;
  m_pReader->ReadRecordBody(opDefineFont, r);
  int number = r.Int(0);
  // Fonts are defined once per play: records read again define nothing.
  if (number < m_nFontCount) return 1;
  LOGFONT font = r.Font(1);
  font.lfHeight = std::clamp(MulDiv(r.Int(2), m_nLogPixelsY, 720), -kMaxFontHeight, kMaxFontHeight);
  auto data = std::make_unique<CVnFontData>();
  if (data->Create(font, r.Color(3), *m_pMeasureDC)) m_fonts[number] = std::move(data);
  m_nFontCount = number + 1;
  return 1;
}

int CVnPrinter::SelectFont(int number) {
  CVnFontData* font = FindFont(number);
  if (m_pCol && font) {
    m_pCol->m_nFontNumber = number;
    m_pCol->m_pFont = font;
  }
  return 1;
}

int CVnPrinter::SetAlignment(int alignment) {
  if (alignment < 0 || alignment > 2 || !m_pCol) return 1;
  if (!FlushLine(m_pCol, true)) return 0;
  m_pCol->m_nAlignment = static_cast<BYTE>(alignment);
  return 1;
}

int CVnPrinter::BlankLines(int n) {
  m_cursor.blankLines = std::max(n, 0);
  return 1;
}

int CVnPrinter::PutChar(BYTE c, bool reset) {
  if (!EnsurePageStarted()) return 0;
  if (c == '\t' || c == '\r') return 1;
  if (c == '\n') return NewLine(true);
  if (c == '\f') return NewPage(true);
  CVnTextColInfo* col = m_pCol;
  if (!col) return 1;
  CVnFontData* font = ColumnFont(col);
  if (!font) return 1;
  int width = font->CharWidth(c, *m_pMeasureDC);
  int result = 1;
  long long room = static_cast<long long>(col->m_nWidth) - col->m_nLeftIndent - col->m_nRightIndent;
  if (room < static_cast<long long>(col->m_nLineWidth) + width) {
    if (col->m_nWrapMode == CVnTextColInfo::wrapDrop) return 1;
    result = WrapLine(col);
    // The line did not fit on the page: it goes whole to the next page, and
    // this character after it.
    if (!result && m_bRedo) return 0;
  }
  col->AppendChar(font, c, width, reset);
  return result;
}

int CVnPrinter::PutString(const std::string& bytes, bool reset) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') return 1;
    int result = PutChar(static_cast<BYTE>(bytes[i]), reset);
    if (!result) {
      // The rest goes on at the top of the next page.
      size_t from = m_bRedo ? i : i + 1;
      m_bRedo = false;
      if (from < bytes.size()) {
        m_cursor.text = bytes.substr(from);
        m_cursor.index = 0;
        m_cursor.reset = reset;
      }
      return 0;
    }
  }
  return 1;
}

int CVnPrinter::FlushLine(CVnTextColInfo* col, bool print) {
  int result = 1;
  if (print) {
    result = PrintHead(col, col->GetLength());
    // A line that did not fit waits for the next page.
    if (!result && m_bRedo) return 0;
  }
  col->ClearLine();
  return result;
}

int CVnPrinter::FlushAllColumns() {
  for (auto& [id, columns] : m_columns) {
    CVnTextColInfo* col = columns->Get(m_nSet);
    if (col && !FlushLine(col, true)) return 0;
  }
  return 1;
}

int CVnPrinter::PrintHead(CVnTextColInfo* col, int n) { return PrintLine(col, n, col->GetLineX()); }

bool CVnPrinter::LineFits(const CVnTextColInfo* col) const {
  if (m_nState != statePageNotStarted && m_nState != stateBody) return true;
  // A repeated table header is printed whole at the top of its page.
  if (m_bReread) return true;
  return static_cast<long long>(GetBodyBottom()) >=
         static_cast<long long>(GetPassTop()) + col->m_nY + col->m_nLineHeight;
}

int CVnPrinter::GetTextLeft() const { return m_nLeftMargin; }

int CVnPrinter::GetTextRight() const {
  return static_cast<int>(
      std::clamp(static_cast<long long>(m_nHorzRes) - m_nRightMargin, -kMaxLineY * 1LL, kMaxLineY * 1LL));
}

int CVnPrinter::PrintLine(CVnTextColInfo* col, int n, int x, int cutAt) {
  // A line that does not fit goes to the next page, unless nothing of the
  // body was on the page before what prints it: then it is printed where
  // it stands, even when it is taller than the page, so that every page
  // takes something of the stream.
  if (m_bUnitBodyStarted && !LineFits(col)) {
    NewPage(false);
    if (m_nState == statePageDone) m_bRedo = true;
    return 0;
  }
  if (n <= 0) return 1;
  int end = static_cast<int>(std::clamp<long long>(static_cast<long long>(x) + col->WidthOf(n),
                                                   std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
  if (col->m_pFigure) col->m_nTextEndBesideFigure = std::max(col->m_nTextEndBesideFigure, end);
  if ((m_nState == statePageNotStarted || m_nState == stateBody) && m_nSet == CVnColPointers::setBody &&
      !m_bReread)
    m_bBodyStarted = true;
  if (col->m_contentsEntry) WriteContentsEntry(col);
  if (!DrawingAllowed()) return 1;
  CDC& dc = *m_pPageDC;
  int baseline = static_cast<int>(std::clamp<long long>(
      static_cast<long long>(GetPassTop()) + col->m_nY + col->m_nAscent, -(1LL << 30), 1LL << 30));
  // The device context's alignment and text colour are left as they were,
  // for the figures drawn on it.
  UINT align = dc.SetTextAlign(TA_BASELINE | TA_UPDATECP);
  COLORREF color = dc.GetTextColor();
  dc.MoveTo(x, baseline);
  CFont* before = nullptr;
  bool selected = false;
  // A text longer than its place is cut at the margins, inside the page
  // frame: characters that would reach over them are not printed.
  const long long left = GetTextLeft();
  const long long right = std::min<long long>(cutAt, GetTextRight());
  long long cx = x;
  long long position = x;
  for (int i = 0; i < n;) {
    CVnFontData* font = col->m_line[static_cast<size_t>(i)].font;
    int j = i;
    std::string run;
    long long runX = cx;
    long long runWidth = 0;
    for (; j < n && col->m_line[static_cast<size_t>(j)].font == font; ++j) {
      const CVnTextColInfo::LineChar& c = col->m_line[static_cast<size_t>(j)];
      if (cx < left) {
        runX = cx + c.width;
      } else if (cx + c.width <= right) {
        run += static_cast<char>(c.c);
        runWidth += c.width;
      }
      cx += c.width;
    }
    i = j;
    if (run.empty()) continue;
    CFont* old = dc.SelectObject(&font->GetFont());
    if (!selected) {
      before = old;
      selected = true;
    }
    dc.SetTextColor(font->GetColor());
    // The text goes on from the current position: after characters that
    // were cut the run starts where its first printed character stands.
    if (runX != position) dc.MoveTo(static_cast<int>(runX), baseline);
    dc.TextOut(static_cast<int>(runX), baseline, Cp1252ToUtf8(run));
    position = runX + runWidth;
  }
  if (before) dc.SelectObject(before);
  dc.SetTextColor(color);
  dc.SetTextAlign(align);
  return 1;
}

int CVnPrinter::NewLine(bool flush) {
  CVnTextColInfo* col = m_pCol;
  if (!col) return 1;
  col->UpdateLineMetrics(ColumnFont(col));
  int h = col->m_nLineHeight;
  if (flush && !FlushLine(col, true)) return 0;
  col->m_bResetPending = true;
  col->m_nY = AddY(col->m_nY, h);
  if ((m_nState == statePageNotStarted || m_nState == stateBody) && m_nSet == CVnColPointers::setBody &&
      !m_bReread)
    m_bBodyStarted = true;
  bool counting = TrialRunning() && m_nState == stateBody;
  if (counting) ++m_nBlockLines;
  if (LineFits(col)) {
    if (counting && m_nBlockCount > 0 && m_nBlockLines == m_nBlockCount) {
      m_nState = stateRunEnd;
      return 0;
    }
    return 1;
  }
  if (!TrialRunning()) return m_nState == stateBody ? NewPage(false) : 1;
  m_nState = stateRunEnd;
  return 0;
}

int CVnPrinter::WrapLine(CVnTextColInfo* col) {
  int n = col->GetLength();
  int k = col->GetBreakIndex();
  int printed = PrintHead(col, k);
  if (!printed) return 0;
  std::vector<CVnTextColInfo::LineChar> rest(col->m_line.begin() + k, col->m_line.begin() + n);
  col->ClearLine();
  col->m_nLineHeight = 0;
  for (const CVnTextColInfo::LineChar& c : rest) {
    col->m_pFont = c.font;
    col->AppendChar(c.font, c.c, c.width, false);
  }
  if (!rest.empty()) {
    auto it = std::find_if(m_fonts.begin(), m_fonts.end(),
                           [&](const auto& entry) { return entry.second.get() == rest.back().font; });
    col->m_nFontNumber = it == m_fonts.end() ? -1 : it->first;
    if (it == m_fonts.end()) col->m_pFont = nullptr;
  }
  return NewLine(false);
}
