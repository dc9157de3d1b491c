#pragma once
// The form view of one data group: its help id is the form id +
// HID_BASE_RESOURCE (0x20000) unless a derived view names its own;
// after the first update it binds its controls to the data (BindControls,
// which derived views fill) and shows the bound values. The navigation
// commands are disabled unless a derived view enables them.

#include "framework/ui/forms/VnFormView.h"

class CVnSpreadInfo;

class CZebAlfaFormView : public CVnFormView {
  DECLARE_DYNAMIC(CZebAlfaFormView)

 public:
  explicit CZebAlfaFormView(UINT nIDTemplate, BOOL bGridOption = FALSE);
  ~CZebAlfaFormView() override;

  // The form view's initial update, BindControls, then every control shows
  // its bound value.
  void OnInitialUpdate() override;
  // Derived views bind their controls and grids here; nothing in the base.
  virtual void BindControls();
  // The navigation commands' enabling: disabled in the base.
  virtual void OnUpdateNavigate(CCmdUI* pCmdUI);
  // The grid description of the view's main grid or record; none in the base.
  virtual CVnSpreadInfo* GetSpreadInfo();
};
