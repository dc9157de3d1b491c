#pragma once
// The data destination of a tree node: a changed value goes to the node
// (wrapped in a CVnUpdateData), an inserted record and removed rows to the
// node of a list; selections and reloads are not the tree's.

#include "framework/data/VnDataDestination.h"

class CZebTreeNode;

class CVnTreeDestination : public CVnDataDestination {
  DECLARE_DYNAMIC(CVnTreeDestination)

 public:
  // The column is the destination's key.
  CVnTreeDestination(CZebTreeNode* node, int column, int row)
      : CVnDataDestination(column), m_pNode(node), m_nRow(row) {}

  CZebTreeNode* GetNode() const { return m_pNode; }
  int GetRow() const { return m_nRow; }

  // The node.
  CObject* GetTarget() override;
  void OnCellChanged(CVnDataCell& cell) override;
  void OnRecordChanged(CVnRecordRow& row) override;
  void OnRowsChanged(CVnRecordRange& range) override;

 private:
  CZebTreeNode* m_pNode;
  int m_nRow;
};
