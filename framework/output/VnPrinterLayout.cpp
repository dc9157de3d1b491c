// The print player's layout records: text columns and their copies, indents,
// tab stops, the width accumulators, cells at tab stops, rules, figure areas
// in the text flow and the replay of drawing records in them.

#include <algorithm>

#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnPrintRecord.h"
#include "framework/output/VnPrinter.h"
#include "platform/base/Cp1252.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"

using namespace printstream;

namespace {

constexpr long long kMaxPixels = 1 << 24;

// Keeps a computed position or length within 16777216 pixels either way. Sums are formed in long
// long and clamped before they go back to int, so that a later sum of a few clamped values, such
// as m_nLeft + m_nWidth, stays far inside an int.
int Clamp(long long value) { return static_cast<int>(std::clamp(value, -kMaxPixels, kMaxPixels)); }

}  // namespace

// ---------------------------------------------------------------------------
// Columns

CVnTextColInfo* CVnPrinter::Column(int id, int set) const {
  auto it = m_columns.find(id);
  return it == m_columns.end() ? nullptr : it->second->Make(set);
}

// Drops one kind of copy from all the columns; the body set is not touched. m_pCol is not reset
// here, so when it points at a dropped copy the column must be selected again before m_pCol is
// used.
void CVnPrinter::DeleteCopies(int set) {
  for (auto& [id, columns] : m_columns) {
    if (set == CVnColPointers::setTrial) columns->m_pTrial.reset();
    if (set == CVnColPointers::setSection) columns->m_pSection.reset();
  }
}

// m_nY counts from the top of the pass, so 0 puts every body column back at the top. Indents and
// the contents of the line stay as they are.
void CVnPrinter::ResetBodyColumns() {
  for (auto& [id, columns] : m_columns) columns->m_pBody->m_nY = 0;
}

void CVnPrinter::DefineColumn(int id, int x, int width, int reference) {
  // A column is defined once per play.
  if (m_columns.count(id)) return;
  long long left = HorzPixels(x);
  // A reference of 0 or more is the id of another column, whose right edge becomes the starting
  // point: with that column at 100 and 300 wide, an x of 20 pixels gives 420. An id that is not
  // defined adds nothing.
  if (reference >= 0) {
    auto it = m_columns.find(reference);
    if (it != m_columns.end())
      left += static_cast<long long>(it->second->m_pBody->m_nLeft) + it->second->m_pBody->m_nWidth;
  } else if (reference == kRefLeftMargin) {
    left += m_nLeftMargin;
  }
  int l = Clamp(left);
  // Negative widths are codes. With 2000 pixels across, a right margin of 100 and a column
  // starting at 500, kWidthToPaperEdge gives 1500 and kWidthToRightMargin 1400. An unknown
  // negative code leaves the width 0.
  long long w = 0;
  if (width >= 0) {
    w = HorzPixels(width);
  } else if (width == kWidthToPaperEdge) {
    w = static_cast<long long>(m_nHorzRes) - l;
  } else if (width == kWidthToRightMargin) {
    w = static_cast<long long>(m_nHorzRes) - m_nRightMargin - l;
  }
  m_columns[id] = std::make_unique<CVnColPointers>(std::make_unique<CVnTextColInfo>(l, Clamp(w)));
  // With no current column the new one is selected at once, so text can follow without a select
  // record. This holds for the first column and also after the current one was deleted.
  if (!m_pCol) {
    m_nColumnId = id;
    m_pCol = Column(id, m_nSet);
  }
}

int CVnPrinter::DefineColumnFromText() {
  CVnPrintRecord r;
  m_pReader->ReadRecordBody(opDefineColumnFromText, r);
  CVnFontData* font = FindFont(r.Int(3));
  long long pixels =
      font ? font->TextWidth(Utf8ToCp1252(r.String(2).value_or(std::string())), *m_pMeasureDC) : 0;
  // DefineColumn expects tenths of a millimetre, so the measured pixels are converted back before
  // the extra width of the record is added. At 600 pixels per inch a text of 300 pixels gives 300
  // * 2540 / 600 / 10 = 127, that is 12.7 mm.
  long long tenths = m_nLogPixelsX > 0 ? pixels * 2540 / m_nLogPixelsX / 10 : 0;
  DefineColumn(r.Int(0), r.Int(1), Clamp(tenths + r.Int(4)), r.Int(5));
  return 1;
}

