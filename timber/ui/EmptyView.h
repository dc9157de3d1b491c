#pragma once
// The placeholder of a pane of a profile table's window (form 350): one
// centred text, "For øyeblikket er det ikke noe å vise i dette vinduet."

#include "framework/ui/forms/ZebAlfaFormView.h"

class CEmptyView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(CEmptyView)

 public:
  enum { IDD = 350 };
  CEmptyView();
  ~CEmptyView() override;
};
