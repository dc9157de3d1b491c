#pragma once
// Dialog 219 "Snittkrefter": the values of a section point of the statics
// result diagrams.

#include "beam/ui/dialogs/MinMaxDialog.h"

class CStaMinMaxDialog : public CMinMaxDialog {
  DECLARE_DYNAMIC(CStaMinMaxDialog)

 public:
  static constexpr UINT kDialogId = 219;

  CStaMinMaxDialog(CVnTverrElem* pPoint, int spanIndex, int mode, CVnRecord* pCombination,
                   CWnd* pParentWnd = nullptr);
  ~CStaMinMaxDialog() override;
};
