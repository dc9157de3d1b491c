#pragma once
// The displacement of a section point of the timber beam for one
// serviceability combination. Its curvatures follow the creep of timber:
// each part of the combination's moment is divided by the modulus of its
// load-duration class (E0 over the class's deformation divisor), the part
// that always acts by the permanent class's.

#include "beam/statics/results/TverrForskyKBRec.h"

class CTverrForskyKalbRec : public CTverrForskyKBRec {
  DECLARE_SERIAL(CTverrForskyKalbRec)

 public:
  CTverrForskyKalbRec();
  ~CTverrForskyKalbRec() override;

  // Column 3 the largest-moment curvature, 8 the smallest-moment one
  // (exchanged on a cantilever span), 5 the always-acting one (1/mm).
  // Without a timber material or the timber section forces, the continuous
  // beam's curvatures with the given modulus.
  std::unique_ptr<CCurvatureRule> CreateCurvatureRule(double eModulus, CVnRecord* forces) override;
};
