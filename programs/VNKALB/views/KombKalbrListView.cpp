/*
 * Shows a list of combinations whose rows lead to the utilisation view, with creating and deleting
 * switched off.
 */
#include "programs/VNKALB/views/KombKalbrListView.h"

#include "platform/gui/CmdUI.h"

IMPLEMENT_DYNCREATE(CKombKalbrListView, CKombinasjonerKBListView)

CKombKalbrListView::CKombKalbrListView() : CKombinasjonerKBListView(kFormId, kUtilisationViewIndex) {}

CKombKalbrListView::~CKombKalbrListView() = default;

void CKombKalbrListView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  // The results side makes and deletes no combinations.
  if (pCmdUI->m_nID == kNavNew || pCmdUI->m_nID == kNavDelete) {
    pCmdUI->Enable(FALSE);
    // Returning here keeps the base from setting the state of these two commands again.
    return;
  }
  CKombinasjonerKBListView::OnUpdateNavigate(pCmdUI);
}
