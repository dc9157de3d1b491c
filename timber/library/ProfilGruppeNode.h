#pragma once
// The tree node of a group of a profile table: its items are the group's
// tables (list 700), each shown by its description (holder column 2).

#include "framework/data/binding/ZebListNode.h"

class CProfilGruppeNode : public CZebListNode {
  DECLARE_DYNCREATE(CProfilGruppeNode)

 public:
  CProfilGruppeNode();
  ~CProfilGruppeNode() override;

  // The group's item was made: its tables become its children.
  BOOL OnChildItemMade(BOOL linkCreated) override;
  // A new text of the group's own record (its description, set after the
  // record was inserted) becomes the item's text.
  BOOL OnSourceChanged(CVnUpdateData& change) override;
};
