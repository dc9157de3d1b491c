// The status bar over the documents a user has open, tried through VNPELM's
// windows: the program started with a document given (as on the command
// line) and without one, more documents opened through Fil -> Åpne, the
// windows switched by the Vindu menu's list, Ctrl+F6 and Ctrl+Tab, a force
// typed anew, undone and redone from the Rediger menu, the result table
// opened. Every time the bar says what the active document's results are:
// "Trykk F1 for hjelp" while they are valid, "Resultatene er ugyldige."
// while they are not.
//
// The documents are made as a user makes them: the section chosen by a
// double click in the geometry view (which gives the geometry the kind of
// its profile, a value the reading of the file puts back), the lengths and
// one load case typed, calculated, saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"

namespace {

namespace fs = std::filesystem;

constexpr char kInvalid[] = "Resultatene er ugyldige.";

class StatusBarStateTest : public PelmoAppTest {
 protected:
  void TearDown() override {
    CFileDialog::SetResponder(nullptr);
    PelmoAppTest::TearDown();
  }
  // A new document with the section 48x198 double-clicked in the geometry
  // view, its lengths and one load case typed, calculated.
  CVnPelmoDoc* CalculatedDocument() {
    m_app->ActivateTable(m_app->OpenProfilTable(QV_STANDARD_TABLE));
    CVnPelmoDoc* document = NewDocument();
    if (!document) return nullptr;
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    auto* geometry = dynamic_cast<CTreGeometriView*>(FrameOf(document)->GetTopView());
    if (!geometry || !DoubleClickSection(geometry, "48x198")) return nullptr;
    TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLength), "3000");
    TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLengthZ), "1000");
    TypeInLoadCase(document, 1, "-20", VK_TAB);
    TypeMy(document, "3");
    CScopedHook ok(&CDialog::SetModalHook, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
    Command(document, CZebDocument::kCalculateCommand);
    return Valid(document) ? document : nullptr;
  }
  static bool Valid(CVnPelmoDoc* document) {
    return (document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) != 0;
  }
  // Fil -> Åpne with the file chosen in the file dialog; the document
  // opened.
  CVnPelmoDoc* OpenFromMenu(const std::string& path) {
    OpenThroughFileDialog(m_app->Frame(), path);
    return ActiveDocumentOf<CVnPelmoDoc>(m_app->Frame());
  }
  void ChooseWindow(CVnPelmoDoc* document) { ChooseWindowFromMenu(m_app->Frame(), FrameOf(document)); }
  // The bar says what the active document's results are, once the program
  // is idle; the document is the one expected and its results are as the
  // test knows them to be.
  void ExpectShown(CVnPelmoDoc* document, bool valid, const std::string& when) {
    SCOPED_TRACE(when);
    m_app->OnIdle(0);
    ProcessPendingEvents();
    CMDIChildWnd* active = m_app->Frame()->MDIGetActive();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->GetActiveDocument(), document) << active->GetWindowText();
    ASSERT_EQ(Valid(document), valid) << "the results of " << document->GetTitle();
    EXPECT_EQ(StatusBarText(m_app->Frame()), valid ? LoadString(AFX_IDS_IDLEMESSAGE) : std::string(kInvalid))
        << document->GetTitle() << (valid ? " with valid results" : " with invalid results");
  }
};

}  // namespace

