#pragma once
// Glulam, strength classes GL28c, GL32c, GL36c, GL28h, GL32h and GL36h
// (indexes 0 to 5), with the depth factor of glulam. It has neither the
// load-sharing factor nor the mean density of sawn timber.

#include "timber/material/TreMaterVnRec.h"

class CTreMaterLimtreRec : public CTreMaterVnRec {
  DECLARE_SERIAL(CTreMaterLimtreRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTreMaterLimtreRec();
  ~CTreMaterLimtreRec() override;

  // The glulam row of the class, then the statics' values.
  BOOL LoadClassValues(int classIndex) override;
  // (600 / d)^0.1 for a height (width) d below 600 mm, d at least 40 mm,
  // at most 1.1.
  float GetDepthFactorH(CTreGeomVnRec* geometry) override;
  float GetDepthFactorB(CTreGeomVnRec* geometry) override;
  int GetTimberType() const override;
  int GetClassCount() const override;
};
