/*
 * Stamps its row into a copy, because the same cell goes on to other destinations.
 */
#include "framework/data/binding/VnSpreadDestination.h"

#include "framework/data/VnDataCell.h"

IMPLEMENT_DYNAMIC(CVnSpreadDestination, CVnWndDestination)

void CVnSpreadDestination::OnCellChanged(CVnDataCell& cell) {
  CVnDataCell changed(cell);
  changed.m_nRow = m_nRow;
  SendCellChanged(changed);
}
