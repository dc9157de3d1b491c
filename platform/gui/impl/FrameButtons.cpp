#include "platform/gui/impl/FrameButtons.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "platform/gui/impl/DesktopWindows.h"
#include "platform/gui/impl/EventWait.h"

namespace qv::desktop {
namespace {

// The window's frame and inside on the screen, as the X server has them
// (the toolkit learns of a frame's move a moment later).
void OnScreen(const QWidget* window, QRect& frame, QRect& inside) {
  xwindows::ScreenRect f, i;
  if (window->internalWinId() && QGuiApplication::platformName() == QLatin1String("xcb") &&
      xwindows::WindowOnScreen(window->internalWinId(), f, i)) {
    frame = QRect(f.left, f.top, f.width, f.height);
    inside = QRect(i.left, i.top, i.width, i.height);
    return;
  }
  frame = window->frameGeometry();
  inside = window->geometry();
}

}  // namespace

bool FrameButtonPoint(QWidget* window, FrameButton which, QPoint* at) {
  const QPointer<QWidget> shown = window ? window->window() : nullptr;
  if (!shown || !shown->isVisible() || !at) return false;
  // The title bar is known once the desktop has framed the window, which
  // may come a moment after the window shows.
  QRect frame, inside;
  const auto titleHeight = [&] {
    OnScreen(shown, frame, inside);
    return inside.top() - frame.top() - (inside.left() - frame.left());
  };
  QElapsedTimer waited;
  waited.start();
  while (shown && titleHeight() <= 6 && waited.elapsed() < 3000)
    AwaitEvents(50);
  if (!shown) return false;
  const int title = titleHeight();
  if (title <= 6) return false;
  const int border = inside.left() - frame.left();
  const int y = frame.top() + border + title / 2;
  if (which == FrameButton::title) {
    *at = QPoint(frame.left() + frame.width() / 2, y);
    return true;
  }
  // openbox's buttons: as high as the title less 6 pixels, square, 4 pixels
  // apart and from the frame's right edge.
  const int button = title - 6;
  const int pitch = button + 4;
  const int place = which == FrameButton::close ? 0 : which == FrameButton::maximise ? 1 : 2;
  *at = QPoint(frame.left() + frame.width() - border - 4 - place * pitch - (button + 1) / 2, y);
  return true;
}

}  // namespace qv::desktop
