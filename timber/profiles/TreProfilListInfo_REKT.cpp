/*
 * Describes a table of rectangular profiles as a grid of name, height and width. BindFirstTable
 * chooses the list and BindList attaches it, creating the columns only on the first bind.
 */
#include "timber/profiles/TreProfilListInfo_REKT.h"

#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_DYNCREATE(CTreProfilListInfo_REKT, CVnSpreadInfo)

CTreProfilListInfo_REKT::CTreProfilListInfo_REKT() = default;
CTreProfilListInfo_REKT::~CTreProfilListInfo_REKT() = default;

int CTreProfilListInfo_REKT::BindList(CVnDataSource* owner, CProLibProfilTabell* list) {
  // A null list keeps the previous source, which also covers BindFirstTable finding no table.
  if (!list) return GetColumnCount();
  SetSource(list);
  if (GetColumnCount() == 0) {
    CVnSpreadInfo::Init(owner);
    SetColumn(0, CProLibProfil::kColName, -1, nullptr);
    SetColumn(1, C_Rekt_Tre_Profil::kColHeight, -1, nullptr);
    SetColumn(2, C_Rekt_Tre_Profil::kColWidth, -1, nullptr);
  }
  return GetColumnCount();
}

int CTreProfilListInfo_REKT::BindFirstTable(CProLibProfilKjoringRec* root) {
  if (!root) return GetColumnCount();
  // Group 0 has priority; the table with index 0 is tried only when that group offers none.
  CProLibProfilTabell* list = root->GetFirstTableList(0);
  if (!list) list = root->FindTableList(0);
  return BindList(root, list);
}
