/*
 * Binds a grid description to one rectangular profile, with grid and record columns sharing the
 * same numbers. The columns are created once; later binds only replace the source.
 */
#include "timber/profiles/TreProfilInfo_REKT.h"

#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"

IMPLEMENT_DYNCREATE(CTreProfilInfo_REKT, CTreProfilInfo)

CTreProfilInfo_REKT::CTreProfilInfo_REKT() = default;
CTreProfilInfo_REKT::~CTreProfilInfo_REKT() = default;

int CTreProfilInfo_REKT::BindProfil(CVnDataSource* owner, CProLibProfil* profile) {
  SetSource(profile);
  if (GetColumnCount() == 0) {
    CVnSpreadInfo::Init(owner);
    for (int column = 0; column < kColumnCount; ++column) SetColumn(column, column, -1, nullptr);
  }
  return GetColumnCount();
}

int CTreProfilInfo_REKT::BindFirstProfil(CProLibProfilKjoringRec* root) {
  if (!root) return GetColumnCount();
  // An existing profile is bound directly; otherwise BindTableRow is asked for row 0 of table 0.
  if (CProLibProfil* profile = root->GetFirstProfil(0)) return BindProfil(root, profile);
  return BindTableRow(root, 0, 0);
}
