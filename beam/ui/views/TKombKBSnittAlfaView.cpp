/*
 * Shows one span's section results in a grid, for a single combination or for extremes. Show is
 * the common end of all paths: binding, a tree selection through AttachSource, and span navigation
 * through ShowSpan. It updates the span, the remembered combination and both descriptions before
 * it refreshes the controls and the grid. BindControls must have run with calculated results
 * first, since Show and AttachSource do nothing until m_bBound is set.
 */
#include "beam/ui/views/TKombKBSnittAlfaView.h"

#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/results/FeltKreftKBRec.h"
#include "beam/ui/sketches/KrefterTegneInfo.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CTKombKBSnittAlfaView, CTBasKBSnittAlfaView)

BEGIN_MESSAGE_MAP(CTKombKBSnittAlfaView, CTBasKBSnittAlfaView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnTreeItemChanged)
END_MESSAGE_MAP()

CTKombKBSnittAlfaView::CTKombKBSnittAlfaView() : CTBasKBSnittAlfaView(kFormId) {
  SetHelpId(HelpContexts::kSectionForces);
  SetHelpContext(1886);
  SetHelpSource(std::make_shared<CKrefterTegneInfo>());
}

CTKombKBSnittAlfaView::~CTKombKBSnittAlfaView() = default;

LRESULT CTKombKBSnittAlfaView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  // Control requests for other ids go to the general handler; only the result grid needs its own
  // class.
  if (static_cast<int>(wParam) != kGrid) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CBeamResultSpreadControl>();
  // If subclassing fails, the unique_ptr destroys the grid and m_pGrid stays unset. On success
  // ownership is released with the returned pointer, and m_pGrid is a plain pointer that does not
  // own the grid.
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pGrid = grid.get();
  return reinterpret_cast<LRESULT>(grid.release());
}

int CTKombKBSnittAlfaView::GetShownRowCount() {
  // Before binding the count is 0, which keeps the base class from enabling any navigation
  // command.
  CVnDataSource* source = m_bBound ? m_info.GetSource() : nullptr;
  return source ? source->GetRecordCount() : 0;
}

void CTKombKBSnittAlfaView::BindControls() {
  CBeamModel* model = BeamViews::ModelOf(this);
  const int index = BeamViews::ExtremesOf(model);
  // A model without a calculated combination has no section results.
  if (index < 0) return;
  CVnRecordList* spans = model->GetModelList(BeamListIds::kSpans);
  m_spanInfo.Init(model->GetModelRecord());
  m_spanInfo.SetColumn(0, CStavVnElem::kColLength, -1, nullptr);
  m_spanInfo.SetSource(spans ? spans->GetRecordAt(0) : nullptr);
  m_info.SetSpan(model->GetModelRecord(), 0, nullptr, index);
  // Must be set before the call to Show below, which otherwise returns at once.
  m_bBound = TRUE;
  if (m_pGrid) {
    m_pGrid->SetMaxCols(8);
    m_pGrid->Init(TRUE);
    m_pGrid->SetAllowInsertDelete(FALSE);
    m_pGrid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
    m_pGrid->SetRowHeight(0, 12.5);
    BeamViews::SetWidths(m_pGrid, 8, 6.54, {});
    // Each grid column takes the description column one lower and two resource ids that advance by
    // 4: grid column 1 uses 1490 and 1492 with column 0, grid column 8 uses 1518 and 1520 with
    // column 7.
    for (int i = 0; i < 8; ++i) {
      BeamViews::SetupColumns(m_pGrid, {{i + 1, 1490 + 4 * i, static_cast<UINT>(1492 + 4 * i), i}},
                              SSC_STATIC);
    }
  }
  m_formData.BindSpreadInfo(kSpanLength, &m_spanInfo, 0);
  // The first span's extremes are the starting contents; an item already selected in the tree then
  // replaces them if AttachSource accepts it.
  Show(0, nullptr, index);
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
}

// The combination and index go together: a combination comes with index -1, and extremes come with
// a null combination and the index that also selects the caption.
void CTKombKBSnittAlfaView::Show(int spanIndex, CVnRecord* combination, int index) {
  CBeamModel* model = BeamViews::ModelOf(this);
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  if (!spans || !m_bBound) return;
  // Span navigation starts from m_nSpan and GetCombination, so both are updated along with the
  // display.
  m_nSpan = spanIndex;
  m_combination.Set(combination);
  m_spanInfo.SetSource(spans->GetRecordAt(spanIndex));
  m_info.SetSpan(model->GetModelRecord(), spanIndex, combination, index);
  // Spans are indexed from 0 but numbered from 1 on the form, so index 0 reads "1".
  BeamViews::SetCaption(this, kSpanNumber, std::to_string(spanIndex + 1));
  BeamViews::SetCaption(
      this, kCaption,
      combination ? combination->GetString(CKombVnRec::kColName) : BeamViews::ExtremesCaption(index));
  m_formData.RefreshControls();
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}

// Keeps the current mode while the span changes. If the remembered combination is no longer in the
// model, GetCombination gives none and the span's extremes are shown.
void CTKombKBSnittAlfaView::ShowSpan(int spanIndex) {
  CTBasKBSnittAlfaView::ShowSpan(spanIndex);
  CVnRecord* combination = GetCombination();
  Show(spanIndex, combination, combination ? -1 : BeamViews::ExtremesOf(BeamViews::ModelOf(this)));
}

// The class of the selected record decides the mode: a span shows its extremes, a result record
// shows its own combination. Other sources are refused with FALSE and leave the view unchanged.
BOOL CTKombKBSnittAlfaView::AttachSource(CVnChangeView* pLink) {
  CVnDataSource* source = pLink ? pLink->GetSource() : nullptr;
  CBeamModel* model = BeamViews::ModelOf(this);
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  if (!source || !spans || !m_bBound) return FALSE;
  if (auto* span = dynamic_cast<CStavVnElem*>(source)) {
    Show(spans->IndexOf(span), nullptr, BeamViews::ExtremesOf(model));
    return TRUE;
  }
  if (auto* result = dynamic_cast<CFeltKreftKBRec*>(source)) {
    // The result record does not carry the span index; it is found by looking up the parent record
    // in the span list, and a result whose parent is not there is refused.
    CVnRecord* span = result->GetParentRecord();
    const int index = span ? spans->IndexOf(span) : -1;
    if (index < 0) return FALSE;
    Show(index, result->GetPointer(0), -1);
    return TRUE;
  }
  return FALSE;
}

// The message's parameters are not used; the selected link is asked for afresh, and without one
// the view keeps its contents.
LRESULT CTKombKBSnittAlfaView::OnTreeItemChanged(WPARAM, LPARAM) {
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  return 0;
}

void CTKombKBSnittAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CTBasKBSnittAlfaView::OnUpdate(pSender, lHint, pHint);
  // The grid is bound again after the base class has handled the update, so that it follows the
  // current results.
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}