void CVnPrinter::DeleteColumn(int id) {
  auto it = m_columns.find(id);
  if (it == m_columns.end()) return;
  const CVnColPointers& columns = *it->second;
  // m_pCol may point at any of the three copies this entry owns. It must be cleared before the
  // erase, or it would point at freed memory; the other methods here take a null m_pCol as "no
  // column".
  if (m_pCol == columns.m_pBody.get() || m_pCol == columns.m_pTrial.get() ||
      m_pCol == columns.m_pSection.get())
    m_pCol = nullptr;
  m_columns.erase(it);
}

// An unknown id leaves m_pCol null. Cells, rules and figure areas then do nothing and report
// success, until another column is selected or defined.
void CVnPrinter::SelectColumn(int id) {
  m_nColumnId = id;
  m_pCol = Column(id, m_nSet);
}

// Indents count inwards from the column's own edges, and only the copy in use is changed. A value
// of which other than 0 or 1 is ignored.
void CVnPrinter::SetIndent(int which, int value) {
  if (!m_pCol) return;
  if (which == 0) m_pCol->m_nLeftIndent = HorzPixels(value);
  if (which == 1) m_pCol->m_nRightIndent = HorzPixels(value);
}

// ---------------------------------------------------------------------------
// Tab stops and width accumulators

const CVnTabData* CVnPrinter::FindTab(int id) const {
  auto it = m_tabs.find(id);
  return it == m_tabs.end() ? nullptr : &it->second;
}

// Works out the tab's pixel position once, from the state at this moment; the first definition of
// an id stands. Later changes to the column, its indents or the accumulators do not move the tab,
// so the widths it depends on must be measured before it is defined.
void CVnPrinter::DefineTab(int id, int position, int reference, int font, int characters, int decimals,
                           bool decimal) {
  if (m_tabs.count(id)) return;
  long long p = 0;
  if (position >= 0) {
    p = HorzPixels(position);
  } else if (position <= kPosWidest0 && position >= kPosWidest2) {
    // The codes count downwards from kPosWidest0, so the difference is the accumulator's index, 0
    // to 2. The widest total is used, not the running one.
    p = m_accumulators[static_cast<size_t>(kPosWidest0 - position)].maximum;
  }
  const CVnTextColInfo* col = m_pCol;
  if (reference >= 0) {
    if (const CVnTabData* base = FindTab(reference)) p += base->position;
  } else if (col) {
    switch (reference) {
      case kRefColumnRight:
        p += static_cast<long long>(col->m_nLeft) + col->m_nWidth;
        break;
      case kRefColumnLeft:
        p += col->m_nLeft;
        break;
      case kRefColumnRightIndent:
        p += static_cast<long long>(col->m_nLeft) + col->m_nWidth - col->m_nRightIndent;
        break;
      case kRefColumnLeftIndent:
        p += static_cast<long long>(col->m_nLeft) + col->m_nLeftIndent;
        break;
      default:
        break;
    }
  }
  CVnFontData* f = FindFont(font);
  if (characters != 0 && f) p += static_cast<long long>(characters) * f->GetAverageCharWidth();
  // Moves the tab left by the decimal sign and the decimals, because PrintCell starts the sign at
  // the tab. With p at 1000, a sign of 10 pixels, zeros of 20 and two decimals the tab lands at
  // 950, and ",50" ends at 1000 again.
  if (decimals != 0 && f) {
    char zero = '0';
    p -= f->TextWidth(std::string_view(&m_cDecimal, 1), *m_pMeasureDC) +
         static_cast<long long>(decimals) * f->TextWidth(std::string_view(&zero, 1), *m_pMeasureDC);
  }
  m_tabs[id] = CVnTabData{Clamp(p), decimals, decimal};
}

// Clears the maximum too, unlike kMeasureClear, which only starts a new running total and keeps
// the widest one so far.
void CVnPrinter::ResetWidth(int n) {
  if (n < 0 || n > 2) return;
  m_accumulators[static_cast<size_t>(n)] = Accumulator{};
}

// The flags are tried in this order and the first one set decides the unit; with none set the
// value is already in pixels. A tab id gives the tab's distance from the left edge of the current
// column: a tab at 700 in a column at 200 gives 500.
int CVnPrinter::ConvertAmount(int font, int value, int flags) const {
  if (flags & kMeasureTenthsMm) return HorzPixels(value);
  if (flags & kMeasureAverageChars) {
    CVnFontData* f = FindFont(font);
    return Clamp(f ? static_cast<long long>(value) * f->GetAverageCharWidth() : 0);
  }
  if (flags & kMeasureTabId) {
    const CVnTabData* tab = FindTab(value);
    return Clamp(tab ? static_cast<long long>(tab->position) - (m_pCol ? m_pCol->m_nLeft : 0) : 0);
  }
  return Clamp(value);
}

