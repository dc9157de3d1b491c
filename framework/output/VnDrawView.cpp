/*
 * Shows a stack of figures in a scrolling, zooming window. SetWorldExtent turns world size, zoom
 * and unit scale into scroll sizes, and UpdateVisibleRect derives from the scroll position the
 * world rectangle m_visible, on which both point conversions rest. OnDraw has DrawFigures compose
 * the picture in a bitmap and copies that to the window. While m_nUpdateCount is above zero
 * nothing is painted, and the last EndUpdate makes up for it. The crosshair pen, the view of the
 * running drag and the recording switch are shared by all views. View settings are loaded at the
 * initial update and stored by SaveViewSettings, under the id of the document template.
 */
#include "framework/output/VnDrawView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/DeviceUnits.h"
#include "framework/output/FigureDCDrawing.h"
#include "framework/output/RecordingDCDrawing.h"
#include "framework/output/VnDrawFrameHost.h"
#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawTool.h"
#include "framework/output/VnDrawViewData.h"
#include "framework/output/VnDrawViewHost.h"
#include "framework/output/VnFigure.h"
#include "framework/output/VnMouseData.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/DC.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Pen.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CVnDrawView, CScrollView)

namespace {

// The pen of the crosshair, shared by all live draw views.
int g_liveViews = 0;
CPen* g_crosshairPen = nullptr;

// The view in which a tool's mouse drag runs.
CVnDrawView* g_captureView = nullptr;

int Round(double value) { return ClampDevice(RoundDevice(value)); }

// A scroll size in logical units: the nearest integer, halves up, within
// 0 ... 2^31 - 1.
LONG ScrollSize(double value) {
  // Infinity, NaN and negative sizes give 0, which leaves nothing to scroll.
  if (!std::isfinite(value) || value <= 0.0) return 0;
  const double rounded = std::floor(value + 0.5);
  // The limit is tested before the cast, because converting a double that does not fit into a LONG
  // is undefined.
  return rounded >= CVnDrawView::kMaxScrollSize ? static_cast<LONG>(2147483647) : static_cast<LONG>(rounded);
}

// A world size that counts: finite and not negative.
float WorldLength(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

}  // namespace

// Null when the application object does not implement the host interface; callers must test it and
// then do without stored settings.
CVnDrawViewHost* GetDrawViewHost() { return dynamic_cast<CVnDrawViewHost*>(AfxGetApp()); }

CVnDrawView::CVnDrawView() {
  // The first live view makes the pen and the last one deletes it. Its colour does not matter
  // where the crosshair is drawn with R2_NOT, which inverts whatever lies beneath.
  if (g_liveViews++ == 0) g_crosshairPen = new CPen(PS_SOLID, 1, RGB(0, 0, 0));
}

CVnDrawView::~CVnDrawView() {
  // Without this the global would go on pointing at a destroyed view.
  if (g_captureView == this) g_captureView = nullptr;
  while (!m_figures.empty()) {
    // The figure leaves the list before it is destroyed, so code that walks m_figures from the
    // figure's destructor does not meet it.
    std::unique_ptr<CVnFigure> last = std::move(m_figures.back());
    m_figures.pop_back();
    last.reset();
  }
  m_pMainFigure = m_pCurrentFigure = nullptr;
  m_pTool = nullptr;
  m_pOwnedTool.reset();
  if (--g_liveViews == 0) {
    delete g_crosshairPen;
    g_crosshairPen = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Platform operations

void CVnDrawView::OnInitialUpdate() {
  // Gives the scroll view a map mode and sizes before anything else needs them. The world size
  // stays as the figures added so far have made it.
  SetWorldExtent(m_worldSize.cx, m_worldSize.cy, 1.0f, MM_LOMETRIC);
  CVnDrawViewHost* host = GetDrawViewHost();
  const UINT templateId = GetTemplateId();
  CVnDrawViewData* data = host && templateId ? host->LookupDrawViewData(templateId) : nullptr;
  if (data) {
    m_fGridSpacing = data->m_fGridSpacing;
    m_bSnap = data->m_nSnap != 0;
    m_bGridVisible = data->m_nGridVisible != 0;
    // A view without crosshair options ignores the stored flag and keeps its own value.
    if (m_nOptions & (kOptionCrosshairHorz | kOptionCrosshairVert))
      m_bCrosshairVisible = data->m_nCrosshairVisible != 0;
    bool anyBar = false;
    auto show = [&](CWnd* bar, int visible) {
      if (!bar) return;
      ShowBar(bar, visible);
      anyBar = true;
    };
    if (CVnDrawFrameHost* frame = GetFrameHost()) {
      show(frame->GetFrameToolBar(), data->m_nFrameToolBarVisible);
      show(frame->GetFrameStatusBar(), data->m_nStatusBarVisible);
      show(frame->GetHorzRuler(), data->m_nRulersVisible);
      show(frame->GetVertRuler(), data->m_nRulersVisible);
    }
    if (host->GetMainToolBar()) host->ShowMainToolBar(data->m_nMainToolBarVisible);
    // The layout is recalculated before SetZoom, because showing or hiding bars changes the client
    // area from which SetZoom computes the visible rectangle.
    if (anyBar) {
      if (CFrameWnd* parent = GetParentFrame()) parent->RecalcLayout();
    }
    SetZoom(data->m_fZoom);
  }
  CScrollView::OnInitialUpdate();
}

void CVnDrawView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
  switch (lHint) {
    case 0:
      if (m_hWnd) Invalidate(FALSE);
      break;
    case 1:
      if (auto* object = dynamic_cast<CVnDrawObject*>(pHint)) InvalidateObject(object);
      break;
    case 2:
      // EndUpdate does the work here: if it finds no outer update open, the figures get
      // OnUpdatesReleased and the view is repainted.
      BeginUpdate();
      EndUpdate();
      break;
    case VNM_SETMODIFIED:
    case VNM_DATAREPLACED:
    case VNM_HINT32810:
    case VNM_UNDONE:
    case VNM_TREECHANGED:
      // The hint number is itself the message, sent on to this view with 1 as wParam and the hint
      // object as lParam. SendMessage returns only after it has been handled, so the object need
      // only live for the length of this call.
      SendMessage(static_cast<UINT>(lHint), 1, reinterpret_cast<LPARAM>(pHint));
      break;
    default:
      break;
  }
}

void CVnDrawView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  m_bActive = bActivate;
  CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL CVnDrawView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
  const CPoint before = GetDeviceScrollPosition();
  const BOOL scrolled = CScrollView::OnScrollBy(sizeScroll, bDoScroll);
  // With bDoScroll FALSE the call only asks whether a scroll is possible, so nothing may be
  // updated.
  if (!scrolled || !bDoScroll) return scrolled;
  const CPoint after = GetDeviceScrollPosition();
  UpdateVisibleRect();
  if (CVnDrawFrameHost* frame = GetFrameHost()) {
    if (after.x != before.x) frame->RepaintHorzRuler(after.x);
    if (after.y != before.y) frame->RepaintVertRuler(after.y);
  }
  // The crosshair position is kept in client pixels and does not scroll with the world, so the
  // whole client area is composed again.
  Invalidate(FALSE);
  return scrolled;
}

// ---------------------------------------------------------------------------
// Operations of the view

BOOL CVnDrawView::IsSelected(const CObject* pObject) const {
  const auto* object = dynamic_cast<const CVnDrawObject*>(pObject);
  CVnFigure* figure = object ? object->GetFigure() : nullptr;
  return figure && figure->IsSelected(object);
}

BOOL CVnDrawView::HasHorzRuler() {
  CVnDrawFrameHost* frame = GetFrameHost();
  return frame && frame->GetHorzRuler();
}

BOOL CVnDrawView::HasVertRuler() {
  CVnDrawFrameHost* frame = GetFrameHost();
  return frame && frame->GetVertRuler();
}

BOOL CVnDrawView::IsBarVisible(CWnd* pBar) {
  // A bar whose window does not exist counts as hidden, and ShowBar ignores it likewise.
  if (!pBar || !pBar->m_hWnd) return FALSE;
  // A control bar is shown by the widget that carries it.
  if (auto* bar = dynamic_cast<CControlBar*>(pBar)) return bar->IsVisible();
  return (pBar->GetStyle() & WS_VISIBLE) != 0;
}

void CVnDrawView::ShowBar(CWnd* pBar, BOOL bShow) {
  if (!pBar || !pBar->m_hWnd) return;
  if (auto* bar = dynamic_cast<CControlBar*>(pBar)) {
    bar->ShowBar(bShow);
  } else {
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
  }
}

void CVnDrawView::SaveViewSettings() {
  // The figures save their own settings first, even when the view then finds no host or template
  // and stores nothing itself.
  for (auto& figure : m_figures) figure->OnSaveViewSettings();
  CVnDrawViewHost* host = GetDrawViewHost();
  const UINT templateId = GetTemplateId();
  if (!host || !templateId) return;
  CVnDrawViewData* data = host->LookupDrawViewData(templateId);
  if (!data) {
    host->SetDrawViewData(templateId, std::make_unique<CVnDrawViewData>());
    // The host has taken over the new object, so the pointer is fetched from it again. A host that
    // did not keep the object gives null, and the settings are then dropped.
    data = host->LookupDrawViewData(templateId);
    if (!data) return;
  }
  data->m_fZoom = m_fZoom;
  data->m_fGridSpacing = m_fGridSpacing;
  data->m_nSnap = m_bSnap ? 1 : 0;
  data->m_nGridVisible = m_bGridVisible ? 1 : 0;
  data->m_nCrosshairVisible = m_bCrosshairVisible ? 1 : 0;
  CVnDrawFrameHost* frame = GetFrameHost();
  // Without a frame host the frame's bars are stored as hidden.
  data->m_nFrameToolBarVisible = frame && IsBarVisible(frame->GetFrameToolBar());
  data->m_nMainToolBarVisible = IsBarVisible(host->GetMainToolBar());
  data->m_nStatusBarVisible = frame && IsBarVisible(frame->GetFrameStatusBar());
  // Both rulers share one flag, and one visible ruler is enough to set it; OnInitialUpdate then
  // shows or hides the two together.
  data->m_nRulersVisible =
      frame && (IsBarVisible(frame->GetHorzRuler()) || IsBarVisible(frame->GetVertRuler()));
}

int CVnDrawView::OnUpdateObject(CObject*) { return 1; }

void CVnDrawView::OnPlacedInPane() {}

// ---------------------------------------------------------------------------
// World, zoom, grid

void CVnDrawView::SetWorldExtent(float width, float height, float unitScale, int mapMode) {
  // Unusable input is replaced, not refused: a bad length becomes 0, a missing height takes the
  // width, and a bad unit scale becomes 1. The unit scale is a divisor below and must therefore
  // stay above zero.
  width = WorldLength(width);
  height = WorldLength(height);
  if (height == 0.0f) height = width;
  m_worldSize = CVnSize(width, height);
  m_fUnitScale = std::isfinite(unitScale) && unitScale > 0.0f ? unitScale : 1.0f;
  m_nViewMapMode = mapMode;
  // One world unit takes f logical units. With zoom 2 and unit scale 1, a world of 1000 x 500 gets
  // a scroll size of 2000 x 1000.
  double f = static_cast<double>(m_fZoom) / m_fUnitScale;
  const double w = width, h = height;
  // The scroll sizes stay within 2^31 - 1 logical units.
  if (w * f > kMaxScrollSize || h * f > kMaxScrollSize) {
    // Both sides use the smaller of the two permitted factors, so the scroll area keeps the
    // proportions of the world. A side over the limit is above zero, hence the divisions are
    // defined. m_fZoom itself is left as it is.
    double g = f;
    if (w * f > kMaxScrollSize) g = std::min(g, kMaxScrollSize / w);
    if (h * f > kMaxScrollSize) g = std::min(g, kMaxScrollSize / h);
    f = g;
  }
  SetScrollSizes(mapMode, CSize(ScrollSize(w * f), ScrollSize(h * f)));
  UpdateVisibleRect();
}

void CVnDrawView::GrowWorldExtent(float width, float height) {
  // Each side takes the larger of the old and the new value. A NaN leaves the old value in place,
  // since std::max returns its first argument when the comparison fails.
  SetWorldExtent(std::max(m_worldSize.cx, width), std::max(m_worldSize.cy, height), m_fUnitScale,
                 m_nViewMapMode);
}

void CVnDrawView::SetZoomLimits(float minimum, float maximum) {
  // The negated comparisons also reject NaN. The current zoom is not adjusted to new limits here;
  // the next SetZoom clamps it.
  if (!(minimum > 0.0f) || !(maximum >= minimum)) return;
  m_fMinZoom = minimum;
  m_fMaxZoom = maximum;
}

void CVnDrawView::SetZoom(float zoom) {
  // std::clamp would let a NaN through, and it would then spread to the scroll sizes and the
  // visible rectangle.
  if (!std::isfinite(zoom)) return;
  zoom = std::clamp(zoom, m_fMinZoom, m_fMaxZoom);
  // Kept before SetWorldExtent recomputes m_visible, so that in OnViewChanged the figures can
  // compare the old rectangle with the new one.
  const CVnRect previous = m_visible;
  m_fZoom = zoom;
  SetWorldExtent(m_worldSize.cx, m_worldSize.cy, m_fUnitScale, m_nViewMapMode);
  for (size_t i = 0; i < m_figures.size(); ++i) m_figures[i]->OnViewChanged(previous);
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->m_hWnd) {
    frame->Invalidate(TRUE);
    frame->UpdateWindow();
  }
  if (m_hWnd) {
    Invalidate(TRUE);
    UpdateWindow();
  }
}

