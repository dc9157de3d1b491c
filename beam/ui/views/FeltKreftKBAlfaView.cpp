/*
 * Shows the span forces of one combination or, when the selected link's source is no combination,
 * of the extremes. BindControls sets up the columns before any source is attached. AttachSource
 * then points m_info at the chosen results, sets the caption and binds the grid; it runs again
 * whenever the tree moves to another item of this view class. From a row the view goes on to the
 * section results of that span.
 */
#include "beam/ui/views/FeltKreftKBAlfaView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/ui/sketches/KrefterTegneInfo.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "beam/ui/views/NodeListControlFeltKreft.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CFeltKreftKBAlfaView, CTBasKBListAlfaView)

BEGIN_MESSAGE_MAP(CFeltKreftKBAlfaView, CTBasKBListAlfaView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnTreeItemChanged)
END_MESSAGE_MAP()

CFeltKreftKBAlfaView::CFeltKreftKBAlfaView() : CTBasKBListAlfaView(kFormId) {
  SetHelpId(HelpContexts::kSpanForces);
  SetHelpContext(1885);
  SetHelpSource(std::make_shared<CKrefterTegneInfo>());
}

CFeltKreftKBAlfaView::~CFeltKreftKBAlfaView() = default;

LRESULT CFeltKreftKBAlfaView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kGrid) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CNodeListControlFeltKreft>();
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pGrid = grid.get();
  // The sender of the message takes over the grid; m_pGrid does not own it.
  return reinterpret_cast<LRESULT>(grid.release());
}

CWnd* CFeltKreftKBAlfaView::GetGridControl() { return m_pGrid; }

void CFeltKreftKBAlfaView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  // Gives the description a source from the start, the extremes at index 0. AttachSource replaces
  // it once the selected link is known to be this view's.
  m_info.SetCombination(root, nullptr, 0);
  if (m_pGrid) {
    m_pGrid->SetMaxCols(7);
    m_pGrid->Init(TRUE);
    m_pGrid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
    m_pGrid->SetRowHeight(0, 12.5);
    BeamViews::SetWidths(m_pGrid, 7, 6.54, {{0, 3.27}, {7, 9.5}});
    m_pGrid->SetHeaderTextId(1422, 0, 0);
    // The last number is the description column. It swaps two pairs: grid columns 3 and 4 show
    // description columns 4 and 3, and grid columns 5 and 6 show 6 and 5. Code that reads the
    // description must not use grid column numbers.
    BeamViews::SetupColumns(m_pGrid,
                            {{1, 1424, 1426, 1},
                             {2, 1428, 1430, 2},
                             {3, 1432, 1434, 4},
                             {4, 1436, 1438, 3},
                             {5, 1440, 1442, 6},
                             {6, 1444, 1446, 5},
                             {7, 1448, 1450, 7}},
                            SSC_STATIC);
  }
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}

void CFeltKreftKBAlfaView::OnInitialUpdate() {
  CTBasKBListAlfaView::OnInitialUpdate();
  BeamViews::KeepGridBelowNavBar(this, CVnFormData::kStretchWidth | CVnFormData::kStretchHeight);
  if (m_pGrid) m_pGrid->SetAutoSize(FALSE);
}

BOOL CFeltKreftKBAlfaView::AttachSource(CVnChangeView* pLink) {
  CVnDataSource* source = pLink ? pLink->GetSource() : nullptr;
  CBeamModel* model = BeamViews::ModelOf(this);
  if (!source || !model) return FALSE;
  if (auto* combination = dynamic_cast<CKombVnRec*>(source)) {
    m_combination.Set(combination);
    // With a combination given there is no extremes index, hence -1.
    m_info.SetCombination(model->GetModelRecord(), combination, -1);
    BeamViews::SetCaption(this, kCaption, combination->GetString(CKombVnRec::kColName));
  } else {
    m_combination.Set(nullptr);
    const int index = BeamViews::ExtremesOf(model);
    // The description gets a valid index even when the model has no combination, while the caption
    // uses the unchanged -1 and so becomes empty.
    m_info.SetCombination(model->GetModelRecord(), nullptr, index < 0 ? 0 : index);
    BeamViews::SetCaption(this, kCaption, BeamViews::ExtremesCaption(index));
  }
  // The source may have changed under a grid that is already bound, so it has to be reloaded here.
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
  return TRUE;
}

LRESULT CFeltKreftKBAlfaView::OnTreeItemChanged(WPARAM, LPARAM) {
  // Stepping from K1 to K2 can keep the same view, and then this message is what brings in the new
  // source.
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  return 0;
}

void CFeltKreftKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CTBasKBListAlfaView::OnUpdate(pSender, lHint, pHint);
  // Results come and go with the calculation flags.
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}

BOOL CFeltKreftKBAlfaView::CombinationCommandEnabled(UINT id) {
  // Editing opens the sections of a row, so it needs at least one row.
  if (id == kNavEdit) return GetRowCount() > 0;
  return CTBasKBListAlfaView::CombinationCommandEnabled(id);
}

void CFeltKreftKBAlfaView::OnNavOverview() {
  CBeamModel* model = BeamViews::ModelOf(this);
  // The extremes belong to no single combination, so the command does nothing for them.
  if (GetCombination() && model)
    BeamViews::ShowInTree(this, model->GetModelList(BeamListIds::kCombinations), 1);
}

void CFeltKreftKBAlfaView::OnNavEdit() { OpenSectionResults(GetActiveRow()); }

void CFeltKreftKBAlfaView::OpenSectionResults(int row) {
  CVnDataSource* spans = m_info.GetSource();
  // With no active row, or no record at it, nothing is opened.
  CVnRecord* span = spans && row >= 0 ? spans->GetRecordAt(row) : nullptr;
  if (!span) return;
  // For a combination, the result object of this span is tried first, so that the sections shown
  // belong to that combination. For the extremes, or when that object cannot be shown, the span's
  // own item is opened.
  CVnRecord* result = GetCombination() ? m_info.GetRowObject(1, span) : nullptr;
  if (result && BeamViews::ShowInTree(this, result, 0)) return;
  BeamViews::ShowInTree(this, span, 0);
}
