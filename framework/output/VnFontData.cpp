/*
 * Measures text by selecting the font into the caller's device context for one call and then
 * putting the previous font back. Create must have succeeded before widths are asked for.
 */
#include "framework/output/VnFontData.h"

#include "platform/base/Cp1252.h"
#include "platform/gui/DC.h"

IMPLEMENT_DYNAMIC(CVnFontData, CObject)

CVnFontData::CVnFontData() { m_widths.fill(-1); }

BOOL CVnFontData::Create(const LOGFONT& font, COLORREF color, CDC& dc) {
  if (!m_font.CreateFontIndirect(&font)) return FALSE;
  m_color = color;
  CFont* old = dc.SelectObject(&m_font);
  dc.GetTextMetrics(&m_tm);
  if (old) dc.SelectObject(old);
  return TRUE;
}

int CVnFontData::CharWidth(BYTE c, CDC& dc) {
  int& width = m_widths[c];
  // A negative entry means not yet measured. The cache is keyed by the byte alone, so a width
  // stays that of the device context first used for it.
  if (width < 0) {
    char byte = static_cast<char>(c);
    width = TextWidth(std::string_view(&byte, 1), dc);
  }
  return width;
}

int CVnFontData::TextWidth(std::string_view bytes, CDC& dc) {
  if (bytes.empty()) return 0;
  CFont* old = dc.SelectObject(&m_font);
  CSize size = dc.GetTextExtent(Cp1252ToUtf8(bytes));
  if (old) dc.SelectObject(old);
  return size.cx;
}