BOOL CVnDrawView::CanZoomIn() const {
  // The scroll sizes are tested for the next step, not for the present zoom, so a step that would
  // need the cap in SetWorldExtent is not offered.
  const double g = static_cast<double>(m_fZoom) * kZoomStep / m_fUnitScale;
  return g * m_worldSize.cx <= kMaxScrollSize && g * m_worldSize.cy <= kMaxScrollSize && m_fZoom < m_fMaxZoom;
}

BOOL CVnDrawView::CanZoomOut() const { return m_fZoom > m_fMinZoom; }

void CVnDrawView::OnZoomIn() {
  if (!CanZoomIn()) return;
  float zoom = m_fZoom * kZoomStep;
  // A step across 1 stops there, so that stepping in and out comes back to exactly 100 percent. If
  // the step were 1.25, a zoom of 0.9 would give 1.125 and is set to 1.
  if (m_fZoom < 1.0f && zoom > 1.0f) zoom = 1.0f;
  SetZoom(zoom);
}

void CVnDrawView::OnZoomOut() {
  if (!CanZoomOut()) return;
  float zoom = m_fZoom / kZoomStep;
  if (m_fZoom > 1.0f && zoom < 1.0f) zoom = 1.0f;
  SetZoom(zoom);
}

float CVnDrawView::SnapValue(float value) const {
  const double g = m_fGridSpacing;
  // A grid spacing that is zero, negative or not finite switches snapping off for the value
  // instead of dividing by it.
  if (!(g > 0.0) || !std::isfinite(g) || !std::isfinite(value)) return value;
  // With a spacing of 100, 249 goes to 200, 250 to 300 and -250 to -200. On a grid line both
  // candidates are equal and the value stays.
  const double lower = std::floor(value / g) * g;
  const double upper = std::ceil(value / g) * g;
  // Halfway goes to the upper line, towards +infinity.
  return static_cast<float>(std::fabs(value - upper) <= std::fabs(value - lower) ? upper : lower);
}

