#pragma once
// The data tree of a timber beam document: the beam's tree, whose results
// branch also follows the design flag: when an edit takes the design
// results away (or undo brings them back) while the statics stay valid,
// the branch is built anew without (or with) "Utnyttelser".

#include "beam/ui/frame/LodvieTreeControlView.h"

class CVnKalbroTreeCView : public CLodvieTreeControlView {
  DECLARE_DYNCREATE(CVnKalbroTreeCView)
  DECLARE_MESSAGE_MAP()

 public:
  CVnKalbroTreeCView();
  ~CVnKalbroTreeCView() override;

 protected:
  LRESULT OnEndUpdateDesign(WPARAM wParam, LPARAM lParam);
  LRESULT OnItemsChangedDesign(WPARAM wParam, LPARAM lParam);
  void FollowDesignFlag();
};
