#pragma once
// The combination list (form 178): the names of every combination; a row
// opens its combination. The button 1970 generates combinations (dialog
// 180). Shown from the results side (view indexes 1 and 2) it neither
// makes nor deletes combinations.

#include "beam/statics/grids/KombinasjonerKBListInfo.h"
#include "beam/ui/views/BeamListView.h"

class CKombinasjonerKBListView : public CBeamListView {
  DECLARE_DYNCREATE(CKombinasjonerKBListView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 178;
  static constexpr int kGenerateButton = 1970;

  CKombinasjonerKBListView();
  ~CKombinasjonerKBListView() override;

  void BindControls() override;
  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  void OnGenerate();

 protected:
  CKombinasjonerKBListView(UINT nIDTemplate, int openViewIndex);

  CKombinasjonerKBListInfo m_info;
};
