// The statics of the continuous beam: the stiffness solution with the node
// rotations as the unknowns, on the dense matrix of the active nodes (every
// node but a free cantilever end). Span-wise loading cuts a variable load
// case into one working load case per span; the deflections integrate the
// curvature along each span. The input check is in LodviVnRecCheck.cpp.

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/CombinationTerm.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/SectionReferenceOrder.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"

namespace {

template <typename T, typename Op>
void ForEach(CVnRecordList* list, Op op) {
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
    if (auto* record = dynamic_cast<T*>(list->GetNext(p))) op(record);
  }
}

// The operation on every span, then every node, in list order; FALSE at the
// first that fails.
template <typename SpanOp, typename NodeOp>
BOOL SpansThenNodes(CVnRecordList* spans, CVnRecordList* nodes, SpanOp spanOp, NodeOp nodeOp) {
  for (POSITION p = spans ? spans->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(spans->GetNext(p));
    if (span && !spanOp(span)) return FALSE;
  }
  for (POSITION p = nodes ? nodes->GetHeadPosition() : nullptr; p;) {
    auto* node = dynamic_cast<CKnuteVnElem*>(nodes->GetNext(p));
    if (node && !nodeOp(node)) return FALSE;
  }
  return TRUE;
}

int StartCode(int codes) { return codes & 0xFF; }
int EndCode(int codes) { return (codes >> 8) & 0xFF; }

// The rotational stiffness a node adds to its diagonal term.
double SpringOf(CKnuteVnElem* node) {
  auto* support = dynamic_cast<CKnuteOpplKBElem*>(node);
  return support ? support->GetRotationalStiffness() : 0.0;
}

// The index of the extremes a combination of the type takes part in:
// ultimate 0, serviceability and deflection-only 1, none -1.
int ExtremesIndexOf(int type) {
  if (type == CKombVnRec::kUltimate) return 0;
  if (type == CKombVnRec::kServiceability || type == CKombVnRec::kDeflectionOnly) return 1;
  return -1;
}

// The undo list of the record's document, or none.
CVnUndoList* UndoListOf(CVnRecord* record) {
  CZebDocument* document = record->GetZebDocument();
  return document ? document->GetUndoList() : nullptr;
}

}  // namespace

// --- Stiffness solution ----------------------------------------------------------------------------

BOOL CLodviVnRec::SolveStatics() {
  if (!m_pBars || !m_pNodes || !m_pLoadCases || !m_pCombinations) return FALSE;
  // Working load cases and combinations come and go within the run: none of
  // it is undoable.
  CVnUndoSuspend noUndo(UndoListOf(this));

  // Nothing of an earlier solution is read.
  m_pReferenceOrder->Forget();
  EmptyWorkingCombinations();
  GenerateSectionPoints();
  ResetNodeLoadCaseResults();
  ResetCombinationRecords();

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
  result = SolveLoadCases(result, activeSpans, n, inverse);
  result = FormCombinations(result, activeSpans, n, inverse);
  ResetExtremes();
  result = result && UpdateExtremes();
  result = UpdateSpanSummaries() && result;
  if (!result || !m_bDeflectionsFollow) m_pReferenceOrder->Settle();
  return result;
}

void CLodviVnRec::EmptyWorkingCombinations() {
  if (m_pWorkCombinations && m_pWorkCombinations->GetRecordCount())
    m_pWorkCombinations->RemoveAll(0, nullptr);
}

void CLodviVnRec::GenerateSectionPoints() {
  bool kept = false;
  std::vector<CVnTverrElem*> sections;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    span->GenerateSections(0.0);
    kept = kept || span->WereSectionsKept();
    const std::vector<CVnTverrElem*>& made = span->GetGeneratedSections();
    sections.insert(sections.end(), made.begin(), made.end());
  });
  if (kept)
    m_pReferenceOrder->Arrange(sections, m_bDeflectionsFollow != FALSE);
  else
    m_pReferenceOrder->Forget();
}