void CVnDrawView::SnapPoint(CVnPoint& point) const {
  if (!m_bSnap) return;
  // Each axis snaps only if the view has a grid in that direction, so a view with kOptionGridX
  // alone leaves y free.
  if (m_nOptions & kOptionGridX) point.x = SnapValue(point.x);
  if (m_nOptions & kOptionGridY) point.y = SnapValue(point.y);
}

CSize CVnDrawView::GetClientSizeAtLeastOne() const {
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  // Used as a divisor by DeviceToWorld, so an empty client area or a missing window must still
  // give 1 x 1.
  return CSize(std::max(client.Width(), 1), std::max(client.Height(), 1));
}

CSize CVnDrawView::GetClientExtent() const {
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  CSize size(client.Width(), client.Height());
  // In MM_TEXT a logical unit is a pixel, so no device context is needed. Without a window the
  // size is 0 x 0.
  if (m_nViewMapMode == MM_TEXT || !m_hWnd) return size;
  CClientDC dc(const_cast<CVnDrawView*>(this));
  dc.SetMapMode(m_nViewMapMode);
  dc.DPtoLP(&size);
  return size;
}

void CVnDrawView::UpdateVisibleRect() {
  // Without a window m_visible keeps its last value.
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  const CPoint scroll = GetDeviceScrollPosition();
  // Device -> logical through the map mode, in doubles: far scroll
  // positions stay exact.
  double fx = 1.0, fy = 1.0;
  if (m_nViewMapMode != MM_TEXT) {
    CClientDC dc(this);
    dc.SetMapMode(m_nViewMapMode);
    // A single pixel would be rounded to a whole logical unit; a million pixels give the factor to
    // about six decimals.
    CSize unit(1000000, 1000000);
    dc.DPtoLP(&unit);
    fx = unit.cx / 1000000.0;
    // Converting a size gives a length without direction, while logical y grows upwards in the
    // metric map modes, so the sign is added here.
    fy = -(unit.cy / 1000000.0);
  }
  // The inverse of the factor with which SetWorldExtent turns world units into logical units.
  const double k = static_cast<double>(m_fUnitScale) / m_fZoom;
  const double left = (client.left + scroll.x) * fx, right = (client.right + scroll.x) * fx;
  const double top = (client.top + scroll.y) * fy, bottom = (client.bottom + scroll.y) * fy;
  // In the metric modes the scroll origin is the top of the world, so world y starts at the full
  // height and falls. With height 1000, zoom 2, unit scale 1, fy = -2.5, no scrolling and the
  // world origin at 0, a client 400 pixels high shows y from 1000 down to 400 * -2.5 * 0.5 + 1000
  // = 500.
  const double lift = m_nViewMapMode == MM_TEXT ? 0.0 : m_worldSize.cy;
  m_visible.p1 = CVnPoint(static_cast<float>(left * k - m_worldOrigin.x),
                          static_cast<float>(top * k - m_worldOrigin.y + lift));
  m_visible.p2 = CVnPoint(static_cast<float>(right * k - m_worldOrigin.x),
                          static_cast<float>(bottom * k - m_worldOrigin.y + lift));
  // OnDraw and RecordFigures compare this with the actual scroll position to notice that m_visible
  // is out of date.
  m_visibleScroll = scroll;
  // While updates are deferred the rulers wait for the last EndUpdate, as
  // the view does: one painting of theirs however often the world changes.
  if (m_nUpdateCount > 0) {
    m_bRulersStale = TRUE;
    return;
  }
  RepaintRulers();
}

