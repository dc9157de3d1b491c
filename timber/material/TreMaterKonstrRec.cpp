/*
 * Gives sawn timber its class values, depth factors and load-sharing factor on top of the common
 * timber material. LoadClassValues takes one column of the class table through SawnRow and passes
 * it with the mean density to the base, which stores it and refreshes the dependent values.
 */
#include "timber/material/TreMaterKonstrRec.h"

#include "framework/data/VnDataExchange.h"
#include "timber/TimberRecordTypes.h"
#include "timber/material/TreMaterTables.h"
#include "timber/profiles/TreGeomVnRec.h"

IMPLEMENT_SERIAL(CTreMaterKonstrRec, CTreMaterVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreMaterKonstrRec)

CTreMaterKonstrRec::CTreMaterKonstrRec() = default;
CTreMaterKonstrRec::~CTreMaterKonstrRec() = default;

void CTreMaterKonstrRec::DefineColumns(CVnDataExchange& ex) {
  CTreMaterVnRec::DefineColumns(ex);
  DeclareFloatColumn(ex, &m_fKls, kColKls,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0, "%.2f",
                     1.0f, 0.1f, 100.0f, 1.0f, 1.1f);
  DeclareFloatColumn(ex, &m_fRhoMean, kColRhoMean, 0, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareProgramFields(ex, this, kRecordTypeSawnMaterial);
}

// Does no range check of its own; callers test the index first. Element 0 belongs to column
// kColFmk and the rest follow in column order.
std::array<float, 11> CTreMaterKonstrRec::SawnRow(int classIndex) {
  std::array<float, 11> values{};
  for (int row = 0; row < TreMaterTables::kClassRowCount; ++row)
    values[static_cast<size_t>(row)] = TreMaterTables::kSawn[row][classIndex];
  return values;
}

BOOL CTreMaterKonstrRec::LoadClassValues(int classIndex) {
  if (classIndex < 0 || classIndex >= TreMaterTables::kSawnClassCount) return FALSE;
  return StoreClassValues(SawnRow(classIndex), &TreMaterTables::kSawnMeanDensity[classIndex]);
}

float CTreMaterKonstrRec::GetDepthFactorH(CTreGeomVnRec* geometry) {
  // Heights are in metres. A height of 0.1 m gives (150 / 100)^0.2 = 1.08. Without a geometry the
  // height 0 is raised to 40 mm, and 1.303 is cut to 1.3.
  return DepthFactor(geometry ? geometry->GetProfilHeight() : 0.0f, 150.0f, 0.2f, 1.3f);
}

float CTreMaterKonstrRec::GetDepthFactorB(CTreGeomVnRec* geometry) {
  return DepthFactor(geometry ? geometry->GetWidth() : 0.0f, 150.0f, 0.2f, 1.3f);
}

float CTreMaterKonstrRec::GetLoadSharingFactor() { return m_fKls; }
BOOL CTreMaterKonstrRec::IsSawnTimber() { return TRUE; }
int CTreMaterKonstrRec::GetTimberType() const { return kSawnTimber; }
int CTreMaterKonstrRec::GetClassCount() const { return TreMaterTables::kSawnClassCount; }
