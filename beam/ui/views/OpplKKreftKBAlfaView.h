#pragma once
// The support forces (form 214): per support the largest and smallest
// force and the forces with the largest and smallest support moment, each
// with the moments of the columns below and above; of one combination or
// as extremes over the ULS or the SLS combinations.

#include "beam/statics/grids/TOpplKKreftKBInfo.h"
#include "framework/ui/forms/ZebAlfaFormView.h"

class CBeamResultSpreadControl;

class COpplKKreftKBAlfaView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(COpplKKreftKBAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 214;
  static constexpr int kGrid = 2004;
  static constexpr int kCaption = 1141;

  COpplKKreftKBAlfaView();
  ~COpplKKreftKBAlfaView() override;

  void BindControls() override;
  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  CBeamResultSpreadControl* GetGrid() const { return m_pGrid; }

 protected:
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeItemChanged(WPARAM wParam, LPARAM lParam);
  void ShowExtremes(int index);

  CTOpplKKreftKBInfo m_info;
  CBeamResultSpreadControl* m_pGrid = nullptr;
};
