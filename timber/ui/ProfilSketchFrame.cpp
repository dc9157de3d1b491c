/*
 * Fills a window with a one-pixel border and a plain inside, then lets a callback draw there.
 */
#include "timber/ui/ProfilSketchFrame.h"

#include "platform/base/SysColors.h"
#include "platform/gui/PaintDC.h"

IMPLEMENT_DYNAMIC(CProfilSketchFrame, CWnd)

CProfilSketchFrame::CProfilSketchFrame(Painter painter) : m_painter(std::move(painter)) {}

CProfilSketchFrame::~CProfilSketchFrame() = default;

void CProfilSketchFrame::OnPaint() {
  CPaintDC dc(this);
  CRect inside;
  GetClientRect(&inside);
  dc.FillSolidRect(&inside, GetSysColor(COLOR_WINDOWFRAME));
  // The pixel left uncovered on each side stays as the border.
  inside.DeflateRect(1, 1);
  dc.FillSolidRect(&inside, GetSysColor(COLOR_WINDOW));
  if (m_painter) m_painter(dc, inside);
}
