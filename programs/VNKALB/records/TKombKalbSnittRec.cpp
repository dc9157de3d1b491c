#include "programs/VNKALB/records/TKombKalbSnittRec.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "beam/statics/combinations/CombinationRowValues.h"
#include "beam/statics/results/ResultColumns.h"
#include "beam/statics/results/SectionCombinationRule.h"
#include "beam/statics/results/TLastSnittRec.h"
#include "programs/VNKALB/records/KombKalbrRec.h"

IMPLEMENT_SERIAL(CTKombKalbSnittRec, CTKombKBSnittRec, VERSIONABLE_SCHEMA | 622)

CTKombKalbSnittRec::CTKombKalbSnittRec() = default;
CTKombKalbSnittRec::~CTKombKalbSnittRec() = default;

void CTKombKalbSnittRec::Reset() {
  const double columns[kValueCount + 1] = {};
  StoreResultMembers(this, m_values, kValueCount, columns);
}

void CTKombKalbSnittRec::AddLoadCaseTerm(double* c, double m, double v, double b, double a, int k) {
  const double d = b - a;
  if (a > 0.0) {
    c[13] += m * a;
    c[14] += v * a;
  }
  static const int kLargest[5] = {0, 3, 9, 15, 16};
  static const int kSmallest[5] = {0, 6, 12, 17, 18};
  const bool hasClass = k >= 1 && k <= 4;
  if (m > 0.0) {
    c[1] += m * b;
    c[2] += v * b;
    if (hasClass) c[kLargest[k]] += d * m;
    if (a != 0.0) {
      c[4] += m * a;
      c[5] += v * a;
    }
  } else {
    c[4] += m * b;
    c[5] += v * b;
    if (hasClass) c[kSmallest[k]] += d * m;
    if (a != 0.0) {
      c[1] += m * a;
      c[2] += v * a;
    }
  }
  if (v > 0.0) {
    c[8] += m * b;
    c[7] += v * b;
    if (a != 0.0) {
      c[11] += m * a;
      c[10] += v * a;
    }
  } else {
    c[11] += m * b;
    c[10] += v * b;
    if (a != 0.0) {
      c[8] += m * a;
      c[7] += v * a;
    }
  }
}

void CTKombKalbSnittRec::AddCombinationTerm(double* c, const double* r, double b, double a, int criterion) {
  if (criterion == 2) a = b = 1.0;
  auto add = [&](std::initializer_list<int> columns, double f) {
    for (int column : columns) c[column] += f * r[column];
  };
  add({1, 2, 3, 9, 15, 16}, r[1] > 0.0 ? b : a);
  add({4, 5, 6, 12, 17, 18}, r[4] > 0.0 ? a : b);
  add({7, 8}, r[7] > 0.0 ? b : a);
  add({10, 11}, r[10] > 0.0 ? a : b);
  if (a > 0.0) add({13, 14}, a);
}

BOOL CTKombKalbSnittRec::CombineLoadCase(CTLastSnittRec* loadCase, CVnRecord* row) {
  if (!loadCase) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  double c[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, c);
  AddLoadCaseTerm(c, loadCase->GetFloat(1) / 1.0e6, loadCase->GetFloat(2) / 1000.0, factors.MaxFactor(),
                  factors.MinFactor(), CKombKalbrRec::GetRowDurationClass(row));
  StoreResultMembers(this, m_values, kValueCount, c);
  return TRUE;
}

BOOL CTKombKalbSnittRec::CombineWorkingCombination(CTKombSnittRec* other, CVnRecord* row) {
  if (!other) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  double c[kValueCount + 1];
  double r[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, c);
  ReadResultColumns(other, kValueCount, r);
  AddCombinationTerm(c, r, factors.MaxFactor(), factors.MinFactor(), factors.criterion);
  StoreResultMembers(this, m_values, kValueCount, c);
  return TRUE;
}

namespace {

// Points taken together row by row: their values stay in the first-level
// cache while every row passes over them.
constexpr int kPointsPerBlock = 32;

inline void Add(float& kept, double term) { StoreResultValue(kept, kept + term); }

// The rows at a section point on its values, each value stored after each
// row as the record stores it. Every point takes the rows in their order;
// the points of a block take each row one after the other, so that the
// points' arithmetic overlaps.
class CTimberCombinationRule : public CSectionCombinationRule {
 public:
  int GetValueCount() const override { return CTKombKalbSnittRec::kValueCount; }

  void Reset(float* values) const override {
    for (int i = 1; i <= CTKombKalbSnittRec::kValueCount; ++i) values[i] = 0.0f;
  }

