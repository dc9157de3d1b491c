#pragma once
// The value members of a result record whose float columns 1 to count form
// the four groups of CResultGroups (a combination record or the extremes
// over combinations). Each operation loads the members into a copy in
// double precision, works on it and stores back the values that changed.

#include "beam/statics/results/ResultGroups.h"

class CVnRecord;
struct CCombinationRowValues;

class CGroupedResultMembers {
 public:
  // members[1 .. count] of the record; count at most CResultGroups::kMaxColumns.
  CGroupedResultMembers(CVnRecord* record, float* members, int count, int width);

  // Every value 0.
  void Reset();
  // The leaders at their start values for the extremes, every other value 0.
  void ResetExtremes();
  // Every value += factor x the other record's.
  void AddScaled(CVnRecord* other, double factor);
  // The load case's values (one group's width, in the order of groups A and
  // B): mode 0 into every group, mode 1 only where they make a leader more
  // extreme; FALSE for another mode.
  bool AddLoadCase(const double* values, int mode);
  // Another combination record's groups with the row's largest and smallest
  // factor (both 1 for a row of criterion 2).
  void AddWorkingCombination(CVnRecord* other, CVnRecord* row);
  // The load case's values with the row's factors, by the signs of the
  // leading values.
  void AddLoadCaseByRow(const double* values, CVnRecord* row);
  // The same two with the row's factors given.
  void AddWorkingCombination(CVnRecord* other, const CCombinationRowValues& factors);
  void AddLoadCaseByRow(const double* values, const CCombinationRowValues& factors);

  // The groups of the combination record whose leaders are more extreme.
  void TakeExtremes(CVnRecord* combination);

 private:
  void Load(double* columns) const;
  void Store(const double* columns);

  CVnRecord* m_pRecord;
  float* m_pMembers;
  int m_nCount;
  int m_nWidth;
};
