/*
 * Walks and changes a tree control through pairs of tree and item handle. An item's data value
 * holds the address of its node, and the node leads to the link that supplies its data; searches,
 * images, loading and storing follow that chain, and a missing node or link gives null. The tree
 * owns the nodes, so InsertItem lets go of a new one only after the insert has succeeded.
 */
#include "framework/data/binding/TreeItemRef.h"

#include <memory>

#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebTreeNode.h"

namespace {

// Depth-first from the item: the item, its children, then its following
// siblings; the first that matches.
template <typename Match>
CTreeItemRef Search(const CTreeItemRef& start, Match match) {
  // Recursion is only as deep as the tree, since siblings are taken by the loop. A search started
  // at the second of three siblings never looks at the first.
  for (CTreeItemRef item = start; !item.IsNull(); item = item.GetNextSibling()) {
    if (match(item)) return item;
    CTreeItemRef child = item.GetChild();
    if (!child.IsNull()) {
      CTreeItemRef found = Search(child, match);
      if (!found.IsNull()) return found;
    }
  }
  return CTreeItemRef();
}

}  // namespace

CTreeItemRef CTreeItemRef::FindByObject(const CVnChangeView* link) const {
  if (!link) return CTreeItemRef();
  return Search(*this, [link](const CTreeItemRef& item) { return item.GetObject() == link; });
}

CTreeItemRef CTreeItemRef::FindByNode(const CZebTreeNode* node) const {
  if (!node) return CTreeItemRef();
  return Search(*this, [node](const CTreeItemRef& item) { return item.GetNode() == node; });
}

CTreeItemRef CTreeItemRef::FindByViewClass(const CRuntimeClass* viewClass) const {
  if (!viewClass || IsNull()) return CTreeItemRef();
  // Starts at the first child, so the item itself and its siblings cannot match, unlike in the two
  // searches above.
  return Search(GetChild(), [viewClass](const CTreeItemRef& item) {
    CVnChangeView* link = item.GetObject();
    return link && link->GetViewClass() == viewClass;
  });
}

CZebTreeNode* CTreeItemRef::GetNode() const {
  return IsNull() ? nullptr : reinterpret_cast<CZebTreeNode*>(m_pTree->GetItemData(m_hItem));
}

void CTreeItemRef::ReplaceNode(CZebTreeNode* node) const {
  if (IsNull()) return;
  // The item owns its node, so the new one must come from the heap too. A null node leaves the
  // item without one.
  delete GetNode();
  m_pTree->SetItemData(m_hItem, reinterpret_cast<LPARAM>(node));
  if (node) node->SetItem(m_hItem, m_pTree);
}

CVnChangeView* CTreeItemRef::GetObject() const {
  CZebTreeNode* node = GetNode();
  return node ? node->GetDataSource() : nullptr;
}

BOOL CTreeItemRef::HasNoEditTarget() const {
  CVnChangeView* link = GetObject();
  return !link || !link->GetEditTarget();
}

BOOL CTreeItemRef::IsDescendantOf(const CTreeItemRef& ancestor) const {
  return !IsNull() && !ancestor.IsNull() && m_pTree == ancestor.m_pTree &&
         m_pTree->IsDescendantItem(m_hItem, ancestor.m_hItem);
}

void CTreeItemRef::UpdateImages(BOOL recursive) const {
  // Recursive means upwards here, through the parents to the root. An item without link or image
  // is passed over and does not stop the climb.
  for (CTreeItemRef item = *this; !item.IsNull(); item = recursive ? item.GetParent() : CTreeItemRef()) {
    CVnChangeView* link = item.GetObject();
    if (!link || link->GetImage() < 0) continue;
    const int n = link->GetImage();
    // With image 12 the first number is 10 when the view's flags are set and 11 when they are 0;
    // the second stays 12.
    item.SetImages(link->GetViewCalcFlags() ? n - 2 : n - 1, n);
  }
}

void CTreeItemRef::UpdateImagesRecursive() const {
  if (IsNull()) return;
  // FALSE, because the loop below reaches the descendants itself and no climb to the root is
  // needed for each.
  UpdateImages(FALSE);
  for (CTreeItemRef child = GetChild(); !child.IsNull(); child = child.GetNextSibling())
    child.UpdateImagesRecursive();
}

BOOL CTreeItemRef::LoadAll() const {
  if (IsNull()) return TRUE;
  BOOL ok = TRUE;
  // The call stands before "&& ok", so that a failure does not keep later nodes from loading; the
  // answer is FALSE if one failed. StoreAll works the same way.
  if (CZebTreeNode* node = GetNode()) ok = node->LoadFromSource() && ok;
  for (CTreeItemRef child = GetChild(); !child.IsNull(); child = child.GetNextSibling())
    ok = child.LoadAll() && ok;
  return ok;
}

BOOL CTreeItemRef::StoreAll() const {
  if (IsNull()) return TRUE;
  BOOL ok = TRUE;
  if (CZebTreeNode* node = GetNode()) ok = node->StoreToSource() && ok;
  for (CTreeItemRef child = GetChild(); !child.IsNull(); child = child.GetNextSibling())
    ok = child.StoreAll() && ok;
  return ok;
}

CTreeItemRef CTreeItemRef::InsertItem(CTreeCtrlBase* tree, const std::string& text, int image,
                                      int selectedImage, CVnChangeView* link, HTREEITEM parent,
                                      HTREEITEM after) {
  if (!tree) return CTreeItemRef();
  std::unique_ptr<CZebTreeNode> node = link ? link->CreateTreeNode() : nullptr;
  if (!node) {
    node = std::make_unique<CZebTreeNode>();
    // Only the plain node is registered with the link here; one from CreateTreeNode is used as it
    // comes.
    if (link) link->AddTreeNode(node.get());
  }
  HTREEITEM item = tree->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text.c_str(),
                                    image, selectedImage, 0, 0, reinterpret_cast<LPARAM>(node.get()),
                                    parent ? parent : TVI_ROOT, after ? after : TVI_LAST);
  // The node is still held by the unique_ptr, which deletes it on this return.
  if (!item) return CTreeItemRef();
  node->SetItem(item, tree);
  node->SetItemLabel(text);
  // The tree owns the node from now on: its delete notification deletes it.
  (void)node.release();
  return CTreeItemRef(item, tree);
}
