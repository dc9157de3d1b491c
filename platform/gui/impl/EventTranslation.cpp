#include "platform/gui/impl/EventTranslation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "platform/gui/Brush.h"
#include "platform/gui/View.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/UserInputEvents.h"
#include "platform/gui/impl/WndImpl.h"

namespace qv {
namespace {

HWND g_focusLost = nullptr;  // the window that lost the focus last

// Makes the event's modifiers those GetKeyState answers while its messages
// are handled.
class ModifiersScope {
 public:
  explicit ModifiersScope(Qt::KeyboardModifiers mods) : m_saved(InputModifiers()) {
    InputModifiers() = EventModifiers{true, mods};
  }
  ~ModifiersScope() { InputModifiers() = m_saved; }
  ModifiersScope(const ModifiersScope&) = delete;
  ModifiersScope& operator=(const ModifiersScope&) = delete;

 private:
  EventModifiers m_saved;
};

UINT KeyFlags(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  UINT f = 0;
  if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
  if (buttons & Qt::RightButton) f |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
  if (mods & Qt::ControlModifier) f |= MK_CONTROL;
  return f;
}

}  // namespace

EventModifiers& InputModifiers() {
  static EventModifiers modifiers;
  return modifiers;
}

UINT& SimulatedKeys() {
  static UINT keys = 0;
  return keys;
}

WndWidget::WndWidget(WndImpl* impl, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_impl(impl) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

bool WndWidget::event(QEvent* e) {
  if (m_impl && e->type() != QEvent::Paint && m_impl->HandleEvent(e)) return true;
  return QWidget::event(e);
}

void WndWidget::paintEvent(QPaintEvent* e) {
  if (m_impl) m_impl->PaintEvent(e->region());
}

bool WndFilter::eventFilter(QObject* obj, QEvent* e) {
  if (!m_impl || obj != m_impl->m_widget) return false;
  if (e->type() == QEvent::Paint) {
    m_impl->ApplyControlColour(static_cast<QPaintEvent*>(e)->rect());
    // A dialog's paint handler draws on its controls (their overlays keep
    // it); it runs when the dialog has become invalid, not at every repaint.
    if (m_impl && m_impl->IsSurfacelessDialog() && !m_impl->m_invalid.isEmpty() &&
        m_impl->m_paintDepth == 0) {
      PaintEventScope painting;
      m_impl->RunPaint();
    }
    return false;
  }
  // A dialog shown afresh is invalid as a whole.
  if (e->type() == QEvent::Show && m_impl->IsSurfacelessDialog())
    m_impl->m_invalid = QRegion(m_impl->m_widget->rect());
  return m_impl->HandleEvent(e);
}

void WndImpl::ApplyControlColour(const QRect& paintRect) {
  auto* line = qobject_cast<QLineEdit*>(m_widget.data());
  auto* label = line ? nullptr : qobject_cast<QLabel*>(m_widget.data());
  if ((!line && !label) || !m_wnd->m_hWnd) return;
  CWnd* owner = m_wnd->GetOwner();
  if (!owner) return;
  const UINT message =
      !line || line->isReadOnly() || !line->isEnabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  CDC dc;
  auto brush = reinterpret_cast<HBRUSH>(
      owner->SendMessage(message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(m_wnd->m_hWnd)));
  if (!m_widget) return;
  QColor wanted;
  LOGBRUSH lb{};
  if (CBrush* b = brush ? CBrush::FromHandle(brush) : nullptr;
      b && b->GetLogBrush(&lb) && lb.lbStyle == BS_SOLID)
    wanted = QColor(GetRValue(lb.lbColor), GetGValue(lb.lbColor), GetBValue(lb.lbColor));
  if (label) {
    // A static control's background is the brush's, painted before its text.
    if (wanted.isValid()) {
      QPainter painter(m_widget);
      painter.fillRect(paintRect, wanted);
    }
    return;
  }
  const QVariant applied = m_widget->property("qvFieldColour");
  if (wanted.isValid()) {
    if (applied.value<QColor>() == wanted) return;
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Base, wanted);
    m_widget->setPalette(palette);
    m_widget->setProperty("qvFieldColour", wanted);
  } else if (applied.isValid()) {
    m_widget->setPalette(QPalette());
    m_widget->setAttribute(Qt::WA_SetPalette, false);
    m_widget->setProperty("qvFieldColour", QVariant());
  }
}

namespace {

// The keys that have a virtual key of their own, besides letters, digits and
// F1 to F24, which both sides number alike.
struct KeyPair {
  UINT vk;
  int key;
};
constexpr KeyPair kKeyPairs[] = {
    {VK_BACK, Qt::Key_Backspace},    {VK_TAB, Qt::Key_Tab},          {VK_RETURN, Qt::Key_Return},
    {VK_SHIFT, Qt::Key_Shift},       {VK_CONTROL, Qt::Key_Control},  {VK_MENU, Qt::Key_Alt},
    {VK_PAUSE, Qt::Key_Pause},       {VK_CAPITAL, Qt::Key_CapsLock}, {VK_NUMLOCK, Qt::Key_NumLock},
    {VK_SCROLL, Qt::Key_ScrollLock}, {VK_ESCAPE, Qt::Key_Escape},    {VK_SPACE, Qt::Key_Space},
    {VK_PRIOR, Qt::Key_PageUp},      {VK_NEXT, Qt::Key_PageDown},    {VK_END, Qt::Key_End},
    {VK_HOME, Qt::Key_Home},         {VK_LEFT, Qt::Key_Left},        {VK_UP, Qt::Key_Up},
    {VK_RIGHT, Qt::Key_Right},       {VK_DOWN, Qt::Key_Down},        {VK_INSERT, Qt::Key_Insert},
    {VK_DELETE, Qt::Key_Delete},     {VK_ADD, Qt::Key_Plus},         {VK_SUBTRACT, Qt::Key_Minus},
};

}  // namespace

UINT VirtualKeyOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>(key);  // 'A'..'Z'
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<UINT>(key);  // '0'..'9'
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  if (key == Qt::Key_Backtab) return VK_TAB;
  if (key == Qt::Key_Enter) return VK_RETURN;
  for (const KeyPair& pair : kKeyPairs)
    if (pair.key == key) return pair.vk;
  return 0;
}

