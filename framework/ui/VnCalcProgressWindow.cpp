#include "framework/ui/VnCalcProgressWindow.h"

#include "framework/data/VnAppContext.h"
#include "framework/ui/VnCalcDialog.h"
#include "platform/gui/EventPumpImpl.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

CVnCalcProgressWindow::CVnCalcProgressWindow(BOOL cancellable) {
  if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) {
    m_hMainWnd = main->m_hWnd;
    main->EnableWindow(FALSE);
    m_pPaintHold = std::make_unique<CPaintHold>(main);
  }
  m_pDialog = std::make_unique<CVnCalcDialog>(cancellable);
  // A window made over a disabled window would be disabled with it: the
  // dialog takes input while the main window does not.
  if (m_pDialog->m_hWnd) {
    m_pDialog->EnableWindow(TRUE);
    m_pInputGuard = std::make_unique<CInputOnlyTo>(m_pDialog.get());
  }
  GetAppContext().BeginCalcProgress(m_pDialog.get());
  // On the screen before the run begins: it shows where its button is
  // clicked, and takes the clicks from the start.
  if (m_pDialog->m_hWnd) ShowBeforeRun(m_pDialog.get());
}

CVnCalcProgressWindow::~CVnCalcProgressWindow() {
  // The dialog, active with none of its controls focused (its cancel
  // button hidden), holds the focus itself.
  CWnd* focus = CWnd::GetFocus();
  if (!focus && m_pDialog->m_hWnd && CWnd::GetActiveWindow() == m_pDialog.get()) focus = m_pDialog.get();
  const bool focusInDialog =
      m_pDialog->m_hWnd && focus && (focus == m_pDialog.get() || m_pDialog->IsChild(focus));
  GetAppContext().EndCalcProgress();
  m_pInputGuard.reset();
  m_pPaintHold.reset();
  m_pDialog->DestroyWindow();
  if (CWnd* main = m_hMainWnd ? CWnd::FromHandle(m_hMainWnd) : nullptr) {
    main->EnableWindow(TRUE);
    if (focusInDialog) {
      main->SetFocus();
      return;
    }
  }
  MessageBeep(0);
}
