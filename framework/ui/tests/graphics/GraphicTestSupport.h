#pragma once
// A graphic window for the tests of the graphic frame: a draw view whose one
// figure's world shows a given range across its width, in a frame with a
// status bar and a horizontal ruler (and, when asked, a second ruler as its
// vertical one), shown offscreen in an MDI main window of the framework.

#include <memory>

#include "framework/output/VnDrawView.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/graphics/DrawMDIChildWnd.h"
#include "framework/ui/graphics/VnRuler.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/CmdUI.h"

class CRulerTestView : public CVnDrawView {
  DECLARE_DYNCREATE(CRulerTestView)

 public:
  void OnInitialUpdate() override;
  // The visible part of the view world across the client width becomes
  // x0 ... x1 (the main figure's world is the view's).
  void ShowRange(double x0, double x1);
  // Removes the figures (no main figure).
  void RemoveFigures();
};

// A ruler without drawing of its own, standing in for a vertical ruler.
class CPlainRuler : public CVnRuler {
 public:
  void CalcHeight(const CRect&, const TEXTMETRIC&) override { m_nHeight = 10; }
};

class CRulerTestFrame : public CDrawMDIChildWnd {
  DECLARE_DYNCREATE(CRulerTestFrame)

 public:
  // The frames made next get a second ruler as their vertical one.
  static BOOL s_bVertRuler;
  CRulerTestView* View() const { return static_cast<CRulerTestView*>(GetDrawView()); }

 protected:
  int OnCreate(CREATESTRUCT* lpcs) override;
};

// The graphic frame as the lower pane of a document window makes it: its
// view is the ruler test view.
class CPaneGraphicFrame : public CRulerTestFrame {
  DECLARE_DYNCREATE(CPaneGraphicFrame)

 protected:
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
};

// The state an update handler gives a command.
class CStateUI : public CCmdUI {
 public:
  void Enable(BOOL bOn) override { enabled = bOn ? 1 : 0; }
  void SetCheck(int nCheck) override { check = nCheck; }
  void SetRadio(BOOL bOn) override { check = bOn ? 2 : 0; }
  int enabled = -1;
  int check = -1;
};
CStateUI StateOf(CCmdTarget* target, UINT id);

// The framework's application with an MDI main window, and a graphic window
// of the test frame on a document of it.
class GraphicWindowTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A graphic window whose view's client area is width x height pixels.
  CRulerTestFrame* OpenWindow(int width = 260, int height = 160);

  std::unique_ptr<CShellTestApp> m_app;
  CVnMDIFrameWnd* m_main = nullptr;
  std::unique_ptr<CShellTestDocument> m_document;
  CRulerTestFrame* m_frame = nullptr;
};
