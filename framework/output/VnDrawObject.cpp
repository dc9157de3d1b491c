/*
 * Gives draw objects their behaviour on the device: painting, tracker, hit tests, moving and
 * resizing. The central state is m_rect, the object's pixels: Draw measures it while DrawShape
 * paints, and handles and hit tests work from it. MoveTo and SetRect, which DragHandle ends in,
 * change m_rect and then report the same change in world units to DragBy or ResizeBy, where
 * subclasses can act on it. Owner, figure and view are looked up on each use and may be missing;
 * the methods then do less or nothing.
 */
#include "framework/output/VnDrawObject.h"

#include <algorithm>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnFigDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnDrawing.h"
#include "framework/output/VnFigure.h"
#include "framework/output/VnFigureObject.h"
#include "framework/output/VnPaneHost.h"
#include "platform/base/MessageSink.h"
#include "platform/base/WinProfile.h"
#include "platform/gui/Brush.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"

IMPLEMENT_DYNAMIC(CVnDrawObject, CObject)

namespace {

// The handle size shared by all draw objects; -1 until the first object
// reads it.
int g_handleSize = -1;

constexpr int kMinHandleSize = 2;
constexpr int kMaxHandleSize = 32;

// The change flags of EditCellFloat (from a display, validated; with the
// flag also a user's edit).
constexpr DWORD kEditFloatFlags = VNCF_DRAW_OBJECT_EDIT;
constexpr DWORD kEditFloatUserFlags = VNCF_DRAW_OBJECT_EDIT | VNCF_DRAW_OBJECT_OWN;

}  // namespace

int CVnDrawObject::GetHandleSize() {
  if (g_handleSize < 0) {
    // A handle of a few pixels at least; a huge profile value would make
    // every tracker paint thousands of frames.
    g_handleSize =
        std::clamp(GetProfileInt("windows", "oleinplaceborderwidth", 5), kMinHandleSize, kMaxHandleSize);
  }
  // A profile value of 0 gives 2 and one of 100 gives 32. The value is kept for all objects until
  // ResetHandleSize, after which the next call reads the profile again.
  return g_handleSize;
}

void CVnDrawObject::ResetHandleSize() { g_handleSize = -1; }

CVnDrawObject::CVnDrawObject(int flags, int snapFlags) : m_nFlags(flags), m_nSnapFlags(snapFlags) {
  GetHandleSize();
}

CVnDrawObject::~CVnDrawObject() {
  // Takes the object out of the figure's selection, which would otherwise keep a pointer to a
  // destroyed object.
  if (CVnFigure* figure = GetFigure()) figure->Deselect(this);
}

// ---------------------------------------------------------------------------
// Handles

CPoint CVnDrawObject::GetHandlePoint(int handle) const {
  // Gives the top-left pixel of a handle's square. Handles 0 to 7 run clockwise from the top-left
  // corner and lie just outside m_rect. For the rectangle (10, 20, 50, 60) and size 5, handle 0 is
  // at (5, 15), handle 1 at (27, 15) and handle 4 at (50, 60). An unknown number gives the point
  // of handle 0.
  const int h = GetHandleSize();
  const int l = m_rect.left, t = m_rect.top, r = m_rect.right, b = m_rect.bottom;
  switch (handle) {
    case 1:
      return CPoint((l + r - h) / 2, t - h);
    case 2:
      return CPoint(r, t - h);
    case 3:
      return CPoint(r, (t + b - h) / 2);
    case 4:
      return CPoint(r, b);
    case 5:
      return CPoint((l + r - h) / 2, b);
    case 6:
      return CPoint(l - h, b);
    case 7:
      return CPoint(l - h, (t + b - h) / 2);
    case kHandleWhole:
      return CPoint((l + r - h) / 2, (t + b - h) / 2);
    default:
      return CPoint(l - h, t - h);
  }
}

// Opposite handles share a cursor, since they resize along the same line.
HCURSOR CVnDrawObject::GetHandleCursor(int handle) const {
  switch (handle) {
    case 0:
    case 4:
      return LoadStandardCursor(IDC_SIZENWSE);
    case 1:
    case 5:
      return LoadStandardCursor(IDC_SIZENS);
    case 2:
    case 6:
      return LoadStandardCursor(IDC_SIZENESW);
    case 3:
    case 7:
      return LoadStandardCursor(IDC_SIZEWE);
    case kHandleWhole:
      return LoadAppCursor(kMoveCursor);
    default:
      return LoadStandardCursor(IDC_ARROW);
  }
}

BOOL CVnDrawObject::IsHandleEnabled(int handle) const {
  // Bit n of the flags enables handle n, so 0x08 enables handle 3, the right-middle one.
  if (handle >= 0 && handle < kHandleWhole) return (m_nFlags & (1 << handle)) != 0;
  if (handle == kHandleWhole) return IsMovable();
  return FALSE;
}