TEST_F(StatusBarStateTest, TheBarSaysTheActiveDocumentsStateAfterEveryStartOpenSwitchEditUndoAndRedo) {
  // The documents: p1 and p2 calculated, p3 edited after its calculation.
  const std::string p1 = Root() + "/p1.vne", p2 = Root() + "/p2.vne", p3 = Root() + "/p3.vne";
  {
    CVnPelmoDoc* made = CalculatedDocument();
    ASSERT_NE(made, nullptr) << ::testing::PrintToString(m_app->messages);
    ASSERT_TRUE(made->DoSave(p1.c_str()));
    fs::copy_file(p1, p2);
    TypeMy(made, "6");
    ASSERT_FALSE(Valid(made));
    ASSERT_TRUE(made->DoSave(p3.c_str()));
  }

  // A start without a document, fresh settings: p1 through Fil -> Åpne.
  EndPelmo();
  fs::remove_all(SettingsDir());
  StartPelmo();
  ASSERT_FALSE(HasFatalFailure());
  CVnPelmoDoc* opened = OpenFromMenu(p1);
  ASSERT_NE(opened, nullptr);
  ExpectShown(opened, true, "p1 opened through Fil -> Åpne after a start without a document");
  EndPelmo();

  // A start with p1 given, fresh settings; p2 and p3 opened through Fil ->
  // Åpne.
  fs::remove_all(SettingsDir());
  StartPelmo(p1);
  ASSERT_FALSE(HasFatalFailure());
  CDocTemplate* main = m_app->GetMainDocTemplate();
  ASSERT_EQ(main->GetDocuments().size(), 1u);
  auto* first = dynamic_cast<CVnPelmoDoc*>(main->GetDocuments().front());
  ASSERT_NE(first, nullptr);
  ExpectShown(first, true, "started with p1");
  CVnPelmoDoc* second = OpenFromMenu(p2);
  ASSERT_NE(second, nullptr);
  ExpectShown(second, true, "p2 opened");
  CVnPelmoDoc* third = OpenFromMenu(p3);
  ASSERT_NE(third, nullptr);
  ExpectShown(third, false, "p3 opened");
  struct Open {
    CVnPelmoDoc* document;
    bool valid;
  };
  std::vector<Open> documents = {{first, true}, {second, true}, {third, false}};
  auto validOf = [&](CVnPelmoDoc* document) {
    for (const Open& open : documents)
      if (open.document == document) return open.valid;
    return false;
  };
  // Every switch: by the Vindu list to each in turn, then Ctrl+F6 and
  // Ctrl+Tab round all three, forwards and back.
  auto switchAround = [&](const std::string& after) {
    SwitchWindowsAround(
        m_app->Frame(),
        {FrameOf(first), FrameOf(third), FrameOf(second), FrameOf(first), FrameOf(second), FrameOf(third)},
        [&](CDocument* shown, const std::string& how) {
          auto* document = dynamic_cast<CVnPelmoDoc*>(shown);
          ASSERT_NE(document, nullptr);
          ExpectShown(document, validOf(document), after + how);
        });
  };
  switchAround("opened");

  // The result table of a calculated document and of the edited one.
  ChooseWindow(first);
  Command(first, CPelmo3WaySplitter::kShowUtilisations);
  ExpectShown(first, true, "p1's utilisations");
  EXPECT_NE(TopGrid(first)->GetCellText(3, 1), "") << "the numbers of valid results";
  ChooseWindow(third);
  Command(third, CPelmo3WaySplitter::kShowUtilisations);
  ExpectShown(third, false, "p3's utilisations");

  // p1's force typed anew, undone, redone, undone again from the Rediger
  // menu: its own state after each, and after the switches that follow.
  ChooseWindow(first);
  TypeMy(first, "6");
  documents[0].valid = false;
  ExpectShown(first, false, "p1 edited");
  switchAround("p1 edited");
  ChooseWindow(first);
  ClickMenuCommand(m_app->Frame(), "Rediger", "Angre");
  documents[0].valid = true;
  ExpectShown(first, true, "p1's edit undone");
  switchAround("p1's edit undone");
  ChooseWindow(first);
  ClickMenuCommand(m_app->Frame(), "Rediger", "Gjenopprett");
  documents[0].valid = false;
  ExpectShown(first, false, "p1's edit redone");
  ChooseWindow(second);
  ExpectShown(second, true, "to p2");
  ChooseWindow(first);
  ClickMenuCommand(m_app->Frame(), "Rediger", "Angre");
  documents[0].valid = true;
  ExpectShown(first, true, "p1's edit undone again");
  switchAround("p1's edit undone again");
}

// A calculation that the input check refuses does not start: Data ->
// Beregning with no forces given says so and asks nothing more, and the bar
// goes on saying what the results are, not that a calculation failed.
TEST_F(StatusBarStateTest, ARefusedCalculationLeavesTheResultsText) {
  m_app->ActivateTable(m_app->OpenProfilTable(QV_STANDARD_TABLE));
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  Command(document, CPelmo3WaySplitter::kShowGeometry);
  auto* geometry = dynamic_cast<CTreGeometriView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(geometry, nullptr);
  ASSERT_TRUE(DoubleClickSection(geometry, "48x198"));
  TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLength), "3000");
  ExpectShown(document, false, "a new document");

  bool asked = false;
  CScopedHook hook(&CDialog::SetModalHook, [&](CDialog& dialog) {
    asked = true;
    dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  m_app->messages.clear();
  ClickMenuCommand(m_app->Frame(), "Data", "Beregning");
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Du har ikke gitt inn noen snittkrefter."});
  EXPECT_FALSE(asked) << "no calculation dialog";
  ExpectShown(document, false, "the calculation refused");
}