void CVnDrawView::RepaintRulers() {
  m_bRulersStale = FALSE;
  if (CVnDrawFrameHost* frame = GetFrameHost()) {
    frame->RepaintHorzRuler(m_visibleScroll.x);
    frame->RepaintVertRuler(m_visibleScroll.y);
  }
}

// Interpolates linearly between the edges of m_visible, with y falling from its top edge. If 400
// pixels show x from 0 to 200, pixel 100 is x = 50. The result is only as current as the last
// UpdateVisibleRect.
CVnPoint CVnDrawView::DeviceToWorld(CPoint point) const {
  const CSize client = GetClientSizeAtLeastOne();
  const double l = m_visible.p1.x, t = m_visible.p1.y, r = m_visible.p2.x, b = m_visible.p2.y;
  return CVnPoint(static_cast<float>(l + std::fabs(r - l) * point.x / client.cx),
                  static_cast<float>(t - std::fabs(b - t) * point.y / client.cy));
}

CPoint CVnDrawView::WorldToDevice(const CVnPoint& point) const {
  const CSize client = GetClientSizeAtLeastOne();
  const double l = m_visible.p1.x, t = m_visible.p1.y, r = m_visible.p2.x, b = m_visible.p2.y;
  double w = std::fabs(r - l), h = std::fabs(b - t);
  // An extent below 1, or a NaN, is replaced by 1, so that the division below stays defined before
  // any visible rectangle has been computed.
  if (!(w > 1.0)) w = 1.0;
  if (!(h > 1.0)) h = 1.0;
  // Round limits the result to the device range, so a point far outside the view still gives a
  // usable coordinate.
  return CPoint(Round((point.x - l) / w * client.cx), Round((t - point.y) / h * client.cy));
}

