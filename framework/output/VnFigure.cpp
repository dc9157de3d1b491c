/*
 * Holds a figure's objects, shows them in a scrolled view and lets the user select, move and
 * delete them. A figure owns its figure objects, each of which supplies the draw objects that are
 * hit-tested, tracked and selected; the selection holds plain pointers to these. RecalcLayout
 * measures the view and passes the mapping to the drawing, and Draw then paints the objects with
 * it. Points go from the figure's world to the view's world and on to device pixels, and back the
 * same way. Selection changes are reported to the data source as rows, and cell writes carry the
 * figure as their origin.
 */
#include "framework/output/VnFigure.h"

#include <algorithm>
#include <cmath>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnFigDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/DeviceUnits.h"
#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnDrawViewHost.h"
#include "framework/output/VnDrawing.h"
#include "framework/output/VnFigureObject.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"

IMPLEMENT_DYNAMIC(CVnFigure, CObject)

namespace {

// Nearest integer, halves upwards, as a device coordinate.
int Round(double value) { return ClampDevice(RoundDevice(value)); }

// Distances in the world used as divisors: 1 when not above 1 (an empty
// visible rectangle counts one unit wide and high).
double AtLeastOne(double value) { return value > 1.0 ? value : 1.0; }

// Draws the grid lines of the indexes lo ... hi (line k lies at device
// position `at(k)`): at most one line per device pixel, none for a range
// that is not finite, so that a huge world or a fine grid never hangs.
template <typename At, typename Line>
void ForEachGridLine(double lo, double hi, int extent, At at, Line line) {
  // Comparisons with NaN are false, so the finite test has to stand beside hi < lo; an empty index
  // range also ends here.
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return;
  // Both ends count: indexes 3 to 7 give 5 lines.
  const double count = hi - lo + 1.0;
  if (count > extent + 1.0) {
    // Finer than the pixels: every pixel between the first and the last line
    // has one.
    const double a = at(lo), b = at(hi);
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    // Clipping to -1 ... extent + 1 bounds the loop by the device size, however far off the first
    // and last line lie. The min and max let `at` run in either direction.
    const int from = std::max(Round(std::min(a, b)), -1);
    const int to = std::min(Round(std::max(a, b)), extent + 1);
    for (int p = from; p <= to; ++p) line(p);
    return;
  }
  // The cast cannot overflow, because count is at most extent + 1 on this path.
  const long long n = static_cast<long long>(count);
  bool any = false;
  int last = 0;
  for (long long k = 0; k < n; ++k) {
    const double value = at(lo + static_cast<double>(k));
    if (!std::isfinite(value)) continue;
    const int p = Round(value);
    // Neighbouring indexes can round to the same pixel. Comparing with the last one drawn is
    // enough, since positions run in one direction.
    if (any && p == last) continue;
    line(p);
    last = p;
    any = true;
  }
}

}  // namespace

CVnFigure::CVnFigure() = default;

CVnFigure::~CVnFigure() {
  // The draw objects deleted with their figure objects leave the selection
  // without repainting.
  m_bDestroying = TRUE;
  // Deselect returns at once while m_bDestroying is set, so the selection still points to deleted
  // draw objects after this call. Nothing may read it before it is cleared below.
  DeleteAllObjects();
  m_selection.clear();
  m_pCurrentObject = nullptr;
}

// ---------------------------------------------------------------------------
// Operations of derived figures

int CVnFigure::IsEditable() { return 1; }

CVnDrawObject* CVnFigure::FindDrawObject(CObject*) { return nullptr; }

// Keeps a plain pointer and lends the view to the source as its window, but only if the source has
// none yet; a window set earlier stays.
void CVnFigure::SetDataSource(CVnSpreadInfo* pInfo) {
  m_pDataSource = pInfo;
  if (pInfo && m_pView && !pInfo->GetWindow()) pInfo->SetWindow(m_pView);
}

void CVnFigure::RebuildObjects() { DeleteAllObjects(); }