// Adds the text and the extra amount to the running total and keeps the largest total seen. With
// kMeasureClear each call measures a text of its own: totals of 70, 85 and 60 leave a maximum of
// 85. Without it the calls add up the parts of one line.
void CVnPrinter::MeasureText(int n, int font, const std::string& bytes, int value, int flags) {
  if (n < 0 || n > 2) return;
  Accumulator& a = m_accumulators[static_cast<size_t>(n)];
  if (flags & kMeasureClear) a.running = 0;
  CVnFontData* f = FindFont(font);
  long long width = f ? f->TextWidth(bytes, *m_pMeasureDC) : 0;
  a.running = Clamp(static_cast<long long>(a.running) + ConvertAmount(font, value, flags) + width);
  a.maximum = std::max(a.maximum, a.running);
}

void CVnPrinter::MeasureTabSpan(int n, int font, int tabA, int tabB, int value, int flags) {
  if (n < 0 || n > 2) return;
  Accumulator& a = m_accumulators[static_cast<size_t>(n)];
  if (flags & kMeasureClear) a.running = 0;
  const CVnTabData* first = FindTab(tabA);
  const CVnTabData* second = FindTab(tabB);
  // The span is negative when the second tab lies left of the first, and a tab that is not defined
  // counts as position 0.
  long long span = static_cast<long long>(second ? second->position : 0) - (first ? first->position : 0);
  a.running = Clamp(static_cast<long long>(a.running) + span + ConvertAmount(font, value, flags));
  a.maximum = std::max(a.maximum, a.running);
}

// ---------------------------------------------------------------------------
// Cells and rules

// The characters of a cell go into the line; when the page breaks among them
// the rest goes on at the top of the next page.
int CVnPrinter::PrintCellChars(const std::string& bytes, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (PutChar(static_cast<BYTE>(bytes[i]), false)) continue;
    // m_bRedo tells that character i was not placed and must come again; otherwise it was taken
    // and the rest starts after it. For "abcdef" stopped at i = 3 the rest is "def" or "ef". The
    // flag is cleared because the rest goes on from the cursor, not by laying out the whole record
    // again.
    size_t rest = m_bRedo ? i : i + 1;
    m_bRedo = false;
    if (rest < to) {
      m_cursor.text = bytes.substr(rest, to - rest);
      m_cursor.index = 0;
      m_cursor.reset = false;
    }
    return 0;
  }
  return 1;
}

