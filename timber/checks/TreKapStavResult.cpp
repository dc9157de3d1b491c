/*
 * Holds the outcome of a member check for one combination and keeps the running maxima that the
 * section points raise. Strengths and stability values sit in one array and utilisations in
 * another, both addressed by column id minus the first column of the block. Since raising never
 * lowers a maximum, ClearResults has to run before a repeated check, or larger values from the
 * earlier run remain.
 */
#include "timber/checks/TreKapStavResult.h"

#include <algorithm>

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnValueWrite.h"
#include "timber/TimberRecordTypes.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_SERIAL(CTreKapStavResult, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreKapStavResult)

CTreKapStavResult::CTreKapStavResult() = default;
CTreKapStavResult::~CTreKapStavResult() = default;

void CTreKapStavResult::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  // Results: storing them leaves the document's calculation flags alone.
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclarePointerColumn(ex, &m_capacity, kColCapacity, 0);
  // The array index is the column less one, so column 7 is stored in m_fValues[6]; the column ids
  // must stay consecutive. Strengths show one decimal, E0d none and the stability values two.
  for (int column = kColFmdy; column <= kColCriticalZ; ++column) {
    const char* format = column <= kColFvd ? "%.1f" : column == kColE0d ? "%.0f" : "%.2f";
    DeclareFloatColumn(ex, &m_fValues[column - kColFmdy], column, 0, 0, format, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  DeclareIntColumn(ex, &m_nLtAxis, kColLtAxis, 0, 0, nullptr, 0, 0, 0, 0, 0);
  for (int column = kColTensionBending; column <= kColMomentZ; ++column)
    DeclareFloatColumn(ex, &m_fMaxima[column - kColTensionBending], column, CVnColInfo::kUtilisation, 0,
                       "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareProgramFields(ex, this, kRecordTypeMemberResult);
}

CVnRecord* CTreKapStavResult::ResolvePointer(int column, int storedIndex) {
  if (column == kColCapacity) {
    auto* member = dynamic_cast<CTreStavVnElem*>(GetParentRecord());
    CVnRecordList* capacities = member ? member->GetCapacityList() : nullptr;
    // A negative index means no link and is stopped before it reaches the list.
    return capacities && storedIndex >= 0 ? capacities->GetRecordAt(storedIndex) : nullptr;
  }
  return CVnRecord::ResolvePointer(column, storedIndex);
}

float CTreKapStavResult::GetValue(int column) const {
  if (column >= kColFmdy && column <= kColCriticalZ) return m_fValues[column - kColFmdy];
  if (column == kColLtAxis) return static_cast<float>(m_nLtAxis);
  if (column >= kColTensionBending && column <= kColMomentZ) return m_fMaxima[column - kColTensionBending];
  return 0.0f;
}

void CTreKapStavResult::RaiseTo(int column, float value) {
  // Equal or smaller values cause no write, and a NaN compares false, so it leaves the maximum as
  // it was.
  if (GetValue(column) < value) SetFloat(value, column);
}

void CTreKapStavResult::RaiseAllTo(int first, const float* values, int count) {
  // Only a range wholly inside the utilisation columns may index m_fMaxima directly. First 20 with
  // count 4 ends at 23 and fits; first 22 with count 4 would end at 25 and takes the
  // column-by-column path.
  if (first < kColTensionBending || first + count - 1 > kColMomentZ || count <= 0) {
    for (int i = 0; i < count; ++i) RaiseTo(first + i, values[i]);
    return;
  }
  CVnValueWrite write(this);
  for (int i = 0; i < count; ++i) {
    float& member = m_fMaxima[first + i - kColTensionBending];
    if (member < values[i]) write.Store(member, values[i], first + i);
  }
}

float CTreKapStavResult::GetMaxUtilisation() {
  // The four axis utilisations do not take part. With 0.90, 1.20, 0.70 and 0.40 the second is
  // weighted to about 1.00 and becomes the maximum.
  return std::max({GetValue(kColTensionBending),
                   kBendingMinusTensionWeight * GetValue(kColBendingMinusTension),
                   GetValue(kColCompressionBending), GetValue(kColShear)});
}

void CTreKapStavResult::ClearResults() {
  // The design strengths and E0d, columns 1 to 6, are kept.
  for (int column = kColKy; column <= kColMomentZ; ++column) {
    if (column != kColLtAxis) SetFloat(0.0f, column);
  }
}

// Checked axes are left untouched. ClearResults zeroes these same columns, so the marks last only
// when they are set after it.
void CTreKapStavResult::MarkUncheckedAxes(BOOL checkedY, BOOL checkedZ, BOOL checkedLt) {
  constexpr float na = CTreMaterVnRec::kNotApplicable;
  if (!checkedY) {
    for (int column : {kColLambdaY, kColKy, kColCriticalY}) SetFloat(na, column);
  }
  if (!checkedZ) {
    for (int column : {kColLambdaZ, kColKz, kColCriticalZ}) SetFloat(na, column);
  }
  if (!checkedLt) {
    for (int column : {kColLambdaLt, kColKlt}) SetFloat(na, column);
  }
}

CTreKapStavRec* CTreKapStavResult::GetCapacityRecord() {
  return dynamic_cast<CTreKapStavRec*>(GetPointer(kColCapacity));
}

CVnRecord* CTreKapStavResult::GetCombinationRecord() {
  CTreKapStavRec* capacity = GetCapacityRecord();
  return capacity ? capacity->GetCombination() : nullptr;
}
