/*
 * Narrows a request step by step: BindTableRow finds the profile list, BindRow the record in it,
 * and the virtual BindProfil does the binding. Each returns the column count.
 */
#include "timber/library/ProLibProfilInfo.h"

#include "framework/data/VnRecordList.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"

IMPLEMENT_DYNCREATE(CProLibProfilInfo, CVnSpreadInfo)

CProLibProfilInfo::CProLibProfilInfo() = default;
CProLibProfilInfo::~CProLibProfilInfo() = default;

int CProLibProfilInfo::BindProfil(CVnDataSource* owner, CProLibProfil* profile) {
  // Init runs only while there are no columns, so binding another profile later does not start
  // over.
  if (profile && GetColumnCount() == 0) CVnSpreadInfo::Init(owner);
  return GetColumnCount();
}

int CProLibProfilInfo::BindRow(CVnDataSource* owner, CVnRecordList* list, int row) {
  CVnRecord* record = list ? list->GetRecordAt(row) : nullptr;
  CProLibProfil* profile = record && record->IsKindOf(RUNTIME_CLASS(CProLibProfil))
                               ? static_cast<CProLibProfil*>(record)
                               : nullptr;
  // A missing row or a record of another class arrives as a null profile, which leaves the base
  // binding as it is.
  return BindProfil(owner, profile);
}

int CProLibProfilInfo::BindTableRow(CProLibProfilKjoringRec* owner, int tableIndex, int row) {
  if (!owner) return GetColumnCount();
  return BindRow(owner, owner->FindTableList(tableIndex), row);
}
