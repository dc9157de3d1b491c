#pragma once
// The section-division dialog (212 "Snittinndeling"): three radio buttons,
// one group bound to the division mode of the first span (0 "Alle snitt",
// 1 "Annethvert snitt", 2 "Annethvert snitt + ekstra snitt mot opplegg").
// OK is one undo step "Egenskaper..."; Avbryt leaves the records as they
// were.

#include "beam/ui/dialogs/BjelkeDialog.h"
#include "beam/ui/dialogs/KSnittDelKBInfo.h"

class CKSnittDelKBDial : public CBjelkeDialog {
  DECLARE_DYNAMIC(CKSnittDelKBDial)

 public:
  static constexpr UINT kDialogId = 212;
  static constexpr int kAllSections = 1220;
  static constexpr int kEverySecond = 1224;
  static constexpr int kEverySecondAndSupports = 1230;

  explicit CKSnittDelKBDial(CWnd* pParentWnd = nullptr);
  ~CKSnittDelKBDial() override;

  void InitDialogData() override;
  CKSnittDelKBInfo& GetInfo() { return m_info; }

 protected:
  void OnOK() override;

  CKSnittDelKBInfo m_info;
};
