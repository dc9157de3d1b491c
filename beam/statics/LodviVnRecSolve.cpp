// The statics of the continuous beam: the stiffness solution with the node
// rotations as the unknowns, on the dense matrix of the active nodes (every
// node but a free cantilever end). The numbers of a solution are computed on
// plain arrays (CStaticsArrays, CDeflectionArrays) and written into the
// result records once at the end. Span-wise loading cuts a variable load
// case into one working case per span; the deflections integrate the
// curvature along each span. The input check is in LodviVnRecCheck.cpp.

#include <memory>
#include <vector>

#include "beam/statics/DeflectionArrays.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/StaticsArrays.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/CapacityReuse.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/SectionReferenceOrder.h"
#include "beam/statics/model/SpanEndCodes.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"

namespace {

template <typename T, typename Op>
void ForEach(CVnRecordList* list, Op op) {
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
    if (auto* record = dynamic_cast<T*>(list->GetNext(p))) op(record);
  }
}

// The rotational stiffness a node adds to its diagonal term.
double SpringOf(CKnuteVnElem* node) {
  auto* support = dynamic_cast<CKnuteOpplKBElem*>(node);
  return support ? support->GetRotationalStiffness() : 0.0;
}

}  // namespace

// --- Stiffness solution ----------------------------------------------------------------------------

BOOL CLodviVnRec::SolveStatics() {
  if (!m_pBars || !m_pNodes || !m_pLoadCases || !m_pCombinations) return FALSE;
  // Nothing of an earlier solution is read.
  m_pSolved.reset();
  m_pReferenceOrder->Forget();
  EmptyWorkingCombinations();
  GenerateSectionPoints();

  // The unknowns: the rotations of the active nodes.
  const int n = CountActiveNodes();
  CVnMatrise stiffness(n, n);
  CVnMatrise inverse(n, n);
  int activeSpans = 0;
  BOOL result = AssembleSpanStiffness(stiffness, activeSpans);
  AddSupportStiffness(stiffness, n);
  result = result && InvertStiffness(stiffness, n, inverse);

  // From here on a failure skips the solving calls that follow, but the
  // combinations are still formed and the span summaries updated.
  auto arrays = std::make_unique<CStaticsArrays>(this);
  m_pArrays = arrays.get();
  result = SolveLoadCases(result, activeSpans, n, inverse);
  result = FormCombinations(result, activeSpans, n, inverse);
  arrays->ResetExtremes();
  result = result && arrays->UpdateExtremes();
  // A value that is no number (a modulus or second moment of 0, a load that
  // is no number, which the input check refuses) makes the solution fail.
  result = arrays->AreFinite() && result;
  result = arrays->Write() && result;
  m_pArrays = nullptr;
  if (!result || !m_bDeflectionsFollow) m_pReferenceOrder->Settle();
  if (result && m_bDeflectionsFollow) m_pSolved = std::move(arrays);
  return result;
}

void CLodviVnRec::SetDeflectionsFollow(BOOL follow) {
  m_bDeflectionsFollow = follow;
  if (!follow) m_pSolved.reset();
}

void CLodviVnRec::EmptyWorkingCombinations() {
  if (m_pWorkCombinations && m_pWorkCombinations->GetRecordCount())
    m_pWorkCombinations->RemoveAll(0, nullptr);
}

namespace {

// Over the section points, from the last of the last span back.
template <typename Op>
void ForEachSectionBackwards(CVnRecordList* bars, Op op) {
  for (POSITION s = bars ? bars->GetTailPosition() : nullptr; s;) {
    auto* span = dynamic_cast<CStavVnElem*>(bars->GetPrev(s));
    CVnRecordList* sections = span ? span->GetSectionList() : nullptr;
    for (POSITION p = sections ? sections->GetTailPosition() : nullptr; p;) {
      if (auto* section = dynamic_cast<CVnTverrElem*>(sections->GetPrev(p))) op(section);
    }
  }
}

}  // namespace

void CLodviVnRec::BeginCapacityReuse() {
  // A point that a broken-off run's journal put back may still count
  // records as waiting: none waits before a pass retires them.
  ForEachSectionBackwards(m_pBars, [](CVnTverrElem* section) { section->ForgetStaleCapacityRecords(); });
  m_pCapacityReuse = std::make_unique<CCapacityReuse>();
}

void CLodviVnRec::EndCapacityReuse(BOOL removeLeftovers) {
  if (!m_pCapacityReuse) return;
  m_pCapacityReuse.reset();
  auto forget = [](CVnTverrElem* section) { section->ForgetStaleCapacityRecords(); };
  if (!removeLeftovers) {
    ForEachSectionBackwards(m_pBars, forget);
    return;
  }
  try {
    ForEachSectionBackwards(m_pBars, [](CVnTverrElem* section) { section->RemoveStaleCapacityRecords(); });
  } catch (...) {
    // Broken off while removing: the journal puts the records back.
    ForEachSectionBackwards(m_pBars, forget);
    throw;
  }
}

void CLodviVnRec::GenerateSectionPoints() {
  // The capacity records were made point after point and each refers to its
  // combination: retired from the last point back (emptied, or kept for the
  // design to take again), each removed one's reference is the newest its
  // combination holds.
  ForEachSectionBackwards(m_pBars, [](CVnTverrElem* section) { section->RetireCapacityRecords(); });
  bool kept = false;
  std::vector<std::pair<CVnRecord*, int>> references;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    span->GenerateSectionsForSolution();
    if (span->WereSectionsKept()) {
      kept = true;
      const std::vector<std::pair<CVnRecord*, int>>& own = span->GetKeptReferences();
      references.insert(references.end(), own.begin(), own.end());
    } else {
      for (CVnTverrElem* section : span->GetGeneratedSections()) section->CollectReferences(references);
    }
  });
  if (kept)
    m_pReferenceOrder->Arrange(references, m_bDeflectionsFollow != FALSE);
  else
    m_pReferenceOrder->Forget();
}

