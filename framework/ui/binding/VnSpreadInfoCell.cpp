/*
 * Forwards a cell change to the description under its grid column; when the source is one record,
 * changes of records other than the one shown in row 0 are dropped.
 */
#include "framework/ui/binding/VnSpreadInfoCell.h"

#include "framework/data/VnDataCell.h"
#include "framework/data/VnDataSource.h"
#include "framework/ui/binding/VnSpreadInfo.h"

IMPLEMENT_DYNAMIC(CVnSpreadInfoCell, CVnSpreadInfoCol)

void CVnSpreadInfoCell::OnChanged(CVnDataCell& cell, CVnDataDestination* senderDestination) {
  CVnDataSource* source = m_pSpreadInfo->GetSource();
  if (source && source->IsRecord()) {
    CVnRecord* shown = m_pSpreadInfo->GetRowSource(0, m_nKey);
    if (shown && shown != cell.GetRecord()) return;
  }
  m_pSpreadInfo->NotifyColumnChange(cell, senderDestination, m_nKey);
}
