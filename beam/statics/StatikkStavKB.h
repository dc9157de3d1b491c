#pragma once
// The statics object of a continuous-beam span: column 0 a distance (mm)
// that is stored and edited but not read by the statics. It builds the
// span's rotation stiffness from L, I and E and checks the span's data.

#include "beam/statics/StatikkStav.h"

class CStatikkStavKB : public CStatikkStav {
  DECLARE_SERIAL(CStatikkStavKB)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColDistance = 0;

  CStatikkStavKB();
  ~CStatikkStavKB() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // I of the span's cross-section, E of its material, L of the span: the
  // first record of the list builds its stiffness; 0 when the flag is 0.
  int BuildStiffness(CStavVnElem* span, CVnRecordList* stiffnessList, int flag) override;
  // 1805 a node missing, 1806 the material, 1807 the cross-section; else 0.
  UINT CheckData(CStavVnElem* span) override;
  // The number of deflection passes.
  virtual int GetPassCount();

 protected:
  float m_fDistance = 0.0f;
};
