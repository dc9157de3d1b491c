// The input check of a timber member: every value the member check computes
// with must be one it can use. A material, section, length or force that is
// missing, outside its tables or no number would otherwise give results that
// are no numbers, a member that "holds" with nothing checked, or the message
// of another problem.

#include <cmath>

#include "framework/data/VnRecordList.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/material/TreMaterTables.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/TreProfil.h"

namespace {

// An infinity would pass the comparison alone, so std::isfinite has to rule it out. NaN fails both
// tests.
bool IsPositive(float value) { return std::isfinite(value) && value > 0.0f; }
bool IsNotNegative(float value) { return std::isfinite(value) && value >= 0.0f; }

DWORD MaterialProblems(CTreMaterVnRec* material) {
  if (!material) return CTreStavVnElem::kProblemNoMaterial;
  DWORD problems = 0;
  const int strengthClass = material->GetStrengthClass();
  // Classes count from zero, so an index equal to the count is already outside the table.
  if (strengthClass < 0 || strengthClass >= material->GetClassCount())
    problems |= CTreStavVnElem::kProblemStrengthClass;
  const int climateClass = material->GetClimateClass();
  if (climateClass < 0 || climateClass >= TreMaterTables::kClimateClassCount)
    problems |= CTreStavVnElem::kProblemClimateClass;
  if (!IsPositive(material->GetMaterialFactor())) problems |= CTreStavVnElem::kProblemMaterialFactor;
  // The load sharing factor and the six table columns share one problem bit. The first bad value
  // settles it and the remaining columns are no longer read.
  bool values = IsPositive(material->GetLoadSharingFactor());
  for (int column : {CTreMaterVnRec::kColFmk, CTreMaterVnRec::kColFt0k, CTreMaterVnRec::kColFc0k,
                     CTreMaterVnRec::kColFvk, CTreMaterVnRec::kColE0k, CTreMaterVnRec::kColE0})
    values = values && IsPositive(material->GetFloat(column));
  if (!values) problems |= CTreStavVnElem::kProblemMaterialValue;
  return problems;
}

DWORD SectionProblems(CTreGeomVnRec* geometry) {
  // A missing geometry and a geometry without a profile give the same answer, and the early return
  // keeps the null profile from being used below.
  CTreProfil* profile = geometry ? geometry->GetTreProfil() : nullptr;
  if (!profile) return CTreStavVnElem::kProblemNoProfile;
  bool valid = profile->HasValidDimensions() != FALSE;
  for (float value : {profile->GetHeight(), profile->GetWidth(), profile->GetArea()})
    valid = valid && IsPositive(value);
  // Both axes must have usable values, so a section that is sound about one axis only is still
  // refused.
  for (int axis : {CTreMaterVnRec::kAxisY, CTreMaterVnRec::kAxisZ}) {
    valid = valid && IsPositive(profile->GetMomentOfInertia(axis)) &&
            IsPositive(profile->GetSectionModulus(axis)) && IsPositive(profile->GetRadiusOfGyration(axis));
  }
  return valid ? 0 : CTreStavVnElem::kProblemDimension;
}

}  // namespace

// Gathers problems as bits instead of stopping at the first, so one call reports everything it
// finds. The same fault in several sections or capacities sets its bit once, and 0 means none was
// found. The entries of capacities must not be null.
DWORD CTreStavVnElem::FindInputProblems(const std::vector<CTreKapStavRec*>& capacities) {
  DWORD problems = MaterialProblems(GetTreMaterial());

  CTreGeomVnRec* geometry = GetTreGeometry();
  problems |= SectionProblems(geometry);
  for (POSITION p = m_pSections ? m_pSections->GetHeadPosition() : nullptr; p;) {
    auto* point = dynamic_cast<CPelmora*>(m_pSections->GetNext(p));
    if (!point) continue;
    // The member's own geometry was checked above, so only a point with a different one is checked
    // here. A point without geometry on a member that has one yields kProblemNoProfile.
    if (CTreGeomVnRec* own = point->GetTreGeometry(); own != geometry) problems |= SectionProblems(own);
    if (!point->HasFiniteForces()) problems |= kProblemForces;
  }

  // A length matters only while its check is switched on, and zero is accepted.
  if ((m_bCheckY && !IsNotNegative(m_fLengthY)) || (m_bCheckZ && !IsNotNegative(m_fLengthZ)) ||
      (m_bCheckLt && !IsNotNegative(m_fLengthLt)))
    problems |= kProblemLengthValue;
  for (CTreKapStavRec* capacity : capacities) {
    const int loadClass = capacity->GetLoadClass();
    if (loadClass < 0 || loadClass >= TreMaterTables::kLoadClassCount) problems |= kProblemLoadClass;
    // The load height need only be finite and may be negative, unlike the length ratio.
    if (m_bCheckLt &&
        (!IsNotNegative(capacity->GetLengthRatio()) || !std::isfinite(capacity->GetLoadHeight())))
      problems |= kProblemLengthValue;
  }
  return problems;
}
