// The statics of the continuous beam: the input check and the stiffness
// solution with the node rotations as the unknowns, on the dense matrix of
// the active nodes (every node but a free cantilever end). Span-wise
// loading cuts a variable load case into one working load case per span;
// the deflections integrate the curvature along each span.

#include <algorithm>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"

namespace {

constexpr UINT kNoMaterial = 1800;
constexpr UINT kNoGeometries = 1801;
constexpr UINT kNoSpansOrNodes = 1802;
constexpr UINT kNoLoadCases = 1803;
constexpr UINT kNoCombinations = 1804;
constexpr UINT kRowsInconsistent = 1813;
constexpr UINT kNotStable = 1814;
constexpr UINT kSupportsOverlap = 1815;
// What a combination's row check answers for rows that refer to deleted
// load cases or contradict themselves.
constexpr int kRowsFailed = 1159;

template <typename T, typename Op>
void ForEach(CVnRecordList* list, Op op) {
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
    if (auto* record = dynamic_cast<T*>(list->GetNext(p))) op(record);
  }
}

int StartCode(int codes) { return codes & 0xFF; }
int EndCode(int codes) { return (codes >> 8) & 0xFF; }

// The rotational stiffness a node adds to its diagonal term.
double SpringOf(CKnuteVnElem* node) {
  auto* support = dynamic_cast<CKnuteOpplKBElem*>(node);
  return support ? support->GetRotationalStiffness() : 0.0;
}

// The undo list of the record's document, or none.
CVnUndoList* UndoListOf(CVnRecord* record) {
  CZebDocument* document = record->GetZebDocument();
  return document ? document->GetUndoList() : nullptr;
}

}  // namespace

// --- Input check ---------------------------------------------------------------------------------

std::vector<UINT> CLodviVnRec::CollectInputMessages(int mode, int index) {
  std::vector<UINT> messages;
  const BOOL all = mode == kCheckAll || mode == kCheckAllSilently;
  auto add = [&messages](UINT id) {
    if (id) messages.push_back(id);
  };

  if (all || mode == kCheckMaterial) {
    // The material records have no check of their own to give.
    if (!m_pMaterial || m_pMaterial->GetRecordCount() == 0) add(kNoMaterial);
  }

  if (all || mode == kCheckGeometries || mode == kCheckGeometryAt) {
    if (!m_pGeometries || m_pGeometries->GetRecordCount() == 0) {
      add(kNoGeometries);
    } else if (mode == kCheckGeometryAt) {
      if (auto* geometry = dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetRecordAt(index)))
        add(geometry->CheckData());
    } else {
      UINT found = 0;
      for (POSITION p = m_pGeometries->GetHeadPosition(); p && !found;) {
        if (auto* geometry = dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetNext(p)))
          found = geometry->CheckData();
      }
      add(found);
    }
  }

  if (all || mode == kCheckMainGeometry) {
    // The spans: the first span whose data is incomplete.
    if (!m_pBars || m_pBars->GetRecordCount() == 0) {
      add(kNoSpansOrNodes);
    } else {
      UINT found = 0;
      for (POSITION p = m_pBars->GetHeadPosition(); p && !found;) {
        if (auto* span = dynamic_cast<CStavVnElem*>(m_pBars->GetNext(p))) found = span->CheckData();
      }
      add(found);
    }
    // The supports: their own checks, in axis order without overlapping,
    // and at least two restraints between them.
    int restraints = 0;
    if (!m_pNodes || m_pNodes->GetRecordCount() == 0) {
      add(kNoSpansOrNodes);
    } else {
      double previous = -100000.0;
      double previousHalf = 0.0;
      for (POSITION p = m_pNodes->GetHeadPosition(); p;) {
        auto* node = dynamic_cast<CKnuteVnElem*>(m_pNodes->GetNext(p));
        if (!node) continue;
        if (UINT id = node->CheckData()) {
          add(id);
          break;
        }
        const int code = node->GetDofCode();
        restraints += code == 6 ? 2 : (code != 0 ? 1 : 0);
        const double x = node->GetFloat(CKnuteVnElem::kColX);
        const double half = node->GetFloat(CKnuteOpplKBElem::kColWidth) / 2.0;
        if (half + previousHalf > x - previous) {
          add(kSupportsOverlap);
          break;
        }
        previous = x;
        previousHalf = half;
      }
    }
    if (restraints < 2) add(kNotStable);
  }

  if (all || mode == kCheckLoadCases || mode == kCheckLoadCaseAt) {
    if (!m_pLoadCases || m_pLoadCases->GetRecordCount() == 0) {
      add(kNoLoadCases);
    } else if (mode == kCheckLoadCaseAt) {
      if (auto* loadCase = dynamic_cast<CLastVnRec*>(m_pLoadCases->GetRecordAt(index)))
        add(loadCase->CheckLoads());
    } else {
      UINT found = 0;
      for (POSITION p = m_pLoadCases->GetHeadPosition(); p && !found;) {
        if (auto* loadCase = dynamic_cast<CLastVnRec*>(m_pLoadCases->GetNext(p)))
          found = loadCase->CheckLoads();
      }
      add(found);
    }
  }

  if (all || mode == kCheckCombinations || mode == kCheckCombinationAt) {
    auto check = [](CVnRecord* record) -> UINT {
      auto* combination = dynamic_cast<CKombVnRec*>(record);
      const int result = combination ? combination->CheckRows() : 0;
      return result == kRowsFailed ? kRowsInconsistent : static_cast<UINT>(result > 0 ? result : 0);
    };
    if (!m_pCombinations || m_pCombinations->GetRecordCount() == 0) {
      add(kNoCombinations);
    } else if (mode == kCheckCombinationAt) {
      add(check(m_pCombinations->GetRecordAt(index)));
    } else {
      UINT found = 0;
      for (POSITION p = m_pCombinations->GetHeadPosition(); p && !found;)
        found = check(m_pCombinations->GetNext(p));
      add(found);
    }
  }
  return messages;
}

