#pragma once
// Platform-internal (Qt): where a window's widget events become its messages.
// The widget of a window drawn by the program, and the event filter of a
// subclassed widget, hand every event except painting to
// WndImpl::HandleEvent, which sends the window the message the event stands
// for: mouse buttons, moves and the wheel, keys and characters, focus, show
// and hide, enabling, moving, closing, the context menu. Resizing sends
// WM_SIZE (WndImpl::SizeChanged) and painting WM_PAINT into the retained
// image (WndImpl::PaintEvent).

#include <QObject>
#include <QWidget>

#include "platform/gui/WinMessages.h"

namespace qv {

class WndImpl;

// The widget of windows drawn by the program.
class WndWidget : public QWidget {
 public:
  WndWidget(WndImpl* impl, QWidget* parent, Qt::WindowFlags flags);
  // Null once the window has let the widget go.
  WndImpl* m_impl;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

// Turns the events of a subclassed widget into messages.
class WndFilter : public QObject {
 public:
  explicit WndFilter(WndImpl* impl) : m_impl(impl) {}
  // Null once the window has let the widget go.
  WndImpl* m_impl;
  bool eventFilter(QObject* obj, QEvent* e) override;
};

// Qt key to virtual key (0 when there is none).
UINT VirtualKeyOf(int qtKey);
// Virtual key to Qt key (0 when there is none).
int QtKeyOf(UINT vk);

// The modifier keys (MK_SHIFT, MK_CONTROL) that simulated input holds down
// while it delivers its events; GetKeyState reports them as down.
UINT& SimulatedKeys();

}  // namespace qv
