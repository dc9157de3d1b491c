/*
 * Sorts a changed cell into the control's own, its reference or neither, calls at most one of the
 * two show functions, then notifies the source.
 */
#include "framework/ui/controls/BoundControlUpdate.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "platform/gui/Wnd.h"

LRESULT AnswerRecordUpdate(CWnd* pForm, CVnControlSource* pSource, LPARAM lParam,
                           const std::function<void(const CVnDataCell& changed)>& showChanged,
                           const std::function<void()>& showFromSource) {
  if (pForm && pForm->SendMessage(VNM_ISQUIETCOMMIT)) return 0;
  auto* update = reinterpret_cast<CVnUpdateData*>(lParam);
  if (!pSource || !update) return 1;
  if (update->m_cell.IsSameCell(pSource->GetCell()))
    showChanged(update->m_cell);
  else if (update->m_cell.IsSameCell(pSource->GetReferenceCell()))
    showFromSource();
  // Reached even when neither cell matched, and only after the control shows the new value.
  pSource->NotifyModified();
  return 1;
}
