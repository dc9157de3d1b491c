/*
 * Declares the columns of a section point's result record, links it back to its force record and
 * writes its values. Column 0 is stored as an index and turned into a record through the force
 * list of the parent point, so it resolves only under a CPelmora. The stresses and utilisations
 * share one float array in which column c is element c - 1, and both the declarations and
 * StoreValues build on that.
 */
#include "timber/checks/TreKapTverrResult.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnValueWrite.h"
#include "timber/TimberRecordTypes.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapTverrRec.h"

IMPLEMENT_SERIAL(CTreKapTverrResult, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreKapTverrResult)

CTreKapTverrResult::CTreKapTverrResult() = default;
CTreKapTverrResult::~CTreKapTverrResult() = default;

void CTreKapTverrResult::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclarePointerColumn(ex, &m_forces, kColForces, 0);
  for (int column = kColSigmaN; column <= kColMomentZ; ++column) {
    // Columns 6 to 13 carry the utilisation flag; the stresses in columns 1 to 5 do not.
    const WORD flags = column >= kColTensionBending ? CVnColInfo::kUtilisation : 0;
    DeclareFloatColumn(ex, &m_fValues[column - kColSigmaN], column, flags, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f,
                       0.0f);
  }
  DeclareProgramFields(ex, this, kRecordTypeSectionResult);
}

CVnRecord* CTreKapTverrResult::ResolvePointer(int column, int storedIndex) {
  if (column == kColForces) {
    auto* point = dynamic_cast<CPelmora*>(GetParentRecord());
    CVnRecordList* forces = point ? point->GetChildList(CPelmora::kCapacity) : nullptr;
    return forces && storedIndex >= 0 ? forces->GetRecordAt(storedIndex) : nullptr;
  }
  return CVnRecord::ResolvePointer(column, storedIndex);
}

CTreKapTverrRec* CTreKapTverrResult::GetForceRecord() {
  return dynamic_cast<CTreKapTverrRec*>(GetPointer(kColForces));
}

void CTreKapTverrResult::StoreValues(int first, const float* values, int count) {
  // A range outside columns 1 to 13 must not index the array: first 12 with count 3 would end at
  // column 14, so SetFloat gets each value instead.
  if (first < kColSigmaN || first + count - 1 > kColMomentZ || count <= 0) {
    for (int i = 0; i < count; ++i) SetFloat(values[i], first + i);
    return;
  }
  CVnValueWrite write(this);
  for (int i = 0; i < count; ++i) write.Store(m_fValues[first + i - kColSigmaN], values[i], first + i);
}
