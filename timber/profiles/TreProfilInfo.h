#pragma once
// The grid description of a timber profile; the kinds of timber profile
// derive their own.

#include "timber/library/ProLibProfilInfo.h"

class CTreProfilInfo : public CProLibProfilInfo {
  DECLARE_DYNCREATE(CTreProfilInfo)

 public:
  CTreProfilInfo();
  ~CTreProfilInfo() override;
};
