#pragma once
// The column list (form 232): the names of every column; a row opens its
// column.

#include "beam/statics/grids/SoyleGeomListInfo.h"
#include "beam/ui/views/BeamListView.h"

class CSoylGeomListView : public CBeamListView {
  DECLARE_DYNCREATE(CSoylGeomListView)

 public:
  static constexpr UINT kFormId = 232;

  CSoylGeomListView();
  ~CSoylGeomListView() override;

  void BindControls() override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }

 protected:
  CSoyleGeomListInfo m_info;
};
