#pragma once
// The base of the results of a node for one combination (and of their
// extremes): column 0 refers to the combination. The operations answer
// neutrally here; the continuous-beam records fill them.

#include "framework/data/VnRecord.h"

class CKnutLForskyRec;

class CKnutKForskyRec : public CVnRecord {
  DECLARE_SERIAL(CKnutKForskyRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;

  CKnutKForskyRec();
  ~CKnutKForskyRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the combination at the stored index of its list; none for -1.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  virtual void Reset();
  virtual BOOL AddCombinationResults(CKnutKForskyRec* other, double factor);
  virtual BOOL AddLoadCaseResults(CKnutLForskyRec* loadCase, int mode, double factor);
  virtual BOOL CombineWorkingCombination(CKnutKForskyRec* other, CVnRecord* row);
  virtual BOOL CombineLoadCase(CKnutLForskyRec* loadCase, CVnRecord* row);
  virtual double GetValue();

  CVnRecord* GetReference() { return GetPointer(kColReference); }

 protected:
  CVnRecordPtr m_reference;
};
