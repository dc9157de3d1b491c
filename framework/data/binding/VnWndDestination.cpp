/*
 * Passes each data notification on as a synchronous window message, with wParam 0 and the payload
 * in lParam, and does nothing without a window. Payloads other than the reload reason go by
 * address, so a receiver must use them before SendMessage returns.
 */
#include "framework/data/binding/VnWndDestination.h"

#include "framework/data/VnRecordRange.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/VnSelectRange.h"
#include "framework/data/binding/VnMessageData.h"
#include "platform/base/MessageTarget.h"

IMPLEMENT_DYNAMIC(CVnWndDestination, CVnDataDestination)

CObject* CVnWndDestination::GetTarget() { return dynamic_cast<CObject*>(m_pWindow); }

LRESULT CVnWndDestination::SendCellChanged(const CVnDataCell& cell) {
  if (!m_pWindow) return 0;
  // Carries this destination along with the cell, and lives just until the window has answered.
  CVnUpdateData data(cell, this);
  return m_pWindow->SendMessage(VNM_RECORDUPDATED, 0, reinterpret_cast<LPARAM>(&data));
}

void CVnWndDestination::OnCellChanged(CVnDataCell& cell) { SendCellChanged(cell); }

void CVnWndDestination::OnRecordChanged(CVnRecordRow& row) {
  if (m_pWindow) m_pWindow->SendMessage(VNM_RECORDCHANGED, 0, reinterpret_cast<LPARAM>(&row));
}

void CVnWndDestination::OnRowsChanged(CVnRecordRange& range) {
  if (m_pWindow) m_pWindow->SendMessage(VNM_ROWSCHANGED, 0, reinterpret_cast<LPARAM>(&range));
}

void CVnWndDestination::OnSelectRange(CVnSelectRange& range) {
  if (m_pWindow) m_pWindow->SendMessage(VNM_SELECTRANGE, 0, reinterpret_cast<LPARAM>(&range));
}

// The reason travels as the lParam value itself, not as a pointer.
void CVnWndDestination::OnReload(int reason) {
  if (m_pWindow) m_pWindow->SendMessage(VNM_RELOAD, 0, static_cast<LPARAM>(reason));
}
