#pragma once
// The font dialog: a face, a style (normal, italic, bold, bold italic), a size
// in points, strike-out and underline, and a colour from the sixteen colours of
// the system palette, shown on a sample. It starts from a font description and
// a colour and gives back the description, the size in tenths of a point and
// the colour. The faces are those installed, the Windows faces named by the
// families that stand for them (Arial, Times New Roman, Courier New); printers
// use the same faces, so there is no list of printer fonts. Its texts are
// Norwegian.

#include <functional>
#include <string>

#include "platform/base/GdiTypes.h"
#include "platform/base/Types.h"
#include "platform/gui/CommandIds.h"

class CDC;
class CWnd;

// Flags of the font dialog (the printer's list is the screen's).
inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_EFFECTS = 0x00000100;

// Sizes: the character height of a font description (negative: the height
// of the characters; positive: of the cell, taken the same) on a device of
// logPixelsY pixels per inch, in tenths of a point, whole points rounded (0:
// 12 points); and back.
int PointSizeOfHeight(LONG lfHeight, int logPixelsY = 96);
LONG HeightOfPointSize(int pointSizeTenths, int logPixelsY = 96);

class CFontDialog {
 public:
  // From a font description (null: Arial, 10 points) and the flags; the
  // printer's device context is not needed.
  explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

  // IDOK with the chosen font, or IDCANCEL (everything as it was).
  int DoModal();
  void GetCurrentFont(LOGFONT* lplf) const;
  std::string GetFaceName() const { return std::string(m_lf.FaceName()); }
  // Tenths of a point.
  int GetSize() const { return m_cf.iPointSize; }
  COLORREF GetColor() const { return m_cf.rgbColors; }
  BOOL IsBold() const { return m_lf.lfWeight >= FW_BOLD; }
  BOOL IsItalic() const { return m_lf.lfItalic != 0; }
  BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
  BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }

  // The description shown and given back, and the colour (the initial one
  // is set here before DoModal) and size.
  LOGFONT m_lf;
  struct {
    DWORD Flags = 0;
    int iPointSize = 0;
    COLORREF rgbColors = 0;
  } m_cf;
  CWnd* m_pParentWnd;
  // The help id (F1 in the dialog, CommandIds.h).
  UINT m_nIDHelp = AFX_IDD_FONT;

  // Tests: answers instead of the user (reads and changes m_lf, m_cf and
  // returns IDOK or IDCANCEL). Null restores the dialog.
  using Responder = std::function<int(CFontDialog&)>;
  static void SetResponder(Responder responder);
};
