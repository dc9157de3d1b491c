#include "beam/statics/results/TKombKBSnittRec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "beam/statics/StaticsFormat.h"
#include "beam/statics/combinations/CombinationRowValues.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/results/ResultColumns.h"
#include "beam/statics/results/ResultGroups.h"
#include "beam/statics/results/SectionCombinationRule.h"
#include "beam/statics/results/TLastKBSnittRec.h"
#include "beam/statics/results/TLastSnittRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTKombKBSnittRec, CTKombSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTKombKBSnittRec)

namespace {

bool IsMomentColumn(int column) {
  return column == 1 || column == 4 || column == 8 || column == 11 || column == 13;
}

// The load case's values in kNm and kN: M, V, reduced V.
void LoadCaseValues(CTLastSnittRec* loadCase, double factor, double* values) {
  using L = CTLastKBSnittRec;
  const L* own = RecordOfKind<L>(loadCase);
  auto value = [&](int column) { return own ? own->GetValue(column) : loadCase->GetFloat(column); };
  values[0] = value(L::kColMoment) * factor / 1.0e6;
  values[1] = value(L::kColShear) * factor / 1000.0;
  values[2] = value(L::kColReducedShear) * factor / 1000.0;
}

// A combination whose type is not 0 (ultimate).
bool IsOtherThanUltimate(CVnRecord* combination) {
  if (const CKombVnRec* own = RecordOfKind<CKombVnRec>(combination))
    return own->GetKind() != CombinationKind::kUltimate;
  return combination && CKombVnRec::KindOfRecord(combination) != CombinationKind::kUltimate;
}

}  // namespace

CTKombKBSnittRec::CTKombKBSnittRec() = default;
CTKombKBSnittRec::~CTKombKBSnittRec() = default;

void CTKombKBSnittRec::DefineColumns(CVnDataExchange& ex) {
  CTKombSnittRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i) {
    DeclareFloatColumn(ex, &m_values[i], i, IsMomentColumn(i) ? CVnColInfo::kNegated : 0, 2, "%.1f", 0.0f,
                       0.0f, 0.0f, 0.0f, 0.0f);
  }
}

BOOL CTKombKBSnittRec::GetLoadFlags(DWORD& flags) {
  if (!CTKombSnittRec::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kSharesVersion);
}

BOOL CTKombKBSnittRec::IsColumnInFile(int column) {
  if (column >= kColShareA && column <= kColFactorB && IsFileOlderThan(this, kSharesVersion)) return FALSE;
  return CTKombSnittRec::IsColumnInFile(column);
}

void CTKombKBSnittRec::Reset() {
  double columns[kValueCount + 1] = {};
  for (int i = kColShareA; i <= kColFactorB; ++i) columns[i] = 1.0;
  StoreResultMembers(this, m_values, kValueCount, columns);
}