int QtKeyOf(UINT vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  for (const KeyPair& pair : kKeyPairs)
    if (pair.vk == vk) return pair.key;
  return 0;
}

bool WndImpl::HandleEvent(QEvent* e) {
  if (!m_wnd->m_hWnd) return false;
  // A disabled window, or one inside a disabled window (the main window
  // behind a calculation's progress window), hears nothing of the mouse
  // and the keys, as on Windows.
  if (m_widget && !m_widget->isEnabled() && IsUserInputEvent(e->type())) {
    e->ignore();
    return true;
  }
  HWND self = m_wnd->m_hWnd;
  // The window is busy while it turns the event into its messages: one that
  // asks it to go leaves it there, deaf, until the event has been handled.
  HandlingScope busy(m_wnd);
  ++m_eventDepth;
  struct Depth {
    WndImpl* impl;
    HWND h;
    ~Depth() {
      if (CWnd::FromHandle(h)) --impl->m_eventDepth;
    }
  } depth{this, self};
  bool def = true;
  auto send = [&](UINT m, WPARAM w, LPARAM l) {
    bool d = false;
    LRESULT r = Dispatch(m, w, l, &d);
    def = def && d;
    return r;
  };
  switch (e->type()) {
    case QEvent::Resize:
      SizeChanged();
      return false;
    case QEvent::Move:
      if (m_widget) send(WM_MOVE, 0, MAKELPARAM(m_widget->x(), m_widget->y()));
      return false;
    case QEvent::Show:
      send(WM_SHOWWINDOW, TRUE, 0);
      return false;
    case QEvent::Hide:
      send(WM_SHOWWINDOW, FALSE, 0);
      return false;
    case QEvent::EnabledChange:
      if (m_widget) send(WM_ENABLE, m_widget->isEnabled() ? TRUE : FALSE, 0);
      return false;
    case QEvent::FocusIn: {
      // A popup (a combo box's list, a menu) does not take the focus away.
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason) return false;
      // Back from an inner widget of the window: the window had the focus all along.
      if (m_focusWithin) {
        m_focusWithin = false;
        return false;
      }
      // The window that lost the focus just before, if it still exists.
      HWND old = CWnd::FromHandle(g_focusLost) ? g_focusLost : nullptr;
      g_focusLost = nullptr;
      send(WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
      // A click into a control of a view activates the view.
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) CView::ActivateViewOfChild(m_wnd);
      return false;
    }
    case QEvent::FocusOut: {
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason) return false;
      QWidget* focus = QApplication::focusWidget();
      CWnd* next = CWnd::FromWidget(focus);
      // Into an inner widget of the window (not a window of its own).
      if (next == m_wnd && focus && focus != m_widget) {
        m_focusWithin = true;
        return false;
      }
      g_focusLost = self;
      send(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next && next != m_wnd ? next->m_hWnd : nullptr), 0);
      return false;
    }
    case QEvent::ToolTip: {
      // The first window above with tool tips enabled gives the text.
      for (CWnd* w = m_parent; w; w = w->GetParent()) {
        if (!w->Impl()->m_toolTips) continue;
        TOOLTIPTEXT tip;
        tip.hdr.hwndFrom = w->m_hWnd;
        tip.hdr.idFrom = reinterpret_cast<std::uintptr_t>(self);
        tip.hdr.code = TTN_NEEDTEXT;
        tip.uFlags = TTF_IDISHWND;
        w->SendMessage(WM_NOTIFY, m_id, reinterpret_cast<LPARAM>(&tip));
        auto* he = static_cast<QHelpEvent*>(e);
        if (tip.szText.empty() || m_wnd->IsDestroyPending()) {
          QToolTip::hideText();
        } else {
          QToolTip::showText(he->globalPos(), QString::fromUtf8(tip.szText.c_str()), m_widget);
        }
        return true;
      }
      return false;
    }
    case QEvent::ShortcutOverride: {
      // The edit commands' keys reach the window's accelerators first, as
      // on Windows: an edit does not claim them.
      if (!qobject_cast<QLineEdit*>(m_widget.data()) && !qobject_cast<QPlainTextEdit*>(m_widget.data()))
        return false;
      auto* ke = static_cast<QKeyEvent*>(e);
      if (ke->matches(QKeySequence::Undo) || ke->matches(QKeySequence::Redo) ||
          ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Cut) ||
          ke->matches(QKeySequence::Paste) ||
          (ke->modifiers() == Qt::ControlModifier && ke->key() == Qt::Key_Y)) {
        e->ignore();
        return true;
      }
      return false;
    }
    case QEvent::Close:
      send(WM_CLOSE, 0, 0);
      e->ignore();
      return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(e);
      ModifiersScope modifiers(me->modifiers());
      QPoint pos = me->position().toPoint();
      UINT flags = KeyFlags(me->modifiers(), me->buttons());
      UINT msg = WM_MOUSEMOVE;
      bool left = me->button() == Qt::LeftButton, right = me->button() == Qt::RightButton;
      bool dbl = e->type() == QEvent::MouseButtonDblClick && (m_class.style & CS_DBLCLKS);
      if (e->type() == QEvent::MouseButtonPress || (e->type() == QEvent::MouseButtonDblClick && !dbl)) {
        msg = left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
      } else if (e->type() == QEvent::MouseButtonDblClick) {
        msg = left ? WM_LBUTTONDBLCLK : right ? WM_RBUTTONDBLCLK : WM_MBUTTONDBLCLK;
      } else if (e->type() == QEvent::MouseButtonRelease) {
        msg = left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : WM_MBUTTONUP;
      }
      if (!CaptureWindow() && msg != WM_LBUTTONUP && msg != WM_RBUTTONUP && msg != WM_MBUTTONUP) {
        CursorWindow() = m_wnd;
        send(WM_SETCURSOR, reinterpret_cast<WPARAM>(self), MAKELPARAM(HTCLIENT, msg));
      }
      send(msg, flags, MAKELPARAM(pos.x(), pos.y()));
      return m_ownWidget || !def;
    }
    case QEvent::Wheel: {
      auto* we = static_cast<QWheelEvent*>(e);
      QPoint g = we->globalPosition().toPoint();
      UINT flags = KeyFlags(we->modifiers(), we->buttons());
      send(WM_MOUSEWHEEL, MAKEWPARAM(flags, we->angleDelta().y()), MAKELPARAM(g.x(), g.y()));
      return m_ownWidget || !def;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      ModifiersScope modifiers(ke->modifiers());
      UINT vk = VirtualKeyOf(ke->key());
      LPARAM lp = 1 | (ke->isAutoRepeat() ? (1 << 30) : 0);
      if (e->type() == QEvent::KeyRelease) {
        // A held key repeats as key-downs with the repeat bit (30), as on
        // Windows: the releases between the repeats are not the user's.
        if (ke->isAutoRepeat()) return false;
        if (vk) send(WM_KEYUP, vk, lp | (1u << 30) | (1u << 31));
        return m_ownWidget || !def;
      }
      if (vk) send(WM_KEYDOWN, vk, lp);
      // A window that a key asked to go takes no characters (nor any more
      // input) from it.
      QString text = ke->text();
      for (char32_t c : text.toUcs4()) {
        if (c == 0x7F) continue;  // Delete makes no character
        send(WM_CHAR, c, lp);
      }
      return m_ownWidget || !def;
    }
    case QEvent::ContextMenu: {
      auto* ce = static_cast<QContextMenuEvent*>(e);
      LPARAM lp = ce->reason() == QContextMenuEvent::Keyboard
                      ? MAKELPARAM(-1, -1)
                      : MAKELPARAM(ce->globalPos().x(), ce->globalPos().y());
      send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), lp);
      return m_ownWidget || !def;
    }
    default:
      return false;
  }
}

