#pragma once
// A read-only result grid. Its cells show a result only while the document's
// calculation flags hold those its column needs (the record's cell text);
// after an input change they are empty until the next calculation, while
// the input columns beside them (span, length, position) stay as they are.

#include "framework/ui/SpreadControl.h"

class CBeamResultSpreadControl : public CSpreadControl {
  DECLARE_DYNCREATE(CBeamResultSpreadControl)

 public:
  CBeamResultSpreadControl();
  ~CBeamResultSpreadControl() override;
};
