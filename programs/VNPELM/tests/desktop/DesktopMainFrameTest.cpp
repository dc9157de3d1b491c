// VNPELM tried on a real desktop (an X server with a window manager, every
// click and key sent through the server): the main window follows the
// document window in front. A run's outcome stays in the status bar when
// the focus comes back to a cell of the load cases once the run's message
// box has gone (on a desktop that comes only after the window manager gave
// the main window back, past the run's end), until the user does something
// else. The main window's title and menus are the active document's when
// its window is restored down or minimised by its own button while a
// field's value waits to be refused (the refusal's box waits during the
// window's change).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using namespace desktop_test;

class DesktopMainFrameTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    // The program of this test shows its boxes.
    ProgramTest<kPelmoProgramName>::SetUp();
    QV_REQUIRE_DESKTOP();
    auto app = std::make_unique<CBoxedProgram<CVnPelmoApp, CMainFrame>>();
    m_boxed = app.get();
    m_app = std::move(app);
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 820, SWP_NOZORDER);
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    PelmoAppTest::TearDown();
  }

  // A document of a 48x198 C24 member, 3 m, far too small for its one load
  // case (My 30 kNm), its window maximised.
  CVnPelmoDoc* NewOverloadedDocument() {
    CVnPelmoDoc* document = NewDocument();
    if (!document) return nullptr;
    CPelmoAnalVnRec* root = document->GetPelmoRoot();
    MakeC24InClimateClass2(root);
    CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
    CProLibProfil* section =
        table ? FirstSawnSection(table,
                                 [](CVnRecord* row) {
                                   return row->GetFloat(C_Rekt_Tre_Profil::kColHeight) == 0.198f &&
                                          row->GetFloat(C_Rekt_Tre_Profil::kColWidth) == 0.048f;
                                 })
              : nullptr;
    if (!section || !root->GetGeometry()->SelectProfil(section)) return nullptr;
    SetLengths(root->GetMember());
    if (!AddLoadCase(root, {-20, 0, 30, 5, 0, 2})) return nullptr;
    if (CPelmo3WaySplitter* frame = FrameOf(document)) {
      BOOL maximized = FALSE;
      m_app->Frame()->MDIGetActive(&maximized);
      if (!maximized) frame->MDIMaximize();
    }
    ProcessPendingEvents();
    return document;
  }

  CBoxedProgram<CVnPelmoApp, CMainFrame>* m_boxed = nullptr;
};

}  // namespace

// The load cases' Mz cell clicked (the bar shows its prompt), then Beregning
// from the tool bar: the run's box "Kapasiteten er overskredet" answered
// with Enter, the focus comes back to the cell, and the bar says
// "Beregning ferdig!", not the cell's "Moment om vertikal akse". A click on
// another cell is the user's next doing: the bar shows that cell's prompt.
TEST_F(DesktopMainFrameTest, ARunsOutcomeStandsWhenTheFocusComesBackToACell) {
  CVnPelmoDoc* document = NewOverloadedDocument();
  ASSERT_NE(document, nullptr);
  Command(document, CPelmo3WaySplitter::kShowLoadCases);
  CSpreadControl* grid = TopGrid(document);
  ASSERT_NE(grid, nullptr);
  CMainFrame* main = m_app->Frame();
  ASSERT_TRUE(ClickCellText(grid, 3, 1)) << "the Mz cell";
  ASSERT_EQ(StatusBarText(main), "Moment om vertikal akse");

  m_boxed->messages.clear();
  ASSERT_TRUE(CalculateFromToolBar(*m_app, main)) << "the calculation dialog";
  ProcessEventsUntil([&] { return !m_boxed->messages.empty() && GetActiveWindowTexts().empty(); }, 20000);
  ASSERT_EQ(m_boxed->messages, std::vector<std::string>{"Kapasiteten er overskredet"});
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  // The desktop gives the main window back, and the focus comes back to
  // the cell.
  ProcessEventsUntil([&] { return GetFocusWindow() == grid || grid->IsChild(GetFocusWindow()); }, 3000);
  ProcessEvents(300);
  ASSERT_TRUE(GetFocusWindow() == grid || grid->IsChild(GetFocusWindow())) << "the focus back in the cell";
  EXPECT_EQ(StatusBarText(main), "Beregning ferdig!");

  ASSERT_TRUE(ClickCellText(grid, 1, 1)) << "the N cell";
  ProcessPendingEvents();
  EXPECT_EQ(StatusBarText(main), "Normalkraft (pos. = strekk)");
  document->SetModifiedFlag(FALSE);
}

