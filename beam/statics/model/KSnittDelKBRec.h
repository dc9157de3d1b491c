#pragma once
// The section division of a continuous-beam span: column 0 the display mode
// of its section points (0 all, 1 every second, 2 every second with all
// points near the supports). A change of the mode keeps every result valid,
// and the user's change goes to every following span too.

#include "beam/statics/model/KSnittDelRec.h"

class CKSnittDelKBRec : public CKSnittDelRec {
  DECLARE_SERIAL(CKSnittDelKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColMode = 0;

  CKSnittDelKBRec();
  ~CKSnittDelKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  DWORD GetKeptCalcFlags(int column) override;
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  void Apply(CStavVnElem* span) override;
  BOOL IsShownAt(int index, int count, BOOL shown) override;

  // Whether section point i of n is shown in a mode.
  static BOOL IsShown(int mode, int index, int count);

 protected:
  int m_nMode = 0;
};