BOOL CTKombKBSnittRec::AddCombinationResults(CTKombSnittRec* other, double factor) {
  if (!other) return FALSE;
  double columns[kValueCount + 1];
  double theirs[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  ReadResultColumns(other, kValueCount, theirs);
  for (int i = 1; i <= kColFullShear; ++i) columns[i] += factor * theirs[i];
  StoreResultMembers(this, m_values, kValueCount, columns);
  return TRUE;
}

BOOL CTKombKBSnittRec::AddLoadCaseResults(CTLastSnittRec* loadCase, int mode, double factor) {
  if (!loadCase || (mode != 0 && mode != 1)) return FALSE;
  double values[kGroupWidth];
  LoadCaseValues(loadCase, factor, values);
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  const CResultGroups groups(kGroupWidth);
  if (mode == 0) {
    groups.AddEverywhere(columns, values);
    columns[kColFullMoment] += values[0];
    columns[kColFullShear] += values[1];
  } else {
    groups.AddWhereExtreme(columns, values);
  }
  StoreResultMembers(this, m_values, kValueCount, columns);
  return TRUE;
}

unsigned CTKombKBSnittRec::AddLoadCaseRow(double* c, const double* values,
                                          const CCombinationRowValues& factors, bool shares) {
  const double fmax = factors.MaxFactor();
  const double fmin = factors.MinFactor();
  const double m = values[0];
  // The long-term shares follow the variable loads of a calculated
  // combination other than an ultimate one.
  if (shares) {
    const double full = c[kColFullMoment];
    // A row whose psi is 0 adds nothing, so its share is 0 (never 0 / 0).
    const double share = factors.psi != 0.0 ? std::min(factors.share / factors.psi, 1.0) : 0.0;
    const double fa = m > 0 ? fmax : fmin;
    const double fb = m > 0 ? fmin : fmax;
    c[kColShareA] = Share(static_cast<float>(c[1] - full), static_cast<float>(m * fa),
                          static_cast<float>(c[kColShareA]), static_cast<float>(share));
    c[kColShareB] = Share(static_cast<float>(c[4] - full), static_cast<float>(m * fb),
                          static_cast<float>(c[kColShareB]), static_cast<float>(factors.share));
  }
  c[kColFactorA] = Factor(static_cast<float>(c[kColShareA]));
  c[kColFactorB] = Factor(static_cast<float>(c[kColShareB]));
  unsigned changed = 1u << kColFactorA | 1u << kColFactorB;
  if (shares) changed |= 1u << kColShareA | 1u << kColShareB;
  if (fmin > 0) {
    c[kColFullMoment] += m * fmin;
    c[kColFullShear] += values[1] * fmin;
    changed |= 1u << kColFullMoment | 1u << kColFullShear;
  }
  const int groups = CResultGroups(kGroupWidth).AddByRow(c, values, fmax, fmin);
  for (int group = 0; group < 4; ++group) {
    if (groups & (1 << group)) changed |= 7u << (1 + group * kGroupWidth);
  }
  return changed;
}

void CTKombKBSnittRec::AddWorkingRow(double* c, const double* o, const CCombinationRowValues& factors) {
  const bool asIs = factors.criterion == 2;
  const double a = asIs ? 1.0 : factors.MaxFactor();
  const double b = asIs ? 1.0 : factors.MinFactor();
  if (factors.criterion != 0) {
    const float pA = static_cast<float>(c[1] - c[kColFullMoment]);
    const float qA = static_cast<float>((o[1] - o[kColFullMoment]) * a);
    const float pB = static_cast<float>(c[4] - c[kColFullMoment]);
    const float qB = static_cast<float>((o[4] - o[kColFullMoment]) * b);
    c[kColShareA] = Share(pA, qA, static_cast<float>(c[kColShareA]), static_cast<float>(o[kColShareA]));
    c[kColFactorA] = Weighted(pA, qA, static_cast<float>(c[kColFactorA]), static_cast<float>(o[kColFactorA]));
    c[kColShareB] = Share(pB, qB, static_cast<float>(c[kColShareB]), static_cast<float>(o[kColShareB]));
    c[kColFactorB] = Weighted(pB, qB, static_cast<float>(c[kColFactorB]), static_cast<float>(o[kColFactorB]));
  }
  CResultGroups(kGroupWidth).AddWorkingGroups(c, o, a, b);
  if (b > 0) {
    c[kColFullMoment] += b * o[kColFullMoment];
    c[kColFullShear] += b * o[kColFullShear];
  }
}

bool CTKombKBSnittRec::FollowsShares(int criterion) {
  return criterion != 0 && IsOtherThanUltimate(GetReference());
}

BOOL CTKombKBSnittRec::CombineLoadCase(CTLastSnittRec* loadCase, CVnRecord* row) {
  if (!loadCase) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  double values[kGroupWidth];
  LoadCaseValues(loadCase, 1.0, values);
  double c[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, c);
  AddLoadCaseRow(c, values, factors, FollowsShares(factors.criterion));
  StoreResultMembers(this, m_values, kValueCount, c);
  return TRUE;
}

BOOL CTKombKBSnittRec::CombineWorkingCombination(CTKombSnittRec* other, CVnRecord* row) {
  if (!other) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  double c[kValueCount + 1];
  double o[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, c);
  ReadResultColumns(other, kValueCount, o);
  AddWorkingRow(c, o, factors);
  StoreResultMembers(this, m_values, kValueCount, c);
  return TRUE;
}

namespace {

// Stores the sum as the record stores the column.
inline void Add(float& kept, double term) { StoreResultValue(kept, kept + term); }

// Points taken together row by row: their values stay in the first-level
// cache while every row passes over them.
constexpr int kPointsPerBlock = 32;

// The rows at every section point on its values, each value rounded to the
// stored precision after each row that changes it, as the record stores it
// (a value a row leaves alone rounds to what it holds). Every point takes
// the rows in their order; the points of a block take each row one after
// the other, so that the points' arithmetic overlaps.
class CBeamCombinationRule : public CSectionCombinationRule {
 public:
  int GetValueCount() const override { return CTKombKBSnittRec::kValueCount; }

  void Reset(float* values) const override {
    for (int i = 1; i < CTKombKBSnittRec::kColShareA; ++i) values[i] = 0.0f;
    for (int i = CTKombKBSnittRec::kColShareA; i <= CTKombKBSnittRec::kColFactorB; ++i) values[i] = 1.0f;
  }

  void Combine(float* values, int stride, int first, int count, const CCombinationRowInput* rows,
               int rowCount) const override {
    // What each row brings: its factors, the shares it passes on, and
    // whether the factors of the shares are made again. After a reset the
    // factors (columns 16 and 18) are those of the shares; after a working
    // combination's row weighed them they may differ from what a load
    // case's row makes of the shares. Neither depends on the point.
    std::vector<Row> constants(static_cast<size_t>(rowCount));
    bool factorsOwn = true;
    for (int i = 0; i < rowCount; ++i) {
      const CCombinationRowInput& input = rows[i];
      const CCombinationRowValues& factors = input.factors;
      Row& row = constants[static_cast<size_t>(i)];
      row.fmax = factors.MaxFactor();
      row.fmin = factors.MinFactor();
      // A row whose psi is 0 adds nothing, so its share is 0 (never 0 / 0).
      row.shareA = static_cast<float>(factors.psi != 0.0 ? std::min(factors.share / factors.psi, 1.0) : 0.0);
      row.shareB = static_cast<float>(factors.share);
      if (input.working) {
        if (factors.criterion != 0) factorsOwn = false;
      } else {
        row.kind = (input.shares ? kShares : 0) | (input.shares || !factorsOwn ? kFactors : 0) |
                   (row.fmin > 0 ? kFull : 0) | (row.fmin != 0.0 ? kSmallest : 0);
        factorsOwn = true;
      }
    }
    for (int block = first; block < first + count; block += kPointsPerBlock) {
      const int end = std::min(block + kPointsPerBlock, first + count);
      for (int i = 0; i < rowCount; ++i) {
        const CCombinationRowInput& input = rows[i];
        if (input.working) {
          for (int p = block; p < end; ++p)
            AddWorking(values + static_cast<size_t>(p) * static_cast<size_t>(stride),
                       input.working + static_cast<size_t>(p) * static_cast<size_t>(input.stride),
                       input.factors);
          continue;
        }
        const Row& row = constants[static_cast<size_t>(i)];
        kLoops[static_cast<size_t>(row.kind)](values, stride, block, end, input.loadCase, row);
      }
    }
  }

 private:
  // What a load case's row does besides the groups of the largest factor.
  static constexpr int kShares = 1;    // follows the long-term shares
  static constexpr int kFactors = 2;   // makes the factors of the shares again
  static constexpr int kFull = 4;      // the smallest factor is above 0: the loads in full
  static constexpr int kSmallest = 8;  // the smallest factor is not 0: the other groups

  struct Row {
    double fmax = 0.0;
    double fmin = 0.0;
    float shareA = 0.0f;
    float shareB = 0.0f;
    int kind = 0;
  };
  static constexpr int kCount = CTKombKBSnittRec::kValueCount;

  // CTKombKBSnittRec::AddLoadCaseRow on the stored values of the points
  // first .. end - 1. The factors of the shares are made again only when
  // the shares changed or the factors are not theirs (else they would come
  // out as they are).
  template <int kKind>
  static void AddLoadCases(float* values, int stride, int first, int end, const double* loadCase,
                           const Row& row) {
    using R = CTKombKBSnittRec;
    const double fmax = row.fmax;
    const double fmin = row.fmin;
    for (int p = first; p < end; ++p) {
      float* k = values + static_cast<size_t>(p) * static_cast<size_t>(stride);
      const double* own = loadCase + static_cast<size_t>(p) * 3;
      const double m = own[0];
      const double v = own[1];
      const double r = own[2];
      if constexpr ((kKind & kShares) != 0) {
        const double full = k[R::kColFullMoment];
        const double fa = m > 0 ? fmax : fmin;
        const double fb = m > 0 ? fmin : fmax;
        StoreResultValue(k[R::kColShareA],
                         R::Share(static_cast<float>(k[1] - full), static_cast<float>(m * fa),
                                  k[R::kColShareA], row.shareA));
        StoreResultValue(k[R::kColShareB],
                         R::Share(static_cast<float>(k[4] - full), static_cast<float>(m * fb),
                                  k[R::kColShareB], row.shareB));
      }
      if constexpr ((kKind & kFactors) != 0) {
        StoreResultValue(k[R::kColFactorA], R::Factor(k[R::kColShareA]));
        StoreResultValue(k[R::kColFactorB], R::Factor(k[R::kColShareB]));
      }
      if constexpr ((kKind & kFull) != 0) {
        Add(k[R::kColFullMoment], m * fmin);
        Add(k[R::kColFullShear], v * fmin);
      }
      // Groups A (1 M, 2 V, 3 reduced V) and B (4 to 6) by the sign of M; C
      // (7 V, 8 M, 9 reduced V) and D (10 to 12) by the sign of V.
      const int highM = m > 0 ? 1 : 4;
      const int highV = v > 0 ? 7 : 10;
      Add(k[highM], fmax * m);
      Add(k[highM + 1], fmax * v);
      Add(k[highM + 2], fmax * r);
      if constexpr ((kKind & kSmallest) != 0) {
        const int lowM = 5 - highM;
        Add(k[lowM], fmin * m);
        Add(k[lowM + 1], fmin * v);
        Add(k[lowM + 2], fmin * r);
      }
      Add(k[highV], fmax * v);
      Add(k[highV + 1], fmax * m);
      Add(k[highV + 2], fmax * r);
      if constexpr ((kKind & kSmallest) != 0) {
        const int lowV = 17 - highV;
        Add(k[lowV], fmin * v);
        Add(k[lowV + 1], fmin * m);
        Add(k[lowV + 2], fmin * r);
      }
    }
  }

  // The loop of each kind of row.
  using Loop = void (*)(float*, int, int, int, const double*, const Row&);
  template <size_t... kKinds>
  static constexpr std::array<Loop, sizeof...(kKinds)> MakeLoops(std::index_sequence<kKinds...>) {
    return {&AddLoadCases<static_cast<int>(kKinds)>...};
  }
  static const std::array<Loop, 16> kLoops;

  static void AddWorking(float* k, const float* other, const CCombinationRowValues& factors) {
    double c[kCount + 1];
    double o[kCount + 1];
    LoadResultMembers(k, kCount, c);
    LoadResultMembers(other, kCount, o);
    CTKombKBSnittRec::AddWorkingRow(c, o, factors);
    for (int i = 1; i <= kCount; ++i) StoreResultValue(k[i], c[i]);
  }
};

const std::array<CBeamCombinationRule::Loop, 16> CBeamCombinationRule::kLoops =
    CBeamCombinationRule::MakeLoops(std::make_index_sequence<16>());

}  // namespace

const CSectionCombinationRule& CTKombKBSnittRec::GetCombinationRule() const {
  static const CBeamCombinationRule rule;
  return rule;
}

// The products of two floats are exact in double precision; the sums and
// the quotient round there, far below the stored float's precision.
double CTKombKBSnittRec::Share(float p, float q, float s, float t) {
  const double sum = static_cast<double>(p) + q;
  if (sum == 0) return s;
  const double value = (static_cast<double>(p) * s + static_cast<double>(q) * t) / sum;
  if (value < 0) return 0.0;
  if (value > 1) return 1.0;
  return value;
}

double CTKombKBSnittRec::Weighted(float p, float q, float s, float t) {
  const double sum = static_cast<double>(p) + q;
  if (sum == 0) return s;
  const double value = (static_cast<double>(p) * s + static_cast<double>(q) * t) / sum;
  if (std::isnan(value) || value < 0.5) return 0.5;
  if (value > 1) return 1.0;
  return value;
}

double CTKombKBSnittRec::Factor(float s) {
  const float value = 0.6f * s + 0.4f;
  if (!(value >= 0.5f)) return 0.5;
  if (value > 1.0f) return 1.0;
  return value;
}
