#include "timber/profiles/TreProfilInfo_REKT.h"

#include "timber/library/ProLibProfil.h"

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
