#include "beam/ui/views/NodeListControlFeltKreft.h"

#include "beam/ui/views/BeamViewSupport.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"

IMPLEMENT_DYNCREATE(CNodeListControlFeltKreft, CNodeListControlStatic)

CNodeListControlFeltKreft::CNodeListControlFeltKreft() : CNodeListControlStatic(0) {}
CNodeListControlFeltKreft::~CNodeListControlFeltKreft() = default;

BOOL CNodeListControlFeltKreft::FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) {
  if (!BeamViews::AreResultsValid(this, BeamViews::kStaticsValid)) {
    text.clear();
    return FALSE;
  }
  return CNodeListControlStatic::FillCell(text, colIndex, row, cell);
}

void CNodeListControlFeltKreft::OnDoubleClick(int, int row) {
  auto* view = dynamic_cast<CFeltKreftKBAlfaView*>(GetParent());
  if (view && row > 0) view->OpenSectionResults(row - 1);
}

void CNodeListControlFeltKreft::OnKeyDownEvent(long& keyCode, long shift) {
  if (keyCode == VK_RETURN && shift == 0) {
    OnDoubleClick(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
    keyCode = 0;
    return;
  }
  CNodeListControlStatic::OnKeyDownEvent(keyCode, shift);
}
