#pragma once
// The grid description of a table of rectangular timber profiles: one row
// per profile, grid columns 0, 1 and 2 the profile's name, h and b.

#include "framework/data/binding/VnSpreadInfo.h"

class CProLibProfilKjoringRec;
class CProLibProfilTabell;

class CTreProfilListInfo_REKT : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTreProfilListInfo_REKT)

 public:
  static constexpr int kColumnCount = 3;

  CTreProfilListInfo_REKT();
  ~CTreProfilListInfo_REKT() override;

  // Makes the list the source; the first time also the owner and the three
  // columns. The column count.
  virtual int BindList(CVnDataSource* owner, CProLibProfilTabell* list);
  // The first table of group 0 of the table document, else its table of
  // index 0 (none when it has neither).
  int BindFirstTable(CProLibProfilKjoringRec* root);
};
