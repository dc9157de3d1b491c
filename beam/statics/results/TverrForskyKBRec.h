#pragma once
// The displacement of a section point for one serviceability combination:
// 1 the largest and 2 the smallest displacement (mm), 7 the displacement of
// the loads acting in full; 3, 5 and 8 the curvatures (1/mm) of the group-A,
// full-load and group-B moments; 4, 6 and 9 the end rotations of the three
// deflection passes. The span's statics object integrates them into the
// deflection line.

#include <cstddef>
#include <utility>

#include "beam/statics/results/TverrForskyExtKBRec.h"

class CTverrForskyKBRec : public CTverrForskyExtKBRec {
  DECLARE_SERIAL(CTverrForskyKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kValueCount = 9;
  // Error of ComputeCurvatures when the section has no stiffness to divide
  // by (no geometry, no combination result, or E x I not above 0).
  static constexpr int kNoStiffness = 1;

  CTverrForskyKBRec();
  ~CTverrForskyKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 3 = 1e6 M_A / EI, column 8 = 1e6 M_B / EI (exchanged on a span
  // with a free end), column 5 = 1e6 M_full / EI; the result is column 3.
  double ComputeCurvatures(double eModulus, int& error) override;
  // E x I of the section: the moments of columns 1, 4 and 13 of the
  // combination record.
  std::unique_ptr<CCurvatureRule> CreateCurvatureRule(double eModulus, CVnRecord* forces) override;
  // Columns 1, 2, 4, 6, 7 and 9 to 0.
  void Reset() override;
  // Kind 1 to column 1, 2 to 7, 3 to 2, -1 to 4, -2 to 6, -3 to 9; FALSE for
  // another kind.
  BOOL AddDisplacement(double value, int kind) override;
  // The same sums as one AddDisplacement after the other, kept in the
  // member and told once.
  BOOL AddDisplacements(const double* values, int count, int kind) override;
  double GetValue(int kind, BOOL swap) override;
  double GetElasticLoad(double& right, double length, double x, double x0, int kind) override;
  double GetInfluence(double length, double x0, double x1, double x, double left, double right) override;

  // TRUE when either end of the section's span has no rotational freedom
  // (a free cantilever end).
  BOOL IsOnCantilever();
  // The section's record of the combination, and the second moment of area
  // of its section (0 without one).
  CVnRecord* GetCombinationResult();
  double GetSectionInertia();
  // The value of a column 1 to 9.
  float GetColumnValue(int column) const {
    return column == kColLargest ? m_fLargest : column == kColSmallest ? m_fSmallest : m_values[column];
  }

 protected:
  float m_values[kValueCount + 1] = {};  // 3 .. 9; 1 and 2 are the base's

 private:
  // The member of a column 1 to 9.
  float* ValueMember(int column);
  // Columns set to values (column, value).
  template <size_t N>
  void SetValues(const std::pair<int, float> (&values)[N]);
};
