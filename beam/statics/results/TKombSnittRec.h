#pragma once
// The base of the section forces of one section point for one combination
// (and of their extremes): column 0 refers to the combination. The
// operations answer neutrally here; the continuous-beam records fill them.

#include "framework/data/VnRecord.h"

class CTLastSnittRec;
struct CCombinationTerm;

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
  // The rows of a combination one after the other: each term's source record
  // of this section point (a CTKombSnittRec of a working combination, else a
  // CTLastSnittRec) enters as CombineWorkingCombination or CombineLoadCase
  // would take it. FALSE at the first that fails.
  virtual BOOL CombineTerms(const CCombinationTerm* terms, CVnRecord* const* sources, int count);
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
