// VNKALB tried on a real desktop (an X server with a window manager, every
// click and key sent through the server): the main window's title and menus
// are the active document's when its window is restored down or minimised
// by its own button while a span length typed out of its limits waits to be
// refused (the refusal's box waits during the window's change).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

using namespace desktop_test;

class DesktopMainFrameTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    // The program of this test shows its boxes.
    ProgramTest<kDesignWindowProgram>::SetUp();
    QV_REQUIRE_DESKTOP();
    auto app = std::make_unique<CBoxedProgram<CVnKalbroApp, CMainFrame>>();
    m_boxed = app.get();
    m_app = std::move(app);
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
    ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(10.0));
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    DesignDocumentWindowTest::TearDown();
  }

  CBoxedProgram<CVnKalbroApp, CMainFrame>* m_boxed = nullptr;
};

}  // namespace

// The first span's L(mm) typed 99999999 in the spans table, the maximised
// document window then restored down, or minimised, by its own button in
// the menu bar: the cell's refusal asks whether to change the limits
// ("Nei" answered) while the window changes, and the main window's title
// and menus are the document's afterwards, not those of no document.
TEST_F(DesktopMainFrameTest, TheMainWindowFollowsTheDocumentRestoredWhileACellIsRefused) {
  CMainFrame* main = m_app->Frame();
  const std::vector<std::string> documentMenus = MenuBarTitles(main);
  const std::string documentTitle = main->GetWindowText();
  ASSERT_NE(std::find(documentMenus.begin(), documentMenus.end(), "Data"), documentMenus.end());
  ASSERT_NE(documentTitle.find(m_document->GetTitle()), std::string::npos) << documentTitle;

  const std::pair<DocumentWindowButton, const char*> buttons[] = {
      {DocumentWindowButton::kRestore, "restored down"}, {DocumentWindowButton::kMinimize, "minimised"}};
  for (const auto& [button, name] : buttons) {
    SCOPED_TRACE(name);
    m_frame->MDIMaximize();
    ProcessPendingEvents();
    ClickTreeItem("Hovedgeometri");
    // The spans table's L(mm) of the first span.
    CSpreadControl* spans = nullptr;
    int length = 0;
    for (CSpreadControl* grid : GridsIn(m_frame->GetTopView())) {
      for (int col = 1; col <= grid->GetMaxCols() && !length; ++col) {
        if (grid->GetCellText(col, 0) == "L(mm)") {
          spans = grid;
          length = col;
        }
      }
      if (length) break;
    }
    ASSERT_NE(spans, nullptr) << "the spans table";
    ASSERT_TRUE(ClickCellText(spans, length, 1));
    SimulateText("99999999");
    ProcessPendingEvents();
    m_boxed->messages.clear();
    m_boxed->answer = [] { ClickActiveWindowButton("Nei"); };
    ASSERT_TRUE(ClickDocumentWindowButton(m_frame, button));
    ProcessEventsUntil([&] { return !m_boxed->messages.empty() && GetActiveWindowTexts().empty(); }, 5000);
    ProcessEvents(500);
    m_boxed->answer = nullptr;
    ASSERT_FALSE(m_boxed->messages.empty()) << "the refusal";
    EXPECT_EQ(m_boxed->messages.size(), 1u) << "the refusal once";
    EXPECT_EQ(m_boxed->messages.front().rfind("Grensene for gyldige verdier er ", 0), 0u)
        << m_boxed->messages.front();
    EXPECT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(m_frame));
    EXPECT_EQ(MenuBarTitles(main), documentMenus);
    EXPECT_EQ(main->GetWindowText(), documentTitle);
    // The stored value back, for the next button.
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
  }
  m_document->SetModifiedFlag(FALSE);
}
