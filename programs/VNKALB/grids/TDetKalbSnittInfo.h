#pragma once
// The lateral-torsional details of one combination: per span the moment
// utilisations about y and z, the slenderness and the factor kLT of the
// lateral-torsional check (grid columns 1-4).

#include "programs/VNKALB/grids/TResKalbSnittInfo.h"

class CTDetKalbSnittInfo : public CTResKalbSnittInfo {
  DECLARE_DYNCREATE(CTDetKalbSnittInfo)

 public:
  CTDetKalbSnittInfo();
  ~CTDetKalbSnittInfo() override;
};
