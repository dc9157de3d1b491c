/*
 * The tree compares the design flag its results branch was built with, kept in m_dwResultFlags,
 * with the document's current flags. The message handlers let the beam's tree react first and then
 * make this comparison; on a difference the document removes the branch and fills it again.
 */
#include "programs/VNKALB/app/VnKalbroTreeCView.h"

#include "framework/data/VnMessages.h"
#include "programs/VNKALB/app/DimTreKombItemNode.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"

IMPLEMENT_DYNCREATE(CVnKalbroTreeCView, CLodvieTreeControlView)

BEGIN_MESSAGE_MAP(CVnKalbroTreeCView, CLodvieTreeControlView)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdateDesign)
ON_MESSAGE(VNM_ENDCHANGE, OnEndUpdateDesign)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnItemsChangedDesign)
END_MESSAGE_MAP()

namespace {

// The mask colour of the tree images.
constexpr COLORREF kImageMask = 0x808000;

}  // namespace

// The combinations' design nodes are made by their class name.
CVnKalbroTreeCView::CVnKalbroTreeCView() : m_pDesignNodeClass(RUNTIME_CLASS(CDimTreKombItemNode)) {}
CVnKalbroTreeCView::~CVnKalbroTreeCView() = default;

void CVnKalbroTreeCView::OnInitialUpdate() {
  if (!m_stateImages.IsCreated()) m_stateImages.Create(kStateImagesId, 16, 4, kImageMask);
  // Set before the base call, which builds the branches, so that their items find the state images
  // in place.
  if (m_stateImages.IsCreated()) SetImageList(&m_stateImages, TVSIL_STATE);
  CLodvieTreeControlView::OnInitialUpdate();
}

void CVnKalbroTreeCView::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (GetImageList(TVSIL_STATE)) {
    UINT hit = 0;
    HTREEITEM item = HitTest(point, &hit);
    // Only an item that shows a check mark has one to toggle.
    if (item && GetItemState(item, TVIS_STATEIMAGEMASK) != 0) SetCheck(item, !GetCheck(item));
  }
  CLodvieTreeControlView::OnLButtonDblClk(nFlags, point);
}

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
  // Zero result flags mean that no branch stands, so there is nothing to follow; inside a nested
  // update the rebuild is held back.
  if (!document || GetUpdateNesting() > 0 || m_dwResultFlags == 0) return;
  const DWORD design = KalbroCalcFlags::kDesignDone;
  // Only the design bit counts: a branch built with 2 + 8 against a document now at 2 gives 8 and
  // 0, so it is rebuilt, while a change in flag 4 alone returns here.
  if ((document->GetCalcFlags() & design) == (m_dwResultFlags & design)) return;
  document->RemoveResultTree(this);
  // The flags returned by the fill become the next comparison's reference; a document without
  // flags gets no branch, and the 0 stops later calls early.
  m_dwResultFlags = document->GetCalcFlags() ? document->FillResultTree(this) : 0;
}
