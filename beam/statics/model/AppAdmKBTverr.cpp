/*
 * Supplies the result lists of a section point in the continuous beam, with their record classes,
 * and gives a new point its statics object. CreateList and CreateSubRecord cover the same six ids,
 * so an id added to one belongs in the other too.
 */
#include "beam/statics/model/AppAdmKBTverr.h"

#include "beam/statics/model/StatikkTverr.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/TExtrKBSnittRec.h"
#include "beam/statics/results/TKombKBSnittRec.h"
#include "beam/statics/results/TLastKBSnittRec.h"
#include "beam/statics/results/TverrForskyKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNAMIC(CAppAdmKBTverr, CAppAdministrator)

CAppAdmKBTverr::CAppAdmKBTverr() = default;
CAppAdmKBTverr::~CAppAdmKBTverr() = default;

// The base call comes first because it sets the owner, also for a point being loaded. After that
// only new points go on, and the id check makes sure the list found is the statics list and not
// one of the base. A list that already has a record is left as it is.
void CAppAdmKBTverr::OnRecordAttached(CVnRecord* record, BOOL loading) {
  CAppAdministrator::OnRecordAttached(record, loading);
  if (loading || !record) return;
  CVnRecordList* statics = record->GetChildList(CVnTverrElem::kStatics);
  if (statics && record->GetChildListId(statics) == CVnTverrElem::kStatics && statics->GetRecordCount() == 0)
    statics->AddTail(nullptr, 0, nullptr);
}

std::unique_ptr<CVnRecord> CAppAdmKBTverr::CreateSubRecord(CVnRecord*, int listId) {
  switch (listId) {
    case CVnTverrElem::kLoadCaseResults:
      return std::make_unique<CTLastKBSnittRec>();
    case CVnTverrElem::kCombinationResults:
      return std::make_unique<CTKombKBSnittRec>();
    case CVnTverrElem::kExtremes:
      return std::make_unique<CTExtrKBSnittRec>();
    case CVnTverrElem::kDisplacements:
      return std::make_unique<CTverrForskyKBRec>();
    case CVnTverrElem::kDisplacementExtremes:
      return std::make_unique<CTverrForskyExtKBRec>();
    case CVnTverrElem::kStatics:
      return std::make_unique<CStatikkTverr>();
    default:
      return nullptr;
  }
}

// The lists are all of the plain class, since what differs between the results lies in the
// records. Null for another id means that no list is offered from here.
std::unique_ptr<CVnRecordList> CAppAdmKBTverr::CreateList(CVnRecord*, int listId) {
  switch (listId) {
    case CVnTverrElem::kLoadCaseResults:
    case CVnTverrElem::kCombinationResults:
    case CVnTverrElem::kExtremes:
    case CVnTverrElem::kDisplacements:
    case CVnTverrElem::kDisplacementExtremes:
    case CVnTverrElem::kStatics:
      return std::make_unique<CVnRecordList>();
    default:
      return nullptr;
  }
}
