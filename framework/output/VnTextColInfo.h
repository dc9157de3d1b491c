#pragma once
// One text column of the print player and the line being built in it: the
// column's place on the page (pixels from the printable area's left edge),
// its indents, the top of the current line below the top of the pass, the
// characters waiting to be printed with their fonts and widths, the line's
// metrics, and the figure area open in the column.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/output/ClientDCDrawing.h"
#include "platform/base/Object.h"

class CVnFontData;

// A heading waiting in a line for its entry in the table of contents: the
// entry takes the page on which the line is printed.
struct CVnContentsEntry {
  std::string number;
  std::string text;
};

class CVnTextColInfo : public CObject {
  DECLARE_DYNAMIC(CVnTextColInfo)

 public:
  // Wrap modes of a column: characters beyond the right edge are dropped,
  // or the line breaks before them anywhere, or after the last character
  // that is not a letter or digit.
  enum WrapMode : BYTE { wrapDrop = 0, wrapAnywhere = 1, wrapWords = 2 };
  enum Alignment : BYTE { alignLeft = 0, alignRight = 1, alignCentre = 2 };

  struct LineChar {
    CVnFontData* font = nullptr;
    BYTE c = 0;
    int width = 0;
  };

  CVnTextColInfo(int left, int width);
  ~CVnTextColInfo() override;

  // Everything: layout, the waiting line with its metrics, the font, the
  // figure state and a copy of an open figure drawing.
  std::unique_ptr<CVnTextColInfo> CopyAll() const;
  // Layout, metrics, font and figure, without the waiting line.
  std::unique_ptr<CVnTextColInfo> CopyWithoutLine() const;
  // Left, width and indents alone.
  std::unique_ptr<CVnTextColInfo> CopyLayout() const;

  // Appends a character: an empty line starts its width anew, and its
  // metrics too when a reset is pending or asked for.
  void AppendChar(CVnFontData* font, BYTE c, int width, bool reset);
  // The line's ascent and descent grow to hold the font.
  void UpdateLineMetrics(const CVnFontData* font);
  // Where a line that cannot take its next character breaks: the number of
  // characters printed before the break.
  int GetBreakIndex() const;
  // The x at which the line starts for its alignment.
  int GetLineX() const;
  // The sum of the widths of the first n characters.
  int WidthOf(int n) const;
  void ClearLine();
  int GetLength() const { return static_cast<int>(m_line.size()); }

  int m_nLeft = 0;
  int m_nWidth = 0;
  int m_nLeftIndent = 0;
  int m_nRightIndent = 0;
  int m_nY = 0;
  int m_nLineWidth = 0;
  int m_nLineHeight = 0;
  int m_nAscent = 0;
  int m_nDescent = 0;
  int m_nTextEndBesideFigure = 0;
  int m_nFigureFlags = 0;
  bool m_bFigureSettled = false;
  bool m_bResetPending = true;
  BYTE m_nWrapMode = wrapWords;
  BYTE m_nAlignment = alignLeft;
  int m_nFontNumber = -1;
  CVnFontData* m_pFont = nullptr;
  std::unique_ptr<CClientDCDrawing> m_pFigure;
  std::vector<LineChar> m_line;
  std::optional<CVnContentsEntry> m_contentsEntry;
};
