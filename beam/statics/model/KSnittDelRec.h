#pragma once
// The base of a span's section-division record: no columns.

#include "framework/data/VnRecord.h"

class CStavVnElem;

class CKSnittDelRec : public CVnRecord {
  DECLARE_SERIAL(CKSnittDelRec)
  DECLARE_VN_RECORDINFO()

 public:
  CKSnittDelRec();
  ~CKSnittDelRec() override;

  // Shows or hides the span's section points by the record's mode; nothing
  // here.
  virtual void Apply(CStavVnElem* span);
  // Whether the point at the index of the count is shown; the flag it has
  // here.
  virtual BOOL IsShownAt(int index, int count, BOOL shown);
};
