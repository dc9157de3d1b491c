#include "framework/data/binding/ZebListItemNode.h"

#include "framework/data/VnColInfo.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnTreeDestination.h"

IMPLEMENT_DYNCREATE(CZebListItemNode, CZebTreeNode)

BOOL CZebListItemNode::OnSourceChanged(CVnUpdateData& change) {
  if (change.m_cell.GetType() != CVnColInfo::kString) return FALSE;
  m_strItemText = change.m_cell.GetString();
  return TRUE;
}

void CZebListItemNode::SetItemText(const std::string& text) {
  if (!m_pSpreadInfo) return;
  CVnTreeDestination sender(this, m_nColumn, m_nRow);
  m_pSpreadInfo->SetCellString(text, kRenameFlags, &sender, m_nColumn, 0);
}

BOOL CZebListItemNode::CanRenameTo(const std::string&) { return TRUE; }
