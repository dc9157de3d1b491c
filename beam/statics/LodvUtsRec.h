#pragma once
// The printout-contents record of the beam (the one record of list 1212):
// columns 0 to 17 choose the parts of the statics report. It keeps a
// selection per span and per combination, which follows the spans and
// combinations of the model; the report layer fills those in.

#include "framework/data/VnRecord.h"

class CLodvUtsRec : public CVnRecord {
  DECLARE_SERIAL(CLodvUtsRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kChoiceCount = 18;
  static constexpr int kColCombination = 12;

  CLodvUtsRec();
  ~CLodvUtsRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // The selections follow the spans and the combinations; nothing here.
  virtual void OnSpanAdded();
  virtual void OnSpanInserted(int spanIndex);
  virtual void OnSpanRemoved(int spanIndex);
  virtual void AddCombinationSelection(CVnRecord* combination, int index);
  virtual void RemoveCombinationSelection(CVnRecord* combination, int index);
  virtual void RemoveAllCombinationSelections();

 protected:
  BOOL m_choices[kChoiceCount] = {};
  CVnRecordPtr m_combination;
};
