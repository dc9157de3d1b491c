/*
 * Mirrors a record list as child items of one tree node. BuildChildren stores the link settings,
 * registers the node as the list's destination and makes the first items; from then on inserts and
 * removals arrive through OnRecordsInserted and OnRecordsRemoved. Both ways of adding go through
 * MakeChild, which needs the list description and the node's own item. Each child node's row has
 * to equal its record's index in the list, since later inserts and removals find children by that
 * row.
 */
#include "framework/data/binding/ZebListNode.h"

#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnSpreadInfoColData.h"
#include "framework/data/binding/VnTreeDestination.h"

IMPLEMENT_DYNCREATE(CZebListNode, CZebListItemNode)

CZebListNode::CZebListNode() = default;
// Defined here, where CVnSpreadInfo is a complete type, as unique_ptr needs to delete it.
CZebListNode::~CZebListNode() = default;

// Reports the change as handled without touching the label, unlike the base class, which would
// copy a text cell into it.
BOOL CZebListNode::OnSourceChanged(CVnUpdateData&) { return TRUE; }

DWORD CZebListNode::GetChildLinkFlags() { return m_dwChildLinkFlags; }

BOOL CZebListNode::GetRecordText(std::string& text, int column, int row) {
  return m_pListSpreadInfo && m_pListSpreadInfo->GetCellString(text, column, row);
}

CVnChangeView* CZebListNode::GetChangeView(CVnRecord* record, int index, BOOL existingOnly) {
  return record ? record->GetChangeView(index, existingOnly) : nullptr;
}

CVnSpreadInfo* CZebListNode::CreateSpreadInfo(CVnDataSource* owner, CVnRecordList* list) {
  m_pListSpreadInfo = std::make_unique<CVnSpreadInfo>();
  m_pListSpreadInfo->Init(owner);
  m_pListSpreadInfo->SetSource(list);
  return m_pListSpreadInfo.get();
}

void CZebListNode::SetTextColumn(int recordColumn, int gridColumn) {
  if (m_pListSpreadInfo)
    m_pListSpreadInfo->SetColumn(gridColumn, recordColumn, CVnSpreadInfoColData::kPlain, nullptr);
  m_nColumn = gridColumn;
}

CTreeItemRef CZebListNode::GetItemInView(CTreeCtrlBase* tree) const {
  // The null test keeps a node that has no tree from matching a null argument.
  return tree && tree == m_pTree ? GetItem() : CTreeItemRef();
}

void CZebListNode::BuildChildren(int defaultImage, BOOL createLinks, int childLinkIndex, int childLinkFlags) {
  // The settings are stored before the early return, so a later OnRecordsInserted finds them even
  // if no child is made now.
  m_nDefaultImage = defaultImage;
  m_nChildLinkIndex = childLinkIndex;
  SetChildLinkFlags(childLinkFlags);
  CTreeItemRef item = GetItem();
  if (!m_pListSpreadInfo || item.IsNull()) return;
  // Inserted and removed records of the list come to this node.
  m_pListSpreadInfo->SetWindowDestination(std::make_unique<CVnTreeDestination>(this, m_nColumn, -1));
  CVnDataSource* list = m_pListSpreadInfo->GetSource();
  const int count = list ? list->GetRecordCount() : 0;
  for (int row = 0; row < count; ++row) {
    BOOL linkCreated = FALSE;
    CZebTreeNode* child = MakeChild(list->GetRecordAt(row), row, TVI_LAST, createLinks, &linkCreated);
    // Links join in row order and without a place; a node that has no link itself leaves the
    // children's links out of any chain.
    if (child && createLinks && m_pLink) CVnChangeView::InsertLink(m_pLink, child->GetLink(), nullptr);
    if (child) child->OnChildItemMade(createLinks);
  }
}

CZebTreeNode* CZebListNode::MakeChild(CVnRecord* record, int row, HTREEITEM after, BOOL createLinks,
                                      BOOL* linkCreated) {
  CTreeItemRef item = GetItem();
  if (!record || item.IsNull()) return nullptr;
  // Looks for an existing link first, so that the flags are set on a new link alone and an old one
  // keeps its own.
  CVnChangeView* link = GetChangeView(record, m_nChildLinkIndex, TRUE);
  if (!link && createLinks) {
    link = GetChangeView(record, m_nChildLinkIndex, FALSE);
    if (link) {
      link->SetLinkFlags(GetChildLinkFlags());
      if (linkCreated) *linkCreated = TRUE;
    }
  }
  if (!link) return nullptr;
  std::string text;
  GetRecordText(text, m_nColumn, row);
  // A link image of 0 or more wins. With none and a default of 3, the item gets 2 and 3 as its two
  // images.
  const int image = link->GetImage() >= 0 ? link->GetImage() : m_nDefaultImage;
  CTreeItemRef childItem =
      CTreeItemRef::InsertItem(m_pTree, text, image - 1, image, link, item.GetHandle(), after);
  CZebTreeNode* child = childItem.GetNode();
  if (!child) return nullptr;
  // The child's own description over its record, with the text column of
  // the list's and a tree destination for that column.
  const CVnSpreadInfoColData* column = m_pListSpreadInfo->FindColumn(m_nColumn);
  // The child's description covers a single record but keeps the list's owner and grid column, so
  // m_nColumn means the same column in parent and child.
  child->CreateSpreadInfo(m_pListSpreadInfo->GetOwner(), record);
  child->SetTextColumn(column ? column->m_nColumnId : 0, m_nColumn);
  child->SetRow(row);
  child->GetSpreadInfo()->SetColumnDestination(m_nColumn,
                                               std::make_unique<CVnTreeDestination>(child, m_nColumn, row));
  return child;
}

