/*
 * Hands the base table its form, grid and four columns; m_design is not yet constructed at that
 * point, so the base constructor may only bind the reference.
 */
#include "programs/VNKALB/results/TDetKalbSnittView.h"

#include "framework/ui/HelpContexts.h"

IMPLEMENT_DYNCREATE(CTDetKalbSnittView, CTBasKalbSnittView)

CTDetKalbSnittView::CTDetKalbSnittView()
    : CTBasKalbSnittView(kFormId, kGrid, m_design, 6.54,
                         {{3344, 3354, 6.54}, {3348, 3358, 6.54}, {3328, 3330, 7.45}, {3340, 3342, 6.54}}) {
  SetHelpId(HelpContexts::kDesignDetails);
  SetHelpContext(3472);
}

CTDetKalbSnittView::~CTDetKalbSnittView() = default;
