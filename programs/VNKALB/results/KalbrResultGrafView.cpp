/*
 * Keeps the utilisation diagrams in step with two pieces of state: the combination held in
 * m_combination and the design flag m_nShown. OnUpdateObject changes the first from the object
 * selected, OnCalcFlags the second from the document's flags, and both then have the diagrams
 * remade. CreateFigures reads the two and picks the result list and row to draw from.
 * MakeUtilisationFigures needs no view, so the printed report builds its diagrams through it as
 * well.
 */
#include "programs/VNKALB/results/KalbrResultGrafView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "platform/base/GdiConstants.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/StatikkPelmoKB.h"
#include "programs/VNKALB/results/MaxBoyningFigure.h"
#include "programs/VNKALB/results/MaxSkjaerFigure.h"
#include "programs/VNKALB/results/MaxStrekkBoyningFigure.h"
#include "programs/VNKALB/results/MaxTrykkBoyningFigure.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"

IMPLEMENT_DYNCREATE(CKalbrResultGrafView, CTKombKBSnittGrafView)

BEGIN_MESSAGE_MAP(CKalbrResultGrafView, CTKombKBSnittGrafView)
ON_MESSAGE(VNM_CALCFLAGS, OnCalcFlags)
END_MESSAGE_MAP()

CKalbrResultGrafView::CKalbrResultGrafView() { SetHelpId(HelpContexts::kUtilisationGraphic); }
CKalbrResultGrafView::~CKalbrResultGrafView() = default;

std::vector<std::unique_ptr<CMinMaxFigure>> CKalbrResultGrafView::MakeUtilisationFigures(
    float viewWidth, float worldWidth, float worldOffsetX, int listId, int row) {
  std::vector<std::unique_ptr<CMinMaxFigure>> figures;
  figures.push_back(
      std::make_unique<CMaxStrekkBoyningFigure>(viewWidth, worldWidth, worldOffsetX, listId, row));
  figures.push_back(std::make_unique<CMaxBoyningFigure>(viewWidth, worldWidth, worldOffsetX, listId, row));
  figures.push_back(
      std::make_unique<CMaxTrykkBoyningFigure>(viewWidth, worldWidth, worldOffsetX, listId, row));
  figures.push_back(std::make_unique<CMaxSkjaerFigure>(viewWidth, worldWidth, worldOffsetX, listId, row));
  return figures;
}

void CKalbrResultGrafView::OnInitialUpdate() {
  // Diagrams only over design results that are valid now: a view opened
  // after an input change shows none until the next design run.
  CZebDocument* document = GetZebDocument();
  // Set before the base class's initial update, so that figures made during it already find the
  // right flag.
  m_nShown = document && (document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) ? 1 : 0;
  CTKombKBSnittGrafView::OnInitialUpdate();
}

void CKalbrResultGrafView::CreateFigures() {
  CBeamModel* model = GetModel();
  if (!model || model->GetBeamKind() != CBeamModel::kTimberBeam) return;
  // The view's settings as the beam's graphic has them.
  SetViewOptions(kAxisFlags);
  SetGridSpacing(kGridSpacing);
  SetSnap(TRUE);
  SetGridVisible(FALSE);
  SetRulerSteps(CVnSize(1000.0f, 1000.0f));
  auto* combinations = dynamic_cast<CKombinasjonerKBList*>(model->GetModelList(BeamListIds::kCombinations));
  std::vector<std::unique_ptr<CMinMaxFigure>> figures;
  const float w = kFigureViewWidth, ww = kFigureWorldWidth, ox = kFigureWorldOffsetX;
  if (CVnRecord* combination = GetCombination()) {
    // A combination that is not an ultimate timber one leaves the set empty. It does not fall back
    // on the maxima, which belong to the case of no combination at all.
    auto* timber = dynamic_cast<CKombKalbrRec*>(combination);
    if (timber && timber->IsUltimate() && m_nShown != 0 && combinations)
      figures = MakeUtilisationFigures(w, ww, ox, CPelmora::kSectionResults,
                                       combinations->IndexOfUltimate(combination));
  } else if (m_nShown != 0 && model->HasUlsCombination()) {
    // The maxima are read at row 0, whereas a combination is read at the row IndexOfUltimate gives
    // for it.
    figures = MakeUtilisationFigures(w, ww, ox, CStatikkPelmoKB::kMaxima, 0);
  }
  // AddFigure takes over ownership and leaves the unique_ptr empty, so plain pointers are kept for
  // the setup, which starts once the whole set has been added.
  std::vector<CMinMaxFigure*> added;
  for (auto& figure : figures) {
    added.push_back(figure.get());
    AddFigure(std::move(figure));
  }
  for (CMinMaxFigure* figure : added) figure->SetupFromModel(model->GetModelList(BeamListIds::kSpans));
}

int CKalbrResultGrafView::OnUpdateObject(CObject* pObject) {
  CObject* object = pObject;
  // A tree link is unwrapped to its source for the tests below, while the base class still gets
  // the object as it came.
  if (auto* link = dynamic_cast<CVnChangeView*>(pObject)) object = link->GetSource();
  CBeamModel* model = GetModel();
  if (auto* combination = dynamic_cast<CKombKBRec*>(object)) {
    m_combination.Set(combination);
  } else if (auto* capacity = dynamic_cast<CTreKapStavRec*>(object)) {
    m_combination.Set(capacity->GetPointer(0));
  } else if (object && model && object == model->GetModelRecord()) {
    // No combination stands for the maxima in CreateFigures.
    m_combination.Set(nullptr);
  } else {
    return CTKombKBSnittGrafView::OnUpdateObject(pObject);
  }
  RemakeFigures();
  return 1;
}

LRESULT CKalbrResultGrafView::OnCalcFlags(WPARAM wParam, LPARAM lParam) {
  // Reduced to 0 or 1 so that it compares with m_nShown. A change in the other flags then leaves
  // the diagrams as they are.
  const int design = (static_cast<DWORD>(wParam) & KalbroCalcFlags::kDesignDone) ? 1 : 0;
  if (design != m_nShown) {
    m_nShown = design;
    BeginUpdate();
    RemakeFigures();
    EndUpdate();
  }
  return CTKombKBSnittGrafView::OnCalcFlagsMessage(wParam, lParam);
}
