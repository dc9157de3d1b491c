/*
 * Shows the document's tree and decides which keys and label edits get through. The first
 * OnInitialUpdate prepares images and styles, has the document fill the tree, then expands the
 * root. Renaming asks both the item's link and the table root.
 */
#include "timber/ui/VnTreProfilTreeCView.h"

#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

IMPLEMENT_DYNCREATE(CVnTreProfilTreeCView, CTreeViewEx)

BEGIN_MESSAGE_MAP(CVnTreProfilTreeCView, CTreeViewEx)
ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginTableLabelEdit)
END_MESSAGE_MAP()

CVnTreProfilTreeCView::CVnTreProfilTreeCView() = default;
CVnTreProfilTreeCView::~CVnTreProfilTreeCView() = default;

void CVnTreProfilTreeCView::OnInitialUpdate() {
  CTreeViewEx::OnInitialUpdate();
  // FillDataTree inserts a root item on each call, so a second pass would list the table twice.
  if (m_bFilled) return;
  m_bFilled = TRUE;
  if (!m_images.IsCreated()) m_images.Create(kImagesId, 16, 4, kImagesMask);
  if (m_images.IsCreated()) SetImageList(&m_images, TVSIL_NORMAL);
  ModifyTreeStyle(kTreeStyles, TRUE);
  // The items must exist before their images are updated and the root is expanded.
  if (auto* document = dynamic_cast<CZebDocument*>(GetDocument())) document->FillDataTree(this);
  UpdateAllImages();
  CTreeItemRef root = GetRootItemRef();
  if (!root.IsNull()) Expand(root.GetHandle(), TVE_EXPAND);
}

BOOL CVnTreProfilTreeCView::LoadContextMenu(CMenu& menu) { return LoadMenuResource(menu, kContextMenuId); }

void CVnTreProfilTreeCView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Type-ahead sees the key first; the base class gets only what it declines.
  if (!m_typeAhead.OnChar(*this, nChar)) CTreeViewEx::OnChar(nChar, nRepCnt, nFlags);
}

void CVnTreProfilTreeCView::OnBeginTableLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
  CVnChangeView* link = CTreeItemRef(info->item.hItem, this).GetObject();
  auto* document = dynamic_cast<CVnProLibProfilDoc*>(GetDocument());
  CProLibProfilKjoringRec* root = document ? document->GetTableRoot() : nullptr;
  // A nonzero result cancels the edit in this notification, hence the inversion below: a missing
  // link, document or root also blocks renaming.
  const BOOL allowed =
      link && (link->GetLinkFlags() & CVnChangeView::kRenamable) && root && root->IsEditingAllowed();
  *pResult = allowed ? FALSE : TRUE;
}