// Prints what already waits in the line, then sets the cell at its tab; tab id -1 means ordinary
// text flowing in the column. The characters are first collected in the line, since the width must
// be known before a right-aligned, centred or decimal cell can be placed. An unknown tab prints
// nothing.
int CVnPrinter::PrintCell(const std::string& text, int tabId, int alignment) {
  if (!m_pCol) return 1;
  if (!FlushLine(m_pCol, true)) return 0;
  std::string bytes = text.substr(0, text.find('\0'));
  if (tabId == -1) return PutString(bytes, true);
  const CVnTabData* found = FindTab(tabId);
  if (!found) return 1;
  CVnTabData tab = *found;
  // A line that does not fit at the tab: the cell is laid out again on the
  // next page.
  auto printAt = [this](int x, int end = std::numeric_limits<int>::max()) {
    CVnTextColInfo* col = m_pCol;
    if (!col) return 1;
    if (PrintLine(col, col->GetLength(), x, end)) return 1;
    // The cell will be collected again from its first character, so what is in the line must go or
    // it would be printed twice.
    if (m_bRedo) col->ClearLine();
    return 0;
  };
  if (!tab.decimal) {
    if (alignment < 0 || alignment > 2) return 0;
    if (!PrintCellChars(bytes, 0, bytes.size())) return 0;
    if (!m_pCol) return 1;
    long long width = m_pCol->m_nLineWidth;
    // Alignment 0 starts the cell at the tab, 1 ends it there and 2 centres it. For a tab at 500
    // and a width of 120, x is 500, 380 or 440.
    long long x = alignment == 0   ? tab.position
                  : alignment == 1 ? tab.position - width
                                   : tab.position - width / 2;
    // A cell too long for the room left of its tab starts at the left
    // margin and is cut where it would have ended.
    long long end = std::numeric_limits<int>::max();
    // For a tab at 100, a width of 300 and a left margin of 50, right alignment gives x = -200.
    // The cell is then printed from 50 and cut at 100.
    if (x < GetTextLeft()) {
      end = x + width;
      x = GetTextLeft();
    }
    if (!printAt(Clamp(x), Clamp(end))) return 0;
    if (m_pCol) FlushLine(m_pCol, false);
    return 1;
  }
  // At a decimal tab the part before the last decimal sign ends at the tab and the rest starts
  // there, so numbers line up at the sign: with the tab at 950 and "1234" 80 pixels wide,
  // "1234,50" starts at 870 and its sign at 950. Text without a sign ends at the tab, and text
  // beginning with '*' starts there. The alignment argument plays no part.
  size_t split = bytes.size();
  if (!bytes.empty() && bytes[0] == '*') {
    split = 0;
  } else {
    size_t at = bytes.rfind(m_cDecimal);
    if (at != std::string::npos) split = at;
  }
  if (split > 0) {
    if (!PrintCellChars(bytes, 0, split)) return 0;
    if (!m_pCol) return 1;
    if (!printAt(Clamp(static_cast<long long>(tab.position) - m_pCol->m_nLineWidth))) return 0;
  }
  // The first part is already printed, so it is flushed without printing. Left in the line, it
  // would be printed again with the second part.
  if (m_pCol) FlushLine(m_pCol, false);
  if (split < bytes.size()) {
    if (!PrintCellChars(bytes, split, bytes.size())) return 0;
    if (!printAt(tab.position)) return 0;
  }
  if (m_pCol) FlushLine(m_pCol, false);
  return 1;
}

int CVnPrinter::Rule(int left, int right, int penWidth) {
  CVnTextColInfo* col = m_pCol;
  if (!col) return 1;
  // In an empty line a larger font's height is cut to the default, so that the rule does not stand
  // in an oversized row. This comes before the drawing test because it changes the layout, which
  // must be the same on pages laid out without output.
  if (col->m_nLineWidth == 0 && m_nDefaultLineHeight < col->m_nAscent) {
    col->m_nLineHeight = col->m_nAscent = m_nDefaultLineHeight;
    col->m_nDescent = 0;
  }
  if (!DrawingAllowed()) return 1;
  // Pen widths are hundredths of a millimetre; a negative one means 10, and 10000 is the limit. At
  // 600 pixels per inch 10 becomes 10 * 600 / 2540 = 2 pixels. A result of 0 still draws, as a pen
  // of width 0 is one pixel wide.
  long long width = penWidth < 0 ? 10 : std::min(penWidth, 10000);
  long long x1, x2;
  switch (left) {
    case -16:
      x1 = 0;
      break;
    case kRuleFrameLeft:
      x1 = static_cast<long long>(m_nLeftMargin) - m_nFrameInsetX;
      break;
    case kRefLeftMargin:
      x1 = m_nLeftMargin;
      break;
    case kRefColumnLeft:
      x1 = col->m_nLeft;
      break;
    default:
      x1 = static_cast<long long>(col->m_nLeft) + col->m_nLeftIndent;
      break;
  }
  switch (right) {
    case kWidthToPaperEdge:
      x2 = m_nHorzRes;
      break;
    case kRuleFrameRight:
      x2 = static_cast<long long>(m_nFrameInsetX) + m_nHorzRes - m_nRightMargin;
      break;
    case kWidthToRightMargin:
      x2 = static_cast<long long>(m_nHorzRes) - m_nRightMargin;
      break;
    case kRefColumnRight:
      x2 = static_cast<long long>(col->m_nLeft) + col->m_nWidth;
      break;
    default:
      x2 = static_cast<long long>(col->m_nLeft) + col->m_nWidth - col->m_nRightIndent;
      break;
  }
  // The rule runs through the middle of the current line and does not advance m_nY: with a pass
  // top of 200, m_nY 400 and a line height of 50 it stands at 625.
  int y = Clamp(static_cast<long long>(GetPassTop()) + col->m_nY + col->m_nLineHeight / 2);
  CPen pen(PS_SOLID, static_cast<int>(width * m_nLogPixelsY / 2540), RGB(0, 0, 0));
  CDC& dc = *m_pPageDC;
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(Clamp(x1), y);
  dc.LineTo(Clamp(x2), y);
  // The old pen goes back before the local one is destroyed, since a pen must not be deleted while
  // it is selected.
  if (old) dc.SelectObject(old);
  return 1;
}

