#pragma once
// Where the parts of a document window lie, for the tests that look at a
// window at the sizes a user gives it: the screens the main window fills,
// the rectangles of the window's parts in its client coordinates, whether
// one lies whole in another, and how much of the form's grey a column of
// the window's picture shows.

#include <string>

#include "platform/base/Rect.h"
#include "platform/base/ShowCommands.h"
#include "platform/base/SysColors.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/Wnd.h"

// A screen the main window fills, below the desktop's title bar.
struct TestScreen {
  const char* name;
  int width;
  int height;
};
inline constexpr TestScreen kTestScreens[] = {{"1600x1000", 1600, 981}, {"1280x1024", 1280, 1005}};

// The main window restored from its maximised state (the first start
// maximises it to the screen) and filling the screen.
inline void FillScreen(CWnd* main, const TestScreen& screen) {
  main->ShowWindow(SW_RESTORE);
  main->SetWindowPos(nullptr, 0, 0, screen.width, screen.height, SWP_NOZORDER);
  ProcessPendingEvents();
}

// A window's rectangle in the client coordinates of the document window.
inline CRect InFrame(CWnd* frame, CWnd* window) {
  CRect rect;
  window->GetWindowRect(&rect);
  frame->ScreenToClient(&rect);
  return rect;
}

// The client area of a window in the client coordinates of the document
// window.
inline CRect ClientInFrame(CWnd* frame, CWnd* window) {
  CRect rect;
  window->GetClientRect(&rect);
  window->ClientToScreen(&rect);
  frame->ScreenToClient(&rect);
  return rect;
}

inline bool Inside(const CRect& inner, const CRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

inline std::string RectText(const CRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Where the window's client area starts in a picture of the window with
// its border and title.
inline CPoint ClientOffset(CWnd* window) {
  CRect outer, client;
  window->GetWindowRect(&outer);
  window->GetClientRect(&client);
  window->ClientToScreen(&client);
  return CPoint(client.left - outer.left, client.top - outer.top);
}

// The pixels of the form's grey (the button face) in the picture of the
// window, down the column x from top to bottom (not included), all in the
// window's client coordinates; offset is where those start in the picture.
inline int FacePixelsDown(const CWindowImage& picture, CPoint offset, int x, int top, int bottom) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  int grey = 0;
  for (int y = top; y < bottom; ++y) {
    if (picture.GetPixel(x + offset.x, y + offset.y) == face) ++grey;
  }
  return grey;
}
