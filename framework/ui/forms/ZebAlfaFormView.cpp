/*
 * Gives a form view a help id computed from its template and a fixed start order: base update,
 * binding, then refresh, so that the refresh finds the controls already bound.
 */
#include "framework/ui/forms/ZebAlfaFormView.h"

#include "platform/gui/CmdUI.h"
#include "platform/gui/HelpViewer.h"

IMPLEMENT_DYNAMIC(CZebAlfaFormView, CVnFormView)

CZebAlfaFormView::CZebAlfaFormView(UINT nIDTemplate, BOOL bGridOption)
    : CVnFormView(nIDTemplate, bGridOption) {
  // Template id 100, for example, gives help id 0x20064.
  m_nHelpId = static_cast<int>(nIDTemplate + HID_BASE_RESOURCE);
  m_nHelpContext = 0;
}

CZebAlfaFormView::~CZebAlfaFormView() = default;

void CZebAlfaFormView::OnInitialUpdate() {
  CVnFormView::OnInitialUpdate();
  BindControls();
  m_formData.RefreshControls();
}

void CZebAlfaFormView::BindControls() {}

void CZebAlfaFormView::OnUpdateNavigate(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

CVnSpreadInfo* CZebAlfaFormView::GetSpreadInfo() { return nullptr; }
