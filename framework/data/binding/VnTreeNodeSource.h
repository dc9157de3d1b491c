#pragma once
// The control source of a tree node: binds the node's item (its check state
// or its text) to one cell. Its window is the node's tree view. The node's
// description already carries the tree destination of the column, so the
// source registers none of its own.

#include "framework/data/binding/VnControlSource.h"

class CZebTreeNode;

class CVnTreeNodeSource : public CVnControlSource {
  DECLARE_DYNAMIC(CVnTreeNodeSource)

 public:
  CVnTreeNodeSource(CVnSpreadInfo* info, int column, int row, CZebTreeNode* node);

  // As the control source's, except that no destination is registered: with
  // a column entry in the description the source counts as registered, and
  // without one it is not.
  LRESULT BuildCell() override;

  CZebTreeNode* GetNode() const { return m_pNode; }

 private:
  CZebTreeNode* m_pNode;
};
