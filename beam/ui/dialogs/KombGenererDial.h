#pragma once
// The combination-generation dialog (180 "Generering kombinasjoner"): the
// model's reliability class, a grid of the load cases with their category
// and dominant flag, and two boxes that choose which limit states get
// generated combinations. OK stores the grid and the class and generates,
// all as one undo step "Egenskaper..."; Avbryt leaves the records as they
// were.

#include "beam/ui/dialogs/BjelkeDialog.h"
#include "beam/ui/dialogs/KombGenererInfo.h"
#include "beam/ui/dialogs/PalitelighetInfo.h"

class CSpreadControl;

class CKombGenererDial : public CBjelkeDialog {
  DECLARE_DYNAMIC(CKombGenererDial)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 180;
  static constexpr int kReliabilityClass = 2568;
  static constexpr int kSpin = 2569;
  static constexpr int kMakeUls = 1971;
  static constexpr int kMakeSls = 1972;
  static constexpr int kGrid = 23235;

  explicit CKombGenererDial(CWnd* pParentWnd = nullptr);
  ~CKombGenererDial() override;

  void InitDialogData() override;
  CSpreadControl* GetGrid() const { return m_pGrid; }
  BOOL GetMakeUls() const { return m_bMakeUls; }
  BOOL GetMakeSls() const { return m_bMakeSls; }

 protected:
  void OnOK() override;
  LRESULT OnCreateGridControl(WPARAM wParam, LPARAM lParam);
  void FormatGrid();

  CKombGenererInfo m_cases;
  CPalitelighetInfo m_reliability;
  CSpreadControl* m_pGrid = nullptr;
  BOOL m_bMakeUls = FALSE;
  BOOL m_bMakeSls = FALSE;
};
