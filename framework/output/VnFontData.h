#pragma once
// One print font of the print player: the font made from the stream's
// description, its text colour and its text metrics on the device. The
// widths of single characters are measured once and kept.

#include <array>
#include <string_view>

#include "platform/base/GdiTypes.h"
#include "platform/base/Object.h"
#include "platform/gui/Font.h"

class CDC;

class CVnFontData : public CObject {
  DECLARE_DYNAMIC(CVnFontData)

 public:
  CVnFontData();

  // Makes the font and measures its metrics on the device context; FALSE
  // when the font cannot be made.
  BOOL Create(const LOGFONT& font, COLORREF color, CDC& dc);

  CFont& GetFont() { return m_font; }
  COLORREF GetColor() const { return m_color; }
  const TEXTMETRIC& GetMetrics() const { return m_tm; }
  // What the font adds to a line above and below the baseline.
  int GetAscent() const { return m_tm.tmAscent + m_tm.tmInternalLeading + m_tm.tmExternalLeading; }
  int GetDescent() const { return m_tm.tmDescent; }
  int GetAverageCharWidth() const { return m_tm.tmAveCharWidth; }
  // The width of one Windows-1252 character on the device context.
  int CharWidth(BYTE c, CDC& dc);
  // The width of a Windows-1252 text measured whole.
  int TextWidth(std::string_view bytes, CDC& dc);

 private:
  CFont m_font;
  COLORREF m_color = 0;
  TEXTMETRIC m_tm;
  std::array<int, 256> m_widths;
};