QSize WndImpl::ClientSize() const {
  if (!m_widget) return QSize();
  return QSize(std::max(m_widget->width() - m_insetRight, 0),
               std::max(m_widget->height() - m_insetBottom, 0));
}

void WndImpl::InnerFocusIn() {
  if (m_focusWithin || !m_wnd->m_hWnd) return;
  m_focusWithin = true;
  HWND old = CWnd::FromHandle(g_focusLost) ? g_focusLost : nullptr;
  g_focusLost = nullptr;
  Dispatch(WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0, nullptr);
}

void WndImpl::InnerFocusOut() {
  QWidget* focus = QApplication::focusWidget();
  if (!m_wnd->m_hWnd) return;
  CWnd* next = CWnd::FromWidget(focus);
  if (next == m_wnd) return;  // still inside the window
  m_focusWithin = false;
  g_focusLost = m_wnd->m_hWnd;
  Dispatch(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next ? next->m_hWnd : nullptr), 0, nullptr);
}

void WndImpl::SizeChanged() {
  if (!m_widget) return;
  QSize size = ClientSize();
  if (size == m_lastSize) return;
  m_lastSize = size;
  if (m_surface) {
    m_surface->Resize(QSize(std::max(size.width(), 1), std::max(size.height(), 1)));
    m_invalid = QRegion(0, 0, size.width(), size.height());
    m_erase = true;
  }
  UINT type = m_widget->isMaximized()   ? SIZE_MAXIMIZED
              : m_widget->isMinimized() ? SIZE_MINIMIZED
                                        : SIZE_RESTORED;
  Dispatch(WM_SIZE, type, MAKELPARAM(size.width(), size.height()), nullptr);
}