// Of a load case's results only the nodes' records are reset here. The
// section points are new; a solved case's own load terms reset its end
// forces and section records before adding to them, and SolveLoadCases
// resets the end forces of a case it leaves unsolved.
void CLodviVnRec::ResetNodeLoadCaseResults() {
  ForEach<CVnRecord>(m_pLoadCases, [this](CVnRecord* loadCase) {
    ForEach<CKnuteVnElem>(m_pNodes, [loadCase](CKnuteVnElem* node) {
      node->PrepareLoadCase(loadCase);
      if (auto* support = dynamic_cast<CKnuteOpplElem*>(node)) support->PrepareReactions(loadCase);
    });
  });
}

// Every calculated combination resets its records again when it is formed
// from its rows (FormCombinations), with nothing read in between: here only
// those that are not calculated.
void CLodviVnRec::ResetCombinationRecords() {
  ForEach<CKombVnRec>(m_pCombinations, [this](CKombVnRec* combination) {
    if (combination->GetType() == CKombVnRec::kNotCalculated) ResetCombinationResults(combination, -1);
  });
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
// keeps no end forces of an earlier solution.
BOOL CLodviVnRec::SolveLoadCases(BOOL result, int activeSpans, int n, const CVnMatrise& inverse) {
  ForEach<CVnRecord>(m_pLoadCases, [&](CVnRecord* loadCase) {
    loadCase->SetPointer(nullptr, CLastVnRec::kColSource);
    loadCase->SetPointer(nullptr, CLastVnRec::kColCombination);
    if (result && SolveLoadCase(loadCase, activeSpans, n, inverse)) return;
    result = FALSE;
    ResetEndForces(loadCase);
  });
  return result;
}

// Every calculated combination from its rows, span-wise rows through the
// working combinations of their load cases, which go once it has them.
BOOL CLodviVnRec::FormCombinations(BOOL result, int activeSpans, int n, const CVnMatrise& inverse) {
  ForEach<CKombVnRec>(m_pCombinations, [&](CKombVnRec* combination) {
    if (combination->GetType() == CKombVnRec::kNotCalculated) return;
    result = AddSpanWiseTerms(combination, result, activeSpans, n, inverse);
    if (!CombineRowsAtOnce(combination)) result = FALSE;
    ReleaseWorkingCombinations();
  });
  return result;
}

BOOL CLodviVnRec::CombineRowsAtOnce(CKombVnRec* combination) {
  // A combination of its own kind may form itself otherwise.
  if (typeid(*combination) != typeid(CKombKBRec) && typeid(*combination) != typeid(CKombVnRec))
    return combination->CombineRows(0);
  // The rows as the combination enters them: a span-wise row whose load case
  // has a working combination enters that one.
  std::vector<CCombinationTerm> terms;
  ForEach<CEnkKombVnRec>(combination->GetRows(), [&](CEnkKombVnRec* row) {
    double factor = 0.0;
    int criterion = 0;
    CVnRecord* loadCase = row->GetRow(factor, criterion);
    CVnRecord* working = loadCase && criterion == CEnkKombVnRec::kVariableBySpan
                             ? loadCase->GetPointer(CLastVnRec::kColCombination)
                             : nullptr;
    terms.push_back(
        {row, CCombinationRowValues::FromRow(row), working ? working : loadCase, working != nullptr});
  });
  // Every record the rows need, found before anything changes; where one is
  // missing, the row by row operations fail as they would.
  std::vector<CVnRecord*> records;
  if (!SpansThenNodes(
          m_pBars, m_pNodes,
          [&](CStavVnElem* span) { return span->ResolveTerms(combination, terms, records); },
          [&](CKnuteVnElem* node) { return node->ResolveTerms(combination, terms, records); }))
    return combination->CombineRows(0);
  // Each record is reset (the combination's ResetResults) right before it
  // takes the rows.
  CVnRecord* const* cursor = records.data();
  return SpansThenNodes(
      m_pBars, m_pNodes, [&](CStavVnElem* span) { return span->CombineResolved(terms, cursor); },
      [&](CKnuteVnElem* node) { return node->CombineResolved(terms, cursor); });
}

BOOL CLodviVnRec::AddSpanWiseTerms(CKombVnRec* combination, BOOL result, int activeSpans, int n,
                                   const CVnMatrise& inverse) {
  ForEach<CEnkKombVnRec>(combination->GetRows(), [&](CEnkKombVnRec* row) {
    if (row->GetInt(CEnkKombVnRec::kColCriterion) != CEnkKombVnRec::kVariableBySpan) return;
    CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
    if (result && loadCase && !AddCombinationTerm(loadCase, activeSpans, n, row, inverse)) result = FALSE;
  });
  return result;
}

void CLodviVnRec::ReleaseWorkingCombinations() {
  ForEach<CVnRecord>(m_pLoadCases, [this](CVnRecord* loadCase) {
    CVnRecord* working = loadCase->GetPointer(CLastVnRec::kColCombination);
    if (!working) return;
    loadCase->SetPointer(nullptr, CLastVnRec::kColCombination);
    const int at = m_pWorkCombinations ? m_pWorkCombinations->IndexOf(working) : -1;
    if (at >= 0) m_pWorkCombinations->RemoveRecordAt(at, 0, nullptr);
  });
}

void CLodviVnRec::ResetExtremes() {
  ResetCombinationResults(nullptr, 0);
  ResetCombinationResults(nullptr, 1);
}

// The extremes: ultimate combinations at index 0, serviceability and
// deflection-only combinations at index 1, in list order; the first failure
// ends it.
BOOL CLodviVnRec::UpdateExtremes() {
  for (POSITION p = m_pCombinations->GetHeadPosition(); p;) {
    auto* combination = dynamic_cast<CKombVnRec*>(m_pCombinations->GetNext(p));
    const int index = combination ? ExtremesIndexOf(combination->GetType()) : -1;
    if (index >= 0 && !UpdateExtremes(index, combination)) return FALSE;
  }
  return TRUE;
}

BOOL CLodviVnRec::UpdateExtremes(int index, CKombVnRec* combination) {
  for (POSITION p = m_pBars->GetHeadPosition(); p;) {
    auto* span = dynamic_cast<CStavVnElem*>(m_pBars->GetNext(p));
    if (span && !span->UpdateExtremes(index, combination)) return FALSE;
  }
  for (POSITION p = m_pNodes->GetHeadPosition(); p;) {
    auto* node = dynamic_cast<CKnuteVnElem*>(m_pNodes->GetNext(p));
    if (node && !node->UpdateExtremes(index, combination)) return FALSE;
  }
  return TRUE;
}

// Every span's summaries for both extremes and every combination, whatever
// failed before.
BOOL CLodviVnRec::UpdateSpanSummaries() {
  BOOL result = TRUE;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    BOOL ok = span->UpdateSpanForces(nullptr, 0);
    ok = span->UpdateSpanForces(nullptr, 1) && ok;
    ForEach<CVnRecord>(m_pCombinations,
                       [&](CVnRecord* combination) { ok = span->UpdateSpanForces(combination, -1) && ok; });
    if (!ok) result = FALSE;
  });
  return result;
}

