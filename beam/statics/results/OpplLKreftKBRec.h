#pragma once
// The support forces of one support for one load case, in N and N mm: the
// support moment (the sum of the bar end moments at the node), the support
// force (the sum of the bar end shears), and the parts of the moment taken by
// the support's own spring, the column below and the column above.

#include "beam/statics/results/OpplLKreftRec.h"

class COpplLKreftKBRec : public COpplLKreftRec {
  DECLARE_SERIAL(COpplLKreftKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColMoment = 1;      // N mm
  static constexpr int kColForce = 2;       // N
  static constexpr int kColSpringPart = 3;  // N mm
  static constexpr int kColBelowPart = 4;   // N mm
  static constexpr int kColAbovePart = 5;   // N mm
  static constexpr int kValueCount = 5;

  COpplLKreftKBRec();
  ~COpplLKreftKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void Reset() override;
  // One bar end at this support: the end moment and shear of the row, times
  // the selector's first value; the moment is split by the support's moment
  // shares.
  BOOL AddEndForces(int count, const double* endForces, const double* selector) override;

 protected:
  float m_values[kValueCount + 1] = {};
};
