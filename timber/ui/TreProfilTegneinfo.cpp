#include "timber/ui/TreProfilTegneinfo.h"

#include "framework/output/ClientDCDrawing.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNCREATE(CTreProfilTegneinfo, CTegneInfo)

CTreProfilTegneinfo::CTreProfilTegneinfo() = default;
CTreProfilTegneinfo::~CTreProfilTegneinfo() = default;

void CTreProfilTegneinfo::Draw(CWnd* pWnd) {
  if (!pWnd) return;
  pWnd->Invalidate(TRUE);
  pWnd->UpdateWindow();
  CClientDCDrawing drawing(pWnd);
  CRect window;
  pWnd->GetWindowRect(&window);
  DrawForWindow(&drawing, window.Width(), window.Height());
}

void CTreProfilTegneinfo::DrawForWindow(CVnDrawing* pDrawing, int width, int height) {
  if (!pDrawing) return;
  if (width >= height) {
    pDrawing->SetWorldWindow(1000, 500, 40, 40, 660, 40, 1000, 500, 52);
    DrawSketch(pDrawing, -500, 0);
  } else {
    pDrawing->SetWorldWindow(500, 1000, 40, 40, 160, 40, 500, 1000, 52);
    DrawSketch(pDrawing, 0, 0);
  }
}

void CTreProfilTegneinfo::DrawSketch(CVnDrawing*, float, float) {}

void CTreProfilTegneinfo::DrawSketchTexts(CVnDrawing*, float, float) {}
