/*
 * Binds a tree node to one cell; with a non-empty cell reference and a column entry it counts as
 * registered, and it then sends the calc flags.
 */
#include "framework/data/binding/VnTreeNodeSource.h"

#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/ZebTreeNode.h"

IMPLEMENT_DYNAMIC(CVnTreeNodeSource, CVnControlSource)

CVnTreeNodeSource::CVnTreeNodeSource(CVnSpreadInfo* info, int column, int row, CZebTreeNode* node)
    : CVnControlSource(info, column, row, node ? node->GetView() : nullptr, NoBuild{}), m_pNode(node) {
  // Called here because the base constructor could not reach this override.
  BuildCell();
}

LRESULT CVnTreeNodeSource::BuildCell() {
  CVnSpreadInfo* info = GetSpreadInfo();
  if (!info || !info->GetSource()) return 0;
  if (!info->IsReferenceEmpty(GetColumn(), GetRow()) && info->FindColumn(GetColumn())) m_nRegistered = 1;
  return SendCalcFlags();
}