CRect CVnDrawObject::GetHandleRect(int handle) const {
  // The whole-object handle is hit anywhere inside the object, not just at the centre point
  // GetHandlePoint gives for it.
  if (handle == kHandleWhole) return m_rect;
  const int h = GetHandleSize();
  const CPoint p = GetHandlePoint(handle);
  return CRect(p.x, p.y, p.x + h, p.y + h);
}

BOOL CVnDrawObject::SetHandleCursor(int handle) const {
  // -1 is what HitTest gives for a miss; the cursor then stays as it is.
  if (handle == -1) return FALSE;
  ::SetCursor(GetHandleCursor(handle));
  return TRUE;
}

BOOL CVnDrawObject::SetCursorForPoint(CPoint point) { return SetHandleCursor(HitTest(point, TRUE)); }

// ---------------------------------------------------------------------------
// Owner, figure, view

int CVnDrawObject::GetIndex() const { return m_pOwner ? m_pOwner->IndexOfDrawObject(this) : -1; }

CVnFigure* CVnDrawObject::GetFigure() const { return m_pOwner ? m_pOwner->GetFigure() : nullptr; }

CVnDrawView* CVnDrawObject::GetView() const {
  CVnFigure* figure = GetFigure();
  return figure ? figure->GetView() : nullptr;
}

void CVnDrawObject::ExtendWorldBox(float xmin, float xmax, float ymin, float ymax, BOOL bFlipY) {
  if (CVnFigure* figure = GetFigure()) figure->ExtendWorldBox(xmin, xmax, ymin, ymax, bFlipY);
}

void CVnDrawObject::Invalidate() {
  if (CVnFigure* figure = GetFigure()) figure->InvalidateObject(this);
}

// ---------------------------------------------------------------------------
// Drawing

void CVnDrawObject::Draw(CVnDrawing* pDrawing) {
  if (!pDrawing) return;
  // Without a device or a view the shape is still drawn, but m_rect keeps its last value.
  const bool onDevice = pDrawing->IsDeviceDrawing() && GetView();
  RECT saved{};
  bool savedEmpty = true;
  if (onDevice) {
    // The drawing gathers bounds over many objects. They are set aside and reset so that the
    // bounds after DrawShape are those of this object alone, then added back so that the gathered
    // total is not lost.
    savedEmpty = pDrawing->AreOutputBoundsEmpty();
    pDrawing->GetOutputBounds(saved);
    pDrawing->ResetOutputBounds();
  }
  DrawShape(pDrawing);
  if (onDevice) {
    RECT drawn{};
    pDrawing->GetOutputBounds(drawn);
    m_rect = drawn;
    if (!savedEmpty) pDrawing->AddOutputRect(saved);
  }
}

void CVnDrawObject::DrawShape(CVnDrawing*) {}

void CVnDrawObject::DrawTracker(CDC* pDC) {
  if (!pDC) return;
  CVnFigure* figure = GetFigure();
  const bool current = figure && figure->GetCurrentObject() == this;
  const COLORREF color = current ? kCurrentTrackerColor : kOtherTrackerColor;
  const int h = GetHandleSize();
  // A dotted frame of h - 2 lines around the object.
  CRect frame = m_rect;
  frame.InflateRect(1, 1);
  // The lines lie outside the object: with a handle size of 5 they are 2, 3 and 4 pixels away from
  // m_rect. With a size of 2 there is no frame.
  for (int i = 0; i < h - 2; ++i) {
    frame.InflateRect(1, 1);
    pDC->DrawFocusRect(&frame);
  }
  CPen pen(PS_SOLID, 1, color);
  CBrush fill(color);
  CPen* oldPen = pDC->SelectObject(&pen);
  CBrush* oldBrush = pDC->GetCurrentBrush();
  for (int handle = 0; handle < kHandleWhole; ++handle) {
    // Filled squares mark the handles that can be dragged; objects other than the current one show
    // white squares only.
    if (current && IsHandleEnabled(handle)) {
      pDC->SelectObject(&fill);
    } else {
      pDC->SelectStockObject(WHITE_BRUSH);
    }
    const CRect square = GetHandleRect(handle);
    pDC->Rectangle(&square);
  }
  // The old pen goes back before the local one is destroyed, since a GDI object should not be
  // deleted while a DC has it selected.
  pDC->SelectObject(oldPen);
  if (oldBrush) pDC->SelectObject(oldBrush);
}

