#pragma once
// The data tree of a cross-section document: the root "Pelmora" with the
// material, the geometry, the load cases and the results with their details
// and design strengths. Its context menu (129) offers cut, copy and paste.

#include "framework/ui/TreeViewEx.h"
#include "platform/gui/ImageList.h"

class CVnPelmoTreeCView : public CTreeViewEx {
  DECLARE_DYNCREATE(CVnPelmoTreeCView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kImagesId = 122;
  static constexpr UINT kContextMenuId = 129;

  CVnPelmoTreeCView();
  ~CVnPelmoTreeCView() override;

  // The images, the styles, the document's tree, the images refreshed and
  // the root expanded.
  void OnInitialUpdate() override;
  BOOL LoadContextMenu(CMenu& menu) override;

 protected:
  CImageList m_images;
};
