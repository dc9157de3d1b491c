#pragma once
// Form views: a view made of a dialog template's controls. The controls are
// child windows of the view with their ids, built when the view's window is
// created, in template order (the tab order); the view scrolls them when the
// template is larger than the window (scroll sizes in MM_TEXT pixels of the
// template's size). The background is the dialog face. OnInitialUpdate
// exchanges the data into the controls (DoDataExchange) before the view's
// first update. The view owns its controls.

#include <memory>
#include <vector>

#include "platform/gui/ScrollView.h"

class CDataExchange;
class CDialogTemplate;

class CFormView : public CScrollView {
  DECLARE_DYNAMIC(CFormView)

 public:
  explicit CFormView(UINT nIDTemplate);
  ~CFormView() override;

  // The view window (class background: the dialog face), then the controls
  // of the template. FALSE when the template does not exist.
  BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
              CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;

  // Exchanges the data with the controls; FALSE when a value was refused.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  UINT GetTemplateId() const { return m_nIDTemplate; }
  const CDialogTemplate* GetTemplate() const { return m_pTemplate.get(); }
  // The template's size in pixels (the scroll size of the view).
  CSize GetTemplatePixelSize() const;

 protected:
  UINT m_nIDTemplate;

 private:
  std::unique_ptr<CDialogTemplate> m_pTemplate;
  std::vector<std::unique_ptr<CWnd>> m_controls;
};
