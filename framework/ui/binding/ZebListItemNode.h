#pragma once
// Leaf node of the navigation tree for one record of a list; its item text is
// built from the record.

#include "framework/ui/binding/ZebTreeNode.h"

class CZebListItemNode : public CZebTreeNode {
  DECLARE_DYNCREATE(CZebListItemNode)

 public:
  CZebListItemNode() = default;
};