namespace {

int g_paintEvents = 0;

}  // namespace

bool IsPainting() { return g_paintEvents > 0; }
PaintEventScope::PaintEventScope() { ++g_paintEvents; }
PaintEventScope::~PaintEventScope() { --g_paintEvents; }

void WndImpl::PaintEvent(const QRegion& region) {
  if (!m_surface || !m_widget) return;
  PaintEventScope painting;
  if (!m_invalid.isEmpty() && m_paintDepth == 0) RunPaint();
  if (!m_widget) return;
  QPainter p(m_widget);
  const QImage& image = m_surface->Image();
  const QRegion shown = region & image.rect();
  // The image is copied a rectangle at a time, each the clip: a region of
  // several rectangles (the parts of a pane between its children) as the
  // clip would blend the image line by line, twenty times slower.
  for (const QRect& r : shown) {
    p.setClipRect(r);
    p.drawImage(r, image, r);
  }
  p.setClipping(false);
  // What lies outside the client area and no child covers (the corner
  // between a scrolling view's bars) takes the window colour.
  for (const QRect& r : region - shown) p.fillRect(r, m_widget->palette().color(QPalette::Window));
}

bool WndImpl::IsSurfacelessDialog() const { return !m_surface && qobject_cast<QDialog*>(m_widget.data()); }

void WndImpl::RunPaint() {
  if (m_invalid.isEmpty() || !m_wnd->m_hWnd) return;
  ++m_paintDepth;
  HWND self = m_wnd->m_hWnd;
  QRegion before = m_invalid;
  NotePaintedWindow(m_widget);
  Dispatch(WM_PAINT, 0, 0, nullptr);
  // Painted from code (UpdateWindow) rather than in a paint event, a window
  // that its paint asked to go is gone once the message has returned.
  if (CWnd::FromHandle(self) != m_wnd) return;
  --m_paintDepth;
  // A handler that painted nothing still leaves the window valid; what a
  // handler made invalid again while painting waits for the next paint.
  if (m_invalid == before) {
    m_invalid = QRegion();
    m_erase = false;
  }
}

}  // namespace qv
