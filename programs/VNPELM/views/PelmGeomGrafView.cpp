/*
 * Paints the profile chosen in the document's geometry into the client area. OnDraw finds the
 * profile afresh at each paint, going from run record to root to geometry, so the view keeps no
 * pointer that could outlive the record. That is why OnUpdate and the message handlers have
 * nothing to fetch and only ask for a repaint.
 */
#include "programs/VNPELM/views/PelmGeomGrafView.h"

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/ClientDCDrawing.h"
#include "platform/gui/DC.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/profiles/TreGeomVnRec.h"

IMPLEMENT_DYNCREATE(CPelmGeomGrafView, CView)

BEGIN_MESSAGE_MAP(CPelmGeomGrafView, CView)
ON_MESSAGE(VNM_TREECHANGED, OnRefresh)
ON_MESSAGE(VNM_ENDCHANGE, OnRefresh)
ON_MESSAGE(VNM_ENDUPDATE, OnRefresh)
ON_MESSAGE(VNM_UNDONE, OnRefresh)
ON_MESSAGE(VNM_COLORSCHANGED, OnColorsChanged)
END_MESSAGE_MAP()

CPelmGeomGrafView::CPelmGeomGrafView() = default;
CPelmGeomGrafView::~CPelmGeomGrafView() = default;

void CPelmGeomGrafView::OnDraw(CDC* pDC) {
  CRect area;
  GetClientRect(&area);
  pDC->FillSolidRect(&area, GetSysColor(COLOR_WINDOW));
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CTreGeomVnRec* geometry = root ? root->GetGeometry() : nullptr;
  CProLibProfil* profile = geometry ? geometry->GetProfil() : nullptr;
  // The background is filled by now, so a break anywhere in the chain leaves an empty pane; so
  // does one narrower or lower than 20, such as 19 x 300.
  if (!profile || area.Width() < 20 || area.Height() < 20) return;
  CClientDCDrawing drawing;
  drawing.AttachDC(pDC, FALSE);
  drawing.SetPageSize(area.Width(), area.Height(), FALSE);
  drawing.SetPageOrigin(area.left, area.top, FALSE);
  profile->DrawSection(&drawing, 0);
  profile->DrawSectionNamed(&drawing, profile->GetName().c_str());
}

void CPelmGeomGrafView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

LRESULT CPelmGeomGrafView::OnRefresh(WPARAM, LPARAM) {
  Invalidate(TRUE);
  return 0;
}

LRESULT CPelmGeomGrafView::OnColorsChanged(WPARAM, LPARAM) {
  // RDW_UPDATENOW paints before the call returns, while OnRefresh leaves the painting to the next
  // WM_PAINT.
  RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return 1;
}
