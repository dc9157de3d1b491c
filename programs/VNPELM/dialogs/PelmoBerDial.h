#pragma once
// The calculation dialog (131 "Beregning"): the check box "Øke
// tverrsnittet ved behov" bound to the calculation record. The document runs
// it with undo suspended; Avbryt puts the switch back as it was.

#include "programs/VNPELM/dialogs/PelmoDialog.h"
#include "programs/VNPELM/records/PelmoBerInfo.h"

class CPelmoBerDial : public CPelmoDialog {
  DECLARE_DYNAMIC(CPelmoBerDial)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 131;
  static constexpr int kAutoSizingBox = 1632;

  explicit CPelmoBerDial(CWnd* pParentWnd = nullptr);
  ~CPelmoBerDial() override;

  void InitDialogData() override;

 protected:
  void OnCancel() override;

  CPelmoBerInfo m_info;
  BOOL m_bAutoSizing = FALSE;
};
