#pragma once
// The colour dialog: the basic colours, the user's own colours (kept for the
// run of the program) and the means to define one, with the initial colour
// chosen. Its texts are Norwegian.

#include <functional>

#include "platform/base/GdiTypes.h"
#include "platform/base/Types.h"
#include "platform/gui/CommandIds.h"

class CWnd;

// Flags of the colour dialog: the initial colour is given (set whenever it is
// not black), the part that defines colours is open from the start.
inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

  // IDOK with the chosen colour, or IDCANCEL (the colour stays the initial one).
  int DoModal();
  COLORREF GetColor() const { return m_cc.rgbResult; }
  // The colour the dialog shows (and the answer of GetColor).
  void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }

  struct {
    COLORREF rgbResult = 0;
    DWORD Flags = 0;
  } m_cc;
  CWnd* m_pParentWnd;
  // The help id (F1 in the dialog, CommandIds.h).
  UINT m_nIDHelp = AFX_IDD_COLOR;

  // Tests: answers instead of the user (reads GetColor, the initial colour,
  // sets another with SetCurrentColor, and returns IDOK or IDCANCEL). Null
  // restores the dialog.
  using Responder = std::function<int(CColorDialog&)>;
  static void SetResponder(Responder responder);
};
