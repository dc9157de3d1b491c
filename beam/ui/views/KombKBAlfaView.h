#pragma once
// One combination (form 210): its name, its calculation type and the grid
// 2002 of its rows (load case, criterion, largest and smallest factor, psi;
// with cracking checks also the long-term share and the cracking
// coefficient).

#include <memory>
#include <string>
#include <vector>

#include "beam/statics/grids/EnkKombKBInfo.h"
#include "beam/statics/grids/KombKBInfo.h"
#include "beam/ui/views/BeamItemView.h"

class CKombKBSpreadControl;

class CKombKBAlfaView : public CBeamItemView {
  DECLARE_DYNCREATE(CKombKBAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 210;
  static constexpr int kName = 1160;
  static constexpr int kCalcType = 1164;
  static constexpr int kRowGrid = 2002;

  CKombKBAlfaView();
  explicit CKombKBAlfaView(UINT nIDTemplate);
  ~CKombKBAlfaView() override;

  void OnInitialUpdate() override;
  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return m_pCombInfo.get(); }
  CKombKBSpreadControl* GetRowGrid() const { return m_pGrid; }
  CEnkKombKBInfo& GetRowInfo() { return m_rowInfo; }

  // Makes the combination's description (owned by the view).
  virtual void CreateCombinationInfo();
  // The calculation types offered: "Brudd", "Bruks (riss+nedb.)" with
  // cracking checks or else "Bruks", "Beregnes ikke", and with cracking
  // checks "Kun riss" and "Kun nedbøyning".
  virtual void FillCalcTypes(BOOL cracking);

 protected:
  CVnRecord* AsShownRecord(CVnDataSource* source) override;
  CVnRecordList* GetRecordList() override;
  void BindRecord(CVnRecord* record) override;
  BOOL IsNameUnchanged() override;
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  void OnCalcTypeChanged();
  void FormatGrid();
  void RefreshLoadCaseNames();
  // The names of the load cases in their order now.
  std::vector<std::string> LoadCaseNames();
  // The lists of the document changed: the grid shows the load cases anew
  // when they are not those it shows.
  LRESULT OnListsChanged(WPARAM wParam, LPARAM lParam);

  std::unique_ptr<CKombKBInfo> m_pCombInfo;
  CEnkKombKBInfo m_rowInfo;
  CKombKBSpreadControl* m_pGrid = nullptr;
  BOOL m_bBound = FALSE;
  std::vector<std::string> m_shownNames;
};
