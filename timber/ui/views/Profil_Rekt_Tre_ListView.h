#pragma once
// The list view of a table of rectangular timber profiles (form 425): the
// table's code ("Tabellkode") and name, and its profiles (name, h, b) in a
// node-list grid that opens a profile on a double click or Enter. The name
// may be edited while the table may be changed; the code only while editing
// is allowed in a standard table.

#include "timber/profiles/TreProfilHolderInfo.h"
#include "timber/profiles/TreProfilListInfo_REKT.h"
#include "timber/ui/views/ProLibProfil_ListView.h"

class CNodeListControlStatic;

class CProfil_Rekt_Tre_ListView : public CProLibProfil_ListView {
  DECLARE_DYNCREATE(CProfil_Rekt_Tre_ListView)
  DECLARE_MESSAGE_MAP()

 public:
  enum { IDD = 425 };
  static constexpr int kCodeField = 21752;
  static constexpr int kNameField = 21756;

  CProfil_Rekt_Tre_ListView();
  ~CProfil_Rekt_Tre_ListView() override;

  CVnSpreadInfo* GetSpreadInfo() override { return &m_listInfo; }
  CNodeListControlStatic* GetGrid();
  // Both descriptions set up for the document (its first table), the fields
  // and the grid bound, the grid's layout, then the read-only rules.
  void BindControls() override;
  // Binds the table whose holder is given and shows it.
  BOOL BindSource(CVnDataSource* source) override;
  void UpdateReadOnly() override;

 protected:
  // The grid 23235 is the framework's node-list grid.
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);

 private:
  void BindFields();

  CTreProfilHolderInfo m_holderInfo;
  CTreProfilListInfo_REKT m_listInfo;
  BOOL m_bFieldsBound = FALSE;
  BOOL m_bGridBound = FALSE;
};
