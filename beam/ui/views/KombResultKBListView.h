#pragma once
// The combination list on the results side: a row opens the combination's
// span-force summary (view index 3).

#include "beam/ui/views/KombinasjonerKBListView.h"

class CKombResultKBListView : public CKombinasjonerKBListView {
  DECLARE_DYNCREATE(CKombResultKBListView)

 public:
  static constexpr int kSummaryViewIndex = 3;

  CKombResultKBListView();
  ~CKombResultKBListView() override;
};
