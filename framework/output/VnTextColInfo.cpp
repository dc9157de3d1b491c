/*
 * Gathers the characters of one line in m_line while the line's width, ascent and descent grow
 * with them, then works out where that line breaks and where it starts. AppendChar feeds
 * UpdateLineMetrics; GetBreakIndex, WidthOf and GetLineX read what has gathered. ClearLine drops
 * the characters but leaves the metrics, which the next AppendChar may reset. The copies build on
 * each other, each adding fields to the smaller one.
 */
#include "framework/output/VnTextColInfo.h"

#include <algorithm>

#include "framework/output/VnFontData.h"
#include "platform/base/Cp1252.h"

IMPLEMENT_DYNAMIC(CVnTextColInfo, CObject)

CVnTextColInfo::CVnTextColInfo(int left, int width) : m_nLeft(left), m_nWidth(width) {}

CVnTextColInfo::~CVnTextColInfo() = default;

std::unique_ptr<CVnTextColInfo> CVnTextColInfo::CopyLayout() const {
  auto copy = std::make_unique<CVnTextColInfo>(m_nLeft, m_nWidth);
  copy->m_nLeftIndent = m_nLeftIndent;
  copy->m_nRightIndent = m_nRightIndent;
  return copy;
}

std::unique_ptr<CVnTextColInfo> CVnTextColInfo::CopyWithoutLine() const {
  auto copy = CopyLayout();
  copy->m_nY = m_nY;
  copy->m_nLineHeight = m_nLineHeight;
  copy->m_nAscent = m_nAscent;
  copy->m_nDescent = m_nDescent;
  copy->m_nTextEndBesideFigure = m_nTextEndBesideFigure;
  copy->m_nFigureFlags = m_nFigureFlags;
  copy->m_bFigureSettled = m_bFigureSettled;
  copy->m_bResetPending = m_bResetPending;
  copy->m_nWrapMode = m_nWrapMode;
  copy->m_nAlignment = m_nAlignment;
  copy->m_nFontNumber = m_nFontNumber;
  copy->m_pFont = m_pFont;
  // The drawing is owned, so the copy gets its own; the fonts are shared by plain pointer and must
  // outlive both columns.
  if (m_pFigure) copy->m_pFigure = std::make_unique<CClientDCDrawing>(*m_pFigure);
  return copy;
}

std::unique_ptr<CVnTextColInfo> CVnTextColInfo::CopyAll() const {
  auto copy = CopyWithoutLine();
  copy->m_nLineWidth = m_nLineWidth;
  copy->m_line = m_line;
  copy->m_contentsEntry = m_contentsEntry;
  return copy;
}

void CVnTextColInfo::AppendChar(CVnFontData* font, BYTE c, int width, bool reset) {
  if (m_line.empty()) {
    m_nLineWidth = 0;
    if (m_bResetPending || reset) {
      m_nLineHeight = m_nAscent = m_nDescent = 0;
      m_bResetPending = false;
    }
  }
  m_line.push_back(LineChar{font, c, width});
  m_nLineWidth += width;
  UpdateLineMetrics(font);
}

void CVnTextColInfo::UpdateLineMetrics(const CVnFontData* font) {
  if (!font) return;
  m_nAscent = std::max(m_nAscent, font->GetAscent());
  m_nDescent = std::max(m_nDescent, font->GetDescent());
  m_nLineHeight = m_nAscent + m_nDescent;
}

int CVnTextColInfo::GetBreakIndex() const {
  int n = GetLength();
  if (m_nWrapMode != wrapWords) return n;
  // In "ab cd" the space at index 2 is found, so 3 characters are printed and "cd" moves on. Index
  // 0 is not tested; when nothing is found the whole line goes.
  for (int i = n - 1; i >= 1; --i) {
    if (!IsCp1252AlphaNumeric(m_line[static_cast<size_t>(i)].c)) return i < n - 1 ? i + 1 : n;
  }
  return n;
}

int CVnTextColInfo::GetLineX() const {
  switch (m_nAlignment) {
    case alignRight:
      return m_nLeft + m_nWidth - m_nLineWidth - m_nRightIndent;
    case alignCentre:
      return m_nLeft + m_nLeftIndent + (m_nWidth - m_nLineWidth - m_nRightIndent - m_nLeftIndent) / 2;
    default:
      return m_nLeft + m_nLeftIndent;
  }
}

int CVnTextColInfo::WidthOf(int n) const {
  int width = 0;
  for (int i = 0; i < n && i < GetLength(); ++i) width += m_line[static_cast<size_t>(i)].width;
  return width;
}

void CVnTextColInfo::ClearLine() {
  m_line.clear();
  m_nLineWidth = 0;
}
