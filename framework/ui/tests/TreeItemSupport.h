#pragma once
// The items of a tree as the tests look for them: the first item with a
// text (in a data tree's items or in a tree control's handles), and the
// items below an item in the tree's own order.

#include <string>
#include <vector>

#include "framework/data/binding/TreeItemRef.h"
#include "platform/gui/TreeCtrlBase.h"

// The first item with the text, depth first from the item (its children
// before its next siblings); a null item when there is none.
inline CTreeItemRef FindTreeItem(const CTreeItemRef& from, const std::string& text) {
  for (CTreeItemRef item = from; !item.IsNull(); item = item.GetNextSibling()) {
    if (item.GetText() == text) return item;
    CTreeItemRef found = FindTreeItem(item.GetChild(), text);
    if (!found.IsNull()) return found;
  }
  return CTreeItemRef();
}

// The same in a tree control: the first item with the text, depth first
// from the item; none when there is none.
inline HTREEITEM FindTreeItem(CTreeCtrlBase* tree, HTREEITEM from, const std::string& text) {
  for (HTREEITEM item = from; item; item = tree->GetNextSiblingItem(item)) {
    if (tree->GetItemText(item) == text) return item;
    if (HTREEITEM below = FindTreeItem(tree, tree->GetChildItem(item), text)) return below;
  }
  return nullptr;
}

// The items below the item added to the list, depth first (the tree's own
// order); of a long list (a profile table's), the first few of each level.
inline void AppendItemsBelow(const CTreeItemRef& item, int listed, std::vector<CTreeItemRef>& items) {
  int n = 0;
  for (CTreeItemRef child = item.GetChild(); !child.IsNull() && n++ < listed;
       child = child.GetNextSibling()) {
    items.push_back(child);
    AppendItemsBelow(child, listed, items);
  }
}
