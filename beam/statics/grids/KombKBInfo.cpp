/*
 * Binds a single combination record as the source of a one-row grid. Init and BindCombinationAt
 * look the record up in the combination list and end in BindCombination, which sets the source
 * and, once, the columns.
 */
#include "beam/statics/grids/KombKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CKombKBInfo, CVnSpreadInfo)

CKombKBInfo::CKombKBInfo() = default;
CKombKBInfo::~CKombKBInfo() = default;

void CKombKBInfo::Init(CVnDataSource* owner) { BindCombinationAt(owner, 0); }

void CKombKBInfo::BindCombination(CVnRecord* combination) {
  // The owner is set only while there is none, so a combination can be bound directly without a
  // previous Init.
  if (combination && !GetOwner()) CVnSpreadInfo::Init(combination->GetRunRecord());
  SetSource(combination);
  if (GetColumnCount() == 0) {
    SetColumn(0, CKombKBRec::kColType, -1, nullptr);
    SetColumn(1, CKombKBRec::kColName, -1, nullptr);
  }
}

void CKombKBInfo::BindCombinationAt(CVnDataSource* root, int index) {
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  CVnRecordList* combinations = GetRunRecordList(root, BeamListIds::kCombinations);
  // A missing list binds null, which clears the source but still defines the columns.
  BindCombination(combinations ? combinations->GetRecordAt(index) : nullptr);
}

BOOL CKombKBInfo::IsNameUnchanged() {
  auto* combination = dynamic_cast<CVnRecord*>(GetSource());
  // With nothing bound there is no name to compare, and the answer is FALSE.
  if (!combination) return FALSE;
  return combination->GetString(CKombKBRec::kColName) ==
         combination->GetColumnDefaultText(CKombKBRec::kColName);
}
