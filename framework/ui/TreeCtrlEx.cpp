/*
 * Answers refresh and commit by walking the top-level items and letting each load or store its own
 * branch, and frees an item's node when the control deletes the item.
 */
#include "framework/ui/TreeCtrlEx.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/binding/ZebTreeNode.h"

IMPLEMENT_DYNAMIC(CTreeCtrlEx, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlEx, CTreeCtrl)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_COMMIT, OnCommit)
ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

CTreeCtrlEx::CTreeCtrlEx() = default;

CTreeCtrlEx::~CTreeCtrlEx() = default;

LRESULT CTreeCtrlEx::OnRefresh(WPARAM, LPARAM) {
  BOOL ok = TRUE;
  for (CTreeItemRef item = CTreeItemRef::Root(this); !item.IsNull(); item = item.GetNextSibling())
    ok = item.LoadAll() && ok;
  return ok;
}

LRESULT CTreeCtrlEx::OnCommit(WPARAM, LPARAM) {
  BOOL ok = TRUE;
  // The call stands before ok in the expression, so one refused item does not keep the later ones
  // from being stored.
  for (CTreeItemRef item = CTreeItemRef::Root(this); !item.IsNull(); item = item.GetNextSibling())
    ok = item.StoreAll() && ok;
  // As every control of a form answers a commit: 0 accepted, 1 refused.
  return ok ? 0 : 1;
}

void CTreeCtrlEx::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
  delete reinterpret_cast<CZebTreeNode*>(nm->itemOld.lParam);
  // Cleared so that the item's handle no longer leads to the freed node.
  SetItemData(nm->itemOld.hItem, 0);
  *pResult = 0;
}
