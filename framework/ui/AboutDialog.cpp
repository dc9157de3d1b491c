/*
 * Fills the dialog's texts once, when it opens, from the string table and the application object,
 * and then waits for a pair of mouse gestures. The left double-click handler sets a flag that the
 * right one uses up, so the hidden information needs both, in that order.
 */
#include "framework/ui/AboutDialog.h"

#include <string>

#include "framework/data/FrameworkStrings.h"
#include "framework/ui/VnWinApp.h"
#include "platform/base/Cp1252.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CAboutDialog, CVnDialog)

namespace {

constexpr UINT kIdsAboutText = 27011;
constexpr UINT kIdsModule = 27014;

}  // namespace

CAboutDialog::CAboutDialog() : CVnDialog(IDD) {}

CAboutDialog::~CAboutDialog() = default;

BOOL CAboutDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  // The caption is a pattern whose place takes the program's title: "Om %s" with the title "Abc"
  // gives "Om Abc". The pattern is cut to 49 and the result to 99.
  std::string caption = Utf8Left(GetTemplate() ? GetTemplate()->m_strCaption : GetWindowText(), 49);
  SetWindowText(Utf8Left(FormatPlaces(caption, {LoadString(AFX_IDS_APP_TITLE)}), 99));
  SetDlgItemText(23153, LoadString(FrameworkStrings::kProductName));
  SetDlgItemText(23154, LoadString(FrameworkStrings::kProgramVersion));
  SetDlgItemText(23155, LoadString(FrameworkStrings::kProgramPurpose));
  CVnWinApp* app = GetVnApp();
  // Without an application object the module number shows as 0 and the next two texts stay empty.
  SetDlgItemText(23156, FormatPlacesString(kIdsModule, {std::to_string(app ? app->GetModuleNumber() : 0)}));
  SetDlgItemText(23157, app ? app->GetLanguageName() : std::string());
  SetDlgItemText(23158, app ? app->GetStandardName() : std::string());
  SetDlgItemText(23159, LoadString(kIdsAboutText));
  return TRUE;
}

void CAboutDialog::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (nFlags & MK_CONTROL) m_bCtrlDoubleClick = TRUE;
  CVnDialog::OnLButtonDblClk(nFlags, point);
}

void CAboutDialog::OnRButtonDblClk(UINT nFlags, CPoint point) {
  // Read before it is cleared: a right double-click uses up the flag even without Ctrl.
  BOOL show = (nFlags & MK_CONTROL) && m_bCtrlDoubleClick;
  m_bCtrlDoubleClick = FALSE;
  if (show) {
    if (CVnWinApp* app = GetVnApp()) app->ShowHiddenInfo();
  }
  CVnDialog::OnRButtonDblClk(nFlags, point);
}
