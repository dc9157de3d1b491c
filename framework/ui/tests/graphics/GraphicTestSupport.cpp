/*
 * Builds the live window that the graphic tests act on and takes it down again. SetUp makes the
 * application, its main window and a document; OpenWindow then puts a frame and view on that
 * document, sizes it, and scales the view last, because the scale depends on the final client
 * width. The static s_bVertRuler is read while a frame is being created, so it must be set before
 * OpenWindow; TearDown clears it for the next test.
 */
#include "framework/ui/tests/graphics/GraphicTestSupport.h"

#include "framework/output/VnFigure.h"
#include "platform/base/AppProfile.h"
#include "platform/base/WindowPlacement.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/InputSimulation.h"

IMPLEMENT_DYNCREATE(CRulerTestView, CVnDrawView)
IMPLEMENT_DYNCREATE(CRulerTestFrame, CDrawMDIChildWnd)
IMPLEMENT_DYNCREATE(CPaneGraphicFrame, CRulerTestFrame)

BOOL CRulerTestFrame::s_bVertRuler = FALSE;

void CRulerTestView::OnInitialUpdate() {
  SetViewOptions(kOptionCrosshairHorz | kOptionCrosshairVert);
  AddFigure(std::make_unique<CVnFigure>());
  SetRulerSteps(CVnSize(1000.0f, 500.0f));
  CVnDrawView::OnInitialUpdate();
  SetCrosshairVisible(TRUE);
  ShowRange(0.0, 2600.0);
}

// With a client 260 pixels wide, 0 to 2600 gives k = 2600 / 260 = 10 world units a pixel. The
// scale fits only the width at the time of the call, so a resize needs a new call. A width of zero
// counts as 1 to avoid a division by zero.
void CRulerTestView::ShowRange(double x0, double x1) {
  CRect client;
  GetClientRect(&client);
  const double k = (x1 - x0) / (client.Width() > 0 ? client.Width() : 1);
  // A small world (no scroll bars), k world units a pixel, x0 at the left.
  SetWorldExtent(10.0f, 10.0f, static_cast<float>(k * GetZoom()), MM_TEXT);
  SetWorldOrigin(CVnPoint(static_cast<float>(-x0), 0.0f));
  UpdateVisibleRect();
}

void CRulerTestView::RemoveFigures() { DeleteAllFigures(); }

int CRulerTestFrame::OnCreate(CREATESTRUCT* lpcs) {
  if (CDrawMDIChildWnd::OnCreate(lpcs) == -1) return -1;
  if (!CreateStatusBar() || !CreateHorzRuler()) return -1;
  if (s_bVertRuler) {
    m_pVertRuler = std::make_unique<CPlainRuler>();
    if (!m_pVertRuler->Create(this, kRulerStyle, kHorzRulerId + 100)) return -1;
  }
  return 0;
}

BOOL CPaneGraphicFrame::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) {
  // The class must be in the context before the base call, which makes the view from it.
  if (pContext) pContext->m_pNewViewClass = RUNTIME_CLASS(CRulerTestView);
  return CRulerTestFrame::OnCreateClient(lpcs, pContext);
}

CStateUI StateOf(CCmdTarget* target, UINT id) {
  CStateUI ui;
  ui.m_nID = id;
  ui.DoUpdate(target, FALSE);
  return ui;
}

void GraphicWindowTest::SetUp() {
  ShellTest::SetUp();
  // The user's settings (colours, placements) go to the program's profile.
  SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
  m_app = std::make_unique<CShellTestApp>();
  auto frame = std::make_unique<CVnMDIFrameWnd>();
  ASSERT_TRUE(frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
  m_main = frame.get();
  m_app->SetMainFrame(std::move(frame));
  m_main->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER);
  m_main->ShowWindow(SW_SHOW);
  m_document = std::make_unique<CShellTestDocument>();
  // The fixture owns the document through m_document, so closing the last view must not delete it.
  m_document->m_bAutoDelete = FALSE;
}

void GraphicWindowTest::TearDown() {
  // The windows go first, while the document and application they refer to still exist.
  if (m_main && m_main->m_hWnd) m_main->DestroyWindow();
  m_document.reset();
  m_app.reset();
  CRulerTestFrame::s_bVertRuler = FALSE;
  ShellTest::TearDown();
}

CRulerTestFrame* GraphicWindowTest::OpenWindow(int width, int height) {
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CRulerTestView);
  context.m_pCurrentDoc = m_document.get();
  auto child = std::make_unique<CRulerTestFrame>();
  if (!child->LoadFrame(0, WS_OVERLAPPEDWINDOW, m_main, &context)) return nullptr;
  CRulerTestFrame* frame = child.get();
  m_main->AdoptWindow(std::move(child));
  frame->InitialUpdateFrame(m_document.get(), TRUE);
  frame->ActivateFrame(SW_SHOWNORMAL);
  ProcessPendingEvents();
  // The window takes room for its view and bars, then grows or shrinks
  // until the view's client area has the size.
  WINDOWPLACEMENT wp;
  frame->GetWindowPlacement(&wp);
  wp.rcNormalPosition = CRect(0, 0, width + 100, height + 100);
  wp.showCmd = SW_SHOWNORMAL;
  frame->SetWindowPlacement(&wp);
  ProcessPendingEvents();
  // Each round adds the missing pixels to the outer rectangle: if 360 pixels outside leave a
  // client 340 wide and 260 is wanted, the right edge moves by 260 - 340 = -80. After three rounds
  // the loop ends with the size it has reached.
  for (int i = 0; i < 3; ++i) {
    CRect client;
    frame->View()->GetClientRect(&client);
    if (client.Width() == width && client.Height() == height) break;
    frame->GetWindowPlacement(&wp);
    CRect r(wp.rcNormalPosition);
    r.right += width - client.Width();
    r.bottom += height - client.Height();
    wp.rcNormalPosition = r;
    wp.showCmd = SW_SHOWNORMAL;
    frame->SetWindowPlacement(&wp);
    ProcessPendingEvents();
  }
  frame->View()->ShowRange(0.0, 2600.0);
  m_frame = frame;
  return frame;
}
