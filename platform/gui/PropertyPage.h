#pragma once
// A page of a property sheet (PropertySheet.h): a dialog template shown inside
// the sheet, below its tabs. The sheet builds the page's window the first time
// it shows the page (WM_INITDIALOG, OnInitDialog) and then keeps it, hidden
// while another page is shown. The sheet asks the page before it is left
// (OnKillActive: the data exchange with validation; FALSE keeps the page),
// tells it when it becomes active (OnSetActive; FALSE refuses), when the
// sheet's OK or Apply takes effect (OnApply, which calls OnOK), and when the
// sheet is cancelled (OnQueryCancel of the active page, then OnReset, which
// calls OnCancel, of every page built). SetModified tells the sheet that the
// page has changes (PSM_CHANGED) or none (PSM_UNCHANGED), which enables and
// disables the sheet's Apply button.

#include <string>

#include "platform/gui/Dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
  DECLARE_MESSAGE_MAP()

 public:
  CPropertyPage();
  // The page of a template; its tab shows the string of nIDCaption, or the
  // template's caption when that is 0.
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
  ~CPropertyPage() override;
  void Construct(UINT nIDTemplate, UINT nIDCaption = 0);

  // The page became the active one: the data goes into the controls again
  // (the first time OnInitDialog did it). TRUE.
  virtual BOOL OnSetActive();
  // The page is about to be left: the data exchange from the controls with
  // validation; FALSE (a refused value) keeps the page.
  virtual BOOL OnKillActive();
  // The sheet's OK or Apply: OnOK, TRUE. FALSE keeps the sheet open on the page.
  virtual BOOL OnApply();
  // The sheet was cancelled: OnCancel.
  virtual void OnReset();
  // May the sheet be cancelled (asked of the active page)? TRUE.
  virtual BOOL OnQueryCancel();
  // Nothing: the page does not end the sheet.
  void OnOK() override;
  void OnCancel() override;

  // Tells the sheet that the page has changes, or has none.
  void SetModified(BOOL bChanged = TRUE);
  // The sheet the page lies in, or null before it is shown.
  CPropertySheet* GetSheet() const;
  // The text of the page's tab.
  std::string GetCaption() const;

 protected:
  UINT m_nIDCaption = 0;

 private:
  friend class CPropertySheet;
  // The sheet builds the page's window inside its own.
  BOOL CreatePage(CPropertySheet* pSheet, CPoint topLeft);
  BOOL m_bFirstSetActive = TRUE;
  // The caption of the template, read by the sheet.
  std::string m_strTemplateCaption;
};