// ---------------------------------------------------------------------------
// Figures

BOOL CVnDrawView::AddFigure(std::unique_ptr<CVnFigure> figure) {
  // The view takes ownership. The first figure becomes both the main and the current one and stays
  // so when others follow.
  if (!figure) return FALSE;
  CVnFigure* added = figure.get();
  m_figures.push_back(std::move(figure));
  added->SetView(this);
  if (!m_pMainFigure) m_pMainFigure = added;
  if (!m_pCurrentFigure) m_pCurrentFigure = added;
  // The figures lie above one another, so the world is as wide as the widest and as high as all
  // together: 300 x 200 and 500 x 100 make 500 x 300. This method does not set the scroll sizes;
  // they follow with the next SetWorldExtent or SetZoom.
  m_worldSize.cx = std::max(m_worldSize.cx, added->GetSize().cx);
  m_worldSize.cy += added->GetSize().cy;
  StackFigures();
  return TRUE;
}

void CVnDrawView::StackFigures() {
  // From the last figure to the first: the first figure lies at the top.
  float sum = 0.0f;
  for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
    CVnPoint position = (*it)->GetPosition();
    position.y = sum;
    (*it)->SetPosition(position);
    // With heights 200 and 100 in list order, the second figure gets y = 0 and the first y = 100.
    // FigureAt adds up the heights in the same order, so the two must change together.
    sum += (*it)->GetSize().cy;
  }
}

void CVnDrawView::DeleteAllFigures() {
  // The drag is cancelled while the figures still exist, since it may refer to their objects.
  if (g_captureView == this || m_bDragRecording) CancelDrag();
  while (!m_figures.empty()) {
    std::unique_ptr<CVnFigure> last = std::move(m_figures.back());
    m_figures.pop_back();
    last.reset();
  }
  m_pMainFigure = m_pCurrentFigure = nullptr;
  m_worldSize = CVnSize(0.0f, 0.0f);
}

CVnFigure* CVnDrawView::GetFigure(int index) const {
  return index >= 0 && index < GetFigureCount() ? m_figures[static_cast<size_t>(index)].get() : nullptr;
}

int CVnDrawView::IndexOfFigure(const CVnFigure* figure) const {
  for (size_t i = 0; i < m_figures.size(); ++i) {
    if (m_figures[i].get() == figure) return static_cast<int>(i);
  }
  return -1;
}

CVnFigure* CVnDrawView::FigureAt(CPoint point) const {
  if (m_figures.empty()) return nullptr;
  // A single figure owns the whole client area, so the point does not matter.
  if (m_figures.size() == 1) return m_pCurrentFigure ? m_pCurrentFigure : m_figures.front().get();
  const float y = DeviceToWorld(point).y;
  float sum = 0.0f;
  // Only y decides. With heights 200 for the first figure and 100 for the second, y = 80 is in the
  // second and y = 250 in the first, while 350 lies above the stack and gives null. A point below
  // the stack counts as the last figure.
  for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
    sum += (*it)->GetSize().cy;
    if (y <= sum) return it->get();
  }
  return nullptr;
}

void CVnDrawView::UpdateCurrentFigure(CPoint point) {
  // A point outside the stack leaves the current figure as it was.
  if (CVnFigure* figure = FigureAt(point)) m_pCurrentFigure = figure;
}

CVnDrawObject* CVnDrawView::HitTest(CPoint point) const {
  // Where objects of several figures are hit, the figure earlier in the list wins.
  for (const auto& figure : m_figures) {
    if (CVnDrawObject* object = figure->HitTest(point)) return object;
  }
  return nullptr;
}

CVnDrawObject* CVnDrawView::SelectNextObject() {
  CVnFigure* current = m_pCurrentFigure;
  const int at = IndexOfFigure(current);
  if (!current || at < 0) return nullptr;
  CVnDrawObject* after = current->GetCurrentObject();
  CVnDrawObject* found = nullptr;
  CVnFigure* foundIn = nullptr;
  // From the current object to the end of the last figure, then from the
  // first figure back to the current one (whose objects before the current
  // object stay out of reach).
  for (int i = at; i < GetFigureCount() && !found; ++i) {
    foundIn = GetFigure(i);
    // The starting object belongs to the current figure, so the search passes it only there and
    // starts without one in the others.
    found = foundIn->SelectNext(i == at ? after : nullptr, nullptr, FALSE);
  }
  for (int i = 0; i <= at && !found; ++i) {
    foundIn = GetFigure(i);
    found = foundIn->SelectNext(i == at ? after : nullptr, nullptr, FALSE);
  }
  if (!found) return nullptr;
  // Runs only after a successful search, so a search that finds nothing leaves the selection and
  // the current figure of this view alone.
  if (foundIn != current) {
    if (current->GetSelectionCount() > 0) current->ClearSelection(FALSE);
    m_pCurrentFigure = foundIn;
  }
  return found;
}

