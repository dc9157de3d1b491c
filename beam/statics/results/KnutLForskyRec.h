#pragma once
// The base of the results of a node for one load case: column 0 refers to
// the load case.

#include "framework/data/VnRecord.h"

class CKnutLForskyRec : public CVnRecord {
  DECLARE_SERIAL(CKnutLForskyRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;

  CKnutLForskyRec();
  ~CKnutLForskyRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the load case at the stored index of its list; none for -1.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  virtual void Reset();

  CVnRecord* GetReference() { return GetPointer(kColReference); }

 protected:
  CVnRecordPtr m_reference;
};
