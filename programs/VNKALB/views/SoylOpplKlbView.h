#pragma once
// One column support of the timber beam (form 507): its id, column type
// ("Treprofil" in a design document, "Generell"), Ls, Is, ks and Es, and
// the tree of the open profile tables. A general column has its Is typed;
// a timber-profile column takes Is and its id from the profile chosen in
// the tree (double click, Enter or 26046), in one undo step.

#include "beam/ui/views/BeamItemView.h"
#include "programs/VNKALB/grids/SoylOpplKlbInfo.h"
#include "timber/ui/ProfilChoice.h"

class CProLibProfil;
class CSoylOpplKlbElem;

class CSoylOpplKlbView : public CBeamItemView {
  DECLARE_DYNCREATE(CSoylOpplKlbView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 507;
  static constexpr int kName = 1870;
  static constexpr int kType = 1698;
  static constexpr int kInertia = 1088;
  static constexpr int kTree = 2152;
  static constexpr UINT kUseProfil = 26046;
  static constexpr UINT kEditProfil = 26043;

  CSoylOpplKlbView();
  ~CSoylOpplKlbView() override;

  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  void OnNavEdit() override;

  CProfilChoice& GetChoice() { return m_choice; }
  CSoylOpplKlbElem* GetColumn() const;
  // Is only for a general column (or none), the tree only for a timber
  // profile.
  void EnableByType();
  // The profile becomes the column's (registered as used by the document),
  // in one undo step; FALSE without a column or profile.
  BOOL UseProfil(CProLibProfil* profile);

 protected:
  CVnRecord* AsShownRecord(CVnDataSource* source) override;
  CVnRecordList* GetRecordList() override;
  void BindRecord(CVnRecord* record) override;
  BOOL IsNameUnchanged() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT OnCreateTreeControl(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowProfil(WPARAM wParam, LPARAM lParam);
  void OnTypeChanged();
  void OnUseProfil();
  void ShowColumnProfil();

  CSoylOpplKlbInfo m_info;
  CProfilChoice m_choice;
  BOOL m_bBound = FALSE;
};
