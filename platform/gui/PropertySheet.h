#pragma once
// A property sheet: a dialog with a row of tabs, one page below them at a
// time (PropertyPage.h), and the buttons OK, Avbryt and Bruk (Apply). Every
// page is as large as the largest; a page's window is built the first time it
// is shown.
//
// Changing the page (a click on a tab, the arrow keys on the tabs, Ctrl+Tab or
// Ctrl+PageDown for the next page, Ctrl+Shift+Tab or Ctrl+PageUp for the one
// before, SetActivePage) first asks the page that is left (OnKillActive): when
// it refuses, it stays. OK asks the active page the same, then lets every page
// built apply (OnApply); a page that refuses keeps the sheet open and is
// shown. Apply does the same without closing and then tells the active page
// it is active again. Avbryt, Escape and the window's close box ask the active
// page (OnQueryCancel) and then reset every page built (OnReset). Apply is
// enabled while a page has told the sheet it has changes (PSM_CHANGED, wparam
// the page's window) and has not taken them back (PSM_UNCHANGED); applying
// clears them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Wnd.h"

class CPropertyPage;

// Messages of a page to its sheet.
inline constexpr UINT PSM_CHANGED = 0x0468;    // 1128
inline constexpr UINT PSM_UNCHANGED = 0x046D;  // 1133
// The ids of the sheet's tab row and Apply button.
inline constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr UINT ID_APPLY_NOW = 0x3021;
// The buttons PressButton presses.
inline constexpr int PSBTN_OK = 3;
inline constexpr int PSBTN_APPLYNOW = 4;
inline constexpr int PSBTN_CANCEL = 5;
// Sheet flags: no Apply button.
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080;

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
  DECLARE_MESSAGE_MAP()

 public:
  DWORD GetTargetKinds() const override { return CMessageTarget::kDialog; }
  CPropertySheet();
  // A sheet with the string of nIDCaption as its title, over the parent (the
  // main window when none), showing page iSelectPage first.
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;
  void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  // Appends a page (the caller keeps it).
  void AddPage(CPropertyPage* pPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(const CPropertyPage* pPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Makes the page the active one through the leaving page's check; FALSE
  // when it refused (or the index is none). Before the sheet is shown it
  // chooses the page shown first.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(std::string_view title);
  std::string GetTitle() const { return m_strCaption; }

  // Shows the sheet modally: IDOK, IDCANCEL, or -1 when it cannot be made
  // (no pages, a page without a template).
  virtual int DoModal();
  void EndDialog(int nEndID);
  BOOL IsDialogEnded() const { return m_bEnded; }
  // Presses OK, Apply or Cancel (PSBTN_...), as a click on the button does.
  BOOL PressButton(int nButton);
  // Tabs in several rows (TRUE, the default) or one scrolling row.
  void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
  BOOL IsStackedTabs() const { return m_bStacked; }
  // The row of tabs (id AFX_IDC_TAB_CONTROL), null before the sheet is shown.
  CWnd* GetTabControl() const;
  // Whether a page has told the sheet of changes it has not applied.
  BOOL IsApplyEnabled() const;

  // Sheet flags (PSH_NOAPPLYNOW).
  DWORD m_dwFlags = 0;

  // Tests: runs instead of the user between the first page's activation and
  // the modal loop; it may show the sheet, press keys and end it. Null
  // restores the user.
  using ModalHook = std::function<void(CPropertySheet&)>;
  static void SetModalHook(ModalHook hook);

 protected:
  // After the sheet's window, tabs and buttons exist and before the first
  // page is shown; TRUE.
  virtual BOOL OnInitDialog();
  void OnClose() override;
  void OnOKButton();
  void OnCancelButton();
  void OnApplyButton();
  LRESULT OnPageChangedMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnPageUnchangedMessage(WPARAM wParam, LPARAM lParam);
  // F1 on the tabs or the buttons: the help of the page shown.
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

  UINT m_nIDCaption = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  struct SheetState;
  BOOL CreateSheetWindow(CWnd* pParentWnd);
  // Builds the page's window when it has none.
  BOOL EnsurePageWindow(int nPage);
  // Changes the page through the checks; FALSE when refused.
  BOOL SwitchPage(int nPage);
  // Shows the page without asking the one left (a page that refused to
  // apply).
  void ShowPageNow(int nPage);
  // The active page's check, then every built page's OnApply; FALSE when one
  // refused.
  BOOL ApplyPages(BOOL bClosing);
  void UpdateApplyButton();
  // The tab order: tabs, the active page's controls, the buttons.
  void ChainFocus(int nPage);

  std::vector<CPropertyPage*> m_pages;
  std::vector<HWND> m_changedPages;
  std::vector<std::unique_ptr<CWnd>> m_controls;
  std::string m_strCaption;
  int m_nStartPage = 0;
  int m_nCurPage = -1;
  BOOL m_bStacked = TRUE;
  BOOL m_bEnded = FALSE;
  int m_nModalResult = -1;
  std::unique_ptr<SheetState> m_pSheet;
};