CVnDrawObject* CVnDrawView::SelectPreviousObject() {
  CVnFigure* current = m_pCurrentFigure;
  const int at = IndexOfFigure(current);
  if (!current || at < 0) return nullptr;
  CVnDrawObject* after = current->GetCurrentObject();
  CVnDrawObject* found = nullptr;
  CVnFigure* foundIn = nullptr;
  // The mirror image of SelectNextObject. With three figures and the second current, the search
  // visits the second, the first, the third and the second again.
  for (int i = at; i >= 0 && !found; --i) {
    foundIn = GetFigure(i);
    found = foundIn->SelectPrevious(i == at ? after : nullptr, nullptr, FALSE);
  }
  for (int i = GetFigureCount() - 1; i >= at && !found; --i) {
    foundIn = GetFigure(i);
    found = foundIn->SelectPrevious(i == at ? after : nullptr, nullptr, FALSE);
  }
  if (!found) return nullptr;
  if (foundIn != current) {
    if (current->GetSelectionCount() > 0) current->ClearSelection(FALSE);
    m_pCurrentFigure = foundIn;
  }
  return found;
}

CVnFigure* CVnDrawView::FindEditingFigure() const {
  // If several figures have a current object, the one latest in the list is returned.
  for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
    if ((*it)->GetCurrentObject()) return it->get();
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Tool

CVnDrawTool* CVnDrawView::SetTool(std::unique_ptr<CVnDrawTool> tool) {
  CVnDrawTool* made = tool.get();
  // The old tool is held until the new one is in place, so m_pTool does not point at a destroyed
  // tool while the old destructor runs. A null tool leaves the view without one.
  std::unique_ptr<CVnDrawTool> old = std::move(m_pOwnedTool);
  m_pOwnedTool = std::move(tool);
  m_pTool = made;
  if (made) made->SetView(this);
  old.reset();
  return made;
}

CVnDrawTool* CVnDrawView::SetTool(CVnDrawTool* pTool, BOOL bOwned) {
  if (bOwned) return SetTool(std::unique_ptr<CVnDrawTool>(pTool));
  if (pTool && pTool == m_pOwnedTool.get()) {
    // The owned tool given again, now not owned: the caller keeps it.
    (void)m_pOwnedTool.release();
  } else {
    m_pOwnedTool.reset();
  }
  // A tool that is not owned is never deleted by the view, so the caller must keep it alive until
  // another tool, or null, has been set.
  m_pTool = pTool;
  if (pTool) pTool->SetView(this);
  return pTool;
}

// ---------------------------------------------------------------------------
// Updates and painting

void CVnDrawView::EndUpdate(BOOL paintNow) {
  // Updates nest, and only the outermost call gets past the next line. A call without an open
  // update does not take the count below zero, but it still repaints.
  if (m_nUpdateCount > 0) --m_nUpdateCount;
  if (m_nUpdateCount > 0) return;
  // The figures hear of the release before the paint, so that what they catch up on is already in
  // the picture.
  for (size_t i = 0; i < m_figures.size(); ++i) m_figures[i]->OnUpdatesReleased();
  if (paintNow)
    RepaintNow();
  else if (m_hWnd)
    Invalidate(FALSE);
  // After the view: its painting does not take the rulers' along.
  if (m_bRulersStale && m_hWnd) RepaintRulers();
}

void CVnDrawView::RepaintNow() {
  if (!m_hWnd) return;
  Invalidate(FALSE);
  // UpdateWindow paints before it returns, whereas Invalidate alone would wait for the next paint
  // message.
  UpdateWindow();
}

void CVnDrawView::InvalidateObject(CVnDrawObject* pObject) {
  CVnFigure* figure = pObject ? pObject->GetFigure() : nullptr;
  if (figure) figure->InvalidateObject(pObject);
}

// One switch for all views; the recorded text and its flag are kept by each view.
BOOL CVnDrawView::s_bPaintRecording = FALSE;

void CVnDrawView::SetPaintRecording(BOOL on) { s_bPaintRecording = on; }

BOOL CVnDrawView::IsPaintRecording() { return s_bPaintRecording; }

BOOL CVnDrawView::GetPaintedRecord(std::vector<std::string>& record) const {
  // The flag tells a paint that recorded nothing from no recorded paint at all. On FALSE the
  // caller's vector is not touched.
  if (!m_bPaintRecorded) return FALSE;
  record = m_paintedRecord;
  return TRUE;
}

BOOL CVnDrawView::RecordFigures(std::vector<std::string>& record) {
  // Refused during deferred updates just as OnDraw refuses to paint, since the figures may be half
  // changed then.
  if (!m_hWnd || m_nUpdateCount > 0) return FALSE;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return FALSE;
  if (GetDeviceScrollPosition() != m_visibleScroll) UpdateVisibleRect();
  CClientDC window(this);
  CDC memory;
  if (!memory.CreateCompatibleDC(&window)) return FALSE;
  // A new memory DC holds a bitmap of one pixel, so one of the client's size is needed for the
  // figures to draw as they do in a paint. It is thrown away afterwards; the window does not
  // change.
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(&window, client.Width(), client.Height())) return FALSE;
  CBitmap* oldBitmap = memory.SelectObject(&bitmap);
  CRecordingDCDrawing drawing;
  DrawFigures(memory, drawing);
  // GDI does not delete a bitmap that is still selected, and this one is destroyed before the
  // memory DC.
  memory.SelectObject(oldBitmap);
  record = drawing.TakeRecord();
  return TRUE;
}

