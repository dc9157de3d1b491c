/*
 * Forwards data changes to a tree node by direct calls, and drops them when there is no node. The
 * CVnUpdateData lives on the stack, so the node must use it before OnSourceChanged returns.
 */
#include "framework/data/binding/VnTreeDestination.h"

#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/ZebTreeNode.h"

IMPLEMENT_DYNAMIC(CVnTreeDestination, CVnDataDestination)

CObject* CVnTreeDestination::GetTarget() { return m_pNode; }

void CVnTreeDestination::OnCellChanged(CVnDataCell& cell) {
  if (!m_pNode) return;
  CVnUpdateData change(cell, this);
  m_pNode->OnSourceChanged(change);
}

void CVnTreeDestination::OnRecordChanged(CVnRecordRow& row) {
  if (m_pNode) m_pNode->OnRecordsInserted(row);
}

void CVnTreeDestination::OnRowsChanged(CVnRecordRange& range) {
  if (m_pNode) m_pNode->OnRecordsRemoved(range);
}
