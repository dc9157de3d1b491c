/*
 * Treats an ordered list of owned draw objects as one shape. The bounding rectangle is worked out
 * from the list on each call and never stored, so moving and resizing read it once first and then
 * shift each draw object by the same difference. Methods that add a draw object set its owner
 * before it enters the list, and those that remove one take it out before destroying it. View and
 * document are reached through the borrowed figure pointer, so without a figure moves still happen
 * but nothing is repainted or marked as modified.
 */
#include "framework/output/VnFigureObject.h"

#include <algorithm>

#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnFigure.h"
#include "platform/gui/Document.h"

IMPLEMENT_DYNAMIC(CVnFigureObject, CObject)

CVnFigureObject::~CVnFigureObject() {
  // The draw objects leave the selection while their owner still knows its
  // figure.
  DeleteAllDrawObjects();
}

// The position is looked up in the figure on each call, so it cannot go stale when siblings are
// added or removed.
int CVnFigureObject::GetIndex() const { return m_pFigure ? m_pFigure->IndexOfFigureObject(this) : -1; }

void CVnFigureObject::RebuildDrawObjects() {}

void CVnFigureObject::OnCellChanged(CVnDataCell&, CVnDataDestination*) {}

void CVnFigureObject::Draw(CVnDrawing* pDrawing) {
  for (auto& object : m_drawObjects) object->Draw(pDrawing);
}

void CVnFigureObject::MoveTo(CPoint point) {
  const CRect bounds = GetBoundingRect();
  // With bounds at (10, 20) and a target of (15, 18) the shift is (5, -2), so a draw object at
  // (30, 40) goes to (35, 38) and the spacing between the draw objects stays the same.
  const CSize by(point.x - bounds.left, point.y - bounds.top);
  if (by.cx == 0 && by.cy == 0) return;
  CVnDrawView* view = GetView();
  // A view can exist before or after its window does, so the handle is tested as well as the
  // pointer.
  if (view && view->m_hWnd) view->Invalidate(FALSE);
  for (auto& object : m_drawObjects) {
    CRect rect = object->GetDeviceRect();
    object->MoveTo(CPoint(rect.left + by.cx, rect.top + by.cy));
  }
  if (view && view->m_hWnd) view->Invalidate(FALSE);
  if (CDocument* document = GetDocument()) document->SetModifiedFlag(TRUE);
}

// The sides shift by fixed amounts and are not scaled. If the bounds grow from 0..100 to 0..150 in
// x, a draw object at 20..60 becomes 20..110.
void CVnFigureObject::SetRect(const CRect& rect) {
  const CRect bounds = GetBoundingRect();
  if (rect == bounds) return;
  CVnDrawView* view = GetView();
  if (view && view->m_hWnd) view->Invalidate(FALSE);
  // Each draw object's sides move as the bounding rectangle's sides do.
  for (auto& object : m_drawObjects) {
    CRect own = object->GetDeviceRect();
    own.left += rect.left - bounds.left;
    own.top += rect.top - bounds.top;
    own.right += rect.right - bounds.right;
    own.bottom += rect.bottom - bounds.bottom;
    object->SetRect(own);
  }
  if (view && view->m_hWnd) view->Invalidate(FALSE);
  if (CDocument* document = GetDocument()) document->SetModifiedFlag(TRUE);
}

// The conversion to device units needs the figure, so without one the call does nothing.
void CVnFigureObject::OffsetWorld(const CVnSize& offset) {
  if (m_pFigure) OffsetBy(m_pFigure->WorldSizeToDevice(offset));
}

// Unlike MoveTo, this neither invalidates the view nor sets the document's modified flag itself.
void CVnFigureObject::OffsetBy(CSize offset) {
  if (offset.cx == 0 && offset.cy == 0) return;
  for (auto& object : m_drawObjects) object->OffsetBy(offset);
}

CVnFigureObject* CVnFigureObject::Duplicate() {
  std::unique_ptr<CVnFigureObject> copy = Clone();
  if (!copy) return nullptr;
  // Taken before the move below empties the smart pointer. The caller gets it as a borrowed
  // pointer.
  CVnFigureObject* made = copy.get();
  for (auto& object : m_drawObjects) object->CloneInto(made);
  if (m_pFigure) {
    m_pFigure->AddFigureObject(std::move(copy));
  } else {
    // Without a figure nothing would own the copy.
    return nullptr;
  }
  return made;
}

// The result has no draw objects; Duplicate adds them. A derived class that does not override this
// is duplicated as a plain base object.
std::unique_ptr<CVnFigureObject> CVnFigureObject::Clone() { return std::make_unique<CVnFigureObject>(); }

