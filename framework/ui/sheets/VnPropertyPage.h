#pragma once
// The framework's property page: a page of a CVnPropertySheet that shares the
// sheet's info and, like a framework dialog (CVnDialog), owns a form data
// that turns its template's children into framework controls when its window
// is made. It offers hooks at the points of its life: InitPageData when
// its window and controls were made, OnPageShown each time it became active
// (after the data went into the controls), OnPageLeaving and OnPageLeft each
// time it is left (after the data came out of the controls). A page whose
// data exchange refuses a value keeps the sheet on it, and its leaving hooks
// do not run. Marking the page modified (0x8011) tells the sheet, which
// enables its Apply button; 0x8003 refreshes the page.

#include <memory>

#include "framework/ui/forms/VnFormData.h"
#include "platform/gui/PropertyPage.h"

class CTegneInfo;
class CVnPropertyInfo;

class CVnPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CVnPropertyPage)
  DECLARE_MESSAGE_MAP()

 public:
  // The page of the template (its tab shows the template's caption).
  explicit CVnPropertyPage(UINT nIDTemplate, BOOL bGridOption = FALSE);
  ~CVnPropertyPage() override;

  // The focused control's help information in the help pane.
  virtual void ShowHelpInfo(CTegneInfo* pHelpSource, int nFormId, int nTitleId, int nControlId, int nSubId);
  // The controls show their values again.
  virtual void RefreshPage();
  // The page was left, after its data came out of the controls and after
  // OnPageLeaving; nothing in the base.
  virtual void OnPageLeft();
  // The page's window and framework controls were made; nothing in the base.
  virtual void InitPageData();
  // The page became active, after its data went into the controls; nothing
  // in the base.
  virtual void OnPageShown();
  // The page is being left, after its data came out of the controls;
  // nothing in the base.
  virtual void OnPageLeaving();

  BOOL OnInitDialog() override;
  // RefreshPage, the standard activation, the data into the controls,
  // OnPageShown.
  BOOL OnSetActive() override;
  // The focus goes to the page (a focused field gives up its text), the
  // standard check (the data out of the controls, validated), then
  // OnPageLeaving and OnPageLeft. FALSE keeps the page.
  BOOL OnKillActive() override;

  CVnPropertyInfo* GetInfo() const { return m_pInfo; }
  void SetInfo(CVnPropertyInfo* pInfo) { m_pInfo = pInfo; }
  int GetPageId() const { return m_nPageId; }
  int GetHelpContext() const { return m_nHelpContext; }
  void SetHelpContext(int nContext) { m_nHelpContext = nContext; }
  // The page's help information (owned).
  void SetHelpSource(std::unique_ptr<CTegneInfo> pSource);
  CTegneInfo* GetHelpSource() const { return m_pHelpSource.get(); }
  CVnFormData& GetFormData() { return m_formData; }
  // Whether a control marked the page modified.
  BOOL IsPageModified() const { return m_formData.HasFlag(CVnFormData::kModified); }

 protected:
  void OnDestroy() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The form messages of the form data (after the message map).
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnSetModifiedMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefreshMessage(WPARAM wParam, LPARAM lParam);
  // The focused control's help information and status text.
  LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnCtlColorStatic(WPARAM wParam, LPARAM lParam);

  CVnFormData m_formData;
  int m_nPageId;
  int m_nHelpContext = 0;
  std::unique_ptr<CTegneInfo> m_pHelpSource;
  CVnPropertyInfo* m_pInfo = nullptr;
};
