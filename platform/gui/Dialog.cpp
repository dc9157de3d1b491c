/*
 * Runs dialogs built from templates, either modal, modeless or as a child of another window.
 * DoModal and Create build the window and its controls and then send WM_INITDIALOG, whose handler
 * fills the controls and sets the focus. Enter, Escape and closing become the commands IDOK and
 * IDCANCEL, which lead to OnOK and OnCancel and from there to EndDialog. EndDialog only stores the
 * result, hides the window and stops the loop; DoModal destroys the window afterwards. Handlers
 * may destroy the window themselves, so its handle is looked up again after they have run.
 */
#include "platform/gui/Dialog.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>

#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"
#include "platform/base/SysColors.h"
#include "platform/gui/Button.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Font.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/impl/TitleRoom.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, OnInitDialogMessage)
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
ON_COMMAND(IDOK, OnOKCommand)
ON_COMMAND(IDCANCEL, OnCancelCommand)
END_MESSAGE_MAP()

namespace {

// The hook is created on first use, so it can be set at any time, even during static
// initialization. It is empty until then.
CDialog::ModalHook& Hook() {
  static CDialog::ModalHook hook;
  return hook;
}

// The dialog window: Escape and Enter become the commands IDCANCEL and IDOK
// of the dialog; it never closes itself.
class DialogWidget : public QDialog {
 public:
  explicit DialogWidget(QWidget* parent) : QDialog(parent) {}
  HWND m_dialog = nullptr;
  // QDialog's own reject and accept would hide the window at once. Sending a command instead lets
  // the dialog's handlers decide, for example to stay open when a value is refused.
  void reject() override { Send(IDCANCEL); }
  void accept() override { Send(IDOK); }

 protected:
  // A title given later shows whole too.
  void changeEvent(QEvent* e) override {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange) qv::FitTitle(this);
  }

 private:
  void Send(int id) {
    // The window is looked up by handle, so nothing is sent once the handle no longer belongs to a
    // window.
    if (CWnd* d = CWnd::FromHandle(m_dialog)) d->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }
};

}  // namespace

// The QPointer turns null by itself when Qt deletes the widget. loop points to a local variable of
// DoModal and is set only around the running of that loop.
struct CDialog::DialogState {
  QPointer<QDialog> dialog;
  QEventLoop* loop = nullptr;
};

void CDialog::SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

CDialog::CDialog() : m_pDlg(std::make_unique<DialogState>()) {}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate),
      m_nIDTemplate(nIDTemplate),
      m_pParentWnd(pParentWnd),
      m_pDlg(std::make_unique<DialogState>()) {}

CDialog::~CDialog() {
  m_controls.clear();
}

// Builds the window hidden and sends no message; showing it and WM_INITDIALOG are left to DoModal
// and Create. Fails if this object already has a window, if there is no QApplication or if the
// template cannot be loaded.
BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, bool modal) {
  if (m_hWnd || !QApplication::instance()) return FALSE;
  auto dialogTemplate = std::make_unique<CDialogTemplate>();
  if (!dialogTemplate->Load(m_nIDTemplate)) return FALSE;
  QWidget* parentWidget = pParentWnd && pParentWnd->GetWidget() ? pParentWnd->GetWidget()->window() : nullptr;
  auto* dialog = new DialogWidget(parentWidget);
  QFont font(QString::fromStdString(MapFontFace(dialogTemplate->m_strFaceName)));
  font.setPointSize(std::max(dialogTemplate->m_nPointSize, 1));
  dialog->setFont(font);
  dialog->setWindowTitle(QString::fromStdString(dialogTemplate->m_strCaption));
  CRect size = DialogUnitsToPixels(
      *dialogTemplate, CRect(0, 0, dialogTemplate->m_rect.Width(), dialogTemplate->m_rect.Height()));
  dialog->setFixedSize(std::max(size.Width(), 1), std::max(size.Height(), 1));
  // No narrower than its title in the title bar.
  qv::FitTitle(dialog);
  if (!SubclassWidget(dialog, nullptr, m_nIDTemplate)) {
    // Until the widget is attached to this object, it has to be deleted here.
    delete dialog;
    return FALSE;
  }
  qv::WndImpl* impl = Impl();
  impl->m_style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  impl->m_owner = pParentWnd;
  impl->m_text = dialogTemplate->m_strCaption;
  dialog->m_dialog = m_hWnd;
  m_pDlg->dialog = dialog;
  m_pTemplate = std::move(dialogTemplate);
  m_bModal = modal;
  // The result is reset before WM_INITDIALOG is sent, because the same object may be run again and
  // its handler may already end the dialog.
  m_bEnded = FALSE;
  m_nModalResult = -1;
  m_controls = BuildDialogControls(this, *m_pTemplate);
  // Without a place of its own the dialog comes in the middle of its owner.
  CenterWindow(pParentWnd);
  return TRUE;
}

