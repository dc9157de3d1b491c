#pragma once
// The grid description of a rectangular timber profile: grid columns 0 to 11
// are the profile's columns 0 to 11 (name, second name, number, h, b,
// surface, A, 500 A, Iy, Iz, Wy, Wz).

#include "timber/profiles/TreProfilInfo.h"

class CTreProfilInfo_REKT : public CTreProfilInfo {
  DECLARE_DYNCREATE(CTreProfilInfo_REKT)

 public:
  static constexpr int kColumnCount = 12;

  CTreProfilInfo_REKT();
  ~CTreProfilInfo_REKT() override;

  // Makes the profile the source; the first time also the owner and the
  // twelve columns.
  int BindProfil(CVnDataSource* owner, CProLibProfil* profile) override;
  // The first profile of group 0 of the table document, else row 0 of its
  // table of index 0.
  int BindFirstProfil(CProLibProfilKjoringRec* root);
};
