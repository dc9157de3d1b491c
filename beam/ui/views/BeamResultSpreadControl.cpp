#include "beam/ui/views/BeamResultSpreadControl.h"

#include "beam/ui/views/BeamViewSupport.h"

IMPLEMENT_DYNCREATE(CBeamResultSpreadControl, CSpreadControl)

CBeamResultSpreadControl::CBeamResultSpreadControl() = default;
CBeamResultSpreadControl::CBeamResultSpreadControl(DWORD requiredFlags) : m_dwRequired(requiredFlags) {}
CBeamResultSpreadControl::~CBeamResultSpreadControl() = default;

BOOL CBeamResultSpreadControl::FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) {
  if (!BeamViews::AreResultsValid(this, m_dwRequired)) {
    text.clear();
    return FALSE;
  }
  return CSpreadControl::FillCell(text, colIndex, row, cell);
}