BOOL CLodviVnRec::CheckInput(int mode, int index) {
  const std::vector<UINT> messages = CollectInputMessages(mode, index);
  if (mode == kCheckAll) {
    for (UINT id : messages) ShowMessage(id, MB_OK | MB_ICONERROR);
  }
  return messages.empty();
}

// --- Stiffness solution ----------------------------------------------------------------------------

BOOL CLodviVnRec::SolveStatics() {
  if (!m_pBars || !m_pNodes || !m_pLoadCases || !m_pCombinations) return FALSE;
  // Working load cases and combinations come and go within the run: none of
  // it is undoable.
  CVnUndoSuspend noUndo(UndoListOf(this));

  // 1. No working combination of an earlier run.
  if (m_pWorkCombinations && m_pWorkCombinations->GetRecordCount())
    m_pWorkCombinations->RemoveAll(0, nullptr);

  // 2. New section points along every span.
  ForEach<CStavVnElem>(m_pBars, [](CStavVnElem* span) { span->GenerateSections(0.0); });

  // 3. and 4. Nothing of an earlier solution is read.
  ForEach<CVnRecord>(m_pLoadCases, [this](CVnRecord* loadCase) {
    ResetEndForces(loadCase);
    PrepareSectionLoadCase(loadCase);
    ForEach<CKnuteVnElem>(m_pNodes, [loadCase](CKnuteVnElem* node) {
      node->PrepareLoadCase(loadCase);
      if (auto* support = dynamic_cast<CKnuteOpplElem*>(node)) support->PrepareReactions(loadCase);
    });
  });
  ForEach<CVnRecord>(m_pCombinations,
                     [this](CVnRecord* combination) { ResetCombinationResults(combination, -1); });

  // 5. The unknowns: the rotations of the active nodes.
  int n = 0;
  ForEach<CKnuteVnElem>(m_pNodes, [&n](CKnuteVnElem* node) {
    if (node->GetDofCode() != 0) ++n;
  });
  CVnMatrise stiffness(n, n);
  CVnMatrise inverse(n, n);

  // 6. The spans held at both ends couple neighbouring active nodes.
  BOOL result = TRUE;
  int activeSpans = 0;
  ForEach<CStavVnElem>(m_pBars, [&](CStavVnElem* span) {
    if (!span->BuildStiffness(1)) result = FALSE;
    const int codes = span->GetEndCodes();
    if (StartCode(codes) && EndCode(codes)) {
      if (CVnMatrise* ke = span->GetStiffnessMatrix()) stiffness.AddBlock(activeSpans, activeSpans, *ke);
      ++activeSpans;
    }
  });

  // 7. Springs on the diagonal; a fixed support holds its rotation at 0.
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

  // 8. A singular stiffness is reported once; nothing is solved after it.
  if (result && n > 0) {
    const int code = stiffness.Invert(inverse);
    if (code != CVnMatrise::kInverted) {
      ReportMatrixError(code);
      result = FALSE;
    }
  } else if (n == 0) {
    result = FALSE;
  }

  // 9. Every load case on its own.
  ForEach<CVnRecord>(m_pLoadCases, [&](CVnRecord* loadCase) {
    loadCase->SetPointer(nullptr, CLastVnRec::kColSource);
    loadCase->SetPointer(nullptr, CLastVnRec::kColCombination);
    if (result && !SolveLoadCase(loadCase, activeSpans, n, inverse)) result = FALSE;
  });

  // 10. Every calculated combination from its rows, span-wise rows through
  // the working combinations of their load cases.
  ForEach<CKombVnRec>(m_pCombinations, [&](CKombVnRec* combination) {
    if (combination->GetType() == CKombVnRec::kNotCalculated) return;
    ForEach<CEnkKombVnRec>(combination->GetRows(), [&](CEnkKombVnRec* row) {
      if (row->GetInt(CEnkKombVnRec::kColCriterion) != CEnkKombVnRec::kVariableBySpan) return;
      CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
      if (result && loadCase && !AddCombinationTerm(loadCase, activeSpans, n, row, inverse)) result = FALSE;
    });
    if (!combination->CombineRows(0)) result = FALSE;
    ForEach<CVnRecord>(m_pLoadCases, [this](CVnRecord* loadCase) {
      CVnRecord* working = loadCase->GetPointer(CLastVnRec::kColCombination);
      if (!working) return;
      loadCase->SetPointer(nullptr, CLastVnRec::kColCombination);
      const int at = m_pWorkCombinations ? m_pWorkCombinations->IndexOf(working) : -1;
      if (at >= 0) m_pWorkCombinations->RemoveRecordAt(at, 0, nullptr);
    });
  });

  // 11. and 12. The extremes: ultimate combinations at index 0,
  // serviceability and deflection-only combinations at index 1.
  ResetCombinationResults(nullptr, 0);
  ResetCombinationResults(nullptr, 1);
  ForEach<CKombVnRec>(m_pCombinations, [&](CKombVnRec* combination) {
    const int type = combination->GetType();
    const int index = type == CKombVnRec::kUltimate                                                ? 0
                      : type == CKombVnRec::kServiceability || type == CKombVnRec::kDeflectionOnly ? 1
                                                                                                   : -1;
    if (index < 0 || !result) return;
    for (POSITION p = m_pBars->GetHeadPosition(); p && result;) {
      auto* span = dynamic_cast<CStavVnElem*>(m_pBars->GetNext(p));
      if (span && !span->UpdateExtremes(index, combination)) result = FALSE;
    }
    for (POSITION p = m_pNodes->GetHeadPosition(); p && result;) {
      auto* node = dynamic_cast<CKnuteVnElem*>(m_pNodes->GetNext(p));
      if (node && !node->UpdateExtremes(index, combination)) result = FALSE;
    }
  });

  // 13. The span summaries.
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
  if (!working->CombineRows(0)) result = FALSE;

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
  return result;
}
