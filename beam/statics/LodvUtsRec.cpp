/*
 * Holds the choices of what the statics report prints, as one column per choice, and one reference
 * to a combination. The selection methods are called by the run record when the model changes and
 * do nothing at this level.
 */
#include "beam/statics/LodvUtsRec.h"

#include "beam/statics/LodviVnRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"

IMPLEMENT_SERIAL(CLodvUtsRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLodvUtsRec)

CLodvUtsRec::CLodvUtsRec() = default;
CLodvUtsRec::~CLodvUtsRec() = default;

void CLodvUtsRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  for (int column = 0; column < kChoiceCount; ++column) {
    // Column 12 is the combination reference, so m_choices[12] is bound to no column and the other
    // columns keep their number as array index.
    if (column == kColCombination) {
      DeclarePointerColumn(ex, &m_combination, column, 0);
      continue;
    }
    // Columns 6 and 11 start switched off, the other fifteen switches on.
    const BOOL chosen = column != 6 && column != 11;
    DeclareBoolColumn(ex, &m_choices[column], column, 0x01, 0, chosen);
  }
}

CVnRecord* CLodvUtsRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, CLodviVnRec::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void CLodvUtsRec::OnSpanAdded() {}
void CLodvUtsRec::OnSpanInserted(int) {}
void CLodvUtsRec::OnSpanRemoved(int) {}
void CLodvUtsRec::AddCombinationSelection(CVnRecord*, int) {}
void CLodvUtsRec::RemoveCombinationSelection(CVnRecord*, int) {}
void CLodvUtsRec::RemoveAllCombinationSelections() {}
