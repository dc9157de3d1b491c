/*
 * Holds a timber material's classes, factors and characteristic values, and computes design
 * strengths, moduli and buckling factors from them. A change of strength class runs through
 * ValidateEdit to the derived record's LoadClassValues, which fills the value columns through
 * StoreClassValues. UpdateStaticsValues then derives the modulus and density used by the statics.
 * m_bLoading holds back that last step while a class is being stored. Derived records supply the
 * tables, depth factors and type.
 */
#include "timber/material/TreMaterVnRec.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "beam/statics/model/ColumnLimits.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/MessageSink.h"
#include "timber/TimberRecordTypes.h"
#include "timber/material/TreMaterKonstrRec.h"
#include "timber/material/TreMaterLimtreRec.h"
#include "timber/material/TreMaterNordicRec.h"
#include "timber/material/TreMaterTables.h"
#include "timber/material/TreMaterVnList.h"
#include "timber/profiles/TreGeomVnRec.h"

IMPLEMENT_SERIAL(CTreMaterVnRec, CGenMatVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreMaterVnRec)

namespace {

// Messages of the table check.
constexpr UINT kNeedsGlulam = 22411;  // "Du må ha limtre i materialdata ..."
constexpr UINT kNeedsSawn = 22412;    // "Du må ha konstruksjonvirke i materialdata ..."
// A class index outside the tables.
constexpr UINT kUnknownStrengthClass = 22426;  // "Fasthetsklassen til trematerialet finnes ikke ..."
constexpr UINT kUnknownClimateClass = 22427;   // "Klimaklassen til trematerialet finnes ikke. ..."

constexpr float kSawnGammaM = 1.3f;
constexpr float kGlulamGammaM = 1.25f;

// Numbers outside this set count as sawn-timber tables in CheckTableCompatibility, except -1.
BOOL IsGlulamTable(int tableIndex) {
  return tableIndex == 3 || tableIndex == 6 || tableIndex == 7 || tableIndex == 8;
}

// Table index of a load class in a climate class, or -1 outside the tables.
int FactorIndex(int climateClass, int loadClass) {
  using namespace TreMaterTables;
  if (climateClass < 0 || climateClass >= kClimateClassCount || loadClass < 0 || loadClass >= kLoadClassCount)
    return -1;
  // Climate varies fastest: climate index 2 with load class 2 gives 2 + 3 x 2 = 8, where kKmod
  // holds 0.7.
  return climateClass + kClimateClassCount * loadClass;
}

}  // namespace

CTreMaterVnRec::CTreMaterVnRec() = default;
CTreMaterVnRec::~CTreMaterVnRec() = default;

std::unique_ptr<CTreMaterVnRec> CTreMaterVnRec::CreateForType(int timberType) {
  switch (timberType) {
    case kNordicTimber:
      return std::make_unique<CTreMaterNordicRec>();
    case kGlulam:
      return std::make_unique<CTreMaterLimtreRec>();
    // An unknown type number yields sawn timber, so the caller gets a record in every case.
    default:
      return std::make_unique<CTreMaterKonstrRec>();
  }
}

// --- Overrides of records -----------------------------------------------------------------

void CTreMaterVnRec::OnAttached(BOOL loadingOrUndoing) {
  CGenMatVnRec::OnAttached(loadingOrUndoing);
  m_nTimberType = GetTimberType();  // the class is the type, whatever the declared default
  // A new record gets its factor and class values here; a loaded or restored one keeps its own,
  // which the user may have edited.
  if (!loadingOrUndoing) {
    // The declared default is the sawn factor for every kind, so glulam needs its 1.25 set here.
    SetFloat(GetTimberType() == kGlulam ? kGlulamGammaM : kSawnGammaM, kColGammaM);
    SetFloat(1.0f, kColGamma2);
    LoadClassValues(m_nStrengthClass);
  } else if (GetFileVersion() < kSingleFactorVersion) {
    // Older files kept the material factor in two parts. Joined in place: a
    // second pass finds Gamma2 at 1.0 and changes nothing.
    m_fGammaM *= m_fGamma2;
    m_fGamma2 = 1.0f;
  }
}