void CVnDrawObject::DrawFocusRect(CDC* pDC) {
  if (!pDC) return;
  // m_trackRect is in client pixels, so the mapping mode and origin the DC came with are put aside
  // for this one call and restored after it.
  const int oldMode = pDC->SetMapMode(MM_TEXT);
  const CPoint oldOrigin = pDC->SetViewportOrg(0, 0);
  pDC->DrawFocusRect(&m_trackRect);
  pDC->SetViewportOrg(oldOrigin);
  pDC->SetMapMode(oldMode);
}

void CVnDrawObject::SetTrackRect(const CRect& rect) {
  // Only the new rectangle is drawn. As the drawing inverts pixels, setting the same rectangle
  // again takes it off the screen.
  m_trackRect = rect;
  CVnDrawView* view = GetView();
  if (!view || !view->m_hWnd) return;
  CClientDC dc(view);
  DrawFocusRect(&dc);
}

// ---------------------------------------------------------------------------
// Moving and resizing

void CVnDrawObject::MoveTo(CPoint point) {
  // Invalidates before and after the change, so that both the old and the new place are repainted.
  Invalidate();
  CRect moved = m_rect;
  moved.OffsetRect(point.x - m_rect.left, point.y - m_rect.top);
  if (CVnFigure* figure = GetFigure(); figure && figure->GetView()) {
    CVnPoint to = figure->ViewToWorld(point);
    const CVnPoint from = figure->ViewToWorld(m_rect.TopLeft());
    // Snapping changes only the world offset given to DragBy; m_rect takes the unsnapped pixel
    // position.
    if (m_nSnapFlags & kSnapMoveX) to.x = figure->GetView()->SnapValue(to.x);
    // Set before DragBy, so an override already finds the object at its new place; the old corner
    // was converted above while m_rect still held it.
    m_rect = moved;
    DragBy(CVnSize(to.x - from.x, to.y - from.y));
  } else {
    m_rect = moved;
  }
  Invalidate();
}

void CVnDrawObject::DragHandle(int handle, CPoint point) {
  // The point is where the top-left of the handle's square should go, so the difference is how far
  // its edges move. For (10, 20, 50, 60) and size 5, handle 3 is at (50, 37); dragging it to (58,
  // 40) moves the right edge to 58 and ignores the 3 pixels down.
  const CPoint at = GetHandlePoint(handle);
  const int dx = point.x - at.x, dy = point.y - at.y;
  CRect changed = m_rect;
  switch (handle) {
    case 0:
      changed.left += dx;
      changed.top += dy;
      break;
    case 1:
      changed.top += dy;
      break;
    case 2:
      changed.right += dx;
      changed.top += dy;
      break;
    case 3:
      changed.right += dx;
      break;
    case 4:
      changed.right += dx;
      changed.bottom += dy;
      break;
    case 5:
      changed.bottom += dy;
      break;
    case 6:
      changed.left += dx;
      changed.bottom += dy;
      break;
    case 7:
      changed.left += dx;
      break;
    case kHandleWhole:
      changed.OffsetRect(dx, dy);
      break;
    default:
      break;
  }
  // An unknown handle leaves the rectangle unchanged but still passes through SetRect. Edges may
  // cross here, as nothing is normalised.
  m_trackRect = changed;
  SetRect(changed);
}

void CVnDrawObject::SetRect(const CRect& rect) {
  Invalidate();
  if (CVnFigure* figure = GetFigure(); figure && figure->GetView()) {
    CVnDrawView* view = figure->GetView();
    CVnPoint newTopLeft = figure->ViewToWorld(rect.TopLeft());
    CVnPoint newBottomRight = figure->ViewToWorld(rect.BottomRight());
    // The old corners must be converted before m_rect is overwritten below, as ResizeBy gets the
    // difference between new and old for each of the two corners.
    const CVnPoint oldTopLeft = figure->ViewToWorld(m_rect.TopLeft());
    const CVnPoint oldBottomRight = figure->ViewToWorld(m_rect.BottomRight());
    // Snapping acts on the new world corners, so the offsets end on snapped values whatever the
    // old corners were.
    if (m_nSnapFlags & kSnapResizeX) {
      newTopLeft.x = view->SnapValue(newTopLeft.x);
      newBottomRight.x = view->SnapValue(newBottomRight.x);
    }
    if (m_nSnapFlags & kSnapResizeY) {
      newTopLeft.y = view->SnapValue(newTopLeft.y);
      newBottomRight.y = view->SnapValue(newBottomRight.y);
    }
    m_rect = rect;
    ResizeBy(CVnSize(newTopLeft.x - oldTopLeft.x, newTopLeft.y - oldTopLeft.y),
             CVnSize(newBottomRight.x - oldBottomRight.x, newBottomRight.y - oldBottomRight.y));
  } else {
    m_rect = rect;
  }
  Invalidate();
}

