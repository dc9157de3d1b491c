/*
 * Creates the section point's load cases: the load case list gets a new record owned by the
 * caller, any other list gets null.
 */
#include "programs/VNPELM/records/AppAdmPelmTverr.h"

#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/TPelmoKapSnittRec.h"

IMPLEMENT_DYNAMIC(CAppAdmPelmTverr, CAppAdministrator)

CAppAdmPelmTverr::CAppAdmPelmTverr() = default;
CAppAdmPelmTverr::~CAppAdmPelmTverr() = default;

std::unique_ptr<CVnRecord> CAppAdmPelmTverr::CreateSubRecord(CVnRecord*, int listId) {
  if (listId == CPelmoAnalVnRec::kLoadCases) return std::make_unique<CTPelmoKapSnittRec>();
  return nullptr;
}
