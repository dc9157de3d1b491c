/*
 * Fills the data tree from the cross-section document on the first initial update; the image list
 * is attached before the items come in, and a later update that finds a root leaves the tree's
 * content alone.
 */
#include "programs/VNPELM/views/VnPelmoTreeCView.h"

#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"

IMPLEMENT_DYNCREATE(CVnPelmoTreeCView, CTreeViewEx)

BEGIN_MESSAGE_MAP(CVnPelmoTreeCView, CTreeViewEx)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kImageMask = 0x808000;  // the strip's teal
constexpr DWORD kTreeStyles = 0x42F;

}  // namespace

CVnPelmoTreeCView::CVnPelmoTreeCView() = default;
CVnPelmoTreeCView::~CVnPelmoTreeCView() = default;

void CVnPelmoTreeCView::OnInitialUpdate() {
  CTreeViewEx::OnInitialUpdate();
  if (!m_images.IsCreated()) m_images.Create(kImagesId, 16, 4, kImageMask);
  if (m_images.IsCreated()) SetImageList(&m_images, TVSIL_NORMAL);
  ModifyTreeStyle(kTreeStyles, TRUE);
  auto* document = dynamic_cast<CVnPelmoDoc*>(GetDocument());
  // A root already present means an earlier call filled the tree, so filling it again would add
  // the items twice.
  if (!document || !GetRootItemRef().IsNull()) return;
  document->FillDataTree(this);
  UpdateAllImages();
  CTreeItemRef root = GetRootItemRef();
  if (!root.IsNull()) Expand(root.GetHandle(), TVE_EXPAND);
}

BOOL CVnPelmoTreeCView::LoadContextMenu(CMenu& menu) { return LoadMenuResource(menu, kContextMenuId); }
