#include "beam/ui/views/NodeListControlFeltKreft.h"

#include "beam/ui/views/FeltKreftKBAlfaView.h"

IMPLEMENT_DYNCREATE(CNodeListControlFeltKreft, CNodeListControlStatic)

CNodeListControlFeltKreft::CNodeListControlFeltKreft() : CNodeListControlStatic(0) {}
CNodeListControlFeltKreft::~CNodeListControlFeltKreft() = default;

void CNodeListControlFeltKreft::OnDoubleClick(int, int row) {
  // The view opens the active row's section results once the grid's event
  // is over: the grid goes with the view the results replace.
  auto* view = dynamic_cast<CFeltKreftKBAlfaView*>(GetParent());
  if (view && row > 0 && row == GetActiveRow()) view->PostMessage(WM_COMMAND, CListOrItemView::kNavEdit, 0);
}

void CNodeListControlFeltKreft::OnKeyDownEvent(long& keyCode, long shift) {
  if (keyCode == VK_RETURN && shift == 0) {
    OnDoubleClick(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
    keyCode = 0;
    return;
  }
  CNodeListControlStatic::OnKeyDownEvent(keyCode, shift);
}