// Makes an ordinary child window without a QDialog, so m_pDlg->dialog is not set. Unlike DoModal
// and Create it does not send WM_INITDIALOG.
BOOL CDialog::CreateChildFromTemplate(CWnd* pParentWnd, CPoint topLeft) {
  if (m_hWnd || !pParentWnd || !QApplication::instance()) return FALSE;
  auto dialogTemplate = std::make_unique<CDialogTemplate>();
  if (!dialogTemplate->Load(m_nIDTemplate)) return FALSE;
  CRect size = DialogUnitsToPixels(
      *dialogTemplate, CRect(0, 0, dialogTemplate->m_rect.Width(), dialogTemplate->m_rect.Height()));
  // A system colour is passed as a brush by its index plus one, so that index 0 differs from a
  // null brush.
  std::string windowClass = AfxRegisterWndClass(
      0, nullptr, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
  CRect rect(topLeft.x, topLeft.y, topLeft.x + size.Width(), topLeft.y + size.Height());
  if (!CWnd::Create(windowClass.c_str(), dialogTemplate->m_strCaption.c_str(), WS_CHILD, rect, pParentWnd,
                    m_nIDTemplate))
    return FALSE;
  if (QWidget* widget = GetWidget()) {
    QFont font(QString::fromStdString(MapFontFace(dialogTemplate->m_strFaceName)));
    font.setPointSize(std::max(dialogTemplate->m_nPointSize, 1));
    widget->setFont(font);
  }
  m_pTemplate = std::move(dialogTemplate);
  m_bModal = FALSE;
  m_bEnded = FALSE;
  m_nModalResult = -1;
  m_controls = BuildDialogControls(this, *m_pTemplate);
  return TRUE;
}

// Returns the value given to EndDialog, or -1 if the window could not be created.
int CDialog::DoModal() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (!CreateFromTemplate(parent, true)) return -1;
  HWND self = m_hWnd;
  SendMessage(WM_INITDIALOG, 0, 0);
  if (CWnd::FromHandle(self) != this) return m_nModalResult;
  // OnInitDialog may already have called EndDialog; the dialog is then never shown and its result
  // is returned below.
  if (!m_bEnded) qv::PrepareModalLoop();
  if (!m_bEnded && Hook()) {
    // Input through a real desktop reaches a window that is shown and
    // active: the test's hook acts on the dialog as the user sees it.
    if (qv::desktop::On() && m_pDlg->dialog) qv::desktop::ShowActive(m_pDlg->dialog);
    Hook()(*this);
  }
  // The hook may have ended or destroyed the dialog, so everything is tested again before the loop
  // is entered.
  if (!m_bEnded && CWnd::FromHandle(self) == this && m_pDlg->dialog) {
    QDialog* dialog = m_pDlg->dialog;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    QEventLoop loop;
    m_pDlg->loop = &loop;
    // Showing the window can run handlers that end the dialog. An exit requested before exec
    // starts has no effect, so without this test the loop would wait with the window hidden.
    if (!m_bEnded) loop.exec(QEventLoop::DialogExec);
    m_pDlg->loop = nullptr;
  }
  // The result is copied first, so that handlers run by DestroyWindow cannot change what is
  // returned.
  int result = m_nModalResult;
  if (CWnd::FromHandle(self) == this) DestroyWindow();
  m_controls.clear();
  m_bModal = FALSE;
  return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  if (!m_nIDHelp) m_nIDHelp = nIDTemplate;
  m_pParentWnd = pParentWnd;
  if (!CreateFromTemplate(pParentWnd, false)) return FALSE;
  HWND self = m_hWnd;
  SendMessage(WM_INITDIALOG, 0, 0);
  // The handler of WM_INITDIALOG may have destroyed the window, which counts as a failure to
  // create it.
  if (CWnd::FromHandle(self) != this) return FALSE;
  if (m_pTemplate && m_pTemplate->HasStyle("VISIBLE") && !m_bEnded) ShowWindow(SW_SHOW);
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  // The flag is set before the window is hidden, so that code run by hide() already sees the
  // dialog as ended. A modeless dialog has no loop and is only hidden here; its window remains.
  m_bEnded = TRUE;
  if (m_pDlg->dialog) m_pDlg->dialog->hide();
  if (m_pDlg->loop) m_pDlg->loop->exit(0);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    // The exchange stops at the first refused value. Values taken before it have already been
    // stored in the members and stay there.
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

// A refused value leaves the dialog open, with the focus on the control that Fail chose.
void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnOKCommand() { OnOK(); }

void CDialog::OnCancelCommand() { OnCancel(); }

void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) {
  BOOL focusDefault = OnInitDialog();
  // TRUE lets the first control that takes the focus have it.
  if (focusDefault && m_pDlg->dialog) {
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
      // isHidden() is asked because the dialog is not shown yet: no child counts as visible before
      // its parent, but isHidden() tells which ones were hidden on purpose.
      if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowEnabled() &&
          !(child->GetStyle() & WS_DISABLED) && child->GetWidget() && !child->GetWidget()->isHidden()) {
        child->GetWidget()->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
  return focusDefault;
}

void CDialog::SetDlgItemText(int nID, std::string_view text) {
  if (CWnd* item = GetDlgItem(nID)) item->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int nID) const {
  CWnd* item = GetDlgItem(nID);
  return item ? item->GetWindowText() : std::string();
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) {
  if (auto* button = dynamic_cast<CButton*>(GetDlgItem(nIDButton)))
    button->SetCheck(static_cast<int>(nCheck));
}

// The result is 0 both for a clear button and for an id that has no button.
UINT CDialog::IsDlgButtonChecked(int nIDButton) const {
  auto* button = dynamic_cast<CButton*>(GetDlgItem(nIDButton));
  return button ? static_cast<UINT>(button->GetCheck()) : 0;
}

// The ids of the group must be consecutive. An nIDCheckButton outside the range clears all the
// buttons.
void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id) CheckDlgButton(id, id == nIDCheckButton ? 1 : 0);
}

// The lowest checked id wins; 0 means that none is checked.
int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
    if (IsDlgButtonChecked(id)) return id;
  }
  return 0;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl) pWndCtrl->SetFocus();
}

// FALSE tells the sender that no help was shown, either because there is no application object or
// because the dialog has no help id.
LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM) {
  CWinApp* app = AfxGetApp();
  if (!app || m_nIDHelp == 0) return FALSE;
  app->WinHelp(HID_BASE_RESOURCE + m_nIDHelp, HELP_CONTEXT);
  return TRUE;
}
