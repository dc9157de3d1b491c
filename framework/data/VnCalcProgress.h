#pragma once
// The progress window of a running calculation, as the document sees it.
// Made when the run starts (CVnAppContext::CreateCalcProgress) and destroyed
// when it ends. While it lives, the main window is disabled and the window is
// registered with CVnAppContext::BeginCalcProgress (which clears the cancel
// flag), so that every record value change of the run lets one window message
// through and a cancel ends the run. Its destruction unregisters and destroys the
// window, enables the main window again and gives it the focus when the
// focus was in the progress window, else sounds the default beep.

class CVnCalcProgress {
 public:
  virtual ~CVnCalcProgress() = default;
};