int CLodviVnRec::CountActiveNodes() {
  int n = 0;
  ForEach<CKnuteVnElem>(m_pNodes, [&n](CKnuteVnElem* node) {
    if (node->GetDofCode() != 0) ++n;
  });
  return n;
}

// The spans held at both ends couple neighbouring active nodes; `activeSpans`
// counts them. FALSE when a span's stiffness could not be built.
BOOL CLodviVnRec::AssembleSpanStiffness(CVnMatrise& stiffness, int& activeSpans) {
  BOOL result = TRUE;
  activeSpans = 0;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    if (!span->BuildStiffness(1)) result = FALSE;
    const int codes = span->GetEndCodes();
    if (StartCode(codes) && EndCode(codes)) {
      if (CVnMatrise* ke = span->GetStiffnessMatrix()) stiffness.AddBlock(activeSpans, activeSpans, *ke);
      ++activeSpans;
    }
  });
  return result;
}

// Springs on the diagonal; a fixed support holds its rotation at 0.
void CLodviVnRec::AddSupportStiffness(CVnMatrise& stiffness, int n) {
  int i = 0;
  ForEach<CKnuteVnElem>(m_pNodes, [&](CKnuteVnElem* node) {
    const int code = node->GetDofCode();
    if (code == 0 || i >= n) return;
    stiffness(i, i) += SpringOf(node);
    if (code == 6) {
      stiffness.ZeroRow(i);
      stiffness.ZeroColumn(i);
      stiffness(i, i) = 1.0;
    }
    ++i;
  });
}

// A singular stiffness is reported once; without active nodes there is
// nothing to solve.
BOOL CLodviVnRec::InvertStiffness(const CVnMatrise& stiffness, int n, CVnMatrise& inverse) {
  if (n == 0) return FALSE;
  const int code = stiffness.Invert(inverse);
  if (code == CVnMatrise::kInverted) return TRUE;
  ReportMatrixError(code);
  return FALSE;
}

// Every load case on its own while all went well. A case left unsolved
// keeps no results of an earlier solution.
BOOL CLodviVnRec::SolveLoadCases(BOOL result, int activeSpans, int n, const CVnMatrise& inverse) {
  ForEach<CVnRecord>(m_pLoadCases, [&](CVnRecord* loadCase) {
    loadCase->SetPointer(nullptr, CLastVnRec::kColSource);
    loadCase->SetPointer(nullptr, CLastVnRec::kColCombination);
    if (result && !SolveLoadCase(loadCase, activeSpans, n, inverse)) result = FALSE;
  });
  return result;
}

// Every calculated combination from its rows, span-wise rows through the
// working combinations of their load cases, which go once it has them.
BOOL CLodviVnRec::FormCombinations(BOOL result, int activeSpans, int n, const CVnMatrise& inverse) {
  ForEach<CKombVnRec>(m_pCombinations, [&](CKombVnRec* combination) {
    if (!IsCalculated(combination->GetKind())) return;
    m_nFormedCombination = m_pArrays->FindCombination(combination);
    ForEach<CEnkKombVnRec>(combination->GetRows(), [&](CEnkKombVnRec* row) {
      if (row->GetInt(CEnkKombVnRec::kColCriterion) != CEnkKombVnRec::kVariableBySpan) return;
      CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
      if (result && loadCase && !AddCombinationTerm(loadCase, activeSpans, n, row, inverse)) result = FALSE;
    });
    if (!m_pArrays->FormCombination(m_nFormedCombination)) result = FALSE;
    m_nFormedCombination = -1;
  });
  return result;
}

BOOL CLodviVnRec::SolveLoadCase(CVnRecord* loadCase, int, int n, const CVnMatrise& inverse) {
  const int index = m_pArrays ? m_pArrays->FindLoadCase(loadCase) : -1;
  if (index < 0 || !dynamic_cast<CLastVnRec*>(loadCase)) return FALSE;
  m_pArrays->SolveLoadCase(index, n, inverse);
  return TRUE;
}

BOOL CLodviVnRec::AddCombinationTerm(CVnRecord* loadCase, int, int n, CVnRecord* row,
                                     const CVnMatrise& inverse) {
  const int index = m_pArrays ? m_pArrays->FindLoadCase(loadCase) : -1;
  if (index < 0 || !row || m_nFormedCombination < 0 || !dynamic_cast<CLastVnRec*>(loadCase)) return FALSE;
  m_pArrays->AddSpanWiseTerm(m_nFormedCombination, index, row, n, inverse);
  return TRUE;
}

BOOL CLodviVnRec::SolveDeflections() {
  if (!m_pBars) return FALSE;
  // The solution that went just before, when the deflections follow it.
  const std::unique_ptr<CStaticsArrays> solved = std::move(m_pSolved);
  CDeflectionArrays arrays(this, m_bDeflectionsFollow ? solved.get() : nullptr);
  BOOL result = arrays.Integrate();
  arrays.RotateCantilevers();
  result = result && arrays.Summarise();
  result = result && arrays.AreFinite();
  arrays.Write();
  m_bDeflectionsFollow = FALSE;
  m_pReferenceOrder->Settle();
  return result;
}
