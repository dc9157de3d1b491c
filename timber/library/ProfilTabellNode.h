#pragma once
// The tree node of a table of a profile table: its items are the table's
// profiles, each shown by its name (profile column 0).

#include "framework/data/binding/ZebListNode.h"

class CProfilTabellNode : public CZebListNode {
  DECLARE_DYNCREATE(CProfilTabellNode)

 public:
  CProfilTabellNode();
  ~CProfilTabellNode() override;

  // The table's item was made: its profiles become its children.
  BOOL OnChildItemMade(BOOL linkCreated) override;
  // A new text of the table's own record (its description, set after the
  // record was inserted) becomes the item's text.
  BOOL OnSourceChanged(CVnUpdateData& change) override;
};
