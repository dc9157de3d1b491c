#include "programs/VNKALB/records/TKombKalbSnittRec.h"

#include <initializer_list>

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
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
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
  StoreResultMembers(this, m_values, kValueCount, c, GetRecordingUndoList() != nullptr);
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
  StoreResultMembers(this, m_values, kValueCount, c, GetRecordingUndoList() != nullptr);
  return TRUE;
}

namespace {

// The rows at a section point on its values, each value stored after each
// row as the record stores it.
class CTimberCombinationRule : public CSectionCombinationRule {
 public:
  int GetValueCount() const override { return CTKombKalbSnittRec::kValueCount; }

  void Reset(float* values) const override {
    for (int i = 1; i <= CTKombKalbSnittRec::kValueCount; ++i) values[i] = 0.0f;
  }

  void Combine(float* values, int stride, int first, int count, const CCombinationRowInput* rows,
               int rowCount) const override {
    constexpr int kCount = CTKombKalbSnittRec::kValueCount;
    for (int p = first; p < first + count; ++p) {
      float* kept = values + static_cast<size_t>(p) * static_cast<size_t>(stride);
      for (int i = 0; i < rowCount; ++i) {
        const CCombinationRowInput& row = rows[i];
        if (row.working) {
          double c[kCount + 1];
          double r[kCount + 1];
          LoadResultMembers(kept, kCount, c);
          LoadResultMembers(row.working + static_cast<size_t>(p) * static_cast<size_t>(row.stride), kCount,
                            r);
          CTKombKalbSnittRec::AddCombinationTerm(c, r, row.factors.MaxFactor(), row.factors.MinFactor(),
                                                 row.factors.criterion);
          for (int k = 1; k <= kCount; ++k) StoreResultValue(kept[k], c[k]);
        } else {
          // The load case's moment and shear in kNm and kN.
          const double* values = row.loadCase + static_cast<size_t>(p) * 3;
          AddLoadCase(kept, values[0], values[1], row.factors.MaxFactor(), row.factors.MinFactor(),
                      row.durationClass);
        }
      }
    }
  }

 private:
  // CTKombKalbSnittRec::AddLoadCaseTerm on the stored values: each column
  // the row changes, changed once and stored.
  static void AddLoadCase(float* k, double m, double v, double b, double a, int durationClass) {
    auto add = [](float& kept, double term) { StoreResultValue(kept, kept + term); };
    const double d = b - a;
    if (a > 0.0) {
      add(k[13], m * a);
      add(k[14], v * a);
    }
    static const int kLargest[5] = {0, 3, 9, 15, 16};
    static const int kSmallest[5] = {0, 6, 12, 17, 18};
    const bool hasClass = durationClass >= 1 && durationClass <= 4;
    if (m > 0.0) {
      add(k[1], m * b);
      add(k[2], v * b);
      if (hasClass) add(k[kLargest[durationClass]], d * m);
      if (a != 0.0) {
        add(k[4], m * a);
        add(k[5], v * a);
      }
    } else {
      add(k[4], m * b);
      add(k[5], v * b);
      if (hasClass) add(k[kSmallest[durationClass]], d * m);
      if (a != 0.0) {
        add(k[1], m * a);
        add(k[2], v * a);
      }
    }
    if (v > 0.0) {
      add(k[8], m * b);
      add(k[7], v * b);
      if (a != 0.0) {
        add(k[11], m * a);
        add(k[10], v * a);
      }
    } else {
      add(k[11], m * b);
      add(k[10], v * b);
      if (a != 0.0) {
        add(k[8], m * a);
        add(k[7], v * a);
      }
    }
  }
};

}  // namespace

const CSectionCombinationRule& CTKombKalbSnittRec::GetCombinationRule() const {
  static const CTimberCombinationRule rule;
  return rule;
}
