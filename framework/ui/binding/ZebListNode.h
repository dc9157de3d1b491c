#pragma once
// Node of the navigation tree for a record list; it shows one child item per
// record. Made without a grid description, with image 3 for its children and
// no selection.

#include "framework/ui/binding/ZebListItemNode.h"

class CZebListNode : public CZebListItemNode {
  DECLARE_DYNCREATE(CZebListNode)

 public:
  CZebListNode() = default;

  int GetDefaultImage() const { return m_nDefaultImage; }

 private:
  int m_nDefaultImage = 3;
};
