#pragma once
// The span displacements (form 213): per span the deflection from the
// permanent loads and the largest and smallest deflection, of one
// combination or over the SLS combinations.

#include "beam/statics/grids/ForskyFeltKBInfo.h"
#include "framework/ui/forms/ZebAlfaFormView.h"

class CBeamResultSpreadControl;

class CForskyFeltKBAlfaView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(CForskyFeltKBAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 213;
  static constexpr int kGrid = 2003;
  static constexpr int kCaption = 1141;

  CForskyFeltKBAlfaView();
  ~CForskyFeltKBAlfaView() override;

  void BindControls() override;
  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  CBeamResultSpreadControl* GetGrid() const { return m_pGrid; }

 protected:
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeItemChanged(WPARAM wParam, LPARAM lParam);

  CForskyFeltKBInfo m_info;
  CBeamResultSpreadControl* m_pGrid = nullptr;
};
