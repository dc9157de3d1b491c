/*
 * Adds a length column to the support table, reached from the node's right-span column into the
 * list of spans.
 */
#include "programs/VNKALB/grids/KnuteOpplKalbInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKalbInfo, CKnuteOpplKBInfo)

CKnuteOpplKalbInfo::CKnuteOpplKalbInfo() = default;
CKnuteOpplKalbInfo::~CKnuteOpplKalbInfo() = default;

void CKnuteOpplKalbInfo::Init(CVnDataSource* owner) {
  CKnuteOpplKBInfo::Init(owner);
  auto* root = dynamic_cast<CVnRecord*>(owner);
  // The column is added only if missing, so Init can be repeated. An owner that is not a record
  // gets none, since the span list is taken from it.
  if (!FindColumn(kLengthLt) && root)
    SetColumn(kLengthLt, CKnuteOpplKBElem::kColRightSpan, CTreStavVnElem::kColLengthLt,
              root->GetChildList(BeamListIds::kSpans));
}
