#pragma once
// The design strengths of one combination: per span fmdy, fmdz, ft0d, fc0d,
// fvd and E0d (grid columns 1-6).

#include "programs/VNKALB/grids/TResKalbSnittInfo.h"

class CTFasKalbSnittInfo : public CTResKalbSnittInfo {
  DECLARE_DYNCREATE(CTFasKalbSnittInfo)

 public:
  CTFasKalbSnittInfo();
  ~CTFasKalbSnittInfo() override;
};
