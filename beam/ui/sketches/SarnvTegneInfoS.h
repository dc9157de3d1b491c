#pragma once
// The base of the column section sketches.

#include "beam/ui/sketches/SarnvTegneInfo.h"

class CSarnvTegneInfoS : public CSarnvTegneInfo {
  DECLARE_DYNCREATE(CSarnvTegneInfoS)

 public:
  CSarnvTegneInfoS();
  ~CSarnvTegneInfoS() override;
};
