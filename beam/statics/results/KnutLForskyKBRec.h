#pragma once
// The displacement of a node for one load case: column 1 the node rotation
// (radians) that the solution writes, column 2 a second node value that the
// continuous-beam solution leaves at 0 and that only passes through the
// combination arithmetic.

#include "beam/statics/results/KnutLForskyRec.h"

class CKnutLForskyKBRec : public CKnutLForskyRec {
  DECLARE_SERIAL(CKnutLForskyKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColRotation = 1;
  static constexpr int kColValue2 = 2;
  static constexpr int kValueCount = 2;

  CKnutLForskyKBRec();
  ~CKnutLForskyKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void Reset() override;

 protected:
  float m_values[kValueCount + 1] = {};
};
