/*
 * Joins a modal dialog to its form data, which makes and owns the framework controls. OnInitDialog
 * attaches them and OnDestroy detaches them while the window still exists. Messages that no
 * message map takes end in DefWindowProc, where the form data answers those about the form; a
 * derived dialog's own map entry therefore comes first. Focus messages feed both the help pane and
 * the status bar.
 */
#include "framework/ui/forms/VnDialog.h"

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/controls/VnEdit.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CVnDialog, CDialog)

BEGIN_MESSAGE_MAP(CVnDialog, CDialog)
ON_MESSAGE(VNM_CONTROLFOCUS, OnControlFocus)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColorStatic)
END_MESSAGE_MAP()

CVnDialog::CVnDialog(UINT nIDTemplate, BOOL bGridOption, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_nDialogId(static_cast<int>(nIDTemplate)) {
  // The option must be set before OnInitDialog, because CreateControl passes it to a grid's Init
  // as the grid is made.
  m_formData.ModifyFlags(CVnFormData::kGridOption, bGridOption ? CVnFormData::kGridOption : 0);
}

CVnDialog::~CVnDialog() = default;

BOOL CVnDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_formData.AttachControls(this);
  // Over the owner, else the parent, else the main window (else the screen).
  CWnd* over = GetOwner();
  if (!over) over = m_pParentWnd;
  if (!over) over = AfxGetMainWnd();
  CenterWindow(over);
  EnableToolTips(TRUE);
  // This comes after AttachControls, so the focused child is looked up among the finished
  // controls. Without one the control id is 0, whereas OnControlFocus uses -1.
  if (m_pHelpSource) ShowHelpInfo(m_pHelpSource.get(), m_nDialogId, m_nHelpContext, FocusedChildId(0), -1);
  return TRUE;
}

void CVnDialog::ShowHelpInfo(CTegneInfo* pHelpSource, int nFormId, int nTitleId, int nControlId, int nSubId) {
  CVnMDIFrameWnd* frame = GetMainFrame();
  if (CHelpDockingWnd* help = frame ? frame->GetHelpWindow() : nullptr)
    help->ShowHelpInfo(pHelpSource, nFormId, nTitleId, nControlId, nSubId);
}

CKjoringRecord* CVnDialog::GetRootRecord() const {
  auto* document = dynamic_cast<CZebDocument*>(m_pDocument);
  // Null both without a document and with one that is not a CZebDocument.
  return document ? document->GetKjoringRecord() : nullptr;
}

int CVnDialog::FocusedChildId(int otherwise) const {
  CWnd* focus = GetFocus();
  // A window deeper down, such as an editor inside a grid, has another owner and gives the
  // fallback value.
  if (focus && focus->GetOwner() == this) return focus->GetDlgCtrlID();
  return otherwise;
}

BOOL CVnDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  // A grid's event is offered to the grid itself first. Only if it declines does the dialog's own
  // routing see the event.
  if (nCode == CN_EVENT)
    if (CWnd* grid = m_formData.GetSpreadControl(static_cast<int>(nID)))
      if (grid->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CVnDialog::OnCreateControl(WPARAM wParam, LPARAM lParam) {
  return reinterpret_cast<LRESULT>(
      m_formData.CreateControl(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), static_cast<int>(wParam)));
}

LRESULT CVnDialog::OnControlFocus(WPARAM wParam, LPARAM lParam) {
  if (m_pHelpSource)
    ShowHelpInfo(m_pHelpSource.get(), m_nDialogId, m_nHelpContext, FocusedChildId(-1),
                 static_cast<int>(wParam));
  m_formData.ShowStatusText(wParam, lParam);
  return 0;
}

LRESULT CVnDialog::OnCtlColorStatic(WPARAM, LPARAM lParam) {
  // A read-only framework edit takes its field colour.
  auto* edit = dynamic_cast<CVnEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
  // Windows sends this message for static controls too, so the class is checked before the field
  // brush is used.
  if (edit && CVnFormData::ClassifyWindow(edit) == CVnFormData::kEdit)
    if (HBRUSH brush = edit->GetFieldBrush()) return reinterpret_cast<LRESULT>(brush);
  return 0;
}

void CVnDialog::OnDestroy() {
  // The controls must go before the base handler, while their parent window is still valid.
  m_formData.DetachControls();
  CDialog::OnDestroy();
}

BOOL CVnDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->code == TTN_NEEDTEXT) {
    // The request counts as answered even when no string has the control's id; the tip text is
    // then left as it came.
    m_formData.GetToolTipText(reinterpret_cast<TOOLTIPTEXT*>(lParam));
    *pResult = 0;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CVnDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (m_formData.AnswerFormMessage(message, wParam, lParam, result, TRUE)) return result;
  return CDialog::DefWindowProc(message, wParam, lParam);
}

void DDX_VnFloat(CDataExchange* pDX, int nIDC, float& value) { DDX_VnEditFloat(pDX, nIDC, value); }
