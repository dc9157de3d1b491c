/*
 * Shows a beam's results as stacked diagrams, either the extremes over the combinations or the
 * curves of the one combination held in m_combination. OnUpdateObject sets that choice from what
 * the tree passes. It then calls RemakeFigures, which drops the old diagrams and has CreateFigures
 * build new ones. The end of a deferred update takes the same path with the choice unchanged. The
 * section dialog reads the same choice, so its values belong to the diagrams on screen.
 */
#include "beam/ui/results/TKombKBSnittGrafView.h"

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/FeltKreftKBRec.h"
#include "beam/ui/dialogs/StaMinMaxDialog.h"
#include "beam/ui/results/MinMaxForskyFigure.h"
#include "beam/ui/results/MinMaxMomentBruksFigure.h"
#include "beam/ui/results/MinMaxMomentFigure.h"
#include "beam/ui/results/MinMaxSkjaerBruksFigure.h"
#include "beam/ui/results/MinMaxSkjaerFigure.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNCREATE(CTKombKBSnittGrafView, CBjelkeGraphicsView)

BEGIN_MESSAGE_MAP(CTKombKBSnittGrafView, CBjelkeGraphicsView)
ON_MESSAGE(VNM_ENDUPDATE, OnEndDeferredUpdate)
END_MESSAGE_MAP()

namespace {

// Titles of the diagrams.
constexpr UINT kIdsUlsMoment = 1840;
constexpr UINT kIdsUlsShear = 1841;
constexpr UINT kIdsSlsDisplacement = 1842;
constexpr UINT kIdsMomentCurves = 1845;
constexpr UINT kIdsShearCurves = 1846;
constexpr UINT kIdsDisplacementCurves = 1847;

}  // namespace

CTKombKBSnittGrafView::CTKombKBSnittGrafView() { SetHelpId(HelpContexts::kResultCurves); }
CTKombKBSnittGrafView::~CTKombKBSnittGrafView() = default;

// Null without a document or when its run record is no beam model, so callers must check before
// use.
CBeamModel* CTKombKBSnittGrafView::GetModel() const {
  CZebDocument* document = GetZebDocument();
  return document ? AsBeamModel(document->GetRunRecord()) : nullptr;
}

CVnRecord* CTKombKBSnittGrafView::GetCombination() const {
  // A combination that has gone from the list is shown no more.
  return m_combination.Get();
}

CWnd* CTKombKBSnittGrafView::GetOwnerWindow() { return GetParentFrame(); }

// The diagrams are made first, so the framework's initial update already finds them in the view.
void CTKombKBSnittGrafView::OnInitialUpdate() {
  CreateFigures();
  CBjelkeGraphicsView::OnInitialUpdate();
}

