#pragma once
// A reference to one item of a navigation tree: the item's handle and the
// tree control it belongs to (a tree view is its own tree control). Every
// access of the tree nodes and the tree views to items goes through it. The
// item data of an item is its tree node (CZebTreeNode), which stands for a
// view link and through it for a record or list. A reference is empty when
// its handle is none; a reference to an item that was deleted answers as an
// empty one.

#include <string>

#include "platform/base/Rect.h"
#include "platform/gui/TreeCtrlBase.h"

struct CRuntimeClass;
class CVnChangeView;
class CZebTreeNode;

class CTreeItemRef {
 public:
  CTreeItemRef() = default;
  CTreeItemRef(HTREEITEM item, CTreeCtrlBase* tree) : m_hItem(item), m_pTree(tree) {}

  void Set(HTREEITEM item, CTreeCtrlBase* tree) {
    m_hItem = item;
    m_pTree = tree;
  }
  void Assign(const CTreeItemRef& other) { *this = other; }
  void Clear() { m_hItem = nullptr; }
  BOOL IsNull() const { return !m_hItem || !m_pTree || !m_pTree->ItemExists(m_hItem); }
  HTREEITEM GetHandle() const { return m_hItem; }
  CTreeCtrlBase* GetTree() const { return m_pTree; }
  bool operator==(const CTreeItemRef& other) const {
    return m_hItem == other.m_hItem && (m_hItem == nullptr || m_pTree == other.m_pTree);
  }

  // --- The walk ----------------------------------------------------------------------
  CTreeItemRef GetChild() const { return Rel(m_pTree ? m_pTree->GetChildItem(m_hItem) : nullptr); }
  CTreeItemRef GetNextSibling() const {
    return Rel(m_pTree ? m_pTree->GetNextSiblingItem(m_hItem) : nullptr);
  }
  CTreeItemRef GetPrevSibling() const {
    return Rel(m_pTree ? m_pTree->GetPrevSiblingItem(m_hItem) : nullptr);
  }
  CTreeItemRef GetParent() const { return Rel(m_pTree ? m_pTree->GetParentItem(m_hItem) : nullptr); }
  // The tree's selected and root items.
  CTreeItemRef GetSelected() const { return Rel(m_pTree ? m_pTree->GetSelectedItem() : nullptr); }
  CTreeItemRef GetRoot() const { return Rel(m_pTree ? m_pTree->GetRootItem() : nullptr); }
  static CTreeItemRef Selected(CTreeCtrlBase* tree) { return CTreeItemRef(nullptr, tree).GetSelected(); }
  static CTreeItemRef Root(CTreeCtrlBase* tree) { return CTreeItemRef(nullptr, tree).GetRoot(); }

  // Searches depth-first from this item (children before the following
  // siblings) for the item of a link, of a node, or, below this item, for
  // the first item whose link has the view class.
  CTreeItemRef FindByObject(const CVnChangeView* link) const;
  CTreeItemRef FindByNode(const CZebTreeNode* node) const;
  CTreeItemRef FindByViewClass(const CRuntimeClass* viewClass) const;

  // --- The item's node and link ------------------------------------------------------
  CZebTreeNode* GetNode() const;
  // Deletes the item's node and makes the new one its item data.
  void ReplaceNode(CZebTreeNode* node) const;
  // The node's link (none for a node whose data went away).
  CVnChangeView* GetObject() const;
  // TRUE when the item's link gives no edit target (a grouping item).
  BOOL HasNoEditTarget() const;
  BOOL IsDescendantOf(const CTreeItemRef& ancestor) const;

  // --- Text, check box, images -----------------------------------------------------
  std::string GetText() const { return IsNull() ? std::string() : m_pTree->GetItemText(m_hItem); }
  BOOL SetText(const std::string& text) const {
    return !IsNull() && m_pTree->SetItemText(m_hItem, text.c_str());
  }
  BOOL GetCheck() const { return !IsNull() && m_pTree->GetCheck(m_hItem); }
  BOOL SetCheck(BOOL check) const { return !IsNull() && m_pTree->SetCheck(m_hItem, check); }
  BOOL GetImages(int& image, int& selected) const {
    return !IsNull() && m_pTree->GetItemImage(m_hItem, image, selected);
  }
  BOOL SetImages(int image, int selected) const {
    return !IsNull() && m_pTree->SetItemImage(m_hItem, image, selected);
  }
  BOOL GetRect(RECT* rect, BOOL textOnly) const {
    return !IsNull() && m_pTree->GetItemRect(m_hItem, rect, textOnly);
  }
  // The images from the link: image n shows n-1, selected n; n-2 instead
  // of n-1 when the link's data reports view calculation flags. With the
  // recursive flag the parents follow.
  void UpdateImages(BOOL recursive) const;
  // The same for this item and every item below it.
  void UpdateImagesRecursive() const;
  // Every node of this item and below loads its bound cell (StoreAll:
  // stores it); TRUE when all did.
  BOOL LoadAll() const;
  BOOL StoreAll() const;

  BOOL Delete() const { return !IsNull() && m_pTree->DeleteItem(m_hItem); }
  BOOL Select() const { return !IsNull() && m_pTree->SelectItem(m_hItem); }
  BOOL EditLabel() const { return !IsNull() && m_pTree->EditLabel(m_hItem) != nullptr; }

  // Inserts an item under the parent (none: at the top) after the item
  // `after` (TVI_FIRST, TVI_LAST or a sibling) with the text and images,
  // whose node the link makes (a plain node when it has none); the node
  // learns its item. The new item, empty when it could not be made.
  static CTreeItemRef InsertItem(CTreeCtrlBase* tree, const std::string& text, int image, int selectedImage,
                                 CVnChangeView* link, HTREEITEM parent, HTREEITEM after);

 private:
  CTreeItemRef Rel(HTREEITEM item) const { return CTreeItemRef(item, m_pTree); }

  HTREEITEM m_hItem = nullptr;
  CTreeCtrlBase* m_pTree = nullptr;
};
