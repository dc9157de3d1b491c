#pragma once
// The base of the support forces of one combination (and of their
// extremes): column 0 refers to the combination; the operations answer
// neutrally.

#include "framework/data/VnRecord.h"

class COpplLKreftRec;

class COpplKKreftRec : public CVnRecord {
  DECLARE_SERIAL(COpplKKreftRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;

  COpplKKreftRec();
  ~COpplKKreftRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the combination at the stored index of its list; none for -1.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  virtual void Reset();
  virtual BOOL AddCombinationResults(COpplKKreftRec* other, double factor);
  virtual BOOL AddLoadCaseResults(COpplLKreftRec* loadCase, int mode, double factor);
  virtual BOOL CombineWorkingCombination(COpplKKreftRec* other, CVnRecord* row);
  virtual BOOL CombineLoadCase(COpplLKreftRec* loadCase, CVnRecord* row);

  CVnRecord* GetReference() { return GetPointer(kColReference); }

 protected:
  CVnRecordPtr m_reference;
};
