/*
 * Reuses the sawn class values and replaces one strength before they are stored.
 */
#include "timber/material/TreMaterNordicRec.h"

#include "timber/material/TreMaterTables.h"

IMPLEMENT_SERIAL(CTreMaterNordicRec, CTreMaterKonstrRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreMaterNordicRec)

CTreMaterNordicRec::CTreMaterNordicRec() = default;
CTreMaterNordicRec::~CTreMaterNordicRec() = default;

BOOL CTreMaterNordicRec::LoadClassValues(int classIndex) {
  if (classIndex < 0 || classIndex >= TreMaterTables::kSawnClassCount) return FALSE;
  std::array<float, 11> values = SawnRow(classIndex);
  // The array starts at kColFmk, hence the offset. Only the two highest classes change: 23 becomes
  // 27 and 26 becomes 32.
  values[kColFc0k - kColFmk] = TreMaterTables::kNordicFc0k[classIndex];
  return StoreClassValues(values, &TreMaterTables::kSawnMeanDensity[classIndex]);
}

int CTreMaterNordicRec::GetTimberType() const { return kNordicTimber; }
