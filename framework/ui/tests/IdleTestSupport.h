#pragma once
// Idle windows, for the tests of a program: what its windows did while the
// program's own message loop (CWinApp::Run, with its idle processing) ran
// for a while and nothing happened: the paints, the rows the spreadsheet
// controls asked their owners for, and the processor time the program used.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "platform/gui/PaintWatch.h"
#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

struct IdleActivity {
  long paints = 0;
  // Row requests (event 21) of every spreadsheet control of the main window.
  long rowRequests = 0;
  double processorSeconds = 0.0;
  // What was painted, most first.
  std::string painted;
};

namespace idle_test_detail {

inline double ProcessorSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Calls the function with the cell store of every spreadsheet control inside
// the window.
template <typename F>
void ForEachSheet(CWnd* window, F f) {
  for (CWnd* child = window ? window->GetWindow(GW_CHILD) : nullptr; child;
       child = child->GetWindow(GW_HWNDNEXT)) {
    if (auto* store = dynamic_cast<CSpreadCellStore*>(GetSpreadDispatch(child))) f(*store);
    ForEachSheet(child, f);
  }
}

// Ends the message loop after its time, noting what happened until then.
class StopWnd : public CWnd {
 public:
  CPaintWatch* watch = nullptr;
  CWnd* main = nullptr;
  double startedAt = 0.0;
  IdleActivity activity;

  void OnTimer(UINT) override {
    KillTimer(1);
    activity.processorSeconds = ProcessorSeconds() - startedAt;
    activity.paints = watch->Paints();
    activity.painted = watch->Describe();
    ForEachSheet(main, [&](CSpreadCellStore& store) { activity.rowRequests += store.QueryCount(); });
    PostQuitMessage(0);
  }
};

}  // namespace idle_test_detail

// A program whose message loop a test can run for a while and end again,
// leaving the program as it was (its ExitInstance waits for the test's end).
template <class TProgram>
class CIdleProgram : public TProgram {
 public:
  // Runs the message loop for the time (ms), idle processing included, and
  // tells what the windows did meanwhile.
  IdleActivity RunIdle(int ms) {
    CPaintWatch watch;
    idle_test_detail::StopWnd stop;
    stop.watch = &watch;
    stop.main = this->GetMainWnd();
    idle_test_detail::ForEachSheet(stop.main, [](CSpreadCellStore& store) { store.ResetQueryCount(); });
    stop.Create(nullptr, "idle", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0);
    stop.startedAt = idle_test_detail::ProcessorSeconds();
    stop.SetTimer(1, static_cast<UINT>(ms));
    m_bRunningIdle = true;
    this->Run();
    m_bRunningIdle = false;
    stop.DestroyWindow();
    return stop.activity;
  }
  int ExitInstance() override { return m_bRunningIdle ? 0 : TProgram::ExitInstance(); }

  // The windows stay still once they are up to date: the first run of the
  // loop paints what the last step changed and brings the command states
  // up to date; the second must find nothing to do (no paint, no row asked
  // for, next to no processor time).
  void ExpectStill(const std::string& what) {
    SCOPED_TRACE(what);
    RunIdle(300);
    const IdleActivity idle = RunIdle(500);
    EXPECT_EQ(idle.paints, 0) << idle.painted;
    EXPECT_EQ(idle.rowRequests, 0);
    EXPECT_LT(idle.processorSeconds, 0.05);
  }

 private:
  bool m_bRunningIdle = false;
};
