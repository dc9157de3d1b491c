#pragma once
// Test support: a window object that ends (a test's stack, a fixture's
// member) must have its window destroyed first, while the object is whole.
// Declared after the window objects it names (last of a fixture's members),
// this destroys their windows as its scope ends, before those objects end.

#include <initializer_list>
#include <vector>

#include "platform/gui/Wnd.h"

class CWindowEnd {
 public:
  CWindowEnd(std::initializer_list<CWnd*> windows) : m_windows(windows) {}
  ~CWindowEnd() {
    for (CWnd* wnd : m_windows) {
      if (wnd->m_hWnd) wnd->DestroyWindow();
    }
  }
  CWindowEnd(const CWindowEnd&) = delete;
  CWindowEnd& operator=(const CWindowEnd&) = delete;

 private:
  std::vector<CWnd*> m_windows;
};
