#pragma once
// Sawn structural timber, strength classes C14 to C40 (indexes 0 to 4): the
// timber material with the load-sharing factor kls (column 19) and the mean
// density (column 20), and the depth factor of sawn timber.

#include "timber/material/TreMaterVnRec.h"

class CTreMaterKonstrRec : public CTreMaterVnRec {
  DECLARE_SERIAL(CTreMaterKonstrRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTreMaterKonstrRec();
  ~CTreMaterKonstrRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

  // The sawn row of the class, the mean density, then the statics' values.
  BOOL LoadClassValues(int classIndex) override;
  // (150 / d)^0.2 for a height (width) d below 150 mm, d at least 40 mm,
  // at most 1.3.
  float GetDepthFactorH(CTreGeomVnRec* geometry) override;
  float GetDepthFactorB(CTreGeomVnRec* geometry) override;
  // Column 19.
  float GetLoadSharingFactor() override;
  BOOL IsSawnTimber() override;
  int GetTimberType() const override;
  int GetClassCount() const override;

 protected:
  // The sawn table's values of a class (which must be in the table).
  static std::array<float, 11> SawnRow(int classIndex);

  float m_fKls = 1.0f;
  float m_fRhoMean = 0.0f;
};
