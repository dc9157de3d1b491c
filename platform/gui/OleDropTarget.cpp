/*
 * Turns Qt's drag events on a window's widget into calls on a drop target and carries the answers
 * back to Qt. Register hangs a DropFilter on the widget. The filter copies the dragged data when
 * the drag enters, asks the target for an effect there and on moves, and remembers the latest
 * answer for OnDrop. The target's own handlers forward to the window if it is a CView.
 * SimulateDrop runs the same handlers in the same order without Qt events.
 */
#include "platform/gui/OleDropTarget.h"

#include <QAbstractScrollArea>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <map>

#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"
#include "platform/gui/View.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace {

// The map is never deleted, so a target destroyed while the program's statics go down can still
// call Revoke.
std::map<HWND, COleDropTarget*>& Targets() {
  static auto* targets = new std::map<HWND, COleDropTarget*>;
  return *targets;
}

DWORD KeyState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  DWORD s = 0;
  if (buttons & Qt::LeftButton) s |= MK_LBUTTON;
  if (buttons & Qt::RightButton) s |= MK_RBUTTON;
  if (mods & Qt::ShiftModifier) s |= MK_SHIFT;
  if (mods & Qt::ControlModifier) s |= MK_CONTROL;
  return s;
}

// Qt takes a single action, so of several effects copy wins over move and move over link:
// COPY|MOVE (3) gives CopyAction.
Qt::DropAction ActionOf(DWORD effect) {
  if (effect & DROPEFFECT_COPY) return Qt::CopyAction;
  if (effect & DROPEFFECT_MOVE) return Qt::MoveAction;
  if (effect & DROPEFFECT_LINK) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

DWORD EffectsOf(Qt::DropActions actions) {
  DWORD e = 0;
  if (actions & Qt::CopyAction) e |= DROPEFFECT_COPY;
  if (actions & Qt::MoveAction) e |= DROPEFFECT_MOVE;
  if (actions & Qt::LinkAction) e |= DROPEFFECT_LINK;
  return e;
}

// Hands the drag events of the window's widget to the target.
class DropFilter : public QObject {
 public:
  DropFilter(COleDropTarget* target, HWND window) : m_target(target), m_window(window) {}

  bool eventFilter(QObject* obj, QEvent* e) override {
    // The window is looked up by handle at each event; once it or its widget is gone, events pass
    // through unhandled.
    CWnd* wnd = CWnd::FromHandle(m_window);
    if (!wnd || !wnd->GetWidget()) return false;
    auto* widget = qobject_cast<QWidget*>(obj);
    auto clientPoint = [&](QPointF p) {
      // Qt gives the position within the filtered widget, which may be a scroll area's viewport;
      // the target expects it relative to the window's own widget.
      QPoint c = widget->mapTo(wnd->GetWidget(), p.toPoint());
      return CPoint(c.x(), c.y());
    };
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both. The data is
        // copied only on entering, and the moves that follow reuse that copy.
        auto* de = static_cast<QDragMoveEvent*>(e);
        if (e->type() == QEvent::DragEnter) m_data.Attach(de->mimeData());
        const DWORD keys = KeyState(de->modifiers(), de->buttons());
        DWORD effect = e->type() == QEvent::DragEnter
                           ? m_target->OnDragEnter(wnd, &m_data, keys, clientPoint(de->position()))
                           : m_target->OnDragOver(wnd, &m_data, keys, clientPoint(de->position()));
        // An effect the drag source does not offer is dropped: an answer of COPY|MOVE (3) to a
        // source that only allows moving becomes 3 & 2 = MOVE.
        effect &= EffectsOf(de->possibleActions());
        if (effect == DROPEFFECT_NONE) {
          de->ignore();
        } else {
          de->setDropAction(ActionOf(effect));
          de->accept();
        }
        // Kept for the drop, which does not ask the target again which effect it wants.
        m_effect = effect;
        return true;
      }
      case QEvent::DragLeave:
        // m_effect keeps its old value here; the next enter overwrites it.
        m_target->OnDragLeave(wnd);
        m_data.Release();
        return true;
      case QEvent::Drop: {
        auto* de = static_cast<QDropEvent*>(e);
        m_data.Attach(de->mimeData());
        // If the latest enter or move was refused, OnDrop is not called at all.
        if (m_effect != DROPEFFECT_NONE &&
            m_target->OnDrop(wnd, &m_data, m_effect, clientPoint(de->position()))) {
          de->setDropAction(ActionOf(m_effect));
          de->accept();
        } else {
          de->ignore();
        }
        m_data.Release();
        return true;
      }
      default:
        return false;
    }
  }

 private:
  // Not owned. The target's destructor calls Revoke, which removes the filter, so the pointer does
  // not outlive the target.
  COleDropTarget* m_target;
  HWND m_window;
  COleDataObject m_data;
  DWORD m_effect = DROPEFFECT_NONE;
};

}  // namespace

