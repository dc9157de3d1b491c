#pragma once
// The main window of the timber cross-section program: the main tool bar, the status
// bar with the key indicators and the docking help pane; it keeps its
// placement and the layout of its bars.

#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnMDIFrameWnd.h"

class CMainFrame : public CVnMDIFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)
  DECLARE_MESSAGE_MAP()

 public:
  CMainFrame();
  ~CMainFrame() override;

  CHelpDockingWnd* GetHelpWindow() override { return &m_wndHelp; }
  CControlBar* GetToolBar(int nBar) override;
  // The document's print stream, written by its printout-contents record
  // (list 1012) and closed; an exception is reported and leaves no stream.
  BOOL BuildPrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) override;
  BOOL CreatePrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) {
    return BuildPrintFile(pDocument, printFile);
  }

  CHelpDockingWnd m_wndHelp;

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnClose() override;
};
