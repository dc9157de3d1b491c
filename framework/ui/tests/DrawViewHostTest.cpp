// The application as the host of the draw views: the settings it keeps per
// document template, the template of a frame and view class, the drawing
// colours, the main window's tool bar, the colours command and the options
// dialog.

#include <memory>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/output/VnDrawOptions.h"
#include "framework/output/VnDrawViewHost.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/Dialog.h"

namespace {

// Adds nothing to its base: each test makes its own application as a local, and GetDrawViewHost()
// then answers with that one.
class DrawViewHostTest : public ShellTest {};

// A main frame whose first tool bar is its status bar.
class CBarFrame : public CVnMDIFrameWnd {
 public:
  // The status bar is enough here, since the test needs just some control bar it can show and
  // hide. Other indexes give null.
  CControlBar* GetToolBar(int nBar) override { return nBar == 0 ? &m_wndStatusBar : nullptr; }
};

// A view that notes the framework messages it gets.
class CColourView : public CView {
 public:
  void OnDraw(CDC*) override {}
  std::vector<UINT> received;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Keeps ordinary window messages out of the list, so a test can compare it exactly. Each
    // message still goes on to the base.
    if (message >= 0x8000 && message <= 0x8037) received.push_back(message);
    return CView::WindowProc(message, wParam, lParam);
  }
};

TEST_F(DrawViewHostTest, TheApplicationKeepsTheSettingsOfEachTemplate) {
  CShellTestApp app;
  CVnDrawViewHost* host = GetDrawViewHost();
  ASSERT_EQ(host, static_cast<CVnDrawViewHost*>(&app));
  // Nothing is stored under a number until SetDrawViewData is called for it.
  EXPECT_EQ(host->LookupDrawViewData(3), nullptr);
  auto first = std::make_unique<CVnDrawViewData>();
  first->m_fZoom = 2.0f;
  host->SetDrawViewData(3, std::move(first));
  ASSERT_NE(host->LookupDrawViewData(3), nullptr);
  EXPECT_FLOAT_EQ(host->LookupDrawViewData(3)->m_fZoom, 2.0f);
  auto second = std::make_unique<CVnDrawViewData>();
  second->m_fGridSpacing = 50.0f;
  // The new object replaces the old one whole: the zoom reads 1.0 again, not the 2.0 stored
  // before. The settings are looked up afresh each time, as a pointer to the first object would no
  // longer be valid.
  host->SetDrawViewData(3, std::move(second));
  EXPECT_FLOAT_EQ(host->LookupDrawViewData(3)->m_fZoom, 1.0f) << "replaced";
  EXPECT_FLOAT_EQ(host->LookupDrawViewData(3)->m_fGridSpacing, 50.0f);
  EXPECT_EQ(host->LookupDrawViewData(4), nullptr);

  app.AddDocTemplate(std::make_unique<CVnMultiDocTemplate>(
      3, RUNTIME_CLASS(CShellTestDocument), RUNTIME_CLASS(CVnMDIChildWnd), RUNTIME_CLASS(CShellTestView)));
  CDocTemplate* found = host->FindDocTemplate(RUNTIME_CLASS(CVnMDIChildWnd), RUNTIME_CLASS(CShellTestView));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetResourceId(), 3u);
  // Both classes must match: the view class is the same as above, and the other frame class alone
  // makes the search fail.
  EXPECT_EQ(host->FindDocTemplate(RUNTIME_CLASS(CVnMDIFrameWnd), RUNTIME_CLASS(CShellTestView)), nullptr);

  EXPECT_EQ(host->GetDrawBackgroundColor(), RGB(255, 255, 255));
  EXPECT_EQ(host->GetDrawGuideLineColor(), RGB(0, 0, 0));
  // The options dialog (909): Cancel changes nothing, OK gives the values
  // entered.
  EXPECT_TRUE(host->CanEditDrawOptions());
  CVnDrawOptions options;
  options.zoomPercent = 123.0f;
  options.zoomMin = 25.0f;
  options.zoomMax = 400.0f;
  int answer = IDCANCEL;
  // The hook captures answer by reference, so one hook serves both runs. The same values are
  // entered each time, and only the way of closing differs.
  CDialog::SetModalHook([&](CDialog& d) {
    // Holds in the second run too, because Cancel left zoomPercent at 123.
    EXPECT_EQ(d.GetDlgItemText(23176), "123");
    d.SetDlgItemText(23176, "250");
    d.CheckDlgButton(23173, 1);
    if (answer == IDOK) {
      // OK is sent as a button click, so the dialog's own handler runs and takes over the entries.
      // EndDialog below closes it without that step.
      d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    } else {
      d.EndDialog(IDCANCEL);
    }
  });
  EXPECT_FALSE(host->EditDrawOptions(options));
  EXPECT_FLOAT_EQ(options.zoomPercent, 123.0f);
  EXPECT_EQ(options.gridVisible, 0);
  answer = IDOK;
  EXPECT_TRUE(host->EditDrawOptions(options));
  // The hook is static and refers to a local, so it must be removed before the test ends.
  CDialog::SetModalHook(nullptr);
  EXPECT_FLOAT_EQ(options.zoomPercent, 250.0f);
  EXPECT_EQ(options.gridVisible, 1);
}