// ---------------------------------------------------------------------------
// Figure areas

int CVnPrinter::BeginFigureArea(const CVnPrintRecord& r) {
  if (m_bReread) return 1;
  CVnTextColInfo* col = m_pCol;
  if (!col) return 1;
  int flags = r.Int(8);
  col->m_nTextEndBesideFigure = 0;
  col->m_nFigureFlags = flags;
  col->m_bFigureSettled = false;
  auto figure = std::make_unique<CClientDCDrawing>();
  figure->AttachDC(m_pPageDC, FALSE);
  auto across = [this](int tenths) {
    // The device's size is in millimetres, hence the factor 10 against tenths. On a device 210 mm
    // and 4960 pixels wide, 1000 tenths give 1000 * 4960 / 2100, rounded to 2362.
    return m_nHorzSize > 0 ? MulDiv(tenths, m_nHorzRes, m_nHorzSize * 10) : 0;
  };
  auto down = [this](int tenths) {
    return m_nVertSize > 0 ? MulDiv(tenths, m_nVertRes, m_nVertSize * 10) : 0;
  };
  int width = r.Int(0) == 0
                  ? Clamp(static_cast<long long>(col->m_nWidth) - col->m_nRightIndent - col->m_nLeftIndent)
                  : Clamp(across(r.Int(0)));
  figure->SetPageSize(width, Clamp(down(r.Int(1))), FALSE);
  figure->SetMargins(Clamp(across(r.Int(2))), Clamp(down(r.Int(3))), FALSE);
  figure->SetWorld(r.Float(4), r.Float(5), r.Float(6), r.Float(7));
  if (!(flags & kFigureKeepSize)) figure->FitAspectByPageSize();
  // The size is read back from the figure rather than taken from the record, so that the position
  // and the test for room go by the size it has now.
  long long areaWidth = figure->GetPageWidth();
  long long areaHeight = figure->GetPageHeight();
  // In a column at 100, 1000 wide and without indents, an area of 400 starts at 400 centred, at
  // 100 on the left and at 700 on the right. Centring wins when both flags are set.
  long long x;
  if (flags & kFigureCentre) {
    x = static_cast<long long>(col->m_nLeft) + col->m_nLeftIndent +
        (static_cast<long long>(col->m_nWidth) - col->m_nRightIndent - col->m_nLeftIndent - areaWidth) / 2;
  } else if (flags & kFigureLeft) {
    x = static_cast<long long>(col->m_nLeft) + col->m_nLeftIndent;
  } else {
    x = static_cast<long long>(col->m_nLeft) + col->m_nWidth - col->m_nRightIndent - areaWidth;
  }
  long long top = static_cast<long long>(GetPassTop()) + col->m_nY;
  figure->SetPageOrigin(Clamp(x), Clamp(top), FALSE);
  col->m_pFigure = std::move(figure);
  bool body = (m_nState == statePageNotStarted || m_nState == stateBody) && m_nSet == CVnColPointers::setBody;
  if (FigureFits(top, areaHeight)) {
    if (body) m_bBodyStarted = true;
    return 1;
  }
  // A keep-together trial only finds out whether the block fits, so it ends here instead of
  // breaking the page.
  if (TrialRunning()) {
    m_nState = stateRunEnd;
    return 0;
  }
  // At the top of a page the area stands where it is.
  if (m_nState != stateBody || !m_bUnitBodyStarted) {
    if (body) m_bBodyStarted = true;
    return 1;
  }
  // The origin is set to the top before the break, so that the drawing records that follow land at
  // the top of the next page.
  col->m_pFigure->SetPageOrigin(Clamp(x), GetPassTop(), FALSE);
  return NewPage(false);
}

// Only the body is limited; in headers, footers and measuring passes an area always fits. One that
// ends exactly at the body's bottom fits: with the bottom at 2800 and a top of 2300, a height of
// 500 stays and 501 does not.
bool CVnPrinter::FigureFits(long long top, long long height) const {
  if (m_nState != statePageNotStarted && m_nState != stateBody) return true;
  return GetBodyBottom() >= top + height;
}