// A non-null window marks the target as registered. The widget pointer turns null by itself when
// Qt deletes the widget.
struct COleDropTarget::Impl {
  HWND window = nullptr;
  QPointer<QWidget> widget;
  DropFilter* filter = nullptr;
};

COleDropTarget::COleDropTarget() : m_pImpl(std::make_unique<Impl>()) {}

COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* pWnd) {
  // A target serves one window at a time; Revoke must come before another Register.
  if (!pWnd || !pWnd->GetWidget() || m_pImpl->window) return FALSE;
  QWidget* widget = pWnd->GetWidget();
  // A scrolling control takes drops on its viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  widget->setAcceptDrops(true);
  m_pImpl->window = pWnd->m_hWnd;
  m_pImpl->widget = widget;
  m_pImpl->filter = new DropFilter(this, pWnd->m_hWnd);
  // The widget owns the filter from here on, so the filter also goes when the widget is destroyed
  // first.
  m_pImpl->filter->setParent(widget);
  widget->installEventFilter(m_pImpl->filter);
  Targets()[pWnd->m_hWnd] = this;
  return TRUE;
}

void COleDropTarget::Revoke() {
  if (!m_pImpl->window) return;
  Targets().erase(m_pImpl->window);
  // With the widget already gone, its child filter has been deleted too, and deleting it here
  // would free it twice.
  if (m_pImpl->widget) {
    m_pImpl->widget->removeEventFilter(m_pImpl->filter);
    m_pImpl->widget->setAcceptDrops(false);
    delete m_pImpl->filter;
  }
  m_pImpl->filter = nullptr;
  m_pImpl->window = nullptr;
  m_pImpl->widget = nullptr;
}

CWnd* COleDropTarget::GetWindow() const { return CWnd::FromHandle(m_pImpl->window); }

COleDropTarget* COleDropTarget::FromWindow(CWnd* pWnd) {
  if (!pWnd) return nullptr;
  auto it = Targets().find(pWnd->m_hWnd);
  return it == Targets().end() ? nullptr : it->second;
}

DWORD COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  auto* view = dynamic_cast<CView*>(pWnd);
  return view ? view->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DWORD COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  auto* view = dynamic_cast<CView*>(pWnd);
  return view ? view->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DWORD dropEffect, CPoint point) {
  auto* view = dynamic_cast<CView*>(pWnd);
  return view ? view->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

void COleDropTarget::OnDragLeave(CWnd* pWnd) {
  if (auto* view = dynamic_cast<CView*>(pWnd)) view->OnDragLeave();
}

DWORD COleDropTarget::SimulateDrop(CWnd* pWnd, COleDataSource& data, CPoint point, DWORD allowedEffects) {
  std::unique_ptr<QMimeData> mime(data.CreateMimeData());
  COleDataObject object;
  object.Attach(mime.get());
  // Both answers are limited to the allowed effects, and the one from OnDragOver decides. With
  // COPY|MOVE (3) allowed, an answer of LINK (4) gives 0 and counts as a refusal.
  DWORD effect = OnDragEnter(pWnd, &object, MK_LBUTTON, point) & allowedEffects;
  if (effect != DROPEFFECT_NONE) effect = OnDragOver(pWnd, &object, MK_LBUTTON, point) & allowedEffects;
  if (effect == DROPEFFECT_NONE) {
    // A refused drag ends with a leave instead of a drop, so the window can undo what it showed on
    // entering.
    OnDragLeave(pWnd);
    return DROPEFFECT_NONE;
  }
  return OnDrop(pWnd, &object, effect, point) ? effect : DROPEFFECT_NONE;
}
