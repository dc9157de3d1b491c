#pragma once
// How the displacement records of one class take the curvatures of their
// section point from the section forces of its combination
// (CGenForskyRec::ComputeCurvatures), on plain values: the record's own
// operation and the deflections of a whole beam on arrays use the same rule
// (CGenForskyRec::CreateCurvatureRule).

class CCurvatureRule {
 public:
  virtual ~CCurvatureRule() = default;
  // The curvatures (1/mm) from the values of the point's combination record
  // (index = column; none when the point has no record of the combination)
  // and the second moment of area of its section (0 without a section):
  // curvatures[0] of the largest moment (column 3), [1] of the smallest
  // (column 8; the two exchanged on a span with a free end), [2] of the
  // loads that always act (column 5). FALSE, the curvatures untouched, when
  // there is no stiffness to divide by.
  virtual bool Compute(const float* forces, double inertia, bool cantilever, float* curvatures) const = 0;
};

// The rule of records that have no curvatures: nothing to compute, no error.
class CNoCurvatureRule : public CCurvatureRule {
 public:
  bool Compute(const float*, double, bool, float*) const override { return true; }
};
