#pragma once
// The base of further section results of one combination (no list of the
// continuous beam holds it): column 0 refers to the combination, column 1 is
// an int, as in the capacity record.

#include "framework/data/VnRecord.h"

class CTRisSnittRec : public CVnRecord {
  DECLARE_SERIAL(CTRisSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;
  static constexpr int kColValue = 1;

  CTRisSnittRec();
  ~CTRisSnittRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the combination at the stored index of its list; none for -1.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  virtual BOOL ResultOperation1(int argument);
  virtual BOOL ResultOperation2(int argument);
  virtual BOOL ResultOperation3(int argument);
  virtual BOOL ResultOperation4(int argument);

  CVnRecord* GetReference() { return GetPointer(kColReference); }

 protected:
  CVnRecordPtr m_reference;
  int m_nValue = 0;
};
