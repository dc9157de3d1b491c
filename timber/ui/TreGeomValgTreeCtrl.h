#pragma once
// The profile-choice tree of the design views: a right-button press while
// it has the keyboard focus opens the menu "Profilvalg" (popup 0 of menu
// 371) at the cursor, owned by the frame around the control, so that its
// commands (new, change, remove, open and choose a profile) reach the
// frame's active view and document. A press without the focus does nothing.

#include "framework/ui/TreeCtrlEx.h"

class CTreGeomValgTreeCtrl : public CTreeCtrlEx {
  DECLARE_DYNAMIC(CTreGeomValgTreeCtrl)

 public:
  static constexpr UINT kMenuId = 371;

  CTreGeomValgTreeCtrl();
  ~CTreGeomValgTreeCtrl() override;

 protected:
  void OnRButtonDown(UINT nFlags, CPoint point) override;
};
