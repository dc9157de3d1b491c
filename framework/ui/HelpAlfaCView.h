#pragma once
// The help pane's view of the field text: the string of the id the focused
// control reported (or of the control's id).

#include "framework/ui/HelpAllView.h"

class CHelpAlfaCView : public CHelpAllView {
  DECLARE_DYNCREATE(CHelpAlfaCView)

 protected:
  void ShowHelp(CTegneInfo* pInfo, CWnd* pText) override;
};
