/*
 * Describes the load-case list as a grid of three columns: name, category and dominant flag.
 */
#include "beam/ui/dialogs/KombGenererInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CKombGenererInfo, CVnSpreadInfo)

CKombGenererInfo::CKombGenererInfo() = default;
CKombGenererInfo::~CKombGenererInfo() = default;

void CKombGenererInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(GetRunRecordList(owner, BeamListIds::kLoadCases));
  // The columns do not depend on the owner, so a second Init only changes the list they read.
  if (GetColumnCount() == 0) {
    SetColumn(0, CLastKBRec::kColName, -1, nullptr);
    SetColumn(1, CLastKBRec::kColCategory, -1, nullptr);
    SetColumn(2, CLastKBRec::kColDominant, -1, nullptr);
  }
}
