/*
 * Picks a wide or a tall layout from the window's proportions, sets up the drawing's world window
 * from it and calls DrawSketch at the layout's sketch origin. The drawing methods are empty here,
 * so derived classes supply the picture.
 */
#include "timber/ui/TreProfilTegneinfo.h"

#include "framework/output/ClientDCDrawing.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNCREATE(CTreProfilTegneinfo, CTegneInfo)

CTreProfilTegneinfo::CTreProfilTegneinfo()
    : CTreProfilTegneinfo({1000, 500, 40, 40, 660, 40, 1000, 500, 52, -500, 0},
                          {500, 1000, 40, 40, 160, 40, 500, 1000, 52, 0, 0}) {}

CTreProfilTegneinfo::CTreProfilTegneinfo(const Layout& wide, const Layout& tall)
    : m_wide(wide), m_tall(tall) {}

CTreProfilTegneinfo::~CTreProfilTegneinfo() = default;

void CTreProfilTegneinfo::Draw(CWnd* pWnd) {
  if (!pWnd) return;
  // The repaint is forced at once, since a paint still pending would otherwise erase the sketch
  // after it is drawn.
  pWnd->Invalidate(TRUE);
  pWnd->UpdateWindow();
  CClientDCDrawing drawing(pWnd);
  CRect window;
  pWnd->GetWindowRect(&window);
  DrawForWindow(&drawing, window.Width(), window.Height());
}

void CTreProfilTegneinfo::DrawForWindow(CVnDrawing* pDrawing, int width, int height) {
  if (!pDrawing) return;
  // Only the proportions count: 400 x 300 takes the wide layout, 300 x 400 the tall one.
  const Layout& l = width >= height ? m_wide : m_tall;
  pDrawing->SetWorldWindow(l.areaWidth, l.areaHeight, l.marginX, l.marginY, l.originX, l.originY,
                           l.worldWidth, l.worldHeight, l.flags);
  DrawSketch(pDrawing, l.sketchX, l.sketchY);
}

void CTreProfilTegneinfo::DrawSketch(CVnDrawing*, float, float) {}

void CTreProfilTegneinfo::DrawSketchTexts(CVnDrawing*, float, float) {}
