/*
 * Binds a grid to the beam's node list and, for each row, looks up through the support the record
 * whose values are shown: rows are supports, values come from another record.
 */
#include "beam/statics/grids/TOpplKKreftKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CTOpplKKreftKBInfo, CCombinationResultInfo)

CTOpplKKreftKBInfo::CTOpplKKreftKBInfo() = default;
CTOpplKKreftKBInfo::~CTOpplKKreftKBInfo() = default;

void CTOpplKKreftKBInfo::SetCombination(CVnDataSource* root, CVnRecord* combination, int extremesIndex) {
  BindCombination(root, combination, extremesIndex);
  SetSource(GetRunRecordList(root, BeamListIds::kNodes));
  // Columns are added only while there are none, so binding another combination keeps the existing
  // layout.
  if (GetColumnCount() == 0) {
    const int fields[12] = {11, 14, 15, 16, 19, 20, 2, 4, 5, 7, 9, 10};
    for (int i = 0; i < 12; ++i) SetForeignColumn(i, fields[i], nullptr);
  }
}

CVnRecord* CTOpplKKreftKBInfo::GetRowObject(int, CVnRecord* rowRecord) {
  auto* support = dynamic_cast<CKnuteOpplElem*>(rowRecord);
  if (!support) return nullptr;
  // A negative index picks the combination's own reaction, any other the extremes record.
  return m_nIndex < 0 ? support->FindCombinationReaction(m_pCombination)
                      : support->GetReactionExtremes(m_nIndex);
}
