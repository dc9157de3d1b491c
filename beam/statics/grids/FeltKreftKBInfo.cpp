/*
 * Lists the beam's spans and fills the force columns from a result record that each span finds for
 * the chosen combination or extremes index. SetCombination stores that choice, and GetRowObject
 * applies it for each row.
 */
#include "beam/statics/grids/FeltKreftKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CFeltKreftKBInfo, CCombinationResultInfo)

CFeltKreftKBInfo::CFeltKreftKBInfo() = default;
CFeltKreftKBInfo::~CFeltKreftKBInfo() = default;

void CFeltKreftKBInfo::SetCombination(CVnDataSource* root, CVnRecord* combination, int extremesIndex) {
  BindCombination(root, combination, extremesIndex);
  SetSource(GetRunRecordList(root, BeamListIds::kSpans));
  if (GetColumnCount() == 0) {
    SetColumn(0, CStavVnElem::kColLength, -1, nullptr);
    for (int column = 1; column <= 7; ++column) SetForeignColumn(column, column, nullptr);
  }
}

CVnRecord* CFeltKreftKBInfo::GetRowObject(int gridColumn, CVnRecord* rowRecord) {
  auto* span = dynamic_cast<CStavVnElem*>(rowRecord);
  if (!span || gridColumn < 1) return nullptr;
  // An index of 0 or more passes a null combination, so index 2 selects extremes record 2 even if
  // a combination was bound.
  return span->GetSpanForceRecord(m_nIndex < 0 ? m_pCombination : nullptr, m_nIndex);
}
