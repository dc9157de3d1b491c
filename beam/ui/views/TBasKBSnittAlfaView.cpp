/*
 * Moves a section-result view from span to span and enables the commands for it. A move looks up
 * the neighbouring span, picks the tree item that matches what is shown now, and lets the tree do
 * the change; ShowSpan is the direct way when the tree does not. Derived views supply the row
 * count and override ShowSpan to refresh their contents.
 */
#include "beam/ui/views/TBasKBSnittAlfaView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/results/FeltKreftKBRec.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnRecordList.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CTBasKBSnittAlfaView, CObjectItemView)

CTBasKBSnittAlfaView::CTBasKBSnittAlfaView(UINT nIDTemplate) : CObjectItemView(nIDTemplate, TRUE) {}
CTBasKBSnittAlfaView::~CTBasKBSnittAlfaView() = default;

void CTBasKBSnittAlfaView::ShowSpan(int spanIndex) { m_nSpan = spanIndex; }

int CTBasKBSnittAlfaView::GetSpanCount() {
  CBeamModel* model = BeamViews::ModelOf(this);
  return model && model->GetModelList(BeamListIds::kSpans)
             ? model->GetModelList(BeamListIds::kSpans)->GetRecordCount()
             : 0;
}

// With this default the navigation commands stay disabled until a derived view reports rows.
int CTBasKBSnittAlfaView::GetShownRowCount() { return 0; }

void CTBasKBSnittAlfaView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  BOOL enable = FALSE;
  if (GetShownRowCount() > 0) {
    switch (pCmdUI->m_nID) {
      case kNavPrevious:
        enable = m_nSpan > 0;
        break;
      case kNavOverview:
        enable = !m_bNoOverview;
        break;
      case kNavNext:
        // With three spans, next is enabled at indexes 0 and 1.
        enable = m_nSpan < GetSpanCount() - 1;
        break;
      default:
        break;
    }
  }
  pCmdUI->Enable(enable);
}

void CTBasKBSnittAlfaView::MoveSpan(int step) {
  CBeamModel* model = BeamViews::ModelOf(this);
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  const int index = m_nSpan + step;
  // A negative index is stopped before the lookup, and a missing or differently typed record
  // leaves the view where it is.
  auto* span = spans && index >= 0 ? dynamic_cast<CStavVnElem*>(spans->GetRecordAt(index)) : nullptr;
  if (!span) return;
  CVnRecord* target = span;
  if (CVnRecord* combination = GetCombination()) {
    // The span's result record of the same combination.
    CVnRecordList* results = span->GetChildList(CStavVnElem::kSpanForces);
    const int count = results ? results->GetRecordCount() : 0;
    // Column 0 of a result record points to its combination. If no result matches, the target
    // stays the span itself.
    for (int i = 0; i < count; ++i) {
      CVnRecord* result = results->GetRecordAt(i);
      if (result->GetPointer(0) == combination) target = result;
    }
  }
  // ShowSpan is virtual, so this fallback reaches the derived view's own display code.
  if (!BeamViews::ShowInTree(this, target, GetViewIndex())) ShowSpan(index);
}

void CTBasKBSnittAlfaView::OnNavPrevious() { MoveSpan(-1); }
void CTBasKBSnittAlfaView::OnNavNext() { MoveSpan(1); }

// With a combination shown, the overview is that combination's item in the tree; for extremes the
// parent frame receives the summary command instead.
void CTBasKBSnittAlfaView::OnNavOverview() {
  if (CVnRecord* combination = GetCombination()) {
    BeamViews::ShowInTree(this, combination, 3);
  } else if (CFrameWnd* frame = GetParentFrame()) {
    frame->SendMessage(WM_COMMAND, kSectionSummaryCommand, 0);
  }
}
