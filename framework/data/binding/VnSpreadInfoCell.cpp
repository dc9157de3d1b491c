#include "framework/data/binding/VnSpreadInfoCell.h"

#include "framework/data/VnDataCell.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/binding/VnSpreadInfo.h"

IMPLEMENT_DYNAMIC(CVnSpreadInfoCell, CVnSpreadInfoCol)

void CVnSpreadInfoCell::OnChanged(CVnDataCell& cell, CVnDataDestination* senderDestination) {
  CVnDataSource* source = m_pSpreadInfo->GetSource();
  if (source && source->IsRecord()) {
    // One record shown: the changes of other records (the targets of its
    // pointers that the column does not show) are not this column's.
    CVnRecord* shown = m_pSpreadInfo->GetRowSource(m_nKey, 0);
    if (shown && shown != cell.GetRecord()) return;
  }
  m_pSpreadInfo->NotifyColumnChange(cell, senderDestination, m_nKey);
}
