#pragma once
// The window manager's request to close a top-level window (its title
// bar's close button, a task bar's close), heard where the window system
// delivers it: the toolkit drops that request for a window a modal window
// blocks (a message box over it), so that whoever must hear of every close
// of the window (CRequestHold) asks the window system itself.

#include <functional>
#include <memory>

class QWidget;

namespace qv {

class CloseRequestWatch {
 public:
  // While it lives, each request of the window manager to close the window
  // calls told and goes no further. On the X server (its WM_DELETE_WINDOW);
  // on another platform it hears nothing, the toolkit's close event alone
  // telling of a close there.
  CloseRequestWatch(QWidget* window, std::function<void()> told);
  ~CloseRequestWatch();
  CloseRequestWatch(const CloseRequestWatch&) = delete;
  CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_pImpl;
};

}  // namespace qv
