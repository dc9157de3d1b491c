#pragma once
// The placeholder of a pane with nothing to show (form 350): one centred
// text, "For øyeblikket er det ikke noe å vise i dette vinduet." It stands
// in the panes of a profile table's window and of a design document's
// window before anything is chosen; its help is the topic of the window it
// stands in (the table's, or the document window's).

#include "framework/ui/forms/ZebAlfaFormView.h"

class CEmptyView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(CEmptyView)

 public:
  enum { IDD = 350 };
  CEmptyView();
  ~CEmptyView() override;

  void OnInitialUpdate() override;
};
