#pragma once
// The description of the holder of a profile table (its index, path and
// description as grid columns 0, 1 and 2): the table's own fields above its
// list of profiles.

#include "framework/data/binding/VnSpreadInfo.h"

class CProLibProfilKjoringRec;
class CProLibProfilTabell;

class CTreProfilHolderInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTreProfilHolderInfo)

 public:
  static constexpr int kColumnCount = 3;

  CTreProfilHolderInfo();
  ~CTreProfilHolderInfo() override;

  // Binds the holder of the profile list; the first time also the owner
  // and the three columns. The column count.
  virtual int BindHolder(CVnDataSource* owner, CProLibProfilTabell* list);
  // Binds the holder of the owner's table of that index.
  virtual int BindTable(CProLibProfilKjoringRec* owner, int tableIndex);
  // The first table of the first group, else the table of index 0.
  int BindFirstTable(CProLibProfilKjoringRec* root);
};
