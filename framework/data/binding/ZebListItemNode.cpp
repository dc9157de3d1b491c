/*
 * Keeps the label of a record's tree item and the record's text cell in step. A changed cell comes
 * in through OnSourceChanged and ends in the label; a rename goes out through SetItemText into the
 * description.
 */
#include "framework/data/binding/ZebListItemNode.h"

#include "framework/data/VnColInfo.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnTreeDestination.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNCREATE(CZebListItemNode, CZebTreeNode)

void CZebListItemNode::GetItemText(std::string& text) {
  // An item "Oslo" under "Cities" gives "Cities: Oslo"; an item without a parent keeps its bare
  // label.
  text = GetItemLabel();
  CTreeItemRef parent = GetItem().GetParent();
  if (!parent.IsNull()) text = parent.GetText() + ": " + text;
}

BOOL CZebListItemNode::OnSourceChanged(CVnUpdateData& change) {
  if (change.m_cell.GetType() != CVnColInfo::kString) return FALSE;
  SetItemLabel(change.m_cell.GetString());
  CTreeItemRef item = GetItem();
  if (!item.IsNull() && item == item.GetSelected()) {
    // The document window's title names the selected item.
    for (CWnd* w = m_pTree->GetTreeWnd(); w; w = w->GetParent()) {
      // The walk ends at the nearest frame above the tree, so frames further out are not told.
      if (auto* frame = dynamic_cast<CFrameWnd*>(w)) {
        frame->OnUpdateFrameTitle(TRUE);
        break;
      }
    }
  }
  return TRUE;
}

void CZebListItemNode::SetItemText(const std::string& text) {
  if (!m_pSpreadInfo) return;
  CVnTreeDestination sender(this, m_nColumn, m_nRow);
  m_pSpreadInfo->SetCellString(text, kRenameFlags, &sender, m_nColumn, 0);
}

BOOL CZebListItemNode::CanRenameTo(const std::string&) { return TRUE; }
