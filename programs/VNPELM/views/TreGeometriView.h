#pragma once
// The geometry form (121): the sections of every open profile table in a
// tree ("Tilgjenglige tverrsnittsdimensjoner"), the chosen section's name,
// the member's span, and the buckling lengths about y and z and the
// lateral-torsional length, each enabled only while its check is on (the
// stored length stays). A double click on a profile, or "Bruk objekt"
// (26046), makes it the section, as one undo step "Skrive data"; "Editere"
// (26043) opens the profile's constants dialog. A table that closes leaves
// the tree, one that opens joins it.

#include <map>

#include "framework/ui/forms/ZebAlfaFormView.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/TreeCtrlBase.h"
#include "programs/VNPELM/records/TreGeomVnInfo.h"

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
  static constexpr UINT kRootText = 21673;

  CTreGeometriView();
  ~CTreGeometriView() override;

  void BindControls() override;
  // The base's update, then the lengths follow their checks.
  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }

  CTreGeomValgTreeCtrl* GetTree() const { return m_pTree; }
  CToolBar& GetToolBar() { return m_toolBar; }
  // The tree's items of the profiles.
  HTREEITEM FindProfilItem(CProLibProfil* profile) const;
  // Makes the profile the geometry's section (one undo step); FALSE
  // without a document.
  BOOL ChooseProfil(CProLibProfil* profile);
  // Fills the tree from the open tables, leaving out the one closing.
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

  CTreGeomVnInfo m_info;
  CTreGeomValgTreeCtrl* m_pTree = nullptr;
  // In the place of the hidden group box 23234.
  CToolBar m_toolBar;
  std::map<HTREEITEM, CProLibProfil*> m_profiles;
  CProLibProfil* m_pRemembered = nullptr;
};
