#pragma once
// Platform-internal (Qt): what stands behind a CWnd.

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/DC.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/GdiData.h"

class QTimer;

namespace qv {

// The message being handled, for Default() and for passing events on to a
// widget when the handlers leave them to the default handling.
struct MessageContext {
  CWnd* wnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool reachedDefault = false;
  MessageContext* outer;
};
MessageContext*& CurrentMessage();

// The modifier keys of the key or mouse event whose messages are being
// handled (GetKeyState answers from them while active).
struct EventModifiers {
  bool active = false;
  Qt::KeyboardModifiers mods;
};
EventModifiers& InputModifiers();

// The window that has the mouse capture (null when none).
CWnd*& CaptureWindow();
// The window a mouse event last asked for its cursor (WM_SETCURSOR), which
// SetCursor changes when no window has the capture.
CWnd*& CursorWindow();

// The events and messages being handled now: a widget while it gets a
// toolkit event (the application's notify), a window while it gets a
// message or hands an event of its own on to its handlers, is busy. A window
// destroyed while a part of it is busy (CWnd::DestroyWindow) waits, and goes
// when the last scope that made a part of it busy ends.
class HandlingScope {
 public:
  explicit HandlingScope(QObject* receiver);
  explicit HandlingScope(const CWnd* window);
  ~HandlingScope();
  HandlingScope(const HandlingScope&) = delete;
  HandlingScope& operator=(const HandlingScope&) = delete;

 private:
  enum class Kind { kNone, kWidget, kWindow };
  Kind m_kind = Kind::kNone;
};
// Whether the window, or a window or widget inside it, is busy now.
bool IsWindowBusy(const CWnd* window);
// Whether the widget, or a widget inside it, handles a toolkit event now.
bool IsWidgetBusy(const QWidget* widget);
// Frees an object handed over to the platform (CWnd::operator delete) whose
// window's destruction has ended: at once, or, while a message or an event
// of its last window or widget is still being handled, when that returns.
void FreeHandedOver(CWnd* wnd);

struct WndClassInfo {
  UINT style = CS_DBLCLKS;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
};
const WndClassInfo* FindWndClass(const std::string& name);

// A widget of a control that has a default handling of its own for some
// messages (the control's window procedure): whichever window object stands
// for the widget, what its handlers leave to the default comes here first.
class ControlDefaults {
 public:
  // True when the control took the message (its answer in *result).
  virtual bool DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;

 protected:
  ~ControlDefaults() = default;
};

class WndImpl {
 public:
  explicit WndImpl(CWnd* wnd) : m_wnd(wnd) {}

  CWnd* m_wnd;
  QPointer<QWidget> m_widget;
  bool m_ownWidget = false;
  // The widget belongs to a widget of another window (the edit of a combo
  // box): destroying the window leaves it to its owner.
  bool m_widgetOwnedByParent = false;
  QObject* m_filter = nullptr;  // event filter of a subclassed widget
  std::shared_ptr<ImageSurface> m_surface;
  QRegion m_invalid;
  bool m_erase = false;
  int m_paintDepth = 0;
  int m_eventDepth = 0;
  QSize m_lastSize{-1, -1};
  UINT m_id = 0;
  DWORD m_style = 0;
  CWnd* m_parent = nullptr;
  CWnd* m_owner = nullptr;
  std::vector<CWnd*> m_children;
  std::string m_text;
  // The window class the window was made as ("Edit", "ComboBox", ... for
  // the controls of a template; the class name given to Create).
  std::string m_className;
  WndClassInfo m_class;
  // Parts of the widget that are not client area (a scrolling view's bars
  // along the right and bottom edges).
  int m_insetRight = 0;
  int m_insetBottom = 0;
  // Child windows ask this window for their tool tips (TTN_NEEDTEXT).
  bool m_toolTips = false;
  std::map<UINT, QTimer*> m_timers;
  std::vector<std::unique_ptr<CDC>> m_dcs;
  bool m_destroying = false;
  // Destroyed while busy: the window is hidden and waits to be destroyed.
  bool m_destroyPending = false;
  // The object was freed while its window was busy: the platform frees it
  // when the window's destruction has ended and no code runs in it.
  bool m_handedOver = false;
  // The window's last handle and widget, for code that may still run in
  // them after the window was destroyed.
  HWND m_lastHandle = nullptr;
  QPointer<QWidget> m_lastWidget;
  // The focus moved into an inner widget of the window (an in-cell editor):
  // no focus change for the window.
  bool m_focusWithin = false;

  // Handles a Qt event of the widget; true when it is consumed
  // (impl/EventTranslation.cpp, with the three below).
  bool HandleEvent(QEvent* e);
  void PaintEvent(const QRegion& region);
  // Runs WM_PAINT for the invalid region into the retained image.
  void RunPaint();
  // A dialog window without a retained image of its own: its paint handler
  // draws on its controls.
  bool IsSurfacelessDialog() const;
  // The widget's size changed: new image, WM_SIZE (with the client size).
  void SizeChanged();
  QSize ClientSize() const;
  // Sends a message made from an event; reports whether the handlers left it
  // to the default handling.
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool* reachedDefault);
  // Prepares a device context for painting: the surface, the invalid region
  // as its clip, erasing; validates.
  void PreparePaint(CDC& dc, PAINTSTRUCT* ps);
  // An edit or a static control asks its owner for its colours before it
  // paints (WM_CTLCOLOR...); a solid brush colours its field or its whole.
  void ApplyControlColour(const QRect& paintRect);
  void Detach();
  // Destroys the window now (a waiting window whose wait is over).
  BOOL DestroyNow() { return m_wnd->DestroyNow(); }
  // An inner widget of the window (not a window of its own) gained the
  // focus from outside the window, or lost it to a widget outside: the
  // window gets WM_SETFOCUS or WM_KILLFOCUS as if it had itself
  // (impl/EventTranslation.cpp).
  void InnerFocusIn();
  void InnerFocusOut();
};

// Whether the toolkit is painting a window now (inside its paint event).
// A window is then never repainted at once: what is asked to show now
// waits, invalid, for its own paint, which the toolkit runs next.
bool IsPainting();
// Marks the time a paint event of a window runs.
class PaintEventScope {
 public:
  PaintEventScope();
  ~PaintEventScope();
  PaintEventScope(const PaintEventScope&) = delete;
  PaintEventScope& operator=(const PaintEventScope&) = delete;
};

// A window painted itself into its image (its WM_PAINT ran): the paint
// watches count it (PaintWatch.cpp).
void NotePaintedWindow(QWidget* widget);

}  // namespace qv
