#pragma once
// How much the program's windows paint. While a paint watch lives it counts
// every paint that a window, a control or an inner part of one (a table's
// cell area, a header, a scroll bar) receives: for a window of the
// program's own, each time it draws itself (its WM_PAINT, also one run at
// once by UpdateWindow), not the showing of what it drew. A test can see that
// windows left alone stay still and a benchmark can see how often a page is
// painted. PaintNow paints a window at once, as a window that was uncovered
// is painted.

#include <memory>
#include <string>

#include "platform/base/Types.h"

class CWnd;

class CPaintWatch {
 public:
  CPaintWatch();
  ~CPaintWatch();
  CPaintWatch(const CPaintWatch&) = delete;
  CPaintWatch& operator=(const CPaintWatch&) = delete;

  // Paints since the watch was made or last reset.
  long Paints() const;
  // Paints of the window and of everything inside it.
  long PaintsOf(const CWnd* pWnd) const;
  // Paints of the window itself, not of the controls in it.
  long OwnPaintsOf(const CWnd* pWnd) const;
  // What was painted, most painted first: one "class (object name): count"
  // per line, for a failure message.
  std::string Describe() const;
  void Reset();

  // The counts (the platform's windows count their drawing into every
  // live watch).
  struct Impl;

 private:
  std::unique_ptr<Impl> m_pImpl;
};

// Paints the window and everything inside it now, whole. FALSE when the
// window is not shown.
BOOL PaintNow(CWnd* pWnd);