// Asks in list order, which is also the drawing order, so where draw objects overlap the one
// painted first answers. Callers must tell -1 (nothing to hit) from a real hit, since both are
// nonzero.
int CVnFigureObject::HitTest(CPoint point, BOOL bHandles) {
  for (auto& object : m_drawObjects) {
    const int hit = object->HitTest(point, bHandles);
    if (hit != 0) return hit;
  }
  return m_drawObjects.empty() ? -1 : 0;
}

BOOL CVnFigureObject::IntersectsRect(const CRect& rect) {
  for (auto& object : m_drawObjects) {
    if (object->IntersectsRect(rect)) return TRUE;
  }
  return FALSE;
}

// Compares addresses, so a copy with equal contents is not found.
int CVnFigureObject::IndexOfDrawObject(const CVnDrawObject* pObject) const {
  for (size_t i = 0; i < m_drawObjects.size(); ++i) {
    if (m_drawObjects[i].get() == pObject) return static_cast<int>(i);
  }
  return -1;
}

CVnDrawObject* CVnFigureObject::GetDrawObject(int index) const {
  return index >= 0 && index < GetDrawObjectCount() ? m_drawObjects[static_cast<size_t>(index)].get()
                                                    : nullptr;
}

CVnDrawView* CVnFigureObject::GetView() const { return m_pFigure ? m_pFigure->GetView() : nullptr; }

CDocument* CVnFigureObject::GetDocument() const {
  CVnDrawView* view = GetView();
  return view ? view->GetDocument() : nullptr;
}

CVnDrawObject* CVnFigureObject::AddDrawObject(std::unique_ptr<CVnDrawObject> object) {
  if (!object) return nullptr;
  object->SetFigureObject(this);
  m_drawObjects.push_back(std::move(object));
  return m_drawObjects.back().get();
}

CVnDrawObject* CVnFigureObject::InsertDrawObject(int index, std::unique_ptr<CVnDrawObject> object) {
  if (!object) return nullptr;
  // With three draw objects, the indexes 3 and -1 both append. Inserting at 1 moves the former 1
  // and 2 to 2 and 3, so indexes kept elsewhere go out of date.
  if (index < 0 || index >= GetDrawObjectCount()) return AddDrawObject(std::move(object));
  object->SetFigureObject(this);
  auto it = m_drawObjects.insert(m_drawObjects.begin() + index, std::move(object));
  // The address is that of the heap object, so it stays valid when the vector later reallocates.
  return it->get();
}

CVnDrawObject* CVnFigureObject::ReplaceDrawObject(int index, std::unique_ptr<CVnDrawObject> object) {
  if (!object) return nullptr;
  if (index < 0 || index >= GetDrawObjectCount()) return AddDrawObject(std::move(object));
  object->SetFigureObject(this);
  // The old object leaves the selection before the new one takes its place.
  std::unique_ptr<CVnDrawObject> old = std::move(m_drawObjects[static_cast<size_t>(index)]);
  m_drawObjects[static_cast<size_t>(index)] = std::move(object);
  // The slot already holds the new object here, so code run by the old one's destructor finds no
  // null entry in the list.
  old.reset();
  return m_drawObjects[static_cast<size_t>(index)].get();
}

void CVnFigureObject::RemoveDrawObject(int index) {
  if (index < 0 || index >= GetDrawObjectCount()) return;
  // Ownership moves to a local first, so the list is already closed up when the destructor runs
  // and a lookup of the old object gives -1.
  std::unique_ptr<CVnDrawObject> old = std::move(m_drawObjects[static_cast<size_t>(index)]);
  m_drawObjects.erase(m_drawObjects.begin() + index);
  old.reset();
}

void CVnFigureObject::DeleteAllDrawObjects() {
  // One at a time from the end, so that a draw object leaving the selection
  // never sees a half-emptied list.
  while (!m_drawObjects.empty()) {
    std::unique_ptr<CVnDrawObject> last = std::move(m_drawObjects.back());
    m_drawObjects.pop_back();
    last.reset();
  }
}

CRect CVnFigureObject::GetBoundingRect() const {
  CRect bounds;
  bool first = true;
  for (const auto& object : m_drawObjects) {
    CRect rect = object->GetDeviceRect();
    // The first rectangle seeds the union; otherwise the sides of the default rectangle would be
    // mixed in. For example, (10, 20)-(30, 40) and (5, 25)-(20, 60) give (5, 20)-(30, 60).
    if (first) {
      bounds = rect;
      first = false;
    } else {
      bounds.left = std::min(bounds.left, rect.left);
      bounds.top = std::min(bounds.top, rect.top);
      bounds.right = std::max(bounds.right, rect.right);
      bounds.bottom = std::max(bounds.bottom, rect.bottom);
    }
  }
  return bounds;
}