TEST_F(DrawViewHostTest, TheMainToolBarIsShownAndHiddenAtOnce) {
  CShellTestApp app;
  CVnDrawViewHost* host = GetDrawViewHost();
  EXPECT_EQ(host->GetMainToolBar(), nullptr) << "no main window yet";
  // With no main window there is no bar to act on; the call just has to return.
  host->ShowMainToolBar(FALSE);
  auto frame = std::make_unique<CBarFrame>();
  ASSERT_TRUE(frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
  // Kept because the application owns the frame after the move below.
  CBarFrame* main = frame.get();
  app.SetMainFrame(std::move(frame));
  ASSERT_TRUE(main->m_wndStatusBar.Create(main, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
  main->ShowWindow(SW_SHOW);
  ASSERT_EQ(host->GetMainToolBar(), &main->m_wndStatusBar);
  host->ShowMainToolBar(FALSE);
  // No events are processed between call and check, so the bar must change within the call itself.
  EXPECT_FALSE(main->m_wndStatusBar.IsVisible());
  host->ShowMainToolBar(TRUE);
  EXPECT_TRUE(main->m_wndStatusBar.IsVisible());
}

TEST_F(DrawViewHostTest, TheColoursCommandRepaintsTheViews) {
  CShellTestApp app;
  app.AddDocTemplate(std::make_unique<CVnMultiDocTemplate>(
      3, RUNTIME_CLASS(CShellTestDocument), RUNTIME_CLASS(CVnMDIChildWnd), RUNTIME_CLASS(CShellTestView)));
  auto made = std::make_unique<CShellTestDocument>();
  CShellTestDocument* document = made.get();
  // The view is attached to a document held by the application's template, so the command can
  // reach it from the application.
  app.GetFirstDocTemplate()->AddDocument(std::move(made));
  CColourView view;
  ASSERT_TRUE(view.Create(nullptr, "Tegning", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
  document->AddView(&view);
  // The colours dialog's OK repaints the views; its Cancel does not.
  int answer = IDCANCEL;
  CDialog::SetModalHook([&](CDialog& d) {
    EXPECT_EQ(d.GetTemplateId(), 910u);
    if (answer == IDOK) {
      d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    } else {
      d.EndDialog(IDCANCEL);
    }
  });
  GetDrawViewHost()->EditDrawColors();
  EXPECT_TRUE(view.received.empty());
  answer = IDOK;
  GetDrawViewHost()->EditDrawColors();
  CDialog::SetModalHook(nullptr);
  // Exactly one message is expected, and it comes from the OK run, as the list was still empty
  // after Cancel.
  EXPECT_EQ(view.received, (std::vector<UINT>{VNM_COLORSCHANGED}));
  // The view is a local and goes before the application, whose template still holds the document.
  // It is detached first so that the document keeps no pointer to it.
  document->RemoveView(&view);
  view.DestroyWindow();
}

}  // namespace
