/*
 * Answers the section questions of the timber checks by handing each one to the timber profile
 * currently chosen. The forwarding methods go through GetTreProfil afresh on each call and keep no
 * pointer, so a change of profile takes effect at the next question.
 */
#include "timber/profiles/TreGeomVnRec.h"

#include "timber/profiles/TreProfil.h"

IMPLEMENT_SERIAL(CTreGeomVnRec, CProLibGeomVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreGeomVnRec)

CTreGeomVnRec::CTreGeomVnRec() : CProLibGeomVnRec(kTimberGeometryKind) {}
CTreGeomVnRec::CTreGeomVnRec(int classKind) : CProLibGeomVnRec(classKind) {}
CTreGeomVnRec::~CTreGeomVnRec() = default;

// IsKindOf also accepts classes derived from CTreProfil, which is what makes the static_cast
// valid. A profile of another kind counts the same as no profile.
CTreProfil* CTreGeomVnRec::GetTreProfil() {
  CProLibProfil* profile = GetProfil();
  return profile && profile->IsKindOf(RUNTIME_CLASS(CTreProfil)) ? static_cast<CTreProfil*>(profile)
                                                                 : nullptr;
}

float CTreGeomVnRec::GetRadiusOfGyration(int axis) {
  CTreProfil* profile = GetTreProfil();
  return profile ? profile->GetRadiusOfGyration(axis) : 0.0f;
}

float CTreGeomVnRec::GetProfilHeight() {
  CTreProfil* profile = GetTreProfil();
  return profile ? profile->GetHeight() : 0.0f;
}

float CTreGeomVnRec::GetWidth() {
  CTreProfil* profile = GetTreProfil();
  return profile ? profile->GetWidth() : 0.0f;
}

BOOL CTreGeomVnRec::ComputeStresses(CVnRecord* forces, CVnRecord* stresses) {
  CTreProfil* profile = GetTreProfil();
  return profile ? profile->ComputeStresses(forces, stresses) : FALSE;
}

BOOL CTreGeomVnRec::GetLateralBucklingFactor(CTreMaterVnRec* material, float length, float& slenderness,
                                             float& factor) {
  CTreProfil* profile = GetTreProfil();
  // Without a timber profile, slenderness and factor keep the caller's values, whereas
  // CTreProfil's own version sets them to 0 and 1. A caller must therefore test the result or
  // initialise both.
  if (!profile) return FALSE;
  return profile->GetLateralBucklingFactor(material, length, slenderness, factor);
}

float CTreGeomVnRec::GetCombinedStressY(CVnRecord* stresses) {
  CTreProfil* profile = GetTreProfil();
  return profile ? profile->GetCombinedStressY(stresses) : 0.0f;
}

float CTreGeomVnRec::GetCombinedStressZ(CVnRecord* stresses) {
  CTreProfil* profile = GetTreProfil();
  return profile ? profile->GetCombinedStressZ(stresses) : 0.0f;
}

BOOL CTreGeomVnRec::GetStrongAxis(int& axis) {
  CTreProfil* profile = GetTreProfil();
  return profile ? profile->GetStrongAxis(axis) : FALSE;
}
