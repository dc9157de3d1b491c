/*
 * Searches a beam's bars, then its nodes, depth first, and stops at the first record that holds a
 * NaN or an infinity. Find walks the two root lists, FindIn descends through the child lists, and
 * NonFiniteColumn tests one record, its real columns before its matrices. Its answer -2 stays
 * inside the search; -1 and column ids reach the result, which Describe turns into text.
 */
#include "beam/statics/results/NonFiniteResult.h"

#include <cmath>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnStivhetRec.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"

namespace {

bool IsFinite(const CVnMatrise* matrix) {
  // An absent matrix counts as finite, so a record without one is not reported for it.
  if (!matrix) return true;
  for (int r = 0; r < matrix->GetRows(); ++r) {
    for (int c = 0; c < matrix->GetColumns(); ++c) {
      if (!std::isfinite((*matrix)(r, c))) return false;
    }
  }
  return true;
}

// The first real column of the record that holds no finite number (-1 for
// a matrix it keeps), or -2 for none.
int NonFiniteColumn(CVnRecord* record) {
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  // With several bad columns the first declared is reported, which need not be the one with the
  // lowest id.
  for (WORD column : info->GetDeclarationOrder()) {
    const CVnColInfo* col = info->FindColumn(column);
    if (!col) continue;
    if (col->m_wType == CVnColInfo::kFloat && !std::isfinite(record->GetFloat(column))) return column;
    if (col->m_wType == CVnColInfo::kDouble && !std::isfinite(record->GetDouble(column))) return column;
  }
  if (auto* endForces = RecordOfKind<CVnEndKreftRec>(record)) {
    if (!IsFinite(endForces->GetMatrix(CVnEndKreftRec::kEndForces))) return -1;
  }
  if (auto* stiffness = RecordOfKind<CVnStivhetRec>(record)) {
    if (!IsFinite(stiffness->GetStiffness())) return -1;
  }
  return -2;
}

// The record, then every record of its child lists, depth first.
bool FindIn(CVnRecord* record, CVnRecord*& found, int& column) {
  // The record is tested before its children, so a parent is reported ahead of anything below it.
  // The two outputs are written only on a hit.
  const int bad = NonFiniteColumn(record);
  if (bad != -2) {
    found = record;
    column = bad;
    return true;
  }
  if (const auto* lists = record->GetChildLists()) {
    for (CVnRecordList* list : *lists) {
      for (POSITION p = list->GetHeadPosition(); p;) {
        if (FindIn(list->GetNext(p), found, column)) return true;
      }
    }
  }
  return false;
}

}  // namespace

CNonFiniteResult CNonFiniteResult::Find(CLodviVnRec* root) {
  CNonFiniteResult result;
  if (!root) return result;
  for (CVnRecordList* list : {root->GetBars(), root->GetNodes()}) {
    // A list that is absent gives a null position and is skipped.
    for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
      if (FindIn(list->GetNext(p), result.m_pRecord, result.m_nColumn)) return result;
    }
  }
  return result;
}

std::string CNonFiniteResult::Describe() const {
  // An empty result has column -1 too, so the record pointer has to be tested before the column is
  // read as a matrix.
  if (!m_pRecord) return std::string();
  const std::string name = m_pRecord->GetRuntimeClass()->m_lpszClassName;
  return m_nColumn >= 0 ? name + ", column " + std::to_string(m_nColumn) : name + ", a matrix";
}
