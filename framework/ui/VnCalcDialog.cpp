/*
 * Shows the calculation window and turns a cancel into the application context's cancel request.
 * The constructor creates the window itself, which runs OnInitDialog, so a constructed object
 * needs no separate Create call.
 */
#include "framework/ui/VnCalcDialog.h"

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnAppContext.h"
#include "platform/base/StringTable.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CVnCalcDialog, CVnDialog)

CVnCalcDialog::CVnCalcDialog(BOOL bSafeCancel)
    : CVnDialog(IDD, FALSE, AfxGetMainWnd()), m_bSafeCancel(bSafeCancel) {
  // Creation has to follow the initializer list, because OnInitDialog reads m_bSafeCancel.
  if (Create(IDD, AfxGetMainWnd())) ShowWindow(SW_SHOW);
}

CVnCalcDialog::~CVnCalcDialog() = default;

std::unique_ptr<CVnCalcDialog> CVnCalcDialog::CreateForMode(int nCancelMode) {
  if (nCancelMode <= 0) return nullptr;
  return std::make_unique<CVnCalcDialog>(nCancelMode >= 2);
}

BOOL CVnCalcDialog::OnInitDialog() {
  if (!m_bSafeCancel) {
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
  }
  SetDlgItemText(kTextId, LoadString(FrameworkStrings::kCalculating));
  if (CWinApp* app = AfxGetApp()) SetWindowText(app->m_pszAppName);
  CenterWindow();
  return CVnDialog::OnInitDialog();
}

void CVnCalcDialog::SetCalcText(UINT nID) { SetDlgItemText(kTextId, LoadString(nID)); }

void CVnCalcDialog::OnCancel() {
  // Cancelling only raises the request; the window goes at once, while this object stays with its
  // owner.
  GetAppContext().CancelCalculation();
  DestroyWindow();
}

LRESULT CVnCalcDialog::OnCommandHelp(WPARAM wParam, LPARAM lParam) {
  CWinApp* app = AfxGetApp();
  if (!app || app->m_dwPromptContext <= HID_BASE_PROMPT) return CDialog::OnCommandHelp(wParam, lParam);
  // The standard handling adds 0x20000 to the help id: for the time of the
  // call the help id is the prompt's context less that.
  const UINT own = m_nIDHelp;
  // A prompt context of 0x30005 becomes 0x10005 here, and the standard handling adds 0x20000 to
  // reach 0x30005 again.
  m_nIDHelp = app->m_dwPromptContext - HID_BASE_RESOURCE;
  const LRESULT answer = CDialog::OnCommandHelp(wParam, lParam);
  // Without this the dialog's later help calls would open the message's topic.
  m_nIDHelp = own;
  return answer;
}
