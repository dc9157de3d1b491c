#pragma once
// What keeps a running calculation's document from being closed or saved
// under it, as the document sees it. Made before the run starts
// (CVnAppContext::HoldRequestsDuringRun) and destroyed when the run and all
// it shows afterwards have ended. While it lives, every request that would
// reach the document's windows while the run lets the program's events
// through (the window system's close of the main window, also while a
// message box of the run waits, posted messages, timers, the quit, the
// user's keys, shortcuts and commands given to the main window or a
// document window) waits, and is handed on when the hold ends; a close of
// the main window cancels the run, so that the close comes as soon as the
// run has put the document back.

class CVnRunHold {
 public:
  virtual ~CVnRunHold() = default;
};
