#pragma once
// Nordic spruce and pine: sawn timber in every respect but its compression
// strength along the grain (fc0k), which has a row of its own.

#include "timber/material/TreMaterKonstrRec.h"

class CTreMaterNordicRec : public CTreMaterKonstrRec {
  DECLARE_SERIAL(CTreMaterNordicRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTreMaterNordicRec();
  ~CTreMaterNordicRec() override;

  // The sawn values of the class with the Nordic fc0k.
  BOOL LoadClassValues(int classIndex) override;
  int GetTimberType() const override;
};
