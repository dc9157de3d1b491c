#pragma once
// The main window of the beam programs: the main tool bar and the docking
// help pane (made and docked by the program's own main frame), the layout
// kept under "MainToolBar" when the window closes, and the print stream of a
// document, which its print-contents record writes.

#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnMDIFrameWnd.h"

class CBjelkeMainFrame : public CVnMDIFrameWnd {
  DECLARE_DYNCREATE(CBjelkeMainFrame)
  DECLARE_MESSAGE_MAP()

 public:
  CBjelkeMainFrame();
  ~CBjelkeMainFrame() override;

  CHelpDockingWnd* GetHelpWindow() override { return &m_wndHelp; }
  CControlBar* GetToolBar(int nBar) override;
  // The printout of the document's print-contents record, closed for
  // reading; FALSE without one. An exception while it is written is shown
  // in the exception box and leaves no print stream.
  BOOL BuildPrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) override;

  CHelpDockingWnd m_wndHelp;

 protected:
  void OnClose() override;
};
