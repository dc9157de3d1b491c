#pragma once
// The base of the section forces of one section point for one combination
// (and of their extremes): column 0 refers to the combination. The
// operations answer neutrally here; the continuous-beam records fill them.

#include "framework/data/VnRecord.h"

class CSectionCombinationRule;
class CTLastSnittRec;

class CTKombSnittRec : public CVnRecord {
  DECLARE_SERIAL(CTKombSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;

  CTKombSnittRec();
  ~CTKombSnittRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the combination at the stored index of its list; none for -1.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  virtual void Reset();
  virtual BOOL AddCombinationResults(CTKombSnittRec* other, double factor);
  virtual BOOL AddLoadCaseResults(CTLastSnittRec* loadCase, int mode, double factor);
  virtual BOOL CombineWorkingCombination(CTKombSnittRec* other, CVnRecord* row);
  virtual BOOL CombineLoadCase(CTLastSnittRec* loadCase, CVnRecord* row);
  // How the records of the class form a combination on plain values (the
  // arithmetic of CombineLoadCase and CombineWorkingCombination); here the
  // rule of records that do no arithmetic.
  virtual const CSectionCombinationRule& GetCombinationRule() const;
  // With a non-zero argument the record is reset first.
  virtual BOOL PrepareResults(int reset);
  virtual BOOL FinishResults(int argument);

  CVnRecord* GetReference() {
    CVnRecord* target = m_reference.GetTarget();
    return target ? target : GetPointer(kColReference);
  }

 protected:
  CVnRecordPtr m_reference;
};
