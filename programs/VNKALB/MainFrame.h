#pragma once
// The main window of the timber beam program: the main tool bar, the
// graphic input's tool bar, the status bar with the key indicators and the
// docking help pane, made and docked here; the beam's main frame keeps their
// layout.

#include "beam/ui/app/BjelkeMainFrame.h"
#include "framework/ui/VnToolBar.h"

class CMainFrame : public CBjelkeMainFrame {
  DECLARE_DYNCREATE(CMainFrame)
  DECLARE_MESSAGE_MAP()

 public:
  CMainFrame();
  ~CMainFrame() override;

  // The graphic input's tool bar: its id, its buttons' resource and its
  // caption.
  static constexpr UINT kGraphicBarId = 59402;
  static constexpr UINT kGraphicBarResource = 100;
  static constexpr UINT kGraphicBarTitleId = 1869;
  CVnToolBar& GetGraphicBar() { return m_wndGraphicBar; }

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;

  CVnToolBar m_wndGraphicBar;
};
