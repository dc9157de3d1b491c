#pragma once
// The event pump of long calculations on the user-interface thread: lets the
// windows handle what is pending (repaints, the progress window's cancel
// button), one round at a time, at most once per interval so that a
// calculation that pumps at every value change keeps its speed.

#include <memory>

#include "platform/base/EventPump.h"

class CWnd;
class QObject;

class CGuiEventPump : public CEventPump {
 public:
  explicit CGuiEventPump(int minIntervalMs = 10) : m_minIntervalMs(minIntervalMs) {}
  void PumpOneMessage() override;
  void SetMinInterval(int ms) { m_minIntervalMs = ms; }

 private:
  int m_minIntervalMs;
  long long m_lastPumpMs = -1;
};

// Lets the window system show the window before a calculation that lets
// the windows handle their events only now and then: what is pending is
// handled until the window is on the screen (at most half a second), so
// that it shows, painted, where the program takes it to be from the run's
// start, and a click on it lands where the user sees it.
void ShowBeforeRun(CWnd* pWindow);

// While it lives, the user's mouse and keys reach only the window given and
// the windows in it (and a modal window or a popup opened meanwhile): input
// to every other window of the program is refused. A calculation's progress
// window holds one, so that nothing but its Avbryt acts while the run pumps.
class CInputOnlyTo {
 public:
  explicit CInputOnlyTo(CWnd* pWindow);
  ~CInputOnlyTo();
  CInputOnlyTo(const CInputOnlyTo&) = delete;
  CInputOnlyTo& operator=(const CInputOnlyTo&) = delete;

 private:
  std::unique_ptr<QObject> m_pFilter;
};

// While it lives, the window's own repaints (of its views, grids and bars)
// wait: a calculation pumps while it changes what they show, and each of
// its rounds would paint them again. What the desktop uncovers is still
// painted. Its end paints what waited, once, with the window's next
// painting.
class CPaintHold {
 public:
  explicit CPaintHold(CWnd* pWindow);
  ~CPaintHold();
  CPaintHold(const CPaintHold&) = delete;
  CPaintHold& operator=(const CPaintHold&) = delete;

 private:
  std::unique_ptr<QObject> m_pFilter;
};
