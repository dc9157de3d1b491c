#pragma once
// The section results of one span (form 217): the span's number and length,
// what is shown (a combination, or the extremes over the ULS or SLS
// combinations), and per section point the four pairs of moment and shear
// force.

#include "beam/statics/grids/TKombKBSnittInfo.h"
#include "beam/ui/views/TBasKBSnittAlfaView.h"

class CBeamResultSpreadControl;

class CTKombKBSnittAlfaView : public CTBasKBSnittAlfaView {
  DECLARE_DYNCREATE(CTKombKBSnittAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 217;
  static constexpr int kSpanNumber = 1032;
  static constexpr int kSpanLength = 1036;
  static constexpr int kCaption = 1141;
  static constexpr int kGrid = 2006;

  CTKombKBSnittAlfaView();
  ~CTKombKBSnittAlfaView() override;

  void BindControls() override;
  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void ShowSpan(int spanIndex) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  CBeamResultSpreadControl* GetGrid() const { return m_pGrid; }

 protected:
  int GetShownRowCount() override;
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeItemChanged(WPARAM wParam, LPARAM lParam);
  // The span and what is shown of it: the combination (index -1) or the
  // extremes at the index.
  void Show(int spanIndex, CVnRecord* combination, int index);

  CTKombKBSnittInfo m_info;
  CBeamResultSpreadControl* m_pGrid = nullptr;
  BOOL m_bBound = FALSE;
};
