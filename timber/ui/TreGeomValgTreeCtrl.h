#pragma once
// The profile-choice tree of the design views: a right-button press while
// it has the keyboard focus opens the menu "Profilvalg" (popup 0 of menu
// 371) at the cursor, owned by the frame around the control, so that its
// commands (new, change, remove, open and choose a profile) reach the
// frame's active view and document. A press without the focus does nothing.
// The items' pictures come from bitmap 400 (16 pixels each). A profile's
// name typed into the tree selects it (CTreeTypeAhead).

#include "framework/ui/TreeCtrlEx.h"
#include "platform/gui/ImageList.h"
#include "timber/ui/TreeTypeAhead.h"

class CTreGeomValgTreeCtrl : public CTreeCtrlEx {
  DECLARE_DYNAMIC(CTreGeomValgTreeCtrl)

 public:
  static constexpr UINT kMenuId = 371;
  static constexpr UINT kImagesId = 400;
  static constexpr COLORREF kImagesMask = 0x808000;

  CTreGeomValgTreeCtrl();
  ~CTreGeomValgTreeCtrl() override;

  // Gives the tree the pictures of bitmap 400 unless it has pictures
  // already; FALSE when it has none.
  BOOL LoadImages();

 protected:
  void OnRButtonDown(UINT nFlags, CPoint point) override;
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

 private:
  CImageList m_images;
  CTreeTypeAhead m_typeAhead;
};
