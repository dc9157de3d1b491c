#pragma once
// The four groups of a result record per combination (and of its extremes):
// group A holds the values of the largest first leading value, B of the
// smallest, C of the largest second leading value, D of the smallest. Each
// group is `width` columns from column 1 on (A at 1, B at 1 + width, ...);
// A and B hold the values in their order (v0, v1, v2, ...), C and D with
// the first two exchanged (v1, v0, v2, ...), so that each group's first
// column is its leader.
//
// The arithmetic works on a copy of the record's columns indexed by column
// id; the record stores the copy back through its setters.

#include <cmath>

class CResultGroups {
 public:
  static constexpr int kMaxColumns = 32;
  static constexpr double kLowStart = -1.0e20;
  static constexpr double kHighStart = 1.0e20;

  explicit CResultGroups(int width) : m_nWidth(width) {}

  int GroupStart(int group) const { return 1 + group * m_nWidth; }

  // group += factor x the values (in the group's order).
  void AddToGroup(double* columns, int group, const double* values, double factor) const {
    const int start = GroupStart(group);
    const bool exchanged = group >= 2;
    if (m_nWidth == 3) {
      // The width of the section records, written out.
      columns[start] += factor * values[exchanged ? 1 : 0];
      columns[start + 1] += factor * values[exchanged ? 0 : 1];
      columns[start + 2] += factor * values[2];
      return;
    }
    for (int i = 0; i < m_nWidth; ++i) {
      int from = i;
      if (exchanged && i < 2) from = 1 - i;
      columns[start + i] += factor * values[from];
    }
  }

  // Mode 0: the values enter all four groups.
  void AddEverywhere(double* columns, const double* values) const {
    for (int group = 0; group < 4; ++group) AddToGroup(columns, group, values, 1.0);
  }

  // Mode 1: the values go only where they make a leader more extreme.
  void AddWhereExtreme(double* columns, const double* values) const {
    if (values[0] > 0)
      AddToGroup(columns, 0, values, 1.0);
    else if (values[0] < 0)
      AddToGroup(columns, 1, values, 1.0);
    if (values[1] > 0)
      AddToGroup(columns, 2, values, 1.0);
    else if (values[1] < 0)
      AddToGroup(columns, 3, values, 1.0);
  }

  // A combination row: by the sign of each leading value, the maximum factor
  // to one group of the pair and (when not 0) the minimum factor to the other.
  // Returns a bit per group changed (1 A, 2 B, 4 C, 8 D).
  int AddByRow(double* columns, const double* values, double fmax, double fmin) const {
    int changed = 0;
    for (int pair = 0; pair < 2; ++pair) {
      const int high = pair * 2;
      const int low = high + 1;
      const bool positive = values[pair] > 0;
      AddToGroup(columns, positive ? high : low, values, fmax);
      changed |= 1 << (positive ? high : low);
      if (fmin != 0.0) {
        AddToGroup(columns, positive ? low : high, values, fmin);
        changed |= 1 << (positive ? low : high);
      }
    }
    return changed;
  }

  // Another combination record's groups, each with the factor chosen by the
  // sign of that record's leader: a for a positive leader of A and C, b
  // otherwise; b for a positive leader of B and D, a otherwise.
  void AddWorkingGroups(double* columns, const double* other, double a, double b) const {
    for (int group = 0; group < 4; ++group) {
      const int start = GroupStart(group);
      const bool positive = other[start] > 0;
      const bool maxGroup = group == 0 || group == 2;
      const double factor = maxGroup ? (positive ? a : b) : (positive ? b : a);
      for (int i = 0; i < m_nWidth; ++i) columns[start + i] += factor * other[start + i];
    }
  }

  // Leaders of the maximum groups at -1e20, of the minimum groups at +1e20,
  // every other column of the groups 0.
  void ResetExtremes(double* columns) const {
    for (int i = 1; i < GroupStart(4); ++i) columns[i] = 0.0;
    columns[GroupStart(0)] = kLowStart;
    columns[GroupStart(1)] = kHighStart;
    columns[GroupStart(2)] = kLowStart;
    columns[GroupStart(3)] = kHighStart;
  }

  // Copies whole groups of a combination record whose leader is more
  // extreme; a maximum group is also copied when its leader is not a number,
  // and with nanForMinimum a minimum group too. Returns a bit per group
  // copied (1 A, 2 B, 4 C, 8 D).
  int TakeExtremes(double* columns, const double* combination, bool nanForMinimum) const {
    int taken = 0;
    for (int group = 0; group < 4; ++group) {
      const int start = GroupStart(group);
      const double mine = columns[start];
      const double theirs = combination[start];
      const bool maxGroup = group == 0 || group == 2;
      const bool take = maxGroup ? (theirs > mine || std::isnan(mine))
                                 : (mine > theirs || (nanForMinimum && std::isnan(mine)));
      if (!take) continue;
      for (int i = 0; i < m_nWidth; ++i) columns[start + i] = combination[start + i];
      taken |= 1 << group;
    }
    return taken;
  }

 private:
  int m_nWidth;
};
