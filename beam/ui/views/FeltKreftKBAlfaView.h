#pragma once
// The span-force summary (form 216): per span the largest span moment and
// where it lies, and the moments and shear forces at both ends, of one
// combination or as extremes over the ULS (or SLS) combinations. A row
// opens the span's section results.

#include "beam/statics/grids/FeltKreftKBInfo.h"
#include "beam/ui/views/TBasKBListAlfaView.h"

class CNodeListControlFeltKreft;

class CFeltKreftKBAlfaView : public CTBasKBListAlfaView {
  DECLARE_DYNCREATE(CFeltKreftKBAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 216;
  static constexpr int kGrid = 2005;
  static constexpr int kCaption = 1141;

  CFeltKreftKBAlfaView();
  ~CFeltKreftKBAlfaView() override;

  void OnInitialUpdate() override;
  void BindControls() override;
  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  CWnd* GetGridControl() override;
  CNodeListControlFeltKreft* GetGrid() const { return m_pGrid; }

  void OnNavOverview() override;
  void OnNavEdit() override;
  // Shows the section results of the span of the row (0-based): the span's
  // result record of the combination when the tree shows it, else the span.
  void OpenSectionResults(int row);

 protected:
  // With a combination shown, edit too while the grid has rows.
  BOOL CombinationCommandEnabled(UINT id) override;
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeItemChanged(WPARAM wParam, LPARAM lParam);

  CFeltKreftKBInfo m_info;
  CNodeListControlFeltKreft* m_pGrid = nullptr;
};