// Settles the figure next to text already set beside it, with a gap of 5 mm (118 pixels at 600 per
// inch). For a left edge of 100 and text ending at 400, d is 418, so a left-hand figure moves from
// 100 to 518 if it still ends within the right indent. A right-hand figure never moves. One
// without enough room stays unsettled and is tried again at the next drawing record.
void CVnPrinter::PlaceFigureBesideText() {
  CVnTextColInfo* col = m_pCol;
  if (!col || !col->m_pFigure || col->m_bFigureSettled || col->m_nTextEndBesideFigure == 0) return;
  CClientDCDrawing& figure = *col->m_pFigure;
  long long d = static_cast<long long>(col->m_nTextEndBesideFigure) +
                static_cast<long long>(m_nLogPixelsX) * 500 / 2540 - col->m_nLeftIndent - col->m_nLeft;
  long long left = figure.GetPageOriginX();
  if (col->m_nFigureFlags & (kFigureCentre | kFigureLeft)) {
    if (left + d + figure.GetPageWidth() <=
        static_cast<long long>(col->m_nLeft) + col->m_nWidth - col->m_nRightIndent) {
      figure.SetPageOrigin(Clamp(left + d), figure.GetPageOriginY(), FALSE);
      col->m_bFigureSettled = true;
    }
  } else if (static_cast<long long>(col->m_nLeft) + col->m_nLeftIndent + d < left) {
    col->m_bFigureSettled = true;
  }
}

int CVnPrinter::EndFigureArea() {
  if (m_bReread) return 1;
  CVnTextColInfo* col = m_pCol;
  if (!col || !col->m_pFigure) return 1;
  // An area that takes room on the page starts the page first, even when
  // nothing was drawn in it.
  if ((col->m_nFigureFlags & (kFigureFrame | kFigureTextBelow)) && !EnsurePageStarted()) return 0;
  // Starting the page may change the current column, so the column and its figure are looked up
  // again.
  col = m_pCol;
  if (!col || !col->m_pFigure) return 1;
  CClientDCDrawing& figure = *col->m_pFigure;
  long long left = figure.GetPageOriginX();
  long long top = figure.GetPageOriginY();
  long long bottom = top + figure.GetPageHeight();
  if (DrawingAllowed() && (col->m_nFigureFlags & kFigureFrame))
    DrawFrame(Clamp(left), Clamp(top), Clamp(left + figure.GetPageWidth()), Clamp(bottom),
              m_bFrame ? m_nFramePenWidth : 0);
  long long passTop = GetPassTop();
  // Text goes on below the area, but never moves back up. With a pass top of 200 and the area
  // ending at 1100, m_nY rises to 900, while a column already at 950 stays there. This is done
  // without output too, or later page breaks would differ.
  if ((col->m_nFigureFlags & kFigureTextBelow) && bottom - col->m_nY - passTop > 0) {
    col->m_nY = Clamp(bottom - passTop);
    if ((m_nState == statePageNotStarted || m_nState == stateBody) && m_nSet == CVnColPointers::setBody)
      m_bBodyStarted = true;
  }
  col->m_pFigure.reset();
  return 1;
}

int CVnPrinter::ReplayDrawing(int opcode) {
  CVnPrintRecord r;
  if (m_bReread) {
    // The body is read even though it is not used, so that the reader stands at the next record.
    m_pReader->ReadRecordBody(opcode, r);
    return 1;
  }
  if (!EnsurePageStarted()) return 0;
  // This must come before the record is played, so that its shapes are drawn from the figure's
  // final origin.
  PlaceFigureBesideText();
  m_pReader->ReadRecordBody(opcode, r);
  CClientDCDrawing* figure = m_pCol ? m_pCol->m_pFigure.get() : nullptr;
  if (!figure) {
    // Outside a figure area only the colours of the device context change.
    if (opcode == opPushTextColor) {
      // The colour is also kept in a member because m_pPageDC changes between the job's device
      // context and the information context.
      m_crText = r.Color(0);
      m_pPageDC->SetTextColor(m_crText);
    } else if (opcode == opPushBkColor) {
      m_crBack = r.Color(0);
      m_pPageDC->SetBkColor(m_crBack);
    }
    return 1;
  }
  // Settings are replayed whatever is drawn, so that the figure's state is
  // the same however its page is reached; shapes only when drawing.
  bool setting = (opcode >= opPushMapMode && opcode <= opPopBrush) || opcode == opSetArcDirection;
  if (setting || DrawingAllowed()) r.PlayOn(*figure);
  return 1;
}
