/*
 * Decides which navigation commands a result list offers and where they lead. GetCombination
 * selects the mode in each command: with a combination the moves go through the model's
 * combination list and the tree, without one they go to CObjectListView and the grid's rows.
 * Derived views adapt the first mode through ShowsCombination and CombinationCommandEnabled.
 */
#include "beam/ui/views/TBasKBListAlfaView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "platform/gui/CmdUI.h"

IMPLEMENT_DYNAMIC(CTBasKBListAlfaView, CObjectListView)

CTBasKBListAlfaView::CTBasKBListAlfaView(UINT nIDTemplate) : CObjectListView(nIDTemplate, TRUE) {}
CTBasKBListAlfaView::~CTBasKBListAlfaView() = default;

int CTBasKBListAlfaView::GetRowCount() {
  CVnSpreadInfo* info = GetSpreadInfo();
  CVnDataSource* source = info ? info->GetSource() : nullptr;
  return source ? source->GetRecordCount() : 0;
}

void CTBasKBListAlfaView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  if (GetCombination()) {
    pCmdUI->Enable(CombinationCommandEnabled(pCmdUI->m_nID));
    return;
  }
  const int n = GetRowCount();
  const int r = GetActiveRow();
  BOOL enable = FALSE;
  if (n > 0) {
    // Rows count from 0: with three rows, previous is enabled on rows 1 and 2 and next on rows 0
    // and 1. An active row of -1 disables all commands.
    switch (pCmdUI->m_nID) {
      case kNavPrevious:
        enable = r > 0;
        break;
      case kNavEdit:
        enable = r >= 0 && r < n;
        break;
      case kNavNext:
        enable = r >= 0 && r < n - 1;
        break;
      default:
        break;
    }
  }
  pCmdUI->Enable(enable);
}

bool CTBasKBListAlfaView::ShowsCombination(CVnRecord*) const { return true; }

// Asks the same search that the move itself uses, so a command is enabled only while there is a
// combination to go to.
BOOL CTBasKBListAlfaView::CombinationCommandEnabled(UINT id) {
  switch (id) {
    case kNavPrevious:
      return NeighbourCombination(-1) != nullptr;
    case kNavOverview:
      return TRUE;
    case kNavNext:
      return NeighbourCombination(1) != nullptr;
    default:
      return FALSE;
  }
}

CVnRecord* CTBasKBListAlfaView::NeighbourCombination(int step) {
  CBeamModel* model = BeamViews::ModelOf(this);
  CVnRecordList* list = model ? model->GetModelList(BeamListIds::kCombinations) : nullptr;
  CVnRecord* shown = GetCombination();
  if (!list || !shown) return nullptr;
  // Walks past combinations the view cannot show. From index 2 with step -1 it tries 1, then 0,
  // and ends at -1 with no neighbour.
  for (int i = list->IndexOf(shown) + step; i >= 0 && i < list->GetRecordCount(); i += step) {
    CVnRecord* combination = list->GetRecordAt(i);
    if (combination && ShowsCombination(combination)) return combination;
  }
  return nullptr;
}

void CTBasKBListAlfaView::OnNavPrevious() {
  if (!GetCombination()) {
    CObjectListView::OnNavPrevious();
    return;
  }
  // Passing the current view index asks for the neighbour in the same view rather than in its
  // default one.
  if (CVnRecord* previous = NeighbourCombination(-1)) BeamViews::ShowInTree(this, previous, GetViewIndex());
}

void CTBasKBListAlfaView::OnNavNext() {
  if (!GetCombination()) {
    CObjectListView::OnNavNext();
    return;
  }
  if (CVnRecord* next = NeighbourCombination(1)) BeamViews::ShowInTree(this, next, GetViewIndex());
}
