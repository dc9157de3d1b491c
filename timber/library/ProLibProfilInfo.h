#pragma once
// The grid description of one profile of a profile table: the binding behind
// a profile's form view, its dialogs and its printed constants. The
// profile's own kind says which columns it shows (CTreProfilInfo_REKT for a
// rectangular timber profile).

#include "framework/data/binding/VnSpreadInfo.h"

class CProLibProfil;
class CProLibProfilKjoringRec;

class CProLibProfilInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CProLibProfilInfo)

 public:
  CProLibProfilInfo();
  ~CProLibProfilInfo() override;

  // Binds a profile. Here: with a profile and no columns yet the owner is
  // set; the column count.
  virtual int BindProfil(CVnDataSource* owner, CProLibProfil* profile);
  // Binds the profile at a row of a profile list.
  int BindRow(CVnDataSource* owner, CVnRecordList* list, int row);
  // Binds the profile at a row of the owner's table of that index.
  int BindTableRow(CProLibProfilKjoringRec* owner, int tableIndex, int row);
};