void CTreMaterVnRec::DefineColumns(CVnDataExchange& ex) {
  CGenMatVnRec::DefineColumns(ex);
  // The base class has no classes at all; the lower bound keeps its limit at 0 instead of -1.
  const int lastClass = std::max(GetClassCount() - 1, 0);
  DeclareIntColumn(ex, &m_nTimberType, kColTimberType, CVnColInfo::kDefaultUsed | CVnColInfo::kTypeColumn, 0,
                   nullptr, GetTimberType(), 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nStrengthClass, kColStrengthClass,
                   CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits, 0, nullptr, 0, 0, lastClass, 0, 0);
  DeclareIntColumn(ex, &m_nClimateClass, kColClimateClass,
                   CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits, 0, nullptr, 2, 0, 2, 0, 0);
  // The limits cover the factors the programs offer (1.00, 1.25, 1.30) and
  // give a new material.
  DeclareFloatColumn(ex, &m_fGammaM, kColGammaM,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0, "%.2f",
                     kSawnGammaM, 0.1f, 100.0f, 0.9f, 2.0f);
  DeclareFloatColumn(ex, &m_fGamma2, kColGamma2,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0, "%.2f",
                     1.0f, 0.1f, 100.0f, 1.0f, 1.0f);
  // One loop ties each column to its array slot, column minus kColFmk; the rest of the code reads
  // the values by the same offset. Strengths show two decimals, moduli and density none.
  for (int column = kColFmk; column <= kColRhok; ++column) {
    const char* format = column <= kColFvk ? "%.2f" : "%.0f";
    DeclareFloatColumn(ex, &m_fValues[column - kColFmk], column, 0, 0, format, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  DeclareProgramFields(ex, this, kRecordTypeTimberMaterial);
}

BOOL CTreMaterVnRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  // An edit is first validated, where FALSE refuses it, and then reacted to, where dependent
  // values follow the accepted one.
  if (flags & VNCF_VALIDATE) {
    // A class outside the tables has no values to take.
    if (column == kColStrengthClass) {
      const int index = *static_cast<int*>(value);
      if (index < 0 || index >= GetClassCount()) {
        MessageBox(kUnknownStrengthClass, MB_OK | MB_ICONERROR);
        return FALSE;
      }
    } else if (column == kColClimateClass) {
      const int index = *static_cast<int*>(value);
      if (index < 0 || index >= TreMaterTables::kClimateClassCount) {
        MessageBox(kUnknownClimateClass, MB_OK | MB_ICONERROR);
        return FALSE;
      }
    } else if (column == kColGammaM || column == kColGamma2) {
      // The design strengths divide by the material factor: it is held to
      // its limits (never 0 or below) whoever sets it.
      if (!CColumnLimits::Accept(this, column, *static_cast<float*>(value))) return FALSE;
    }
    // Passing the checks above is not enough; the base class can still refuse the value.
    return CGenMatVnRec::ValidateEdit(value, flags, sender, column);
  }
  if (flags & VNCF_REACT) {
    // Set while StoreClassValues fills the columns; E0 and rhok would otherwise each start an
    // update from a mix of old and new values.
    if (!m_bLoading) {
      switch (column) {
        case kColStrengthClass:
          // Takes the class from the edit itself, and so does not depend on the member being up to
          // date.
          LoadClassValues(*static_cast<int*>(value));
          break;
        case kColClimateClass:
        case kColE0:
        case kColRhok:
          // The modulus for the statics depends on E0 and, through the creep divisor, on the
          // climate class; the density follows rhok.
          UpdateStaticsValues();
          break;
        default:
          break;
      }
    }
    return TRUE;
  }
  return CGenMatVnRec::ValidateEdit(value, flags, sender, column);
}

void CTreMaterVnRec::CopyFrom(CVnRecord* other) {
  CGenMatVnRec::CopyFrom(other);
  if (!other || !other->IsKindOf(RUNTIME_CLASS(CTreMaterVnRec))) return;
  auto* source = static_cast<CTreMaterVnRec*>(other);
  CopyValues(source, -1, FALSE);
  // Set again after the copy, because the type follows from this record's class and not from the
  // source's.
  m_nTimberType = GetTimberType();
  // Between materials of one kind the copied strengths stay as they are, including values edited
  // by hand.
  if (source->GetTimberType() == GetTimberType()) return;
  // Another kind of timber: its strengths are not this kind's. The class is
  // kept where this kind has it, else the kind's highest class is taken.
  const int index = std::clamp(m_nStrengthClass, 0, std::max(GetClassCount() - 1, 0));
  // Glulam class 5 copied into sawn timber, whose last index is 4, becomes class 4.
  if (index != m_nStrengthClass) SetInt(index, kColStrengthClass);
  // Called explicitly because an index that fits both kinds sets no column, yet the strengths must
  // still be replaced.
  LoadClassValues(index);
}

CVnChangeView* CTreMaterVnRec::GetChangeView(int index, BOOL existingOnly) {
  // The owning list answers for its materials; only a record outside a list falls back to the base
  // class.
  if (CVnRecordList* list = GetOwnerList()) return list->GetChangeView(index, existingOnly);
  return CGenMatVnRec::GetChangeView(index, existingOnly);
}

void CTreMaterVnRec::Print(CZebPrintFile* file) {
  CVnRecordList* list = GetOwnerList();
  if (list && list->IsKindOf(RUNTIME_CLASS(CTreMaterVnList)))
    static_cast<CTreMaterVnList*>(list)->Print(file);
}

// --- Operations of the timber materials ------------------------------------------------------

BOOL CTreMaterVnRec::LoadClassValues(int) { return FALSE; }

float CTreMaterVnRec::GetDensity() { return m_fValues[kColRhok - kColFmk]; }
float CTreMaterVnRec::GetDepthFactorH(CTreGeomVnRec*) { return 1.0f; }
float CTreMaterVnRec::GetDepthFactorB(CTreGeomVnRec*) { return 1.0f; }
float CTreMaterVnRec::GetLoadSharingFactor() { return 1.0f; }
BOOL CTreMaterVnRec::IsSawnTimber() { return FALSE; }
int CTreMaterVnRec::GetTimberType() const { return kSawnTimber; }
int CTreMaterVnRec::GetClassCount() const { return 0; }

float CTreMaterVnRec::GetDesignStrength(int column, int loadClass, CTreGeomVnRec* geometry, BOOL useH,
                                        BOOL useB) {
  // Only the strength columns have a design value here; moduli go through GetDeformationModulus.
  if (column < kColFmk || column > kColFvk) return 0.0f;
  double depth = 1.0;
  if (column == kColFt0k) {
    // For tension along the grain either flag brings in both dimensions, and the smaller factor
    // counts. The other strengths use one dimension, with the height going first when both flags
    // are set.
    if (useH || useB) depth = std::min(GetDepthFactorH(geometry), GetDepthFactorB(geometry));
  } else if (useH) {
    depth = GetDepthFactorH(geometry);
  } else if (useB) {
    depth = GetDepthFactorB(geometry);
  }
  const double factor = GetMaterialFactor();
  // Written as a negation so that a NaN factor is caught along with zero and negative ones.
  if (!(factor > 0.0)) return 0.0f;  // no material factor: no design strength
  const double characteristic = m_fValues[column - kColFmk];
  // For fmk = 24, no load sharing or depth gain, kmod 0.9 and a factor of 1.3 this gives 24 x 0.9
  // / 1.3 = 16.6. A class outside the tables makes kmod, and so the strength, 0.
  return static_cast<float>(characteristic * GetLoadSharingFactor() * GetKmod(loadClass) * depth / factor);
}

float CTreMaterVnRec::GetDeformationModulus(int column, int loadClass, CTreGeomVnRec*) {
  if (column < kColE0k || column > kColG) return 0.0f;
  const float divisor = GetDeformationDivisor(loadClass);
  // The divisor is 0 for a climate or load class outside the tables; the modulus is then 0 rather
  // than a division by zero.
  if (!(divisor > 0.0f)) return 0.0f;
  // E0 = 11000 in climate index 1 and load class 2 has the divisor 1.3 and gives about 8462.
  return m_fValues[column - kColFmk] / divisor;
}

// Joining the two parts in OnAttached leaves this product as it was: 1.2 x 1.1 and 1.32 x 1.0 are
// both 1.32.
float CTreMaterVnRec::GetMaterialFactor() { return m_fGammaM * m_fGamma2; }

float CTreMaterVnRec::GetKmod(int loadClass) {
  const int index = FactorIndex(m_nClimateClass, loadClass);
  return index < 0 ? 0.0f : TreMaterTables::kKmod[index];
}

float CTreMaterVnRec::GetDeformationDivisor(int loadClass) {
  const int index = FactorIndex(m_nClimateClass, loadClass);
  return index < 0 ? 0.0f : TreMaterTables::kDeformationDivisor[index];
}

void CTreMaterVnRec::GetBucklingFactor(float slenderness, float& kc, float& criticalRatio) {
  const double lambda = slenderness;
  const double fc0k = m_fValues[kColFc0k - kColFmk];
  const double fmk = m_fValues[kColFmk - kColFmk];
  const double e0k = m_fValues[kColE0k - kColFmk];
  // Without slenderness or strengths there is no buckling to compute: kc = 1 means no reduction,
  // and the divisions below never see a zero.
  if (!(lambda > 0.0) || !(fc0k > 0.0) || !(fmk > 0.0)) {
    kc = 1.0f;
    criticalRatio = kNotApplicable;
    return;
  }
  // The ratio of the Euler stress to fc0k. With E0k = 7400, fc0k = 21 and a slenderness of 100 it
  // is 0.348; with fmk = 24 and beta = 0.006, b becomes 1.493 and kc about 0.28.
  const double k = std::numbers::pi * std::numbers::pi * e0k / (lambda * lambda * fc0k);
  const double beta = GetImperfection();
  const double a = 1.0 + 20.0 * beta;
  const double b = 1.0 + k * (1.0 + beta * a * lambda * fc0k / fmk) / a;
  // Held at 0 or above so that the square root cannot turn into NaN.
  const double discriminant = std::max(b * b - 4.0 * k / a, 0.0);
  // (a / 2) (b - sqrt(b^2 - 4k/a)), written without the cancellation of two
  // nearly equal numbers at small slenderness.
  const double value = 2.0 * k / (b + std::sqrt(discriminant));
  // Stocky members can give a value above 1, but buckling must not raise the strength, so kc ends
  // at 1.
  kc = value >= 1.0 ? 1.0f : static_cast<float>(value);
  criticalRatio = k >= kNotApplicable ? kNotApplicable : static_cast<float>(k);
}

float CTreMaterVnRec::GetImperfection() { return m_nTimberType == kGlulam ? 0.004f : 0.006f; }

// Returns the number of the message to show, or 0 when the material suits the table; -1 suits both
// kinds.
UINT CTreMaterVnRec::CheckTableCompatibility(int tableIndex) {
  if (IsGlulamTable(tableIndex)) return IsSawnTimber() ? kNeedsGlulam : 0;
  if (tableIndex == -1) return 0;
  return IsSawnTimber() ? 0 : kNeedsSawn;
}

// --- Helpers -----------------------------------------------------------------------------------

void CTreMaterVnRec::StoreValue(int column, float value) {
  // Goes through the edit path instead of writing the member, so each stored value is validated
  // and sets off its reactions.
  EditFloat(value, VNCF_USER_EDIT, nullptr, column);
}

void CTreMaterVnRec::UpdateStaticsValues() {
  // The two columns written here have no case in the reaction switch, so these stores do not call
  // this method again.
  StoreValue(kColEModulus, GetDeformationModulus(kColE0, kLoadMediumTerm, nullptr));
  StoreValue(kColDensity, m_fValues[kColRhok - kColFmk]);
}

BOOL CTreMaterVnRec::StoreClassValues(const std::array<float, 11>& values, const float* meanDensity) {
  // The reaction pass of each store must not recompute the statics' values
  // from a half-loaded class.
  struct LoadingScope {
    BOOL& flag;
    explicit LoadingScope(BOOL& f) : flag(f) { flag = TRUE; }
    // Also runs when a store throws. It clears the flag instead of restoring it, so scopes on one
    // record must not be nested.
    ~LoadingScope() { flag = FALSE; }
  };
  {
    LoadingScope loading(m_bLoading);
    for (int row = 0; row < TreMaterTables::kClassRowCount; ++row)
      StoreValue(kColFmk + row, values[static_cast<size_t>(row)]);
    // Null means the record has no mean density column to fill.
    if (meanDensity) StoreValue(kColRhoMean, *meanDensity);
  }
  // Must follow the end of the scope: the class is then complete, and the statics' values are
  // derived from it once.
  UpdateStaticsValues();
  return TRUE;
}

float CTreMaterVnRec::DepthFactor(float metres, float reference, float exponent, float cap) {
  double depth = static_cast<double>(metres) * 1000.0;
  if (!(depth >= 40.0)) depth = 40.0;  // also a missing profile (0) and a negative dimension
  // Depth and reference are both in millimetres here. With a reference of 150 and an exponent of
  // 0.2, 0.12 m gives 1.25^0.2 = 1.046; from the reference depth upwards the factor stays 1.
  double factor = depth < reference ? std::pow(reference / depth, static_cast<double>(exponent)) : 1.0;
  if (factor >= cap) factor = cap;
  return static_cast<float>(factor);
}