// The size is read again on each pass, so an object appended by a handler is told about the cell
// too.
void CVnFigure::NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) {
  for (size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->OnCellChanged(cell, pDestination);
}

// Ends the span that RecalcLayout began: m_pDrawing points to the caller's drawing and must not be
// used after painting.
void CVnFigure::Draw(CVnDrawing* pDrawing) {
  for (size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->Draw(pDrawing);
  m_pDrawing = nullptr;
}

// Without a view only m_pDrawing is stored, and the corner and scales keep their old values. A
// null drawing still updates the layout, because the cast below then gives null.
void CVnFigure::RecalcLayout(CVnDrawing* pDrawing) {
  m_pDrawing = pDrawing;
  if (!m_pView) return;
  const CSize client = m_pView->GetClientSizeAtLeastOne();
  const CVnRect& visible = m_pView->GetVisibleRect();
  m_layoutCorner = visible.p1;
  const double w = AtLeastOne(std::fabs(static_cast<double>(visible.p2.x) - visible.p1.x));
  const double h = AtLeastOne(std::fabs(static_cast<double>(visible.p2.y) - visible.p1.y));
  // World units per pixel: a visible width of 500 on a client 1000 pixels wide gives 0.5.
  m_fScaleX = static_cast<float>(w / client.cx);
  m_fScaleY = static_cast<float>(h / client.cy);
  // GetFigureMapping copies the corner and scales set above, so this has to follow them. Drawings
  // of other types do not get a mapping.
  if (auto* figureDrawing = dynamic_cast<CFigureDCDrawing*>(pDrawing))
    figureDrawing->SetFigureMapping(GetFigureMapping());
  // Painted during layout, before Draw, so that the objects come to lie over the grid lines.
  if (pDrawing && pDrawing->IsDeviceDrawing() && m_pView->IsGridVisible()) DrawGrid(pDrawing->GetDC());
}

void CVnFigure::DeleteObject(CVnDrawObject*) {}

void CVnFigure::OnRecordsInserted(CVnRecordRow&) { RepaintObject(); }

void CVnFigure::OnRecordsRemoved(CVnRecordRange&) { RepaintObject(); }

void CVnFigure::OnRecordsChanged(CVnSelectRange&) {}

// The update bracket spans the whole rebuild, so that the view is not updated between removing the
// old objects and adding the new ones. The argument is ignored here.
void CVnFigure::Rebuild(int) {
  if (m_pView) m_pView->BeginUpdate();
  RebuildObjects();
  if (m_pView) m_pView->EndUpdate();
}

void CVnFigure::RepaintObject() {
  if (!m_pView) return;
  m_pView->BeginUpdate();
  m_pView->EndUpdate();
}

void CVnFigure::OnSaveViewSettings() {}

void CVnFigure::OnCalcFlagsChanged(DWORD) {}

// The data source can veto first. After that an empty figure accepts an insertion at once, while
// one with objects needs a selection.
BOOL CVnFigure::CanInsert(int key) {
  if (m_pDataSource && !m_pDataSource->CanInsertRow(key)) return FALSE;
  return m_objects.empty() || !m_selection.empty();
}

BOOL CVnFigure::CanInsertHere() { return FALSE; }

// Asks the data source whether the row may be deleted, and then requires a selection.
BOOL CVnFigure::CanEdit(int key) {
  if (m_pDataSource && !m_pDataSource->CanDeleteRow(key)) return FALSE;
  return !m_selection.empty();
}

void CVnFigure::InsertObject() {}

void CVnFigure::DeleteSelection() {
  if (m_selection.empty()) return;
  if (m_pView) m_pView->BeginUpdate();
  {
    // The inner block ends the action before EndUpdate, so the action covers the deletions and
    // nothing after them.
    CUserAction action(GetDocument(), CUserAction::kDeleteObjectsName, {CUserAction::kTreeViews, m_pView});
    while (!m_selection.empty()) {
      CVnDrawObject* object = m_selection.front();
      // The owner is read first, because DeleteObject may destroy the object. DeleteObject is
      // called on the owner, and the base version leaves the object in place, so here it would
      // only lose its selection.
      CVnFigure* owner = object->GetFigure();
      Deselect(object);
      // Deselect always takes the object out; a stray one still in front
      // would hold the loop for ever.
      if (!m_selection.empty() && m_selection.front() == object) m_selection.erase(m_selection.begin());
      (owner ? owner : this)->DeleteObject(object);
    }
  }
  if (m_pView) m_pView->EndUpdate();
}

void CVnFigure::OnViewChanged(const CVnRect&) {}

// With bKeep set nothing happens. Otherwise the selection is emptied and the data source told,
// unless it was empty already, in which case SelectDrawObject returns early.
void CVnFigure::ClearSelection(BOOL bKeep) {
  if (!bKeep) SelectDrawObject(nullptr, FALSE, TRUE);
}

// Adds to the selection that is there. If it is empty, the first object hit fixes the class for
// all later ones.
void CVnFigure::SelectInRect(const CRect& rect) {
  if (m_pView) m_pView->BeginUpdate();
  for (size_t i = 0; i < m_objects.size(); ++i) {
    CVnFigureObject* figureObject = m_objects[i].get();
    for (int j = 0; j < figureObject->GetDrawObjectCount(); ++j) {
      CVnDrawObject* object = figureObject->GetDrawObject(j);
      // Testing the class here passes over objects of another class silently; SelectDrawObject
      // would show a message box for each.
      if (object->IsSelectable() && object->IntersectsRect(rect) && IsSameClassAsSelection(object))
        SelectDrawObject(object, TRUE, FALSE);
    }
  }
  if (m_pView) m_pView->EndUpdate();
  // The objects were added without notification, so the source hears of the finished selection
  // once.
  NotifySelection(TRUE);
}

// Starts each track rectangle at the object's present place; MoveSelection adds its offsets to
// that rectangle.
void CVnFigure::BeginMoveSelection(CVnDrawObject*, BOOL) {
  for (CVnDrawObject* object : m_selection) {
    if (object->IsLive()) {
      object->SetTrackRectOnly(object->GetDeviceRect());
    } else {
      object->SetTrackRect(object->GetDeviceRect());
    }
  }
}

// The offset is the step since the previous call, not since the drag began, because it is added to
// the stored track rectangle: from left 100, two calls with cx 5 lead to 110.
void CVnFigure::MoveSelection(CVnDrawObject*, CSize offset) {
  // A live object may change the selection while it moves its data: walk a
  // copy and skip what left it.
  const std::vector<CVnDrawObject*> selection = m_selection;
  for (CVnDrawObject* object : selection) {
    if (!IsSelected(object)) continue;
    const int flags = object->GetFlags();
    if (!object->IsLive()) object->SetTrackRect(object->GetTrackRect());
    // An object that may not move one way holds the rest of the selection
    // on that axis too.
    if ((offset.cx > 0 && !(flags & CVnDrawObject::kMoveRight)) ||
        (offset.cx < 0 && !(flags & CVnDrawObject::kMoveLeft)))
      offset.cx = 0;
    if ((offset.cy > 0 && !(flags & CVnDrawObject::kMoveDown)) ||
        (offset.cy < 0 && !(flags & CVnDrawObject::kMoveUp)))
      offset.cy = 0;
    CRect track = object->GetTrackRect();
    track.OffsetRect(offset);
    if (object->IsLive()) {
      object->MoveTo(track.TopLeft());
      // Set after MoveTo, so the next step adds its offset to the tracked position wherever the
      // object itself came to rest.
      object->SetTrackRectOnly(track);
    } else {
      object->SetTrackRect(track);
    }
  }
}

// Only objects that are not live move here, as live ones followed the drag in MoveSelection. The
// target is the track rectangle; the size argument is ignored. The copy guards the loop against a
// selection changed by MoveTo.
void CVnFigure::EndMoveSelection(CVnDrawObject*, CSize) {
  const std::vector<CVnDrawObject*> selection = m_selection;
  for (CVnDrawObject* object : selection) {
    if (!IsSelected(object) || object->IsLive()) continue;
    const CRect track = object->GetTrackRect();
    object->SetTrackRect(track);
    object->MoveTo(track.TopLeft());
  }
}

void CVnFigure::BeginHandleDrag(CVnDrawObject*) {}

void CVnFigure::DragHandle(CVnDrawObject* pObject, int handle, CPoint point) {
  if (pObject) pObject->DragHandle(handle, point);
}

void CVnFigure::EndHandleDrag(CVnDrawObject*, int, CPoint) {}

BOOL CVnFigure::HasCurrentObject() { return m_pCurrentObject && m_pCurrentObject->CanShowProperties(); }

// The current object goes first; only without one does the last mouse position decide.
void CVnFigure::EditCurrentObject() {
  if (CVnDrawObject* object = HitTestAtMouse()) object->ShowProperties();
}

// ---------------------------------------------------------------------------
// Figure objects

void CVnFigure::OnUpdatesReleased() {}

// Takes ownership; null is ignored. The figure is set before the object joins the list, so each
// listed object knows its figure. The generation counter rises with each object added or removed.
void CVnFigure::AddFigureObject(std::unique_ptr<CVnFigureObject> object) {
  if (!object) return;
  object->SetFigure(this);
  m_objects.push_back(std::move(object));
  ++m_nObjectsGeneration;
  InvalidateView();
}

void CVnFigure::DeleteAllObjects() {
  const bool drawn = !m_objects.empty();
  while (!m_objects.empty()) {
    // The object leaves the list before it is destroyed, so code run by its destructor does not
    // find it there.
    std::unique_ptr<CVnFigureObject> last = std::move(m_objects.back());
    m_objects.pop_back();
    ++m_nObjectsGeneration;
    last.reset();
  }
  if (drawn) InvalidateView();
}

void CVnFigure::InvalidateView() {
  // What the view shows was painted from the objects that were there; the
  // next paint takes the new ones, whoever changed them and whenever.
  if (!m_bDestroying && m_pView && m_pView->m_hWnd) m_pView->Invalidate(FALSE);
}

CVnFigureObject* CVnFigure::GetFigureObject(int index) const {
  return index >= 0 && index < GetFigureObjectCount() ? m_objects[static_cast<size_t>(index)].get() : nullptr;
}

int CVnFigure::IndexOfFigureObject(const CVnFigureObject* object) const {
  for (size_t i = 0; i < m_objects.size(); ++i) {
    if (m_objects[i].get() == object) return static_cast<int>(i);
  }
  return -1;
}

// ---------------------------------------------------------------------------
// World box

void CVnFigure::ExtendWorldBox(float xmin, float xmax, float ymin, float ymax, BOOL bFlipY) {
  // The bounds only ever grow, and without a view they are not recorded. A NaN argument fails the
  // comparisons below and leaves its bound as it was.
  if (!m_pView) return;
  bool changed = false;
  auto lower = [&](float& bound, float value) {
    if (value < bound) {
      bound = value;
      changed = true;
    }
  };
  auto raise = [&](float& bound, float value) {
    if (value > bound) {
      bound = value;
      changed = true;
    }
  };
  lower(m_bounds.p1.x, xmin);
  raise(m_bounds.p2.x, xmax);
  // Flipping mirrors the range about zero, so the ends change places: 2 ... 5 becomes -5 ... -2,
  // where -ymin is the upper end and -ymax the lower.
  if (bFlipY) {
    raise(m_bounds.p2.y, -ymin);
    lower(m_bounds.p1.y, -ymax);
  } else {
    lower(m_bounds.p1.y, ymin);
    raise(m_bounds.p2.y, ymax);
  }
  // While the visible rectangle has no width, the new bounds are recorded but the world box is not
  // refitted.
  const CVnRect& visible = m_pView->GetVisibleRect();
  // Bounds that grew within the world box leave the view as it is drawn.
  if (changed && std::fabs(visible.p2.x - visible.p1.x) > 0.0f && FitWorldBox() && m_pView->m_hWnd)
    m_pView->Invalidate(TRUE);
}

// Enlarges the world box until it holds the bounds with a tenth added, and never shrinks it. The
// origin is the negated lower end: with origin 10 and width 100 the box is -10 ... 90. Bounds -20
// ... 50 give left -22 and right 90, so the width becomes 112 and the origin 22. Answers TRUE only
// if something changed.
BOOL CVnFigure::FitWorldBox() {
  if (!m_pView) return FALSE;
  const double ox = m_worldOrigin.x, oy = m_worldOrigin.y;
  const double wx = m_worldSize.cx, wy = m_worldSize.cy;
  const double left = std::min(-ox, 1.1 * m_bounds.p1.x);
  const double right = std::max(wx - ox, 1.1 * m_bounds.p2.x);
  // The y axis is computed with its sign reversed, so `high` is the new origin directly, where x
  // needs -left.
  const double low = std::min(oy - wy, -1.1 * m_bounds.p2.y);
  const double high = std::max(oy, -1.1 * m_bounds.p1.y);
  const double newWidth = right - left, newHeight = high - low;
  const double newOx = -left, newOy = high;

  const CVnRect& visible = m_pView->GetVisibleRect();
  const bool showing = std::fabs(visible.p2.x - visible.p1.x) > 0.0f;
  CVnPoint corner;
  if (showing) {
    // The figure-world point at the scroll position, to keep it in place.
    const CPoint pos = m_pView->GetScrollPosition();
    // World units of the view per logical scroll unit. The corner must be worked out before size
    // and origin change below, since it uses the old mapping, the same formula as ViewToFigure.
    const double k = static_cast<double>(m_pView->GetUnitScale()) / m_pView->GetZoom();
    corner.x = static_cast<float>((pos.x * k - m_position.x) * wx / m_size.cx - ox);
    // The view-world y of a logical y is y * k + H (the view world's height;
    // for a view of one figure its height Sy).
    corner.y =
        static_cast<float>((pos.y * k + m_pView->GetWorldSize().cy - m_position.y) * wy / m_size.cy - oy);
  }

  bool changed = false;
  if (newWidth > wx) {
    // The size grows by the same factor as the world, so the figure's scale stays: world 100 to
    // 132 turns a size of 200 into 264.
    m_size.cx = static_cast<float>(newWidth * m_size.cx / wx);
    m_worldSize.cx = static_cast<float>(newWidth);
    changed = true;
  }
  if (newHeight > wy) {
    m_size.cy = static_cast<float>(newHeight * m_size.cy / wy);
    m_worldSize.cy = static_cast<float>(newHeight);
    changed = true;
  }
  if (newOx > ox) {
    m_worldOrigin.x = static_cast<float>(newOx);
    changed = true;
  }
  if (newOy > oy) {
    m_worldOrigin.y = static_cast<float>(newOy);
    changed = true;
  }
  if (!changed) return FALSE;
  // ScrollTo reads the view's world size and scroll sizes, so the extent has to grow before the
  // corner is scrolled back into place.
  m_pView->GrowWorldExtent(m_size.cx, m_size.cy);
  if (showing) ScrollTo(corner, 0);
  return TRUE;
}

// ---------------------------------------------------------------------------
// Selection

void CVnFigure::SelectDrawObject(CVnDrawObject* pObject, BOOL bAdding, BOOL bNotify) {
  // Only adding can mix classes; a replacing selection drops the old objects anyway.
  if (pObject && bAdding && !IsSameClassAsSelection(pObject)) {
    // A drag in progress ends first.
    if (m_pView && m_pView->m_hWnd) {
      const CRect& rect = pObject->GetDeviceRect();
      const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
      // SendMessage returns after the button-up has been handled, so the drag is over before the
      // message box opens.
      m_pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    }
    MessageBox(kIdsMixedSelection, MB_OK);
    return;
  }
  // A null object means "select nothing": it clears the selection when not adding, and does
  // nothing when adding or when there is nothing to clear.
  if (!pObject && (bAdding || m_selection.empty())) return;
  if (m_pView) m_pView->BeginUpdate();
  if (!bAdding) {
    m_selection.clear();
    m_pCurrentObject = nullptr;
  }
  if (pObject) {
    // An object already selected becomes the current one again without entering the list twice,
    // and EditInForm is not repeated.
    m_pCurrentObject = pObject;
    if (!IsSelected(pObject)) {
      m_selection.push_back(pObject);
      pObject->EditInForm();
    }
    InvalidateObject(pObject);
  }
  if (m_pView) m_pView->EndUpdate();
  if (bNotify) NotifySelection(bAdding);
}

// Does not notify the data source. An object that is not selected is only repainted and, if
// current, no longer current. During destruction it returns before touching the object, which may
// be half destroyed.
void CVnFigure::Deselect(CVnDrawObject* pObject) {
  if (m_bDestroying || !pObject) return;
  auto it = std::find(m_selection.begin(), m_selection.end(), pObject);
  if (it != m_selection.end()) {
    // The area with the handles goes first, while the object is selected.
    InvalidateObject(pObject);
    m_selection.erase(std::find(m_selection.begin(), m_selection.end(), pObject));
  }
  if (m_pCurrentObject == pObject) m_pCurrentObject = nullptr;
  InvalidateObject(pObject);
}

BOOL CVnFigure::IsSelected(const CVnDrawObject* pObject) const {
  return std::find(m_selection.begin(), m_selection.end(), pObject) != m_selection.end();
}

// The first selected object stands for all, since SelectDrawObject refuses to add one of another
// class. An empty selection or a null object matches.
BOOL CVnFigure::IsSameClassAsSelection(const CVnDrawObject* pObject) const {
  if (m_selection.empty() || !pObject) return TRUE;
  return pObject->GetObjectClass() == m_selection.front()->GetObjectClass();
}

// Sends the whole selection, even when only one object was added. Rows 4, 7 and 9 without adding
// go out as three calls: the first replaces, the others add, and the last two arguments mark the
// first and the last call. An empty selection is sent as a range of length 0.
void CVnFigure::NotifySelection(BOOL bAdding) {
  if (!m_pDataSource) return;
  const int count = GetSelectionCount();
  if (count == 0) {
    m_pDataSource->SelectRange(0, 0, bAdding, TRUE, TRUE);
    return;
  }
  for (int i = 0; i < count; ++i) {
    const int row = GetSelectionRow(m_selection[static_cast<size_t>(i)]);
    if (count == 1) {
      m_pDataSource->SelectRange(row, 1, bAdding, TRUE, TRUE);
    } else {
      m_pDataSource->SelectRange(row, 1, bAdding || i > 0, i == 0, i == count - 1);
    }
  }
}

// Draw objects of one figure object share its index as their row; -1 stands for an object without
// an owner.
int CVnFigure::GetSelectionRow(CVnDrawObject* pObject) const {
  CVnFigureObject* owner = pObject ? pObject->GetFigureObject() : nullptr;
  return owner ? owner->GetIndex() : -1;
}

// Selects the next selectable draw object in list order, replacing the selection. Reaching pStop
// ends the search with null and leaves the selection alone. Reference objects of another figure
// are ignored, and without pAfter the search starts at the front.
CVnDrawObject* CVnFigure::SelectNext(CVnDrawObject* pAfter, CVnDrawObject* pStop, BOOL bWrap) {
  if (m_objects.empty()) return nullptr;
  if (pAfter && pAfter->GetFigure() != this) pAfter = nullptr;
  if (pStop && pStop->GetFigure() != this) pStop = nullptr;
  const int count = GetFigureObjectCount();
  int start = pAfter ? IndexOfFigureObject(pAfter->GetFigureObject()) : 0;
  if (start < 0) {
    start = 0;
    pAfter = nullptr;
  }
  for (int k = start; k < count; ++k) {
    CVnFigureObject* owner = m_objects[static_cast<size_t>(k)].get();
    // After draw object 1 of a figure object the search goes on at its draw object 2; later figure
    // objects are searched from 0.
    const int from = (k == start && pAfter) ? owner->IndexOfDrawObject(pAfter) + 1 : 0;
    for (int i = from; i < owner->GetDrawObjectCount(); ++i) {
      CVnDrawObject* object = owner->GetDrawObject(i);
      if (object == pStop) return nullptr;
      if (object->IsSelectable() && object != pAfter) {
        SelectDrawObject(object, FALSE, TRUE);
        return object;
      }
    }
  }
  if (bWrap) {
    // The starting figure object is included again, because draw objects before pAfter in it have
    // not been tried. Coming round to pAfter ends the search with null.
    for (int k = 0; k <= start; ++k) {
      CVnFigureObject* owner = m_objects[static_cast<size_t>(k)].get();
      for (int i = 0; i < owner->GetDrawObjectCount(); ++i) {
        CVnDrawObject* object = owner->GetDrawObject(i);
        if (object == pAfter || object == pStop) return nullptr;
        if (object->IsSelectable()) {
          SelectDrawObject(object, FALSE, TRUE);
          return object;
        }
      }
    }
  }
  return nullptr;
}

// The mirror of SelectNext: it runs from the last object to the first, and begins at the end when
// pAfter is null or not found.
CVnDrawObject* CVnFigure::SelectPrevious(CVnDrawObject* pAfter, CVnDrawObject* pStop, BOOL bWrap) {
  if (m_objects.empty()) return nullptr;
  if (pAfter && pAfter->GetFigure() != this) pAfter = nullptr;
  if (pStop && pStop->GetFigure() != this) pStop = nullptr;
  const int count = GetFigureObjectCount();
  int start = pAfter ? IndexOfFigureObject(pAfter->GetFigureObject()) : count - 1;
  if (start < 0) {
    start = count - 1;
    pAfter = nullptr;
  }
  for (int k = start; k >= 0; --k) {
    CVnFigureObject* owner = m_objects[static_cast<size_t>(k)].get();
    // If pAfter is the first draw object, this gives -1, so the inner loop is skipped and the
    // search goes on in the figure object before it.
    const int from =
        (k == start && pAfter) ? owner->IndexOfDrawObject(pAfter) - 1 : owner->GetDrawObjectCount() - 1;
    for (int i = from; i >= 0; --i) {
      CVnDrawObject* object = owner->GetDrawObject(i);
      if (object == pStop) return nullptr;
      if (object->IsSelectable() && object != pAfter) {
        SelectDrawObject(object, FALSE, TRUE);
        return object;
      }
    }
  }
  if (bWrap) {
    for (int k = count - 1; k >= start; --k) {
      CVnFigureObject* owner = m_objects[static_cast<size_t>(k)].get();
      for (int i = owner->GetDrawObjectCount() - 1; i >= 0; --i) {
        CVnDrawObject* object = owner->GetDrawObject(i);
        if (object == pAfter || object == pStop) return nullptr;
        if (object->IsSelectable()) {
          SelectDrawObject(object, FALSE, TRUE);
          return object;
        }
      }
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Hit tests

CVnDrawObject* CVnFigure::HitTest(CPoint point) const {
  // Where objects overlap, the one whose centre is nearest to the point wins, not the one drawn
  // last: with centres 3 and 8 pixels away the first is taken.
  CVnDrawObject* best = nullptr;
  double bestDistance = 0.0;
  for (const auto& owner : m_objects) {
    for (int i = 0; i < owner->GetDrawObjectCount(); ++i) {
      CVnDrawObject* object = owner->GetDrawObject(i);
      if (!object->PtInObject(point)) continue;
      const CRect& rect = object->GetDeviceRect();
      const double cx = rect.left + 0.5 * rect.Width(), cy = rect.top + 0.5 * rect.Height();
      const double distance = std::hypot(point.x - cx, point.y - cy);
      // Of equal distances the first candidate stays.
      if (!best || distance < bestDistance) {
        best = object;
        bestDistance = distance;
      }
    }
  }
  return best;
}

// A current object wins even if the point lies elsewhere; the hit test is only the fallback.
CVnDrawObject* CVnFigure::GetObjectToEdit(CPoint point) const {
  return m_pCurrentObject ? m_pCurrentObject : HitTest(point);
}

CVnDrawObject* CVnFigure::HitTestAtMouse() const {
  return GetObjectToEdit(m_pView ? m_pView->GetLastMousePoint() : CPoint(0, 0));
}

// ---------------------------------------------------------------------------
// Painting

void CVnFigure::InvalidateObject(CVnDrawObject* pObject) {
  // The erased area depends on whether the object is selected at this moment, so callers that
  // deselect must call this before removing it from the selection.
  if (!pObject || !m_pView || !m_pView->m_hWnd) return;
  CRect rect = pObject->GetDeviceRect();
  if (IsSelected(pObject)) {
    // The tracker's handles lie outside the rectangle.
    const int h = CVnDrawObject::GetHandleSize();
    // With a handle size of 6 this adds 5, 6, 6 and 5 pixels at left, top, right and bottom, and
    // one more on each side follows below.
    rect.InflateRect(h - 1, h, h, h - 1);
  }
  rect.InflateRect(1, 1);
  m_pView->InvalidateRect(&rect, FALSE);
}

void CVnFigure::DrawTrackers(CDC* pDC) {
  for (CVnDrawObject* object : m_selection) object->DrawTracker(pDC);
}

void CVnFigure::DrawGrid(CDC* pDC) {
  if (!pDC || !m_pView) return;
  CRect client;
  m_pView->GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  const int cw = client.Width(), ch = client.Height();
  const double g = m_pView->GetGridSpacing();
  // The spacing is a divisor below, so zero, negative and non-finite values end here.
  if (!std::isfinite(g) || g <= 0.0) return;
  m_pView->UpdateVisibleRect();
  const CVnRect world = ViewRectToWorld(m_pView->GetVisibleRect());
  const double x0 = world.p1.x, y0 = world.p1.y, x1 = world.p2.x, y1 = world.p2.y;
  const double w = AtLeastOne(std::fabs(x1 - x0)), h = AtLeastOne(std::fabs(y1 - y0));

  CVnDrawViewHost* host = GetDrawViewHost();
  CPen pen(PS_DOT, 1, host ? host->GetDrawGuideLineColor() : RGB(0, 0, 0));
  // The lines are computed in client pixels, so mapping mode and origin are reset while drawing.
  // The old pen is selected again before the local one is destroyed.
  const int oldMode = pDC->SetMapMode(MM_TEXT);
  const CPoint oldOrigin = pDC->SetViewportOrg(0, 0);
  CPen* oldPen = pDC->SelectObject(&pen);
  if (m_pView->GetOptions() & CVnDrawView::kOptionGridX) {
    ForEachGridLine(
        std::ceil(x0 / g), std::floor(x1 / g), cw, [&](double k) { return (k * g - x0) * cw / w; },
        [&](int x) {
          pDC->MoveTo(x, 0);
          pDC->LineTo(x, ch);
        });
  }
  if (m_pView->GetOptions() & CVnDrawView::kOptionGridY) {
    // From the top line down: index k counts downwards from ceil(y0 / g).
    const double top = std::ceil(y0 / g), bottom = std::floor(y1 / g);
    // World y falls from top to bottom. With spacing 10, y0 = 95, y1 = 5 and 180 pixels, top is 10
    // and bottom 0: index 0 lies at -10, just above the client, and index 1 at 10.
    ForEachGridLine(
        0.0, top - bottom, ch, [&](double k) { return (y0 - (top - k) * g) * ch / h; },
        [&](int y) {
          pDC->MoveTo(0, y);
          pDC->LineTo(cw, y);
        });
  }
  pDC->SelectObject(oldPen);
  pDC->SetViewportOrg(oldOrigin);
  pDC->SetMapMode(oldMode);
}

void CVnFigure::ScrollTo(const CVnPoint& point, int alignment) {
  if (!m_pView) return;
  const CSize total = m_pView->GetTotalSize();
  const double tw = total.cx, th = total.cy;
  // The view world's extent (W x H) spans the scroll sizes; the figure's
  // own size would place any figure but the only one wrongly.
  const CVnSize& world = m_pView->GetWorldSize();
  // The figure's own size serves only while the view has no world extent, which also keeps the
  // divisions below away from zero extents of the view.
  const double w = world.cx > 0.0f ? world.cx : m_size.cx, h = world.cy > 0.0f ? world.cy : m_size.cy;
  const CVnPoint view = FigureToView(point);
  LONG x = Round(view.x * tw / w);
  // Logical y is 0 at the top and -th at the bottom: with th 1000 and h 500, a view y of 400 gives
  // 800 - 1000 = -200.
  LONG y = Round(view.y * th / h - th);
  const CSize client = m_pView->GetClientExtent();
  // The position is that of the client's upper left corner. Unshifted, the point lands there; 1
  // puts it at the upper right, 2 at the lower left, 3 at the lower right and 4 in the centre.
  // Adding to y moves the window up, as logical y grows upwards.
  switch (alignment) {
    case 1:
      x -= client.cx;
      break;
    case 2:
      y += client.cy;
      break;
    case 3:
      x -= client.cx;
      y += client.cy;
      break;
    case 4:
      x -= client.cx / 2;
      y += client.cy / 2;
      break;
    default:
      break;
  }
  if (!m_pView->m_hWnd) return;
  m_pView->ScrollToPosition(CPoint(x, y));
  // The visible rectangle depends on the scroll position, so it is refreshed before the repaint
  // that uses it.
  m_pView->UpdateVisibleRect();
  m_pView->Invalidate(FALSE);
}

// ---------------------------------------------------------------------------
// Transforms

CVnPoint CVnFigure::FigureToView(const CVnPoint& point) const {
  // Shift by the origin, scale by size over world size, add the position. With origin 10, world
  // width 100, size 200 and position 50, x = 5 becomes 15 * 2 + 50 = 80. The world size must not
  // be zero.
  return CVnPoint(
      static_cast<float>((static_cast<double>(point.x) + m_worldOrigin.x) * m_size.cx / m_worldSize.cx +
                         m_position.x),
      static_cast<float>((static_cast<double>(point.y) + m_worldOrigin.y) * m_size.cy / m_worldSize.cy +
                         m_position.y));
}

CVnPoint CVnFigure::ViewToFigure(const CVnPoint& point) const {
  // The exact inverse of FigureToView, so both must change together: 80 gives 30 * 100 / 200 - 10
  // = 5. Here the figure's size is the divisor and must not be zero.
  return CVnPoint(
      static_cast<float>((static_cast<double>(point.x) - m_position.x) * m_worldSize.cx / m_size.cx -
                         m_worldOrigin.x),
      static_cast<float>((static_cast<double>(point.y) - m_position.y) * m_worldSize.cy / m_size.cy -
                         m_worldOrigin.y));
}

CVnPoint CVnFigure::ViewToWorld(CPoint point) const {
  return m_pView ? ViewToFigure(m_pView->DeviceToWorld(point)) : CVnPoint();
}

CPoint CVnFigure::FigureToDevice(const CVnPoint& point) const {
  return m_pView ? m_pView->WorldToDevice(FigureToView(point)) : CPoint(0, 0);
}

CRect CVnFigure::WorldRectToDevice(const CVnRect& rect) const {
  // The corners are mapped one by one and not sorted, so the result can have top below bottom.
  const CPoint a = FigureToDevice(rect.p1), b = FigureToDevice(rect.p2);
  return CRect(a.x, a.y, b.x, b.y);
}

CSize CVnFigure::WorldSizeToDevice(const CVnSize& size) const {
  // Taking the difference of two mapped points cancels origin, position and scrolling. The parts
  // keep their signs and may be negative.
  const CPoint a = FigureToDevice(CVnPoint(0.0f, 0.0f)), b = FigureToDevice(CVnPoint(size.cx, size.cy));
  return CSize(b.x - a.x, b.y - a.y);
}

CVnRect CVnFigure::ViewRectToWorld(const CVnRect& rect) const {
  return CVnRect(ViewToFigure(rect.p1), ViewToFigure(rect.p2));
}

// Returns a copy, so a size or origin changed later by FitWorldBox reaches a drawing only with the
// next RecalcLayout.
CVnFigureMapping CVnFigure::GetFigureMapping() const {
  CVnFigureMapping mapping;
  mapping.originX = m_worldOrigin.x;
  mapping.originY = m_worldOrigin.y;
  mapping.worldWidth = m_worldSize.cx;
  mapping.worldHeight = m_worldSize.cy;
  mapping.sizeX = m_size.cx;
  mapping.sizeY = m_size.cy;
  mapping.positionX = m_position.x;
  mapping.positionY = m_position.y;
  mapping.layoutLeft = m_layoutCorner.x;
  mapping.layoutTop = m_layoutCorner.y;
  mapping.scaleX = m_fScaleX;
  mapping.scaleY = m_fScaleY;
  return mapping;
}

// ---------------------------------------------------------------------------
// Cell writes

BOOL CVnFigure::SetCellInt(CVnSpreadInfo* pInfo, int value, int column, int row, DWORD flags) {
  if (!pInfo) return FALSE;
  // Names this figure and column as the source of the write. It lives on the stack and is valid
  // only during the call; kFigureEditFlags is added to whatever flags the caller gives.
  CVnFigDestination origin(this, column);
  return pInfo->SetCellInt(value, flags | kFigureEditFlags, &origin, column, row);
}

BOOL CVnFigure::SetCellFloat(CVnSpreadInfo* pInfo, float value, int column, int row, DWORD flags) {
  if (!pInfo) return FALSE;
  CVnFigDestination origin(this, column);
  return pInfo->SetCellFloat(value, flags | kFigureEditFlags, &origin, column, row);
}

BOOL CVnFigure::SetCellPointer(CVnSpreadInfo* pInfo, CVnRecord* pValue, int column, int row, DWORD flags) {
  if (!pInfo) return FALSE;
  CVnFigDestination origin(this, column);
  return pInfo->SetCellPointer(pValue, flags | kFigureEditFlags, &origin, column, row);
}

// Selects the draw object found for a key and answers 1. If none is found, as with the base
// FindDrawObject, the selection is cleared and the answer is 0.
int CVnFigure::OnSelectObject(CObject* pKey) {
  CVnDrawObject* object = FindDrawObject(pKey);
  if (!object) {
    ClearSelection(FALSE);
    return 0;
  }
  // The mark spans the whole selection step, including EditInForm and the notification of the data
  // source, and is taken back afterwards.
  object->SetReentry(TRUE);
  SelectDrawObject(object, FALSE, TRUE);
  object->SetReentry(FALSE);
  return 1;
}

// The print owner counts only for a figure without a view. With a view the result is null if its
// document is of another type, so callers must test it, as GetUndoList does.
CZebDocument* CVnFigure::GetDocument() const {
  if (m_pView) return dynamic_cast<CZebDocument*>(m_pView->GetDocument());
  return m_pPrintOwner;
}

CVnUndoList* CVnFigure::GetUndoList() const {
  CZebDocument* document = GetDocument();
  return document ? document->GetUndoList() : nullptr;
}