BOOL CZebListNode::OnRecordsInserted(CVnRecordRow& row) {
  CTreeItemRef item = GetItem();
  if (item.IsNull() || !row.m_pRecord) return FALSE;
  CVnChangeView* existing = GetChangeView(row.m_pRecord, m_nChildLinkIndex, TRUE);
  // The link is created here, not in MakeChild, because it is still needed below for the chain.
  // MakeChild then finds it as an existing one, which is why it is called with createLinks FALSE.
  CVnChangeView* link = existing ? existing : GetChangeView(row.m_pRecord, m_nChildLinkIndex, FALSE);
  if (!link) return FALSE;
  if (!existing) link->SetLinkFlags(GetChildLinkFlags());
  // Where the item goes: first, last, or before the child that holds the
  // record's row now (an insert after a record puts the new one at its row
  // too), which is after that child's previous sibling; last when no child
  // lies at or after the row.
  HTREEITEM after = TVI_LAST;
  CVnChangeView* afterLink = nullptr;
  BOOL first = FALSE;
  if (row.m_nKind == CVnRecordRow::kHead) {
    after = TVI_FIRST;
    first = TRUE;
  } else if (row.m_nKind == CVnRecordRow::kBefore || row.m_nKind == CVnRecordRow::kAfter) {
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
      CZebTreeNode* node = child.GetNode();
      // Stops at the first child at or after the row. With children at rows 0, 1, 2 and an insert
      // at 1, it stops at the child of row 1 and places the new item after the child of row 0.
      if (!node || node->GetRow() < row.m_nIndex) continue;
      CTreeItemRef previous = child.GetPrevSibling();
      if (previous.IsNull()) {
        after = TVI_FIRST;
        first = TRUE;
      } else {
        after = previous.GetHandle();
        afterLink = previous.GetObject();
      }
      break;
    }
  }
  // The rows of the children at and after the record's row move down.
  for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
    CZebTreeNode* node = child.GetNode();
    // Must run before MakeChild, or the new child would be moved too. In the example above rows 1
    // and 2 become 2 and 3, which leaves row 1 free.
    if (node && node->GetRow() >= row.m_nIndex) node->SetRow(node->GetRow() + 1);
  }
  CZebTreeNode* childNode = MakeChild(row.m_pRecord, row.m_nIndex, after, FALSE, nullptr);
  // The rows have already moved at this point, so they match the list even when no item could be
  // made.
  if (!childNode) return TRUE;
  if (!existing && m_pLink) {
    CVnChangeView* place = first ? m_pLink : afterLink;
    // A first child goes in with this node's link as the place, others with the previous sibling's
    // link. If that place is refused, the link is added without one, as in BuildChildren.
    if (!CVnChangeView::InsertLink(m_pLink, link, place)) CVnChangeView::InsertLink(m_pLink, link, nullptr);
  }
  childNode->OnChildItemMade(!existing);
  return TRUE;
}

BOOL CZebListNode::OnRecordsRemoved(CVnRecordRange& range) {
  CTreeItemRef item = GetItem();
  if (item.IsNull()) return TRUE;
  // One past the last removed row: first 2 and count 3 give 5, so rows 2 to 4 go and row 6 becomes
  // 3.
  const int last = range.m_nFirst + range.m_nCount;
  // The children of the removed rows lose their data first, so that none of
  // them is chosen while the others go; the rows after them move up.
  std::vector<CTreeItemRef> gone;
  for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
    CZebTreeNode* node = child.GetNode();
    if (!node) continue;
    node->OnBeforeRemoval();
    if (node->GetRow() >= last) {
      node->SetRow(node->GetRow() - range.m_nCount);
    } else if (node->GetRow() >= range.m_nFirst) {
      node->Detach();
      // Only collected here, because deleting an item during the walk would invalidate the sibling
      // chain being followed.
      gone.push_back(child);
    }
  }
  for (const CTreeItemRef& child : gone) {
    // Moving the selection to the parent item first keeps the deletion from leaving the tree to
    // pick a neighbour.
    if (child == child.GetSelected()) item.Select();
    child.Delete();
  }
  return TRUE;
}
