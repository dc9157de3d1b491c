#pragma once
// The timber layer of a cross-section geometry: geometry type 28 (the
// rectangular subclasses of the programs use 29 to 31) and every section
// question of the timber checks passed on to the chosen profile, a timber
// profile (CTreProfil). Without a profile the questions answer 0 (0.0,
// FALSE) and nothing is done. Dimensions in metres.
//
// The profile's height is asked with GetProfilHeight: the geometry base's
// GetHeight is the statics' section-spacing basis, which every timber
// geometry leaves at 0.0.

#include "timber/profiles/ProLibGeomVnRec.h"

class CTreMaterVnRec;
class CTreProfil;

class CTreGeomVnRec : public CProLibGeomVnRec {
  DECLARE_SERIAL(CTreGeomVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kTimberGeometryKind = 28;

  CTreGeomVnRec();
  ~CTreGeomVnRec() override;

  // The chosen profile when it is a timber profile.
  CTreProfil* GetTreProfil();

  float GetRadiusOfGyration(int axis);
  float GetProfilHeight();
  float GetWidth();
  BOOL ComputeStresses(CVnRecord* forces, CVnRecord* stresses);
  BOOL GetLateralBucklingFactor(CTreMaterVnRec* material, float length, float& slenderness, float& factor);
  float GetCombinedStressY(CVnRecord* stresses);
  float GetCombinedStressZ(CVnRecord* stresses);
  BOOL GetStrongAxis(int& axis);

 protected:
  explicit CTreGeomVnRec(int classKind);
};
