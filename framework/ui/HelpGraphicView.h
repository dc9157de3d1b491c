#pragma once
// The help pane's view of the sketch: the help source draws it into the
// text control, scaled to the view, which repaints whenever its size
// changes.

#include "framework/ui/HelpAllView.h"

class CHelpGraphicView : public CHelpAllView {
  DECLARE_DYNCREATE(CHelpGraphicView)

 protected:
  void OnSize(UINT nType, int cx, int cy) override;
  void ShowHelp(CTegneInfo* pInfo, CWnd* pText) override;
};
