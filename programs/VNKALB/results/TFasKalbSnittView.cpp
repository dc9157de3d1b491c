/*
 * Describes the strength table to its base: a span column 3.27 wide, then six columns of 7.45,
 * 47.97 in all. The base is built before m_design, so its constructor may only keep the reference.
 */
#include "programs/VNKALB/results/TFasKalbSnittView.h"

#include "framework/ui/HelpContexts.h"

IMPLEMENT_DYNCREATE(CTFasKalbSnittView, CTBasKalbSnittView)

CTFasKalbSnittView::CTFasKalbSnittView()
    : CTBasKalbSnittView(kFormId, kGrid, m_design, 3.27,
                         {{3372, 3374, 7.45},
                          {3376, 3378, 7.45},
                          {3364, 3366, 7.45},
                          {3368, 3370, 7.45},
                          {3380, 3382, 7.45},
                          {3384, 3386, 7.45}}) {
  SetHelpId(HelpContexts::kDesignStrengths);
  SetHelpContext(3475);
}

CTFasKalbSnittView::~CTFasKalbSnittView() = default;