void CTKombKBSnittGrafView::CreateFigures() {
  SetViewOptions(kAxisFlags);
  SetGridSpacing(kGridSpacing);
  SetSnap(TRUE);
  SetGridVisible(FALSE);
  SetRulerSteps(CVnSize(1000.0f, 1000.0f));
  CBeamModel* model = GetModel();
  CZebDocument* document = GetZebDocument();
  auto* combinations =
      model ? dynamic_cast<CKombinasjonerKBList*>(model->GetModelList(BeamListIds::kCombinations)) : nullptr;
  // The settings above are applied even when this returns early. A view without a model or a
  // combination list is set up but has no diagrams.
  if (!model || !document || !combinations) return;
  const DWORD state = model->GetCalcState();
  const float w = kFigureViewWidth, ww = kFigureWorldWidth, ox = kFigureWorldOffsetX;
  std::vector<std::unique_ptr<CMinMaxFigure>> figures;
  if (CVnRecord* combination = GetCombination()) {
    const CombinationKind kind = CKombVnRec::KindOfRecord(combination);
    // Force results and displacements are indexed differently: moment and shear use the place
    // among the calculated combinations, the displacement curve the place from
    // IndexOfServiceability. The two must not be swapped.
    const int calculated = combinations->IndexOfCalculated(combination);
    // A combination of a kind that is not calculated, or one whose statics are not done, leaves
    // the view empty; it does not fall back to the extremes.
    if (IsCalculated(kind) && (state & BeamCalcFlags::kStaticsDone)) {
      figures.push_back(std::make_unique<CMinMaxMomentFigure>(w, ww, ox, CVnTverrElem::kCombinationResults,
                                                              calculated, kIdsMomentCurves));
      figures.push_back(std::make_unique<CMinMaxSkjaerFigure>(w, ww, ox, CVnTverrElem::kCombinationResults,
                                                              calculated, kIdsShearCurves));
      if ((state & BeamCalcFlags::kDeflectionsDone) && GivesDeflections(kind))
        figures.push_back(std::make_unique<CMinMaxForskyFigure>(
            w, ww, ox, CVnTverrElem::kDisplacements, combinations->IndexOfServiceability(combination),
            kIdsDisplacementCurves));
    }
  } else {
    if (state & BeamCalcFlags::kStaticsDone) {
      // In kExtremes, index 0 is used for the ultimate combinations and 1 for the serviceability
      // ones. CreateSectionDialog uses the same numbers as its mode.
      if (model->HasUlsCombination()) {
        figures.push_back(
            std::make_unique<CMinMaxMomentFigure>(w, ww, ox, CVnTverrElem::kExtremes, 0, kIdsUlsMoment));
        figures.push_back(
            std::make_unique<CMinMaxSkjaerFigure>(w, ww, ox, CVnTverrElem::kExtremes, 0, kIdsUlsShear));
      } else {
        figures.push_back(std::make_unique<CMinMaxMomentBruksFigure>(w, ww, ox, CVnTverrElem::kExtremes, 1));
        figures.push_back(std::make_unique<CMinMaxSkjaerBruksFigure>(w, ww, ox, CVnTverrElem::kExtremes, 1));
      }
    }
    // This test stands outside the statics test, so the displacement extremes depend only on their
    // own flag and on a serviceability combination.
    if ((state & BeamCalcFlags::kDeflectionsDone) && model->HasSlsCombination())
      figures.push_back(std::make_unique<CMinMaxForskyFigure>(w, ww, ox, CVnTverrElem::kDisplacementExtremes,
                                                              0, kIdsSlsDisplacement));
  }
  // AddFigure takes over ownership, so plain pointers are kept for the setup, which starts only
  // when all the figures are in the view. They are valid as long as the view keeps its figures.
  std::vector<CMinMaxFigure*> added;
  for (auto& figure : figures) {
    added.push_back(figure.get());
    AddFigure(std::move(figure));
  }
  for (CMinMaxFigure* figure : added) figure->SetupFromModel(model->GetModelList(BeamListIds::kSpans));
}

void CTKombKBSnittGrafView::RemakeFigures() {
  // One painting of the new curves and the rulers when they all stand, not
  // one per figure made.
  BeginUpdate();
  // Without the deletion the new diagrams would join the old ones. The extent comes last because
  // it is taken from the size of the new stack.
  DeleteAllFigures();
  CreateFigures();
  SetWorldExtent(GetWorldSize().cx, GetWorldSize().cy, 1.0f, MM_LOMETRIC);
  EndUpdate();
}

int CTKombKBSnittGrafView::OnUpdateObject(CObject* pObject) {
  // The tree passes the link of its item; the record is the link's source.
  CObject* object = pObject;
  if (auto* link = dynamic_cast<CVnChangeView*>(pObject)) object = link->GetSource();
  // Cleared first, so a null object or a record of another kind brings back the extremes. A link
  // to a span-force record, for example, is resolved to its source and then to the combination at
  // pointer 0.
  m_combination.Set(nullptr);
  if (auto* combination = dynamic_cast<CKombKBRec*>(object)) {
    m_combination.Set(combination);
  } else if (auto* forces = dynamic_cast<CFeltKreftKBRec*>(object)) {
    m_combination.Set(dynamic_cast<CKombKBRec*>(forces->GetPointer(0)));
  }
  RemakeFigures();
  return 1;
}

LRESULT CTKombKBSnittGrafView::OnEndDeferredUpdate(WPARAM wParam, LPARAM lParam) {
  // The rebuild comes before the framework's handling, since the records may have changed during
  // the update and the old curves would no longer match them.
  RemakeFigures();
  return OnEndUpdateMessage(wParam, lParam);
}

std::unique_ptr<CDialog> CTKombKBSnittGrafView::CreateSectionDialog(CVnTverrElem* pPoint, int spanIndex) {
  CBeamModel* model = GetModel();
  if (!model || !pPoint) return nullptr;
  CVnRecord* combination = GetCombination();
  // A chosen combination gives -1; otherwise the mode is 0 with an ultimate combination and 1
  // without one.
  const int mode = combination ? -1 : model->HasUlsCombination() ? 0 : 1;
  auto dialog = std::make_unique<CStaMinMaxDialog>(pPoint, spanIndex, mode, combination, this);
  dialog->SetVnDocument(GetZebDocument());
  return dialog;
}
