/*
 * Base behaviour of a tree node: it finds its item, keeps a copy of label and check for when there
 * is no item, and moves values between the item and a bound cell. BindSource makes the control
 * source; OnSourceChanged then filters changes and calls LoadFromSource, while StoreToSource
 * writes the other way. The node owns its description and its control source, and the source must
 * be dropped before the description it refers to.
 */
#include "framework/data/binding/ZebTreeNode.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnTreeDestination.h"
#include "framework/data/binding/VnTreeNodeSource.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNCREATE(CZebTreeNode, CObject)

CZebTreeNode::CZebTreeNode() = default;

CZebTreeNode::~CZebTreeNode() {
  // The control source refers to the description: it goes first.
  m_pControlSource.reset();
  m_pSpreadInfo.reset();
  // The link has to forget this node, or it would keep a pointer to a destroyed object.
  if (m_pLink) m_pLink->RemoveTreeNode(this);
}

void CZebTreeNode::GetItemText(std::string& text) { text = GetItemLabel(); }

void CZebTreeNode::SetItem(HTREEITEM item, CTreeCtrlBase* tree) {
  m_hItem = item;
  m_pTree = tree;
  m_pView = tree ? tree->GetTreeWnd() : nullptr;
}

CTreeItemRef CZebTreeNode::GetItem() const {
  if (!m_pTree) return CTreeItemRef();
  // The handle kept is the item while that item still carries this node.
  CTreeItemRef kept(m_hItem, m_pTree);
  if (!kept.IsNull() && kept.GetNode() == this) return kept;
  // The handle found is not stored, so while the kept one is stale each call searches the tree
  // again from its root.
  return CTreeItemRef::Root(m_pTree).FindByNode(this);
}

std::string CZebTreeNode::GetItemLabel() const {
  CTreeItemRef item = GetItem();
  // The item's text wins over the stored copy, which may be older if the item was changed
  // directly.
  return item.IsNull() ? m_strItemText : item.GetText();
}

void CZebTreeNode::SetItemLabel(const std::string& text) {
  // Stored even without an item, so the label can be read back later. The item itself is written
  // only if its text differs, which spares a needless update.
  m_strItemText = text;
  CTreeItemRef item = GetItem();
  if (!item.IsNull() && item.GetText() != text) item.SetText(text);
}

BOOL CZebTreeNode::GetItemCheck() const {
  CTreeItemRef item = GetItem();
  return item.IsNull() ? m_bItemCheck : item.GetCheck();
}

void CZebTreeNode::SetItemCheck(BOOL check) {
  m_bItemCheck = check;
  CTreeItemRef item = GetItem();
  if (!item.IsNull()) item.SetCheck(check);
}

BOOL CZebTreeNode::OnSourceChanged(CVnUpdateData& change) {
  if (!m_pControlSource) return FALSE;
  const CVnDataCell bound = m_pControlSource->GetCell();
  // Changes to other cells are refused, as is every change while the bound cell has no record. The
  // value is then read again through the source, not taken from the change.
  if (!bound.GetRecord() || !bound.IsSameCell(change.m_cell)) return FALSE;
  return LoadFromSource();
}

BOOL CZebTreeNode::LoadFromSource() {
  // Having no source counts as success, since there is nothing to load; FALSE is left for column
  // types an item cannot show.
  if (!m_pControlSource) return TRUE;
  // A bool column gives the item's check, a text column its text.
  return VisitColumnType(m_pControlSource->GetColumnType(), [this](auto kind) -> BOOL {
    using Kind = decltype(kind);
    if constexpr (Kind::kType == CVnColInfo::kBool) {
      BOOL check = FALSE;
      // A failed read leaves the check as it was and still returns TRUE, because the result tells
      // whether the type is supported.
      if (m_pControlSource->GetBool(check)) SetItemCheck(check);
      return TRUE;
    } else if constexpr (Kind::kType == CVnColInfo::kString) {
      std::string text;
      if (m_pControlSource->GetString(text)) SetItemLabel(text);
      return TRUE;
    } else {
      return FALSE;
    }
  });
}

BOOL CZebTreeNode::StoreToSource() {
  if (!m_pControlSource) return TRUE;
  // Names this node as the origin of the write; it is a local, so it is valid only during the
  // call.
  CVnTreeDestination sender(this, m_pControlSource->GetColumn(), m_pControlSource->GetRow());
  return VisitColumnType(m_pControlSource->GetColumnType(), [this, &sender](auto kind) -> BOOL {
    using Kind = decltype(kind);
    if constexpr (Kind::kType == CVnColInfo::kBool) {
      m_pControlSource->SetBool(GetItemCheck(), kStoreFlags, &sender);
      return TRUE;
    } else if constexpr (Kind::kType == CVnColInfo::kString) {
      m_pControlSource->SetString(GetItemLabel(), kStoreFlags, &sender);
      return TRUE;
    } else {
      return FALSE;
    }
  });
}

// The hooks from here to CanRenameTo do nothing or refuse; derived nodes override those they
// support.
void CZebTreeNode::SetItemText(const std::string&) {}

BOOL CZebTreeNode::OnRecordsInserted(CVnRecordRow&) { return FALSE; }

BOOL CZebTreeNode::OnChildItemMade(BOOL) { return FALSE; }

BOOL CZebTreeNode::OnRecordsRemoved(CVnRecordRange&) { return FALSE; }

BOOL CZebTreeNode::OnBeforeRemoval() { return FALSE; }

BOOL CZebTreeNode::CanRenameTo(const std::string&) { return FALSE; }

void CZebTreeNode::Rename(const std::string& text) {
  SetItemText(text);
  // A list item node has already stored the name in its SetItemText, so writing again here would
  // make a second edit. Other nodes write to column 0, row 0 of their description.
  CVnSpreadInfo* info = dynamic_cast<CZebListItemNode*>(this) ? nullptr : GetSpreadInfo();
  if (!info) return;
  CVnTreeDestination sender(this, 0, 0);
  info->SetCellString(text, VNCF_EDIT_BOX_EDIT, &sender, 0, 0);
}

CVnSpreadInfo* CZebTreeNode::CreateSpreadInfo(CVnDataSource* owner, CVnDataSource* source) {
  m_pControlSource.reset();  // it may refer to the description being replaced
  m_pSpreadInfo = std::make_unique<CVnSpreadInfo>();
  m_pSpreadInfo->Init(owner);
  m_pSpreadInfo->SetSource(source);
  return m_pSpreadInfo.get();
}

void CZebTreeNode::SetTextColumn(int recordColumn, int gridColumn) {
  if (m_pSpreadInfo)
    m_pSpreadInfo->SetColumn(gridColumn, recordColumn, CVnSpreadInfoColData::kPlain, nullptr);
  // The column is set even without a description, but the mapping is then not made, so
  // CreateSpreadInfo has to come first.
  m_nColumn = gridColumn;
}

void CZebTreeNode::BindSource(CVnSpreadInfo* info, int column, int row) {
  // The old source is destroyed before the new one is built, so the two are never bound at the
  // same time.
  m_pControlSource.reset();
  m_nRow = row;
  m_nColumn = column;
  m_pControlSource = std::make_unique<CVnTreeNodeSource>(info, column, row, this);
}

void CZebTreeNode::UpdateImages(BOOL recursive) {
  // A detached node leaves its images alone.
  if (m_bDetached) return;
  CTreeItemRef item = GetItem();
  if (!item.IsNull()) item.UpdateImages(recursive);
}
