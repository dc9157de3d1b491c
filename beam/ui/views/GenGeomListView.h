#pragma once
// The cross-section list (form 234): the names and kinds of every
// cross-section geometry; a row opens its cross-section.

#include <memory>

#include "beam/statics/grids/GenGeomListInfo.h"
#include "beam/ui/views/BeamListView.h"

class CGenGeomListView : public CBeamListView {
  DECLARE_DYNCREATE(CGenGeomListView)

 public:
  static constexpr UINT kFormId = 234;

  CGenGeomListView();
  ~CGenGeomListView() override;

  void BindControls() override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }

 protected:
  std::unique_ptr<CNodeListControlStatic> CreateListGrid() override;

  CGenGeomListInfo m_info;
};
