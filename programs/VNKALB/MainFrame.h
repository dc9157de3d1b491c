#pragma once
// The main window of the timber beam program: the main tool bar, the status
// bar with the key indicators and the docking help pane, made and docked
// here; the beam's main frame keeps their layout.

#include "beam/ui/app/BjelkeMainFrame.h"

class CMainFrame : public CBjelkeMainFrame {
  DECLARE_DYNCREATE(CMainFrame)
  DECLARE_MESSAGE_MAP()

 public:
  CMainFrame();
  ~CMainFrame() override;

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
};
