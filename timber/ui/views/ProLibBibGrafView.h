#pragma once
// The drawing of a profile beside its item view in a table's window: it
// follows every change of the profile it draws (its grid description has
// one column for all of the profile's columns, bound to this view).

#include "timber/ui/views/ProLibGrafView.h"

class CProLibBibGrafView : public CProLibGrafView {
  DECLARE_DYNCREATE(CProLibBibGrafView)
  DECLARE_MESSAGE_MAP()

 public:
  CProLibBibGrafView();
  ~CProLibBibGrafView() override;

  // None: no profile. With a link: the description is pointed at the link's
  // source (made the first time, for the document's run record, with the
  // column of all columns and this view as its destination); the source is
  // the profile drawn.
  int OnUpdateObject(CObject* pHintObject) override;

 protected:
  // 0x8004 as the output view handles it: repainted.
  LRESULT OnValueChanged(WPARAM wParam, LPARAM lParam);
  // 0x8025: the profile drawn goes away; nothing is drawn.
  LRESULT OnSourceGone(WPARAM wParam, LPARAM lParam);
};
