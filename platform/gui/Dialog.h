#pragma once
// Dialogs built from dialog templates (DialogTemplate.h): modal (DoModal runs
// until EndDialog) or modeless (Create). The controls of the template become
// child windows with their ids before WM_INITDIALOG; OnInitDialog exchanges
// the data into them, OnOK (the button with id 1, Enter) exchanges it back and
// ends the dialog, OnCancel (id 2, Escape, closing the window) ends it. The
// dialog owns its controls.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "platform/gui/Wnd.h"

class CDataExchange;
class CDialogTemplate;

// Dialog styles (WM_GETDLGCODE and friends are not needed).
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
  DECLARE_MESSAGE_MAP()

 public:
  DWORD GetTargetKinds() const override { return CMessageTarget::kDialog; }
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Shows the dialog modally over its parent (the main window when none);
  // the value given to EndDialog, or -1 when the dialog cannot be made.
  virtual int DoModal();
  // Creates the dialog modeless; it shows when its template is VISIBLE or
  // when ShowWindow is called.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  void EndDialog(int nResult);
  // Whether EndDialog was called since the dialog was made.
  BOOL IsDialogEnded() const { return m_bEnded; }
  BOOL IsModal() const { return m_bModal; }
  UINT GetTemplateId() const { return m_nIDTemplate; }
  const CDialogTemplate* GetTemplate() const { return m_pTemplate.get(); }

  // Exchanges the data with the controls; FALSE when a value was refused.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  // Control helpers.
  void SetDlgItemText(int nID, std::string_view text);
  std::string GetDlgItemText(int nID) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
  // Moves the focus to the control.
  void GotoDlgCtrl(CWnd* pWndCtrl);

  // The help id (F1 opens context m_nIDHelp + 0x20000); the template id
  // unless set otherwise.
  UINT m_nIDHelp = 0;

  // Tests: runs instead of the user between OnInitDialog and the modal loop;
  // it may set texts and end the dialog. Null restores the user.
  using ModalHook = std::function<void(CDialog&)>;
  static void SetModalHook(ModalHook hook);

 protected:
  void OnClose() override;
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  // F1 (WM_COMMANDHELP): the help of context m_nIDHelp + 0x20000 when the
  // help id is set; TRUE when it was asked for.
  virtual LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
  void OnOKCommand();
  void OnCancelCommand();
  // Builds the window and the controls of the template (platform code).
  BOOL CreateFromTemplate(CWnd* pParentWnd, bool modal);
  // Builds the window as a child window of the parent, at the point
  // (pixels) in the template's size, with the controls of the template:
  // a page inside another window. No WM_INITDIALOG yet (platform code).
  BOOL CreateChildFromTemplate(CWnd* pParentWnd, CPoint topLeft);

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  std::unique_ptr<CDialogTemplate> m_pTemplate;
  std::vector<std::unique_ptr<CWnd>> m_controls;
  BOOL m_bModal = FALSE;
  BOOL m_bEnded = FALSE;
  int m_nModalResult = -1;
  struct DialogState;
  std::unique_ptr<DialogState> m_pDlg;
};
