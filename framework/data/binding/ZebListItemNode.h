#pragma once
// Node of the navigation tree for one record of a list. Its description is
// over the record; the text column is the record's name, which a change of
// the record shows in the item and a rename of the item stores.

#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/ZebTreeNode.h"

class CZebListItemNode : public CZebTreeNode {
  DECLARE_DYNCREATE(CZebListItemNode)

 public:
  // Change flags of a rename (an undoable user edit from a display).
  static constexpr DWORD kRenameFlags = VNCF_EDIT_BOX_EDIT;

  CZebListItemNode() = default;

  // The parent item's text, ": ", then the item's own text.
  void GetItemText(std::string& text) override;
  // A changed text cell becomes the item's text, and the frame's title
  // follows when the item is the selected one (TRUE); cells of other types
  // are not the item's (FALSE).
  BOOL OnSourceChanged(CVnUpdateData& change) override;
  // Stores the text as the record's name: the node's column, row 0 of its
  // description, with a tree destination of this node as sender.
  void SetItemText(const std::string& text) override;
  BOOL CanRenameTo(const std::string& text) override;
};