void CVnDrawObject::OffsetWorld(const CVnSize& offset) {
  CVnFigure* figure = GetFigure();
  // Goes through whole device pixels, so a fraction of a pixel is lost; a subclass with world data
  // can override this to add the offset exactly.
  if (figure) OffsetBy(figure->WorldSizeToDevice(offset));
}

void CVnDrawObject::OffsetBy(CSize offset) {
  Invalidate();
  // Moves the pixels only; DragBy is not called, so world data of a subclass stays unchanged.
  m_rect.OffsetRect(offset);
  Invalidate();
}

// MoveTo calls this with the world offset; this class has no world data to move.
void CVnDrawObject::DragBy(const CVnSize&) {}

// SetRect calls this with the offsets of the top-left and bottom-right corners.
void CVnDrawObject::ResizeBy(const CVnSize&, const CVnSize&) {}

// ---------------------------------------------------------------------------
// Hit tests

int CVnDrawObject::HitTest(CPoint point, BOOL bHandles) {
  // Without handles any point inside counts, movable or not. With them the square handles are
  // tried first in number order, and the inside counts only for a movable object.
  if (!bHandles) return m_rect.PtInRect(point) ? kHandleWhole : -1;
  for (int handle = 0; handle <= kHandleWhole; ++handle) {
    if (IsHandleEnabled(handle) && GetHandleRect(handle).PtInRect(point)) return handle;
  }
  return -1;
}

BOOL CVnDrawObject::IntersectsRect(const CRect& rect) {
  CRect given = rect;
  // A band without height or width would be empty and meet nothing, so it is made one pixel thick:
  // (20, 30, 20, 80) becomes (20, 30, 21, 80).
  if (given.top == given.bottom) given.bottom = given.top + 1;
  if (given.left == given.right) given.right = given.left + 1;
  given.NormalizeRect();
  CRect own = m_rect;
  own.NormalizeRect();
  CRect meet;
  return meet.IntersectRect(own, given) ? TRUE : FALSE;
}

BOOL CVnDrawObject::PtInObject(CPoint point) { return m_rect.PtInRect(point) ? TRUE : FALSE; }

// ---------------------------------------------------------------------------
// Properties, panes, records, copies

BOOL CVnDrawObject::CanShowProperties() { return FALSE; }

void CVnDrawObject::ShowProperties() { MessageBox("Kan ikke vise egenskapene til dette objektet.", MB_OK); }

BOOL CVnDrawObject::EditCellFloat(float value, int column, int flag) {
  CVnFigure* figure = GetFigure();
  CVnSpreadInfo* info = figure ? figure->GetDataSource() : nullptr;
  if (!info || !m_pOwner) return FALSE;
  // The row is the owner's index in the figure's data source, not this object's index within its
  // owner.
  CVnDataCell cell = info->GetCell(column, m_pOwner->GetIndex());
  CVnFigDestination origin(figure, column);
  return cell.EditFloat(value, flag ? kEditFloatUserFlags : kEditFloatFlags, &origin);
}

LRESULT CVnDrawObject::EditInForm() {
  CVnDrawView* view = GetView();
  CVnPaneHost* panes = view ? FindPaneHost(view) : nullptr;
  if (!panes) return 0;
  // A pane may call back into this method while it handles the message; the nested call returns
  // TRUE without sending it again.
  if (m_bReentry) return m_bReentry;
  m_bReentry = TRUE;
  const LRESULT result = panes->SendToPanes(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(GetRecord()),
                                            reinterpret_cast<LPARAM>(this), view);
  m_bReentry = FALSE;
  return result;
}

CVnRecord* CVnDrawObject::GetRecord() {
  CVnFigure* figure = GetFigure();
  CVnSpreadInfo* info = figure ? figure->GetDataSource() : nullptr;
  // The row is this object's index within its owner. The result is null without a figure or a data
  // source.
  return info ? info->GetRowSource(0, GetIndex()) : nullptr;
}

CVnDrawObject* CVnDrawObject::CloneInto(CVnFigureObject* pOwner) {
  std::unique_ptr<CVnDrawObject> copy = Clone();
  // A null owner means a copy beside the original, in the same owner.
  CVnFigureObject* owner = pOwner ? pOwner : m_pOwner;
  if (!copy || !owner) return nullptr;
  // Clone does not carry the rectangle; with it the copy can be hit and tracked before it is first
  // drawn.
  copy->m_rect = m_rect;
  // The owner takes over the copy, so the returned pointer is for use only and must not be
  // deleted.
  return owner->AddDrawObject(std::move(copy));
}

std::unique_ptr<CVnDrawObject> CVnDrawObject::Clone() {
  return std::make_unique<CVnDrawObject>(m_nFlags, m_nSnapFlags);
}

const CRuntimeClass* CVnDrawObject::GetObjectClass() const { return RUNTIME_CLASS(CVnDrawObject); }
