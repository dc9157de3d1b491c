/*
 * Forwards each notification to the figure and drops it when there is none. GetTarget needs a
 * run-time cast because CVnFigureTarget does not derive from CObject: it finds the CObject part of
 * the figure's complete type and yields null if there is none.
 */
#include "framework/data/binding/VnFigDestination.h"

#include "framework/data/SerializeModeScope.h"
#include "framework/data/binding/VnFigureTarget.h"

IMPLEMENT_DYNAMIC(CVnFigDestination, CVnDataDestination)

CObject* CVnFigDestination::GetTarget() { return dynamic_cast<CObject*>(m_pFigure); }

void CVnFigDestination::OnCellChanged(CVnDataCell& cell) {
  if (m_pFigure) m_pFigure->NotifyObjects(cell, this);
}

void CVnFigDestination::OnRecordChanged(CVnRecordRow& row) {
  if (m_pFigure) m_pFigure->OnRecordsInserted(row);
}

void CVnFigDestination::OnRowsChanged(CVnRecordRange& range) {
  if (m_pFigure && CurrentSerializeMode != kSerializeClose) m_pFigure->OnRecordsRemoved(range);
}

void CVnFigDestination::OnSelectRange(CVnSelectRange& range) {
  if (m_pFigure) m_pFigure->OnRecordsChanged(range);
}

void CVnFigDestination::OnReload(int reason) {
  if (m_pFigure) m_pFigure->Rebuild(reason);
}
