#include "framework/data/binding/ZebListNode.h"

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"

IMPLEMENT_DYNCREATE(CZebListNode, CZebListItemNode)

CZebListNode::CZebListNode() = default;
CZebListNode::~CZebListNode() = default;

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
