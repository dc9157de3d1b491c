/*
 * Holds what the ruler kinds have in common: the window, its font and height, and a font and pen
 * shared by all rulers through a count. Constructors and destructors keep the count. Create makes
 * the window, finds the view and sends WM_SETFONT, whose handler measures the font and calls the
 * derived class's CalcHeight. The drawing and scrolling hooks are empty here, so a kind overrides
 * just those it needs.
 */
#include "framework/ui/graphics/VnRuler.h"

#include <cstdint>

#include "framework/data/VnUtilities.h"
#include "framework/output/VnDrawView.h"
#include "framework/ui/graphics/DrawMDIChildWnd.h"
#include "platform/base/GdiConstants.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/SysColors.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/Font.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Pen.h"
#include "platform/gui/WinMessages.h"

IMPLEMENT_DYNAMIC(CVnRuler, CControlBar)

BEGIN_MESSAGE_MAP(CVnRuler, CControlBar)
ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
ON_MESSAGE(WM_GETFONT, OnGetFontMessage)
END_MESSAGE_MAP()

namespace {

// What the rulers share, made by the first and deleted by the last.
struct SharedRulerObjects {
  // The number of ruler objects alive, with or without a window.
  int count = 0;
  CFont font;
  // Points to font above or to the stock system font; null while no ruler exists.
  CFont* fontInUse = nullptr;
  CPen markerPen;
};

SharedRulerObjects& Shared() {
  static SharedRulerObjects shared;
  return shared;
}

void AcquireShared() {
  SharedRulerObjects& s = Shared();
  // Goes on only when the count was 0, so later rulers just add to it.
  if (s.count++ > 0) return;
  LOGFONT lf;
  // A negative height asks for the character height, without the internal leading, rather than the
  // cell height.
  lf.lfHeight = -PointsToPixels(8);
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  lf.SetFaceName("MS Sans Serif");
  if (s.font.CreateFontIndirect(&lf)) {
    s.fontInUse = &s.font;
  } else {
    // A stock object belongs to the system, which is why ReleaseShared deletes the font member and
    // merely drops this pointer.
    s.fontInUse = CFont::FromHandle(GetStockObject(SYSTEM_FONT));
  }
  s.markerPen.CreatePen(PS_DOT, 1, RGB(255, 0, 0));
}

void ReleaseShared() {
  SharedRulerObjects& s = Shared();
  if (--s.count > 0) return;
  s.font.DeleteObject();
  s.markerPen.DeleteObject();
  s.fontInUse = nullptr;
}

}  // namespace

CVnRuler::CVnRuler() {
  SetBorders(0, 0, 0, 0);
  AcquireShared();
}

CVnRuler::~CVnRuler() {
  ReleaseShared();
}

CPen* CVnRuler::GetMarkerPen() { return Shared().count > 0 ? &Shared().markerPen : nullptr; }

// Fills the caller's font object, which the caller then owns and must keep alive while it is
// selected in a DC.
BOOL CVnRuler::MakeArialFont(CFont& font) {
  LOGFONT lf;
  lf.lfHeight = -PointsToPixels(8);
  lf.lfEscapement = 0;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  lf.lfPitchAndFamily = VARIABLE_PITCH;
  lf.SetFaceName("Arial");
  return font.CreateFontIndirect(&lf);
}

BOOL CVnRuler::Create(CFrameWnd* pFrame, DWORD dwStyle, UINT nID) {
  if (!pFrame) return FALSE;
  // Windows takes a system colour index plus one in place of a background brush handle.
  const std::string windowClass =
      AfxRegisterWndClass(CS_DBLCLKS, LoadStandardCursor(IDC_ARROW),
                          reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
  if (!CWnd::Create(windowClass.c_str(), nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | dwStyle,
                    CRect(0, 0, 0, 0), pFrame, nID))
    return FALSE;
  m_dwStyle = dwStyle;
  // In a frame of another kind m_pView stays as it was, null unless SetView was called.
  if (auto* frame = dynamic_cast<CDrawMDIChildWnd*>(pFrame)) m_pView = frame->GetDrawView();
  // SendMessage returns after the handler has run, so the height is known when Create returns.
  SendMessage(WM_SETFONT,
              reinterpret_cast<WPARAM>(Shared().fontInUse ? Shared().fontInUse->GetSafeHandle() : nullptr),
              0);
  return TRUE;
}

void CVnRuler::ShowMarker(UINT, int, int) {}

void CVnRuler::OnViewScrolledX(int) {}

void CVnRuler::OnViewScrolledY(int) {}

void CVnRuler::DrawTicks(CDC*) {}

void CVnRuler::DrawMarker(CDC*, int, BOOL, int) {}

// DrawMarker with -1 erases the line at the old position, draws no new one and stores -1, so a
// second call does nothing.
void CVnRuler::HideMarker() {
  if (m_nMarker == -1 || !m_hWnd) return;
  CClientDC dc(this);
  DrawMarker(&dc, -1, TRUE, R2_XORPEN);
}

// The scale depends on the size, so the whole ruler is repainted and not just the uncovered strip.
void CVnRuler::OnSize(UINT nType, int cx, int cy) {
  CControlBar::OnSize(nType, cx, cy);
  Invalidate(TRUE);
}

void CVnRuler::OnLButtonDblClk(UINT, CPoint) {
  // Posted, not sent, so the mouse handler returns before the view acts on the command.
  if (m_pView && m_pView->m_hWnd) m_pView->PostMessage(WM_COMMAND, MAKEWPARAM(kCmdOptions, 0), 0);
}

// Text metrics describe the font selected in the DC, so the new font is selected into a screen DC
// for the measurement and then taken out again. The empty rectangle adds no borders to the height.
LRESULT CVnRuler::OnSetFontMessage(WPARAM wParam, LPARAM) {
  m_pFont = CFont::FromHandle(reinterpret_cast<HFONT>(wParam));
  CClientDC dc(nullptr);
  CFont* old = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
  TEXTMETRIC tm;
  dc.GetTextMetrics(&tm);
  if (old) dc.SelectObject(old);
  CalcHeight(CRect(0, 0, 0, 0), tm);
  return 0;
}

LRESULT CVnRuler::OnGetFontMessage(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(m_pFont ? m_pFont->GetSafeHandle() : nullptr);
}
