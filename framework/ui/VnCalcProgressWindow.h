#pragma once
// The progress window of a running calculation as the document's calculation
// command uses it: while it lives the main window is disabled, the
// calculation dialog (917) stands over it, and the dialog is registered as
// the calculation's progress window (CVnAppContext::BeginCalcProgress, which
// clears the cancel flag), so that every record value change of the run lets one window
// message through and a cancel from the dialog ends the run. Its end
// unregisters and destroys the dialog, enables the main window again and
// gives it the focus when the focus was in the dialog, else sounds the
// default beep. The window system has shown the dialog before the run
// begins. While it lives no other window of the program takes the
// user's mouse and keys, and the main window's views, which the run
// changes, are painted after it rather than in the run's every round.

#include <memory>

#include "framework/data/VnCalcProgress.h"
#include "platform/gui/WinMessages.h"

class CInputOnlyTo;
class CPaintHold;
class CVnCalcDialog;
class CWnd;

class CVnCalcProgressWindow : public CVnCalcProgress {
 public:
  // With cancellable the dialog shows its "Avbryt" button.
  explicit CVnCalcProgressWindow(BOOL cancellable);
  ~CVnCalcProgressWindow() override;

  // The dialog (its window is gone once the user cancelled).
  CVnCalcDialog* GetDialog() const { return m_pDialog.get(); }

 private:
  HWND m_hMainWnd = nullptr;  // by handle: the main window may go meanwhile
  std::unique_ptr<CVnCalcDialog> m_pDialog;
  // The user's mouse and keys reach the dialog alone.
  std::unique_ptr<CInputOnlyTo> m_pInputGuard;
  // The main window paints when the run is over.
  std::unique_ptr<CPaintHold> m_pPaintHold;
};
