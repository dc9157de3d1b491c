#pragma once
// The help pane's view of the form text: the string of the form's help
// context.

#include "framework/ui/HelpAllView.h"

class CHelpAlfaVView : public CHelpAllView {
  DECLARE_DYNCREATE(CHelpAlfaVView)

 protected:
  void ShowHelp(CTegneInfo* pInfo, CWnd* pText) override;
};