  void Combine(float* values, int stride, int first, int count, const CCombinationRowInput* rows,
               int rowCount) const override {
    constexpr int kCount = CTKombKalbSnittRec::kValueCount;
    for (int block = first; block < first + count; block += kPointsPerBlock) {
      const int end = std::min(block + kPointsPerBlock, first + count);
      for (int i = 0; i < rowCount; ++i) {
        const CCombinationRowInput& row = rows[i];
        if (row.working) {
          for (int p = block; p < end; ++p) {
            float* kept = values + static_cast<size_t>(p) * static_cast<size_t>(stride);
            double c[kCount + 1];
            double r[kCount + 1];
            LoadResultMembers(kept, kCount, c);
            LoadResultMembers(row.working + static_cast<size_t>(p) * static_cast<size_t>(row.stride), kCount,
                              r);
            CTKombKalbSnittRec::AddCombinationTerm(c, r, row.factors.MaxFactor(), row.factors.MinFactor(),
                                                   row.factors.criterion);
            for (int k = 1; k <= kCount; ++k) StoreResultValue(kept[k], c[k]);
          }
          continue;
        }
        const double b = row.factors.MaxFactor();
        const double a = row.factors.MinFactor();
        const int kind = (a > 0.0 ? kFull : 0) | (a != 0.0 ? kSmallest : 0) |
                         (row.durationClass >= 1 && row.durationClass <= 4 ? kClass : 0);
        kLoops[static_cast<size_t>(kind)](values, stride, block, end, row.loadCase, b, a, row.durationClass);
      }
    }
  }

 private:
  // What a load case's row does besides the groups of its largest factor.
  static constexpr int kFull = 1;      // the smallest factor is above 0: the loads in full
  static constexpr int kSmallest = 2;  // the smallest factor is not 0: the other groups
  static constexpr int kClass = 4;     // the row's load-duration class has its columns

  // CTKombKalbSnittRec::AddLoadCaseTerm on the stored values of the points
  // first .. end - 1 (the load case's moment and shear in kNm and kN): each
  // column the row changes, changed once and stored.
  template <int kKind>
  static void AddLoadCases(float* values, int stride, int first, int end, const double* loadCase, double b,
                           double a, int durationClass) {
    static const int kLargest[5] = {0, 3, 9, 15, 16};
    static const int kSmallestOfClass[5] = {0, 6, 12, 17, 18};
    const double d = b - a;
    int largest = 0;
    int smallest = 0;
    if constexpr ((kKind & kClass) != 0) {
      largest = kLargest[durationClass];
      smallest = kSmallestOfClass[durationClass];
    }
    for (int p = first; p < end; ++p) {
      float* k = values + static_cast<size_t>(p) * static_cast<size_t>(stride);
      const double m = loadCase[static_cast<size_t>(p) * 3];
      const double v = loadCase[static_cast<size_t>(p) * 3 + 1];
      if constexpr ((kKind & kFull) != 0) {
        Add(k[13], m * a);
        Add(k[14], v * a);
      }
      // Columns 1 and 2 (the largest moment and its shear) or 4 and 5 (the
      // smallest) by the sign of M; 7 and 8 (the largest shear and its
      // moment) or 10 and 11 by the sign of V.
      const bool positive = m > 0.0;
      const int high = positive ? 1 : 4;
      Add(k[high], m * b);
      Add(k[high + 1], v * b);
      if constexpr ((kKind & kClass) != 0) Add(k[positive ? largest : smallest], d * m);
      if constexpr ((kKind & kSmallest) != 0) {
        Add(k[5 - high], m * a);
        Add(k[6 - high], v * a);
      }
      const int highV = v > 0.0 ? 7 : 10;
      Add(k[highV + 1], m * b);
      Add(k[highV], v * b);
      if constexpr ((kKind & kSmallest) != 0) {
        Add(k[18 - highV], m * a);
        Add(k[17 - highV], v * a);
      }
    }
  }

  // The loop of each kind of row.
  using Loop = void (*)(float*, int, int, int, const double*, double, double, int);
  template <size_t... kKinds>
  static constexpr std::array<Loop, sizeof...(kKinds)> MakeLoops(std::index_sequence<kKinds...>) {
    return {&AddLoadCases<static_cast<int>(kKinds)>...};
  }
  static const std::array<Loop, 8> kLoops;
};

const std::array<CTimberCombinationRule::Loop, 8> CTimberCombinationRule::kLoops =
    CTimberCombinationRule::MakeLoops(std::make_index_sequence<8>());

}  // namespace

const CSectionCombinationRule& CTKombKalbSnittRec::GetCombinationRule() const {
  static const CTimberCombinationRule rule;
  return rule;
}
