/*
 * Shows the loads of a load case above the beam and lets the table views select objects in either
 * figure. The first update builds both figures from the document, hands them to the view and
 * passes plain pointers to the frame. Scrolling to the beam needs a window with a size, so a
 * pending flag carries that request from the first update to a later resize or placement in a
 * pane. Once it has been met, resizes only correct the vertical scroll. Load case changes and grid
 * selections arrive separately and are passed on to the figures.
 */
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"

#include <algorithm>
#include <memory>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafView, CBjelkeGraphicsView)

BEGIN_MESSAGE_MAP(CKnuteOpplKBGrafView, CBjelkeGraphicsView)
ON_MESSAGE(VNM_SELECTOBJECT, OnSelectObjectMessage)
END_MESSAGE_MAP()

CKnuteOpplKBGrafView::CKnuteOpplKBGrafView() {
  SetViewOptions(kAxisFlags);
  // The grid stays hidden but still has effect: while snapping is on, the trapezoid tool takes
  // this spacing as the shortest extent it draws.
  SetGridSpacing(kGridSpacing);
  SetSnap(TRUE);
  SetGridVisible(FALSE);
  SetRulerSteps(CVnSize(kRulerStep, kRulerStep));
  SetHelpId(HelpContexts::kGraphicInput);
}

CKnuteOpplKBGrafView::~CKnuteOpplKBGrafView() = default;

CWnd* CKnuteOpplKBGrafView::GetOwnerWindow() { return GetParentFrame(); }

void CKnuteOpplKBGrafView::OnInitialUpdate() {
  // Figures are built only when there are none yet, so a repeated initial update keeps the
  // existing ones.
  if (GetFigureCount() == 0 && GetZebDocument()) {
    auto loads = std::make_unique<CLoadFigure>(kFigureViewWidth, kFigureWorldWidth, kFigureWorldOffsetX);
    auto beam = std::make_unique<CBeamFigure>(kFigureViewWidth, kFigureWorldWidth, kFigureWorldOffsetX, 0);
    // The plain pointers must be taken before the moves below, which leave the unique_ptrs empty.
    m_pLoads = loads.get();
    m_pBeam = beam.get();
    // The loads lie above the beam.
    AddFigure(std::move(loads));
    AddFigure(std::move(beam));
    m_pBeam->CreateInfos();
    m_pBeam->RebuildObjects();
    m_pLoads->BindLoadInfo();
    m_pLoads->RebuildObjects();
  }
  CBjelkeGraphicsView::OnInitialUpdate();
  // Without a document no figures were built, so the rest is skipped and the frame is not given
  // any.
  if (!m_pBeam || !m_pLoads) return;
  m_pBeam->SetLoadFigure(m_pLoads);
  if (auto* frame = dynamic_cast<CKnuteOpplKBGrafFrame*>(GetOwnerWindow())) {
    frame->SetLoadFigure(m_pLoads);
    frame->SetBeamFigure(m_pBeam);
  }
  m_pLoads->FitWorldBox();
  m_pBeam->FitWorldBox();
  m_bShowBeamPending = TRUE;
  ShowBeam();
}

std::vector<std::unique_ptr<CVnFigure>> CKnuteOpplKBGrafView::MakeFiguresAnew() {
  std::vector<std::unique_ptr<CVnFigure>> figures;
  if (!m_pBeam || !m_pLoads || !GetZebDocument()) return figures;
  auto loads = std::make_unique<CLoadFigure>(kFigureViewWidth, kFigureWorldWidth, kFigureWorldOffsetX);
  auto beam = std::make_unique<CBeamFigure>(kFigureViewWidth, kFigureWorldWidth, kFigureWorldOffsetX, 0);
  // These figures do not go through AddFigure, so they are given their view by hand.
  loads->SetView(this);
  beam->SetView(this);
  beam->CreateInfos();
  beam->RebuildObjects();
  loads->BindLoadInfo();
  // The load case comes from the figure on screen and must be set before the load objects are
  // rebuilt, so that they are built for that case.
  if (CVnRecord* loadCase = m_pLoads->GetLoadCase()) loads->SetLoadCase(loadCase);
  loads->RebuildObjects();
  // The beam figure keeps a plain pointer to the load figure. Moving the unique_ptr into the
  // vector does not move the figure itself, but the caller has to keep the two together.
  beam->SetLoadFigure(loads.get());
  figures.push_back(std::move(loads));
  figures.push_back(std::move(beam));
  return figures;
}

void CKnuteOpplKBGrafView::ShowBeam() {
  CRect client;
  if (!m_bShowBeamPending || !m_pBeam || !m_hWnd) return;
  GetClientRect(&client);
  // With an empty client area the flag stays set, and the next OnSize tries again.
  if (client.IsRectEmpty()) return;
  // The window opens on the beam at the bottom, with as much of the loads
  // above it as there is room for.
  m_bShowBeamPending = FALSE;
  const CVnPoint& origin = m_pBeam->GetWorldOrigin();
  m_pBeam->ScrollTo(CVnPoint(-origin.x, -origin.y), 2);
}

