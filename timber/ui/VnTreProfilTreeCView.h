#pragma once
// The tree of a timber profile table's window: the table's kind as root,
// then its groups, tables and profiles, with the images of bitmap 400. The
// context menu (menu 370) cuts, copies and pastes tables and profiles and
// makes new tables and profiles. An item is renamed in place only when its
// link allows it and the table allows editing. A profile's name typed into
// the tree selects it (CTreeTypeAhead).

#include "framework/ui/TreeViewEx.h"
#include "platform/gui/ImageList.h"
#include "timber/ui/TreeTypeAhead.h"

class CVnTreProfilTreeCView : public CTreeViewEx {
  DECLARE_DYNCREATE(CVnTreProfilTreeCView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kImagesId = 400;
  static constexpr COLORREF kImagesMask = 0x808000;
  static constexpr DWORD kTreeStyles = 0x42F;
  static constexpr UINT kContextMenuId = 370;

  CVnTreProfilTreeCView();
  ~CVnTreProfilTreeCView() override;

  // The images, the styles, the document's tree, the root expanded.
  void OnInitialUpdate() override;
  BOOL LoadContextMenu(CMenu& menu) override;

 protected:
  void OnBeginTableLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

  CImageList m_images;
  CTreeTypeAhead m_typeAhead;
  BOOL m_bFilled = FALSE;
};
