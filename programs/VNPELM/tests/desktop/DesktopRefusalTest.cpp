// VNPELM tried on a real desktop (an X server with a window manager, every
// click and key sent through the server): a value that a field refuses is
// told once, however the user leaves the field. The refusal's message box
// takes the focus from the field, and on a desktop that loss of focus came
// as a second leaving of the field, with a second box over the first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/MainFrame.h"
#include "programs/VNPELM/app/VnPelmoApp.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoMatView.h"

namespace {

constexpr char kRefusalProgram[] = "VNPELM";
constexpr char kRefused[] = "Feltet «kls» tar ikke imot «».";

// The program with its message boxes shown as a user meets them, each
// answered with Enter once it is the active window.
class CAnsweredPelmo : public CVnPelmoApp {
 public:
  std::vector<std::string> messages;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT nIDPrompt) override {
    messages.push_back(prompt);
    OnNextModalWindow([] { SimulateKey(VK_RETURN); });
    return CVnPelmoApp::DoMessageBox(prompt, nType, nIDPrompt);
  }
  CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(GetMainWnd()); }
};

class DesktopRefusalTest : public ProgramTest<kRefusalProgram> {};

}  // namespace

// The kls field of a document's material emptied, then left by Tab, by the
// window switches Ctrl+Tab and Ctrl+F6, and by a click in the data tree:
// one message each time, and the window stays where the field is.
TEST_F(DesktopRefusalTest, AFieldsRefusalIsToldOnceHoweverTheFieldIsLeft) {
  if (!SimulatesDesktopInput()) GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop)";
  CAnsweredPelmo app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ActivateWindow(main);
  for (int i = 0; i < 2; ++i) {
    main->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    ProcessPendingEvents();
  }
  auto* frame = dynamic_cast<CPelmo3WaySplitter*>(main->MDIGetActive());
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, CPelmo3WaySplitter::kShowMaterial, 0);
  ProcessPendingEvents();
  enum class Leave { tab, ctrlTab, ctrlF6 };
  const std::pair<Leave, const char*> leaves[] = {
      {Leave::tab, "Tab"}, {Leave::ctrlTab, "Ctrl+Tab"}, {Leave::ctrlF6, "Ctrl+F6"}};
  for (const auto& [leave, name] : leaves) {
    SCOPED_TRACE(name);
    auto* form = dynamic_cast<CPelmoMatView*>(frame->GetTopView());
    ASSERT_NE(form, nullptr);
    CWnd* kls = form->GetDlgItem(CPelmoMatView::kKls);
    ASSERT_NE(kls, nullptr);
    SimulateClick(kls, CPoint(6, 6));
    SimulateKey('A', kSimControl);
    SimulateKey(VK_BACK);
    app.messages.clear();
    if (leave == Leave::tab)
      SimulateKey(VK_TAB);
    else
      SimulateKey(leave == Leave::ctrlTab ? VK_TAB : VK_F6, kSimControl);
    ProcessEventsUntil([&] { return !app.messages.empty() && !GetActiveWindowTexts().empty(); }, 3000);
    ProcessEvents(300);
    ASSERT_FALSE(app.messages.empty()) << "refused";
    EXPECT_EQ(app.messages.size(), 1u) << "told once";
    EXPECT_EQ(app.messages.front().rfind(kRefused, 0), 0u) << app.messages.front();
    EXPECT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(frame)) << "the window stays";
    // The field's stored value back, for the next way.
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
    form->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessPendingEvents();
  }
  for (CDocument* document : app.GetMainDocTemplate()->GetDocuments()) document->SetModifiedFlag(FALSE);
  CancelModalWindowSteps();
  EndProgram(app);
}