void CKnuteOpplKBGrafView::OnPlacedInPane() {
  CBjelkeGraphicsView::OnPlacedInPane();
  // The pane gave the view its size only now.
  m_bShowBeamPending = m_pBeam != nullptr;
  ShowBeam();
}

void CKnuteOpplKBGrafView::OnSize(UINT nType, int cx, int cy) {
  CBjelkeGraphicsView::OnSize(nType, cx, cy);
  if (m_bShowBeamPending)
    ShowBeam();
  else
    KeepBeamInSight();
}

void CKnuteOpplKBGrafView::KeepBeamInSight() {
  if (!m_pBeam || !m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // The beam's band and what is drawn below it down to its dimension line;
  // with the spans' numbers above the band and the dimension's ticks, the
  // beam as labelled.
  const CVnRect& bounds = m_pBeam->GetContentBounds();
  // World y grows upwards. The limits are widened to take in at least the axis at 0 and the full
  // band depth, even when the content bounds are smaller.
  const float top = std::max(bounds.p2.y, 0.0f);
  const float bottom = std::min(bounds.p1.y, -CBeamDrawObject::kBandDepth);
  CRect beam = m_pBeam->WorldRectToDevice(CVnRect(CVnPoint(0.0f, top), CVnPoint(0.0f, bottom)));
  beam.NormalizeRect();
  const int bandTop = beam.top;
  CClientDC dc(this);
  // Labels keep their text height whatever the scale, so their room is added in device pixels
  // after the conversion. The band's own top was saved before this for the case where the labels
  // do not fit.
  beam.top -= dc.GetTextExtent("(0)").cy + kLabelMargin;
  beam.bottom += kLabelMargin;
  int by = 0;
  // With the band top at 90, the bottom at 130, text 16 high and a margin of 3, the labelled beam
  // runs from 71 to 133. A client 100 high can hold these 62 pixels, so by is 33 and the bottom
  // meets the edge. A client 50 high cannot, so by is 87 and the band starts 3 pixels below the
  // top.
  if (beam.Height() > client.Height())
    by = bandTop - kLabelMargin - client.top;
  else if (beam.bottom > client.bottom || beam.top < client.top)
    by = beam.bottom - client.bottom;
  if (by == 0) return;
  CPoint position = GetDeviceScrollPosition();
  // std::clamp needs its upper bound not to be below its lower one, hence the inner max for a
  // negative scroll limit.
  const LONG y = std::clamp<LONG>(position.y + by, 0, std::max(GetScrollLimit(SB_VERT), 0));
  if (y == position.y) return;
  position.y = y;
  ScrollToDevicePosition(position);
  UpdateVisibleRect();
  Invalidate(FALSE);
}

void CKnuteOpplKBGrafView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  if (lHint == kHintRepaint) {
    if (m_hWnd) Invalidate(FALSE);
    return;
  }
  CBjelkeGraphicsView::OnUpdate(pSender, lHint, pHint);
}

int CKnuteOpplKBGrafView::OnUpdateObject(CObject* pObject) {
  // The tree passes the link of its item; the record is the link's source.
  CObject* object = pObject;
  if (auto* link = dynamic_cast<CVnChangeView*>(pObject)) object = link->GetSource();
  int answer = 0;
  if (auto* loadCase = dynamic_cast<CLastKBRec*>(object); loadCase && m_pLoads) {
    m_pLoads->SetLoadCase(loadCase);
    answer = 1;
  }
  // The frame is told even when the object was no load case, since the permissions may have
  // changed all the same.
  if (auto* frame = dynamic_cast<CKnuteOpplKBGrafFrame*>(GetOwnerWindow()))
    frame->OnEditPermissionChanged(TRUE);
  return answer;
}

LRESULT CKnuteOpplKBGrafView::OnSelectObjectMessage(WPARAM wParam, LPARAM lParam) {
  // The sender must pass a live CObject or 0, because the dynamic_casts below read the object's
  // type.
  auto* record = reinterpret_cast<CObject*>(wParam);
  const int source = static_cast<int>(lParam);
  if (!m_pBeam || !m_pLoads) return 1;
  // Editable loads take precedence: rows of the support and span grids are then ignored, and
  // otherwise rows of the load grid are. An empty record is passed on to the figure as well.
  if (m_pLoads->IsEditable()) {
    if (source == kLoadGridId && (!record || dynamic_cast<CEnkLastVnRec*>(record)))
      return m_pLoads->OnSelectObject(record);
    return 1;
  }
  if ((source == kNodeGridId || source == kSpanGridId) &&
      (!record || dynamic_cast<CKnuteOpplKBElem*>(record) || dynamic_cast<CStavVnElem*>(record)))
    return m_pBeam->OnSelectObject(record);
  return 1;
}