void CVnDrawView::DrawFigures(CDC& memory, CFigureDCDrawing& drawing) {
  for (size_t i = 0; i < m_figures.size(); ++i) {
    CVnFigure* figure = m_figures[i].get();
    // Each figure has its own mapping, so the drawing is set up and attached anew for each before
    // layout and shapes. The trackers go straight to the DC after the figure's shapes, and a later
    // figure covers them where the two overlap.
    drawing.SetFigureMapping(figure->GetFigureMapping());
    drawing.AttachDC(&memory, FALSE);
    figure->RecalcLayout(&drawing);
    figure->Draw(&drawing);
    figure->DrawTrackers(&memory);
  }
  // The DC belongs to the caller, so the drawing must not keep it beyond this call.
  drawing.AttachDC(nullptr, FALSE);
}

// The base makes no figures, so RecordFiguresAnew answers FALSE until a derived view overrides
// this.
std::vector<std::unique_ptr<CVnFigure>> CVnDrawView::MakeFiguresAnew() { return {}; }

BOOL CVnDrawView::RecordFiguresAnew(std::vector<std::string>& record) {
  if (!m_hWnd || m_nUpdateCount > 0) return FALSE;
  // The new figures tell this view of their updates: it neither paints nor
  // asks for a paint meanwhile, and what they ask to have painted is
  // forgotten after (the view's own figures did not change).
  const BOOL wasValid = !GetUpdateRect(nullptr);
  ++m_nUpdateCount;
  std::vector<std::unique_ptr<CVnFigure>> made = MakeFiguresAnew();
  BOOL recorded = FALSE;
  if (!made.empty()) {
    // Drawn in the view's place, with its client area, scroll position and
    // each figure's place in its world (where the user scrolled or zoomed
    // it), then the view's own figures back.
    for (size_t i = 0; i < made.size() && i < m_figures.size(); ++i) {
      CVnFigure* fresh = made[i].get();
      const CVnFigure* own = m_figures[i].get();
      // Size, position and world place are taken over only between figures of exactly the same
      // class at the same index; any other new figure keeps its own.
      if (!fresh || !own || fresh->GetRuntimeClass() != own->GetRuntimeClass()) continue;
      fresh->SetSize(own->GetSize());
      fresh->SetPosition(own->GetPosition());
      fresh->SetWorldSize(own->GetWorldSize());
      fresh->SetWorldOrigin(own->GetWorldOrigin());
    }
    // During the swap the view's own figures wait in made, and m_pMainFigure and m_pCurrentFigure
    // go on pointing at them. The second swap must run even if the recording fails, or the view
    // would lose its figures.
    m_figures.swap(made);
    // RecordFigures refuses to work while the count is above zero, so the count is lowered for
    // just that call.
    --m_nUpdateCount;
    recorded = RecordFigures(record);
    ++m_nUpdateCount;
    m_figures.swap(made);
  }
  // The new figures are destroyed while the count is still raised, so that updates they ask for on
  // the way out do not paint.
  made.clear();
  --m_nUpdateCount;
  // Done only if nothing was waiting before, because validating would otherwise swallow a paint
  // the view still owes.
  if (wasValid) ValidateRect(nullptr);
  return recorded;
}

void CVnDrawView::OnDraw(CDC* pDC) {
  // Nothing is lost by leaving here: the last EndUpdate invalidates the whole view.
  if (m_nUpdateCount > 0 || !pDC) return;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // A scroll that painted before the view heard of it.
  if (GetDeviceScrollPosition() != m_visibleScroll) UpdateVisibleRect();
  const int width = client.Width(), height = client.Height();
  CDC memory;
  if (!memory.CreateCompatibleDC(pDC)) return;
  // The picture is drawn off screen first; the bitmap is kept for the next
  // paint of the same size.
  if (!m_backBuffer.GetSafeHandle() || m_backBuffer.GetBitmapSize() != CSize(width, height)) {
    m_backBuffer.DeleteObject();
    if (!m_backBuffer.CreateCompatibleBitmap(pDC, width, height)) return;
  }
  CBitmap* oldBitmap = memory.SelectObject(&m_backBuffer);
  CVnDrawViewHost* host = GetDrawViewHost();
  memory.FillSolidRect(0, 0, width, height, host ? host->GetDrawBackgroundColor() : RGB(255, 255, 255));

  // The crosshair where the next mouse movement expects to remove it.
  if (!pDC->IsPrinting() && m_bCrosshairVisible && g_crosshairPen) {
    CPen* oldPen = memory.SelectObject(g_crosshairPen);
    const int oldRop = memory.SetROP2(R2_NOT);
    // A coordinate of -1 means that this line is not on the screen.
    if ((m_nOptions & kOptionCrosshairVert) && m_crosshair.x != -1) {
      memory.MoveTo(m_crosshair.x, 0);
      memory.LineTo(m_crosshair.x, height);
    }
    if ((m_nOptions & kOptionCrosshairHorz) && m_crosshair.y != -1) {
      memory.MoveTo(0, m_crosshair.y);
      memory.LineTo(width, m_crosshair.y);
    }
    memory.SetROP2(oldRop);
    memory.SelectObject(oldPen);
  }

  // One drawing serves all figures; while paints are recorded it notes what
  // they drew.
  if (s_bPaintRecording && !pDC->IsPrinting()) {
    CRecordingDCDrawing drawing;
    DrawFigures(memory, drawing);
    m_paintedRecord = drawing.TakeRecord();
    m_bPaintRecorded = TRUE;
  } else {
    CFigureDCDrawing drawing;
    DrawFigures(memory, drawing);
  }

  // The device context can arrive with the view's map mode and a scrolled origin. The bitmap
  // matches the client area pixel for pixel, so it is copied in device units from the corner, and
  // both settings are then put back.
  const int oldMode = pDC->SetMapMode(MM_TEXT);
  const CPoint oldOrigin = pDC->SetViewportOrg(0, 0);
  pDC->BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
  pDC->SetViewportOrg(oldOrigin);
  pDC->SetMapMode(oldMode);
  // A bitmap can be selected into only one device context at a time, so the kept buffer must be
  // released for the next paint.
  memory.SelectObject(oldBitmap);
}

