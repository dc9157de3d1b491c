#pragma once
// The base of the section forces of one section point for one load case:
// column 0 refers to the load case. The operations do nothing here; the
// continuous-beam record fills them.

#include "framework/data/VnRecord.h"

class CVnEndKreftRec;
class CVnMatrise;

class CTLastSnittRec : public CVnRecord {
  DECLARE_SERIAL(CTLastSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;

  CTLastSnittRec();
  ~CTLastSnittRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the load case at the stored index of its list; none for -1.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // Takes the span's end forces at the section's position x.
  virtual void AddEndForceEffect(CVnEndKreftRec* endForces, double x);
  virtual void Reset();
  // Adds a 1 x 3 term matrix of a single load.
  virtual void AddSectionTerms(int count, const CVnMatrise& terms);
  // Adds a 1 x 3 term matrix that reduces values towards 0.
  virtual void AddShearReductionTerms(int count, const CVnMatrise& terms);

  CVnRecord* GetReference() {
    CVnRecord* target = m_reference.GetTarget();
    return target ? target : GetPointer(kColReference);
  }

 protected:
  CVnRecordPtr m_reference;
};
