#pragma once
// The geometry form (121): the sections of every open profile table in a
// tree ("Tilgjenglige tverrsnittsdimensjoner"), the chosen section's name,
// the member's span, and the buckling lengths about y and z and the
// lateral-torsional length, each enabled only while its check is on (the
// stored length stays). A double click on a profile, Enter on it, or "Bruk objekt"
// (26046), makes it the section, as one undo step "Skrive data" that also
// gives the geometry the type of the profile's table; "Editere" (26043)
// opens the profile's constants dialog. A table that closes leaves the
// tree, one that opens joins it.
//
// The tree remembers the profile and the table last selected in it. The
// commands of its menu on the tables act on them while the table may be
// changed: a new section in the table (26222), the section edited (26223)
// or removed (26224); a section made or edited there, or made in the user's
// table (26216), becomes the geometry's section while the table windows
// are hidden (the user edits it in a dialog then; with the windows shown he
// goes on in the table's window). The tree's images follow the state of
// the tables (the data's calculation flags choose the image), and a section
// changed elsewhere (undo, paste) is selected in the tree.

#include "framework/ui/forms/ZebAlfaFormView.h"
#include "platform/gui/ToolBar.h"
#include "programs/VNPELM/records/TreGeomVnInfo.h"
#include "timber/ui/ProfilChoice.h"
#include "timber/ui/ProfilTableCommands.h"

class CProLibProfil;
class CProLibProfilKjoringRec;
class CTreGeomValgTreeCtrl;

class CTreGeometriView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(CTreGeometriView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 121;
  static constexpr int kTree = 2052;
  static constexpr int kName = 21732;
  static constexpr int kLength = 1200;
  static constexpr int kCheckY = 1204;
  static constexpr int kLengthY = 1208;
  static constexpr int kCheckZ = 1212;
  static constexpr int kLengthZ = 1216;
  static constexpr int kCheckLt = 1220;
  static constexpr int kLengthLt = 1224;
  static constexpr int kToolBarPlace = 23234;
  static constexpr UINT kToolBarId = 59401;
  static constexpr UINT kToolBarResource = 124;
  static constexpr UINT kEditProfil = 26043;
  static constexpr UINT kUseProfil = 26046;
  // The tree menu's commands on the tables (CProfilTableCommands).
  static constexpr UINT kNewUserProfil = CProfilTableCommands::kNewUserProfil;
  static constexpr UINT kNewInTable = CProfilTableCommands::kNewInTable;
  static constexpr UINT kEditInTable = CProfilTableCommands::kEditInTable;
  static constexpr UINT kDeleteFromTable = CProfilTableCommands::kRemoveFromTable;

  CTreGeometriView();
  ~CTreGeometriView() override;

  void BindControls() override;
  // The base's update, then the lengths follow their checks.
  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }

  CTreGeomValgTreeCtrl* GetTree() const { return m_choice.GetTree(); }
  CToolBar& GetToolBar() { return m_toolBar; }
  // The tree, with the profile and table it remembers.
  CProfilChoice& GetChoice() { return m_choice; }
  // Makes the profile the geometry's section (one undo step): the geometry
  // takes the type of the profile's table, then the profile. FALSE without
  // a document.
  BOOL ChooseProfil(CProLibProfil* profile);
  // Fills the tree from the open tables, leaving out the one closing; it
  // then remembers nothing and shows the geometry's section.
  void FillTree(CProLibProfilKjoringRec* closing = nullptr);
  // Each length is enabled while its check box is checked.
  void EnableLengths();

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT OnCreateTreeControl(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefreshLengths(WPARAM wParam, LPARAM lParam);
  void OnCheck(UINT nID);
  void OnUseProfil();
  void OnUpdateUseProfil(CCmdUI* pCmdUI);
  void OnEditProfil();
  void OnUpdateEditProfil(CCmdUI* pCmdUI);
  // The table commands first, then the form's own.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;
  LRESULT OnTreeBeginUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeEndUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnItemStateChanged(WPARAM wParam, LPARAM lParam);

 private:
  // The geometry's section selected in the tree (an equal profile of the
  // open tables): always, or only when it changed since the last time.
  void SelectGeometryProfil(BOOL always = FALSE);

  CTreGeomVnInfo m_info;
  // Each open table under an item of its kind, the pictures following the
  // tables' state.
  CProfilChoice m_choice{TRUE};
  CProfilTableCommands m_tableCommands;
  // In the place of the hidden group box 23234.
  CToolBar m_toolBar;
  // The geometry's section the tree last followed.
  CProLibProfil* m_pFollowed = nullptr;
  // Between the begin- and end-update messages the images stay.
  BOOL m_bUpdating = FALSE;
};
