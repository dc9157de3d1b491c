#pragma once
// The base of the support forces of one load case: column 0 refers to the
// load case. The operations do nothing here; other beam layers could supply
// their own support-force records.

#include "framework/data/VnRecord.h"

class COpplLKreftRec : public CVnRecord {
  DECLARE_SERIAL(COpplLKreftRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;

  COpplLKreftRec();
  ~COpplLKreftRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the load case at the stored index of its list; none for -1.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  virtual void Reset();
  // Books one bar end at the support: a row of the bar's end forces and a
  // selector row of the same count.
  virtual BOOL AddEndForces(int count, const double* endForces, const double* selector);

  CVnRecord* GetReference() { return GetPointer(kColReference); }

 protected:
  CVnRecordPtr m_reference;
};
