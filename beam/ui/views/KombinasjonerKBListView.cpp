/*
 * Fills a one-column grid with combination names and opens the dialog that generates combinations.
 * BindControls points the description at the root record and then binds the grid to it.
 * OnUpdateNavigate switches commands off according to the view index.
 */
#include "beam/ui/views/KombinasjonerKBListView.h"

#include "beam/ui/dialogs/KombGenererDial.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/TegneInfo.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CKombinasjonerKBListView, CBeamListView)

BEGIN_MESSAGE_MAP(CKombinasjonerKBListView, CBeamListView)
ON_BN_CLICKED(CKombinasjonerKBListView::kGenerateButton, OnGenerate)
END_MESSAGE_MAP()

CKombinasjonerKBListView::CKombinasjonerKBListView() : CKombinasjonerKBListView(kFormId, 0) {}

// Lets a derived list choose its form and the view a row opens; the help settings are shared by
// both.
CKombinasjonerKBListView::CKombinasjonerKBListView(UINT nIDTemplate, int openViewIndex)
    : CBeamListView(nIDTemplate, openViewIndex) {
  SetHelpId(HelpContexts::kCombinationList);
  SetHelpContext(1883);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CKombinasjonerKBListView::~CKombinasjonerKBListView() = default;

void CKombinasjonerKBListView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  m_info.Init(root);
  BindListGrid(&m_info, 1);
  // The grid may be missing after the bind, and the column set-up needs it.
  if (!m_pGrid) return;
  BeamViews::SetupColumns(m_pGrid, {{1, 1160, 1160, 0}}, SSC_STATIC);
  m_pGrid->SetColumnWidth(1, 42);
  m_pGrid->Reload();
}

void CKombinasjonerKBListView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  const int index = GetViewIndex();
  if ((index == 1 || index == 2) && (pCmdUI->m_nID == kNavNew || pCmdUI->m_nID == kNavDelete)) {
    // Returning here keeps the base from deciding the state of these two commands again.
    pCmdUI->Enable(FALSE);
    return;
  }
  CBeamListView::OnUpdateNavigate(pCmdUI);
}

void CKombinasjonerKBListView::OnGenerate() {
  CKombGenererDial dialog(this);
  dialog.SetVnDocument(dynamic_cast<CVnDocument*>(GetDocument()));
  dialog.DoModal();
}