// Llt typed out of its limits (115450 mm) in Geometri, the maximised
// document window then restored down, or minimised, by its own button in
// the menu bar: the field's refusal asks whether to change the limits
// ("Nei" answered) while the window changes, and the main window's title
// and menus are the document's afterwards (its Rediger, Data, Resultater;
// Fil with Lagre and Lukk), not those of no document.
TEST_F(DesktopMainFrameTest, TheMainWindowFollowsTheDocumentRestoredWhileAFieldIsRefused) {
  CVnPelmoDoc* document = NewOverloadedDocument();
  ASSERT_NE(document, nullptr);
  CMainFrame* main = m_app->Frame();
  ProcessPendingEvents();
  const std::vector<std::string> documentMenus = MenuBarTitles(main);
  const std::string documentTitle = main->GetWindowText();
  ASSERT_NE(std::find(documentMenus.begin(), documentMenus.end(), "Data"), documentMenus.end());
  ASSERT_NE(documentTitle.find(document->GetTitle()), std::string::npos) << documentTitle;

  const std::pair<DocumentWindowButton, const char*> buttons[] = {
      {DocumentWindowButton::kRestore, "restored down"}, {DocumentWindowButton::kMinimize, "minimised"}};
  for (const auto& [button, name] : buttons) {
    SCOPED_TRACE(name);
    CPelmo3WaySplitter* frame = FrameOf(document);
    ASSERT_NE(frame, nullptr);
    frame->MDIMaximize();
    ProcessPendingEvents();
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    auto* geometry = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
    ASSERT_NE(geometry, nullptr);
    CWnd* llt = geometry->GetDlgItem(CTreGeometriView::kLengthLt);
    ASSERT_NE(llt, nullptr);
    const std::string stored = llt->GetWindowText();
    SimulateClick(llt, CPoint(6, 6));
    SimulateKey('A', kSimControl);
    SimulateText("115450");
    ProcessPendingEvents();
    m_boxed->messages.clear();
    m_boxed->answer = [] { ClickActiveWindowButton("Nei"); };
    ASSERT_TRUE(ClickDocumentWindowButton(frame, button));
    ProcessEventsUntil([&] { return !m_boxed->messages.empty() && GetActiveWindowTexts().empty(); }, 5000);
    ProcessEvents(500);
    m_boxed->answer = nullptr;
    ASSERT_FALSE(m_boxed->messages.empty()) << "the refusal";
    EXPECT_EQ(m_boxed->messages.size(), 1u) << "the refusal once";
    // Minimised, the refused text cannot be typed on: the field shows the
    // stored value again.
    if (button == DocumentWindowButton::kMinimize) {
      EXPECT_EQ(llt->GetWindowText(), stored);
    }
    EXPECT_EQ(m_boxed->messages.front().rfind("Grensene for gyldige verdier er 0 og 100000.", 0), 0u)
        << m_boxed->messages.front();
    EXPECT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(frame));
    EXPECT_EQ(MenuBarTitles(main), documentMenus);
    EXPECT_EQ(main->GetWindowText(), documentTitle);
    // The stored value back, for the next button.
    if (CWnd* field = geometry->GetDlgItem(CTreGeometriView::kLengthLt)) {
      field->SetFocus();
      SimulateKey(VK_ESCAPE);
      ProcessPendingEvents();
    }
  }
  document->SetModifiedFlag(FALSE);
}