BOOL CLodviVnRec::SolveLoadCase(CVnRecord* record, int, int n, const CVnMatrise& inverse) {
  auto* loadCase = dynamic_cast<CLastVnRec*>(record);
  if (!loadCase || !m_pBars || !m_pNodes) return FALSE;

  // 1. The fixed-end (or cantilever) terms of the loads on every span.
  loadCase->AddEndTerms();

  // 2. and 3. The unbalanced end moments at the active nodes.
  CVnMatrise loads(n, 1);
  int r = 0;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    double length = 0.0;
    int codes = 0;
    CVnMatrise* ends = span->GetEndForceMatrix(length, codes, loadCase, CVnEndKreftRec::kEndForces);
    if (!ends || r >= n) return;
    if (StartCode(codes) && EndCode(codes)) {
      loads(r, 0) += (*ends)(0, 0);
      if (r + 1 < n) loads(r + 1, 0) += (*ends)(1, 0);
      ++r;
    } else if (!StartCode(codes)) {
      loads(r, 0) += (*ends)(1, 0);
    } else if (!EndCode(codes)) {
      loads(r, 0) += (*ends)(0, 0);
    }
  });
  int i = 0;
  ForEach<CKnuteVnElem>(m_pNodes, [&](CKnuteVnElem* node) {
    const int code = node->GetDofCode();
    if (code == 0) return;
    if (code == 6 && i < n) loads(i, 0) = 0.0;
    ++i;
  });

  // 4. and 5. The node rotations.
  CVnMatrise rotations(n, 1);
  rotations.Multiply(inverse, loads);
  i = 0;
  ForEach<CKnuteVnElem>(m_pNodes, [&](CKnuteVnElem* node) {
    if (node->GetDofCode() == 0) return;
    if (CVnRecord* result = node->GetLoadCaseResult(loadCase); result && i < n)
      result->SetFloat(static_cast<float>(rotations(i, 0)), 1);
    ++i;
  });

  // 6. The end forces of the spans held at both ends take the rotations.
  r = 0;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    double length = 0.0;
    int codes = 0;
    if (!StartCode(span->GetEndCodes()) || !EndCode(span->GetEndCodes())) return;
    CVnMatrise* ends = span->GetEndForceMatrix(length, codes, loadCase, CVnEndKreftRec::kEndForces);
    CVnMatrise* ke = span->GetStiffnessMatrix();
    if (ends && ke && r + 1 < n && length > 0.0) {
      CVnMatrise theta(2, 1);
      theta(0, 0) = rotations(r, 0);
      theta(1, 0) = rotations(r + 1, 0);
      CVnMatrise m(2, 1);
      m.Multiply(*ke, theta);
      CVnMatrise& R = *ends;
      R(0, 0) -= m(0, 0);
      R(1, 0) -= m(1, 0);
      const double v = (m(0, 0) + m(1, 0)) / length;
      R(0, 1) -= v;
      R(0, 2) = R(0, 1);
      R(1, 1) += v;
      R(1, 2) = -R(1, 1);
    }
    ++r;
  });

  // 7. The section points and the supports take the results.
  loadCase->AddSectionTerms();
  loadCase->AddEndForcesToNodes();
  return TRUE;
}

