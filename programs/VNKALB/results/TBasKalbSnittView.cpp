/*
 * Shows design results in a grid whose column set, columns and widths come from the derived view.
 * OnCreateGrid makes the grid control and BindControls lays it out. After that, what is shown
 * changes through ShowCombination, which stores the combination, points m_info at it and binds the
 * grid again. Tree selections get there through AttachSource, and a null combination means the
 * maxima in views that show them.
 */
#include "programs/VNKALB/results/TBasKalbSnittView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/ui/sketches/KrefterTegneInfo.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNKALB/KalbroStrings.h"
#include "programs/VNKALB/grids/TResKalbSnittInfo.h"
#include "programs/VNKALB/records/KombKalbrList.h"
#include "programs/VNKALB/records/KombKalbrRec.h"

IMPLEMENT_DYNAMIC(CTBasKalbSnittView, CTBasKBListAlfaView)

BEGIN_MESSAGE_MAP(CTBasKalbSnittView, CTBasKBListAlfaView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnTreeItemChanged)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsAllUltimate = 1310;

}  // namespace

// The column set is kept by reference and not touched here, so it may be a member of the derived
// view that is constructed after this base. It must live as long as this view uses it.
CTBasKalbSnittView::CTBasKalbSnittView(UINT formId, int gridId, CTResKalbSnittInfo& info, double spanWidth,
                                       std::vector<Column> columns)
    : CTBasKBListAlfaView(formId),
      m_nGridId(gridId),
      m_info(info),
      m_dSpanWidth(spanWidth),
      m_columns(std::move(columns)) {
  SetHelpSource(std::make_shared<CKrefterTegneInfo>());
}

CTBasKalbSnittView::~CTBasKalbSnittView() = default;

CVnSpreadInfo* CTBasKalbSnittView::GetSpreadInfo() { return &m_info; }

CWnd* CTBasKalbSnittView::GetGridControl() { return m_pGrid; }

LRESULT CTBasKalbSnittView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  // Other controls of the form are left to the base class.
  if (static_cast<int>(wParam) != m_nGridId) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CBeamResultSpreadControl>();
  // If the control cannot be taken over, the unique_ptr deletes the new object and m_pGrid keeps
  // its old value.
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pGrid = grid.get();
  // Ownership leaves with the returned pointer; m_pGrid is a plain pointer for use in this view.
  return reinterpret_cast<LRESULT>(grid.release());
}

void CTBasKalbSnittView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  // The column set is given its run record before the grid is laid out.
  m_info.SetCombination(root, nullptr);
  const int columns = static_cast<int>(m_columns.size());
  if (m_pGrid) {
    m_pGrid->SetMaxCols(columns);
    m_pGrid->Init(TRUE);
    m_pGrid->SetAllowInsertDelete(FALSE);
    m_pGrid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
    m_pGrid->SetRowHeight(0, 12.5);
    m_pGrid->SetHeaderTextId(KalbroStrings::kSpan, 0, 0);
    m_pGrid->SetColumnWidth(0, m_dSpanWidth);
    for (int c = 1; c <= columns; ++c) {
      // Grid column 0 carries the span, so result columns start at 1 while m_columns starts at 0:
      // grid column 1 takes m_columns[0].
      const Column& column = m_columns[static_cast<size_t>(c - 1)];
      BeamViews::SetupColumns(m_pGrid, {{c, static_cast<int>(column.help), column.header, c}}, SSC_STATIC);
      m_pGrid->SetColumnWidth(c, column.width);
    }
  }
  // Starts without a combination. If the tree already has a link selected for this view,
  // AttachSource then replaces that state; a link it refuses leaves it standing.
  ShowCombination(nullptr);
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
}

void CTBasKalbSnittView::OnInitialUpdate() {
  CTBasKBListAlfaView::OnInitialUpdate();
  BeamViews::KeepGridBelowNavBar(this, CVnFormData::kStretchWidth | CVnFormData::kStretchHeight);
  if (m_pGrid) m_pGrid->SetAutoSize(FALSE);
}

void CTBasKalbSnittView::ShowCombination(CVnRecord* combination) {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  m_combination.Set(combination);
  m_info.SetCombination(root, combination);
  if (combination)
    BeamViews::SetCaption(this, kCaption, combination->GetString(CKombVnRec::kColName));
  else
    BeamViews::SetCaption(this, kCaption, ShowsMaxima() ? LoadString(kIdsAllUltimate) : std::string());
  // Bound last, because the grid takes its contents from m_info, which has just been pointed at
  // the new combination.
  BeamViews::BindResultGrid(this, m_pGrid, m_nGridId, &m_info);
}

BOOL CTBasKalbSnittView::AttachSource(CVnChangeView* pLink) {
  CVnDataSource* source = pLink ? pLink->GetSource() : nullptr;
  if (!source || !BeamViews::RootOf(this)) return FALSE;
  if (auto* combination = dynamic_cast<CKombKalbrRec*>(source)) {
    ShowCombination(combination);
    return TRUE;
  }
  // The run record stands for the maxima and is accepted just by views that show them. Any other
  // source returns FALSE and leaves the grid as it was.
  if (source == BeamViews::RootOf(this) && ShowsMaxima()) {
    ShowCombination(nullptr);
    return TRUE;
  }
  return FALSE;
}

LRESULT CTBasKalbSnittView::OnTreeItemChanged(WPARAM, LPARAM) {
  // Without a link of this view's own, the present combination stays on show.
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  return 0;
}

void CTBasKalbSnittView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CTBasKBListAlfaView::OnUpdate(pSender, lHint, pHint);
  // A combination that has gone is shown no more.
  if (m_combination.IsGone()) ShowCombination(nullptr);
  // Results come and go with the calculation flags.
  BeamViews::BindResultGrid(this, m_pGrid, m_nGridId, &m_info);
}

bool CTBasKalbSnittView::ShowsCombination(CVnRecord* combination) const {
  // The cast also turns a null combination into FALSE, so callers need not test for it.
  auto* kalbr = dynamic_cast<CKombKalbrRec*>(combination);
  return kalbr && kalbr->IsUltimate();
}

void CTBasKalbSnittView::OnNavOverview() {
  CBeamModel* model = BeamViews::ModelOf(this);
  // With a combination on show, the overview is the list of combinations in the tree, reached by
  // its design link. For the maxima, or without a model, the base class decides where to go.
  if (!GetCombination() || !model) {
    CTBasKBListAlfaView::OnNavOverview();
    return;
  }
  BeamViews::ShowInTree(this, model->GetModelList(BeamListIds::kCombinations), CKombKalbrList::kDesignLink);
}
