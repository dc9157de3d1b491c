/*
 * Sets up a table of four equally wide result columns and narrows the base's command states, so
 * that kNavEdit stays off.
 */
#include "programs/VNKALB/results/TResKalbSnittView.h"

#include "framework/ui/HelpContexts.h"
#include "platform/gui/CmdUI.h"

IMPLEMENT_DYNCREATE(CTResKalbSnittView, CTBasKalbSnittView)

CTResKalbSnittView::CTResKalbSnittView()
    : CTBasKalbSnittView(kFormId, kGrid, m_design, 3.27,
                         {{3304, 3306, 6.54}, {3308, 3310, 6.54}, {3312, 3314, 6.54}, {3316, 3318, 6.54}}) {
  SetHelpId(HelpContexts::kUtilisations);
  SetHelpContext(3471);
}

CTResKalbSnittView::~CTResKalbSnittView() = default;

void CTResKalbSnittView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  if (pCmdUI->m_nID == kNavEdit) {
    pCmdUI->Enable(FALSE);
    // Leaves before the base handler, which could otherwise set this command's state anew.
    return;
  }
  CTBasKalbSnittView::OnUpdateNavigate(pCmdUI);
}
