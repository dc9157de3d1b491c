#pragma once
// The tree node of one combination in the results branch. When its item is
// made it puts the combination's result items below it, as the
// combination's calculation type allows: "Snittkrefter" (a span node),
// "Forskyvning" (serviceability types 1 and 8) and "Oppleggskrefter".
// A combination that is not calculated (-2) gets none.

#include "framework/data/binding/ZebListNode.h"

class CStatKombItemNode : public CZebListNode {
  DECLARE_DYNCREATE(CStatKombItemNode)

 public:
  CStatKombItemNode();
  ~CStatKombItemNode() override;

  // The sub-items; TRUE.
  BOOL OnChildItemMade(BOOL linkCreated) override;
};