// ---------------------------------------------------------------------------
// Crosshair

void CVnDrawView::DrawCrosshair(CDC* pDC, CPoint point, BOOL bForce, int nDrawMode) {
  // Relies on an inverting mode such as R2_NOT, where drawing a line twice restores the pixels.
  // Moving from x = 50 to 60 inverts the line at 50 again, which removes it, and then inverts the
  // one at 60. An axis that has not changed is skipped unless bForce is set.
  if (!pDC || !g_crosshairPen) return;
  CRect client;
  GetClientRect(&client);
  const int oldMode = pDC->SetMapMode(MM_TEXT);
  const CPoint oldOrigin = pDC->SetViewportOrg(0, 0);
  const int oldRop = pDC->SetROP2(nDrawMode);
  CPen* oldPen = pDC->SelectObject(g_crosshairPen);
  if ((m_nOptions & kOptionCrosshairVert) && (bForce || point.x != m_crosshair.x)) {
    if (m_crosshair.x != -1) {
      pDC->MoveTo(m_crosshair.x, 0);
      pDC->LineTo(m_crosshair.x, client.bottom);
    }
    m_crosshair.x = point.x;
    pDC->MoveTo(m_crosshair.x, 0);
    pDC->LineTo(m_crosshair.x, client.bottom);
  }
  if ((m_nOptions & kOptionCrosshairHorz) && (bForce || point.y != m_crosshair.y)) {
    if (m_crosshair.y != -1) {
      pDC->MoveTo(0, m_crosshair.y);
      pDC->LineTo(client.right, m_crosshair.y);
    }
    m_crosshair.y = point.y;
    pDC->MoveTo(0, m_crosshair.y);
    pDC->LineTo(client.right, m_crosshair.y);
  }
  pDC->SelectObject(oldPen);
  pDC->SetROP2(oldRop);
  pDC->SetViewportOrg(oldOrigin);
  pDC->SetMapMode(oldMode);
}

void CVnDrawView::HideCrosshair() {
  if (!m_bCrosshairVisible || m_crosshair == CPoint(-1, -1) || !m_hWnd) return;
  CClientDC dc(this);
  // The forced call removes the old lines and draws the new ones at -1, outside the client area,
  // where they do not show.
  DrawCrosshair(&dc, CPoint(-1, -1), TRUE, R2_NOT);
  // Also resets an axis whose option is off, since DrawCrosshair leaves that coordinate alone.
  m_crosshair = CPoint(-1, -1);
}

// ---------------------------------------------------------------------------
// The drag in progress

CVnDrawView* CVnDrawView::SetCaptureView(CVnDrawView* pView) { return std::exchange(g_captureView, pView); }

// Returns the view that held the drag, or null, and clears it in one step. The pointer is not
// owned.
CVnDrawView* CVnDrawView::ReleaseCaptureView() { return std::exchange(g_captureView, nullptr); }

CVnDrawView* CVnDrawView::GetCaptureView() { return g_captureView; }

// ---------------------------------------------------------------------------
// Document, frame, template

CZebDocument* CVnDrawView::GetZebDocument() const { return dynamic_cast<CZebDocument*>(GetDocument()); }

// Null without a document or with one of another class, so callers must be ready to work without
// undo.
CVnUndoList* CVnDrawView::GetUndoList() const {
  CZebDocument* document = GetZebDocument();
  return document ? document->GetUndoList() : nullptr;
}

// Null also when the parent frame exists but does not implement the host interface.
CVnDrawFrameHost* CVnDrawView::GetFrameHost() const {
  return dynamic_cast<CVnDrawFrameHost*>(GetParentFrame());
}

UINT CVnDrawView::GetTemplateId() const {
  CVnDrawViewHost* host = GetDrawViewHost();
  CFrameWnd* frame = GetParentFrame();
  if (!host || !frame) return 0;
  // The classes of frame and view together pick the template, so views opened through the same
  // template share one set of stored settings. An answer of 0 means no template, and then nothing
  // is loaded or stored.
  CDocTemplate* found = host->FindDocTemplate(frame->GetRuntimeClass(), GetRuntimeClass());
  return found ? found->GetResourceId() : 0;
}
