#pragma once
// The timber cross-section form (502): the sections of every open profile
// table in a tree ("Tilgjenglige tverrsnittsdimensjoner"), the section's
// name, its standard mark and its rotation about the bar axis. A double
// click on a profile, Enter on it (the keyboard's double click), or
// "&Velg dette tverrsnitt" (26046), makes it the
// section's profile in one undo step, changing the section's kind to the
// profile's first when they differ. The tree's menu makes, changes and
// removes profiles of the tables; a table that closes leaves the tree, one
// that becomes current joins it.

#include "beam/ui/views/BasGeomView.h"
#include "programs/VNKALB/grids/TreGeomKBInfo.h"
#include "timber/ui/ProfilChoice.h"
#include "timber/ui/ProfilTableCommands.h"

class CProLibProfil;
class CTreGeomKBRec;

class CTreGeometriKBView : public CBasGeomView {
  DECLARE_DYNCREATE(CTreGeometriKBView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 502;
  static constexpr int kTree = 2152;
  static constexpr int kName = 21732;
  static constexpr int kStandard = 1772;
  static constexpr int kRotation = 3187;
  static constexpr UINT kEditProfil = 26043;
  static constexpr UINT kUseProfil = 26046;
  // The tree menu's commands on the tables (CProfilTableCommands).
  static constexpr UINT kNewUserProfil = CProfilTableCommands::kNewUserProfil;
  static constexpr UINT kNewInTable = CProfilTableCommands::kNewInTable;
  static constexpr UINT kChangeProfil = CProfilTableCommands::kEditInTable;
  static constexpr UINT kRemoveProfil = CProfilTableCommands::kRemoveFromTable;

  CTreGeometriKBView();
  ~CTreGeometriKBView() override;

  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  void OnUpdateNavigate(CCmdUI* pCmdUI) override;

  CProfilChoice& GetChoice() { return m_choice; }
  CTreGeomKBRec* GetGeometry() const;
  // Makes the profile the section's (one undo step "Skrive data"); FALSE
  // without a section or profile.
  BOOL UseProfil(CProLibProfil* profile);

 protected:
  void BindRecord(CVnRecord* record) override;
  BOOL IsNameUnchanged() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT OnCreateTreeControl(WPARAM wParam, LPARAM lParam);
  LRESULT OnBeginUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectTreeObject(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowProfil(WPARAM wParam, LPARAM lParam);
  LRESULT OnReplaceSource(WPARAM wParam, LPARAM lParam);
  void OnUseProfil();
  void OnNavEdit() override;
  // The table commands first, then the form's own.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;
  // The tree shows the section's profile.
  void ShowGeometryProfil();

  CTreGeomKBInfo m_info;
  CProfilChoice m_choice;
  CProfilTableCommands m_tableCommands;
  BOOL m_bBound = FALSE;
  BOOL m_bBusy = FALSE;
};
