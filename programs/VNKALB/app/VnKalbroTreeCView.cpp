#include "programs/VNKALB/app/VnKalbroTreeCView.h"

#include "framework/data/VnMessages.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"

IMPLEMENT_DYNCREATE(CVnKalbroTreeCView, CLodvieTreeControlView)

BEGIN_MESSAGE_MAP(CVnKalbroTreeCView, CLodvieTreeControlView)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdateDesign)
ON_MESSAGE(VNM_ENDCHANGE, OnEndUpdateDesign)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnItemsChangedDesign)
END_MESSAGE_MAP()

CVnKalbroTreeCView::CVnKalbroTreeCView() = default;
CVnKalbroTreeCView::~CVnKalbroTreeCView() = default;

LRESULT CVnKalbroTreeCView::OnEndUpdateDesign(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = OnEndUpdateFollow(wParam, lParam);
  FollowDesignFlag();
  return result;
}

LRESULT CVnKalbroTreeCView::OnItemsChangedDesign(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = OnItemsChangedFollow(wParam, lParam);
  FollowDesignFlag();
  return result;
}

void CVnKalbroTreeCView::FollowDesignFlag() {
  auto* document = dynamic_cast<CVnKalbroDoc*>(GetDocument());
  if (!document || GetUpdateNesting() > 0 || m_dwResultFlags == 0) return;
  const DWORD design = CKalbrBerRec::kDesignDone;
  if ((document->GetCalcFlags() & design) == (m_dwResultFlags & design)) return;
  document->RemoveResultTree(this);
  m_dwResultFlags = document->GetCalcFlags() ? document->FillResultTree(this) : 0;
}
