#pragma once
// How the section records of one class form a combination from its rows, on
// values held in plain arrays: the arithmetic of their CombineLoadCase and
// CombineWorkingCombination, for many section points at once. The statics
// solution forms every combination (and every working combination of a
// span-wise row) through the rule of the records it will fill
// (CTKombSnittRec::GetCombinationRule).
//
// The values of one point are the record's columns (index = column, index
// 0 unused), as floats: each row's results are stored as the record stores
// them, so that the arrays hold what the records would hold after each row.

#include "beam/statics/combinations/CombinationRowValues.h"

// One row of a combination as the section points take it.
struct CCombinationRowInput {
  CCombinationRowValues factors;
  // The row's load case at the points: its moment, shear and reduced shear
  // in kNm and kN (as the records take them: N mm / 1e6 and N / 1000),
  // three per point; or, for a row that enters a working combination, none.
  const double* loadCase = nullptr;
  // The working combination's values at the points (its record's columns),
  // stride floats per point.
  const float* working = nullptr;
  int stride = 0;
  // A load-case row that follows the long-term shares: a variable row of a
  // calculated combination other than an ultimate one.
  bool shares = false;
  // The load-duration class of the row's load case (that of the case it
  // was cut from, for a part of a span-wise case).
  int durationClass = 0;
};

class CSectionCombinationRule {
 public:
  virtual ~CSectionCombinationRule() = default;
  // The value columns are 1 .. GetValueCount().
  virtual int GetValueCount() const = 0;
  // The values of a record that is reset.
  virtual void Reset(float* values) const = 0;
  // The rows one after the other at the points first .. first + count - 1:
  // the values of point p at values + p x stride.
  virtual void Combine(float* values, int stride, int first, int count, const CCombinationRowInput* rows,
                       int rowCount) const = 0;
};

// The rule of records that do no arithmetic: they keep their values.
class CNeutralCombinationRule : public CSectionCombinationRule {
 public:
  int GetValueCount() const override { return 0; }
  void Reset(float*) const override {}
  void Combine(float*, int, int, int, const CCombinationRowInput*, int) const override {}
};

// Stores a value as a result record stores it: a value equal to the one it
// holds (a zero of the other sign included) leaves that one; any value
// replaces one that is no number.
inline void StoreResultValue(float& kept, double value) {
  const float rounded = static_cast<float>(value);
  kept = rounded == kept ? kept : rounded;
}
