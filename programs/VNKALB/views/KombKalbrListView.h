#pragma once
// The combinations of the design results ("Enkeltkombinasjoner"): the
// names of every combination; a row opens the combination's utilisations.
// The list is not changed here.

#include "beam/ui/views/KombinasjonerKBListView.h"

class CKombKalbrListView : public CKombinasjonerKBListView {
  DECLARE_DYNCREATE(CKombKalbrListView)

 public:
  static constexpr int kUtilisationViewIndex = 6;

  CKombKalbrListView();
  ~CKombKalbrListView() override;

  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
};
