/*
 * Gives glulam its class values and depth factors; storing and the derived values are left to the
 * base material.
 */
#include "timber/material/TreMaterLimtreRec.h"

#include "timber/material/TreMaterTables.h"
#include "timber/profiles/TreGeomVnRec.h"

IMPLEMENT_SERIAL(CTreMaterLimtreRec, CTreMaterVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreMaterLimtreRec)

CTreMaterLimtreRec::CTreMaterLimtreRec() = default;
CTreMaterLimtreRec::~CTreMaterLimtreRec() = default;

BOOL CTreMaterLimtreRec::LoadClassValues(int classIndex) {
  if (classIndex < 0 || classIndex >= TreMaterTables::kGlulamClassCount) return FALSE;
  std::array<float, 11> values{};
  for (int row = 0; row < TreMaterTables::kClassRowCount; ++row)
    values[static_cast<size_t>(row)] = TreMaterTables::kGlulam[row][classIndex];
  // Null tells the base to store no mean density, as this record declares no such column.
  return StoreClassValues(values, nullptr);
}

float CTreMaterLimtreRec::GetDepthFactorH(CTreGeomVnRec* geometry) {
  // The cap is reached at about 231 mm: a height of 0.3 m gives 2^0.1 = 1.07, one of 0.2 m gives
  // 1.116 and is cut to 1.1.
  return DepthFactor(geometry ? geometry->GetProfilHeight() : 0.0f, 600.0f, 0.1f, 1.1f);
}

float CTreMaterLimtreRec::GetDepthFactorB(CTreGeomVnRec* geometry) {
  return DepthFactor(geometry ? geometry->GetWidth() : 0.0f, 600.0f, 0.1f, 1.1f);
}

int CTreMaterLimtreRec::GetTimberType() const { return kGlulam; }
int CTreMaterLimtreRec::GetClassCount() const { return TreMaterTables::kGlulamClassCount; }
