#pragma once
// The base of the beam and slab section sketches.

#include "beam/ui/sketches/SarnvTegneInfo.h"

class CSarnvTegneInfoDB : public CSarnvTegneInfo {
  DECLARE_DYNCREATE(CSarnvTegneInfoDB)

 public:
  CSarnvTegneInfoDB();
  ~CSarnvTegneInfoDB() override;
};
