#pragma once
// One cross-section geometry (form 202): its name, I, A and whether it is
// the standard cross-section of new spans.

#include "beam/statics/grids/GenGeomInfo.h"
#include "beam/ui/views/BasGeomView.h"

class CGenGeomView : public CBasGeomView {
  DECLARE_DYNCREATE(CGenGeomView)

 public:
  static constexpr UINT kFormId = 202;
  static constexpr int kName = 1871;
  static constexpr int kInertia = 1088;
  static constexpr int kArea = 1092;
  static constexpr int kStandard = 1772;

  CGenGeomView();
  ~CGenGeomView() override;

  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }

 protected:
  void BindRecord(CVnRecord* record) override;
  BOOL IsNameUnchanged() override;

  CGenGeomInfo m_info;
  BOOL m_bBound = FALSE;
};