BOOL CLodviVnRec::AddCombinationTerm(CVnRecord* record, int activeSpans, int n, CVnRecord* row,
                                     const CVnMatrise& inverse) {
  auto* loadCase = dynamic_cast<CLastVnRec*>(record);
  if (!loadCase || !row || !m_pWorkCombinations || !m_pWorkLoadCases) return FALSE;
  // 1. Within one combination a load case is cut once.
  if (loadCase->GetPointer(CLastVnRec::kColCombination)) return TRUE;

  // 2. The working combination.
  POSITION made = m_pWorkCombinations->AddTail(nullptr, 0, nullptr);
  auto* working = dynamic_cast<CKombVnRec*>(m_pWorkCombinations->GetAt(made));
  if (!working) return FALSE;
  working->SetInt(CKombVnRec::kWorking, CKombVnRec::kColType);
  loadCase->SetPointer(working, CLastVnRec::kColCombination);

  // 3. The row's factors.
  const float maxFactor = row->GetFloat(CEnkKombVnRec::kColMaxFactor);
  const float minFactor = row->GetFloat(CEnkKombVnRec::kColMinFactor);
  const float psi = row->GetFloat(CEnkKombVnRec::kColPsi);
  const float share = row->GetFloat(CEnkKombVnRec::kColLongTermShare);
  const float cracking = row->GetFloat(CEnkKombVnRec::kColCrackingFactor);

  // 4. One working load case per span with the loads on that span.
  if (m_pWorkLoadCases->GetRecordCount()) m_pWorkLoadCases->RemoveAll(0, nullptr);
  std::vector<CLastVnRec*> parts;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    POSITION position = m_pWorkLoadCases->AddTail(nullptr, 0, nullptr);
    auto* part = dynamic_cast<CLastVnRec*>(m_pWorkLoadCases->GetAt(position));
    if (!part) return;
    parts.push_back(part);
    loadCase->CopySpanLoads(span, part);
    part->SetPointer(loadCase, CLastVnRec::kColSource);
    if (CVnRecordList* rows = working->GetRows()) {
      POSITION added = rows->AddTail(nullptr, 0, nullptr);
      if (CVnRecord* partRow = rows->GetAt(added)) {
        partRow->SetPointer(part, CEnkKombVnRec::kColLoadCase);
        partRow->SetInt(CEnkKombVnRec::kVariable, CEnkKombVnRec::kColCriterion);
        partRow->SetFloat(maxFactor, CEnkKombVnRec::kColMaxFactor);
        partRow->SetFloat(minFactor, CEnkKombVnRec::kColMinFactor);
        partRow->SetFloat(psi, CEnkKombVnRec::kColPsi);
        partRow->SetFloat(share, CEnkKombVnRec::kColLongTermShare);
        partRow->SetFloat(cracking, CEnkKombVnRec::kColCrackingFactor);
      }
    }
    ForEach<CKnuteVnElem>(m_pNodes, [part](CKnuteVnElem* node) {
      node->PrepareLoadCase(part);
      if (auto* support = dynamic_cast<CKnuteOpplElem*>(node)) support->PrepareReactions(part);
    });
  });

  // 5. to 7. Each span's part solved, the working combination formed so
  // that each part enters where it is unfavourable.
  ForEach<CKnuteVnElem>(m_pNodes, [working](CKnuteVnElem* node) { node->ResetCombination(working, -1); });
  BOOL result = TRUE;
  for (CLastVnRec* part : parts) {
    if (!SolveLoadCase(part, activeSpans, n, inverse)) result = FALSE;
  }
  if (!CombineRowsAtOnce(working)) result = FALSE;

  // 8. The parts are gone; the working combination stays until its
  // combination has taken it.
  if (m_pWorkLoadCases->GetRecordCount()) m_pWorkLoadCases->RemoveAll(0, nullptr);
  return result;
}

BOOL CLodviVnRec::SolveDeflections() {
  if (!m_pBars) return FALSE;
  CVnUndoSuspend noUndo(UndoListOf(this));
  BOOL result = TRUE;
  ForEach<CStavVnElem>(m_pBars, [&result](CStavVnElem* span) {
    if (result && !span->SolveSpanDeflections(nullptr, 1)) result = FALSE;
  });
  const int count = m_pBars->GetRecordCount();
  if (count > 0) {
    auto* first = dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(0));
    auto* last = dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(count - 1));
    if (auto* statics = first ? dynamic_cast<CStatikkStavKB*>(first->GetStatikkObject()) : nullptr)
      statics->RotateCantilever(first, 1, nullptr, 1);
    if (auto* statics = last ? dynamic_cast<CStatikkStavKB*>(last->GetStatikkObject()) : nullptr)
      statics->RotateCantilever(last, 0, nullptr, 1);
  }
  ForEach<CStavVnElem>(m_pBars, [&result](CStavVnElem* span) {
    if (result && !span->SolveSpanDisplacements(nullptr, 1)) result = FALSE;
  });
  m_bDeflectionsFollow = FALSE;
  m_pReferenceOrder->Settle();
  return result;
}
