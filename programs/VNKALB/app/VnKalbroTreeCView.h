#pragma once
// The data tree of a timber beam document: the beam's tree, whose results
// branch also follows the design flag: when an edit takes the design
// results away (or undo brings them back) while the statics stay valid,
// the branch is built anew without (or with) "Utnyttelser". Its items take
// their pictures from bitmap 171 and their check marks from bitmap 175 (the
// state images: 1 unchecked, 2 checked); a double click on an item that
// carries a check mark toggles it.

#include "beam/ui/frame/LodvieTreeControlView.h"
#include "platform/gui/ImageList.h"

class CVnKalbroTreeCView : public CLodvieTreeControlView {
  DECLARE_DYNCREATE(CVnKalbroTreeCView)
  DECLARE_MESSAGE_MAP()

 public:
  CVnKalbroTreeCView();
  ~CVnKalbroTreeCView() override;

  static constexpr UINT kStateImagesId = 175;

  // The beam tree's preparation and branches, with the state images.
  void OnInitialUpdate() override;
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;

 protected:
  LRESULT OnEndUpdateDesign(WPARAM wParam, LPARAM lParam);
  LRESULT OnItemsChangedDesign(WPARAM wParam, LPARAM lParam);
  void FollowDesignFlag();

  CImageList m_stateImages;
  const CRuntimeClass* m_pDesignNodeClass;
};
