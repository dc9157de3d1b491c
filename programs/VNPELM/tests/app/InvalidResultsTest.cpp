// Results that an edit made invalid, as a user meets them in VNPELM: every
// result table the program registers, opened from the data tree, shows its
// numbers after the calculation, none at all after an input edit (no 0,00
// that reads as a utilisation that holds), and the hand-worked numbers of the
// new input once computed again. The report of invalid results has its
// title and message on lines of their own and its pages in the order of the
// calculated report. The status bar and the help pane follow the active
// document when a second document is opened and when the user switches
// between the two.
//
// The member: sawn C24 (climate class 2), 48 x 198 of the standard table,
// L = Lky = Llt = 3000, Lkz = 1000, one load case N -20, My 3, Vz 5 of
// load-duration class B (kmod 0,9); checked by hand in HandCalculation.h.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/ZebReportSetup.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/HelpAllView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/VnFormView.h"
#include "framework/ui/tests/InvalidationSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using invalidation::ShownCell;
using invalidation::ShownCells;

constexpr char kInvalidText[] = "Resultatene er ugyldige.";
// The help texts of the load-case form and of the utilisation table (their
// titles in the help pane).
constexpr UINT kLoadCaseHelp = 1636;
constexpr UINT kUtilisationHelp = 1637;

// A number as the tables show it ("1,13", "11 000").
double Number(std::string text) {
  std::string plain;
  for (char c : text) {
    if (c == ',')
      plain += '.';
    else if (c != ' ')
      plain += c;
  }
  return std::strtod(plain.c_str(), nullptr);
}

// The shown text is the value rounded to the decimals shown.
::testing::AssertionResult ShowsValue(const std::string& text, double value) {
  const size_t comma = text.find(',');
  const int decimals = comma == std::string::npos ? 0 : static_cast<int>(text.size() - comma - 1);
  const double half = 0.5 * std::pow(10.0, -decimals) + 1e-9;
  if (!text.empty() && std::fabs(Number(text) - value) <= half) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" shown for " << value;
}

class InvalidResultsTest : public PelmoAppTest {
 protected:
  // A new document with the member above, calculated.
  CVnPelmoDoc* CalculatedDocument() {
    CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
    if (!table) return nullptr;
    CVnPelmoDoc* document = NewDocument();
    if (!document) return nullptr;
    CPelmoAnalVnRec* root = document->GetPelmoRoot();
    MakeC24InClimateClass2(root);
    if (CProLibProfil* section =
            FirstSawnSection(table, [](CVnRecord* row) { return row->GetString(0) == "48x198"; }))
      root->GetGeometry()->SelectProfil(section);
    if (root->GetGeometry()->GetString(CTGeomVnRec::kColName) != "48x198") return nullptr;
    SetLengths(root->GetMember());
    AddLoadCase(root, {-20, 0, 3, 5, 0, 2});
    Calculate(document);
    if (!(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid)) return nullptr;
    return document;
  }
  // Beregning from the menu, OK in dialog 131.
  void Calculate(CVnPelmoDoc* document) {
    CScopedHook ok(&CDialog::SetModalHook, [](CDialog& dialog) {
      EXPECT_EQ(dialog.GetTemplateId(), 131u);
      dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(document, CZebDocument::kCalculateCommand);
  }
  // A click on the tree item that opens the view class; the view shown.
  CView* Open(CVnPelmoDoc* document, const CRuntimeClass* viewClass) {
    CVnPelmoTreeCView* tree = TreeOf(document);
    if (!tree) return nullptr;
    CTreeItemRef item = tree->GetRootItemRef().FindByViewClass(viewClass);
    if (item.IsNull()) return nullptr;
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    if (!item.GetRect(&rect, TRUE)) return nullptr;
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
    CView* view = FrameOf(document)->GetTopView();
    return view && view->IsKindOf(viewClass) ? view : nullptr;
  }
  // The values of the grid's first row by their column headers.
  static std::map<std::string, std::string> FirstRow(CView* view) {
    std::map<std::string, std::string> row;
    for (CWnd* child = view->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
      auto* grid = dynamic_cast<CSpreadControl*>(child);
      for (int col = 1; grid && col <= static_cast<int>(grid->GetMaxCols()); ++col)
        row[grid->GetCellText(col, 0)] = grid->GetCellText(col, 1);
    }
    return row;
  }
  // The status bar's text.
  std::string Status() {
    auto* bar = dynamic_cast<CStatusBar*>(m_app->Frame()->GetMessageBar());
    return bar ? bar->GetPaneText(0) : std::string();
  }
  CHelpDockingWnd* Help() { return m_app->Frame()->GetHelpWindow(); }
  // The text a row of the help pane shows (1 the field, 2 the form).
  std::string HelpText(int row) {
    auto* view = dynamic_cast<CHelpAllView*>(Help()->GetPane(row));
    if (!view || !view->GetTextControl()) return "(none)";
    view->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ProcessPendingEvents();
    return view->GetTextControl()->GetWindowText();
  }
  // The help source of the form in the document window's upper pane; none
  // for another view.
  CTegneInfo* TopHelpSource(CVnPelmoDoc* document) {
    auto* form = dynamic_cast<CVnFormView*>(FrameOf(document)->GetTopView());
    return form ? form->GetHelpSource() : nullptr;
  }
  // Skriv ut to a PDF file: the pages as pdftotext lays them out.
  std::vector<std::string> PrintedPages(CVnPelmoDoc* document, const std::string& name) {
    const std::string pdf = Root() + "/" + name + ".pdf";
    CScopedHook printTo(&CPrintDialog::SetResponder, [&pdf](CPrintDialog& dialog) {
      dialog.SetPdfOutput(pdf);
      return IDOK;
    });
    document->OnFilePrint();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    std::vector<std::string> pages(1);
    for (char c : text) {
      if (c == '\f')
        pages.emplace_back();
      else
        pages.back() += c;
    }
    if (pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
  }
  // The lines of a page with their text, blanks at both ends taken away,
  // empty lines left out.
  static std::vector<std::string> Lines(const std::string& page) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= page.size()) {
      size_t end = page.find('\n', start);
      if (end == std::string::npos) end = page.size();
      std::string line = page.substr(start, end - start);
      const size_t first = line.find_first_not_of(' ');
      if (first != std::string::npos)
        lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
      start = end + 1;
    }
    return lines;
  }
  // The page that holds the table of contents, counted from the end (1 the
  // last page); 0 without one.
  static size_t ContentsFromEnd(const std::vector<std::string>& pages) {
    for (size_t i = 0; i < pages.size(); ++i)
      if (pages[i].find("Innholdsfortegnelse") != std::string::npos) return pages.size() - i;
    return 0;
  }
};

}  // namespace

// Each result table of the program (its view registry), opened from the
// tree: after the calculation its result cells show the hand-worked numbers;
// after My typed anew in the load-case table every one of them is empty;
// computed again, they show the numbers of the new My.
TEST_F(InvalidResultsTest, EveryResultTableIsEmptyAfterAnEditAndShowsTheNewNumbersWhenComputedAgain) {
  CVnPelmoDoc* document = CalculatedDocument();
  ASSERT_NE(document, nullptr);
  const CPelmoViewClasses& views = GetPelmoViewClasses();
  // What the tables show of the load case, by column header, against the
  // hand calculation.
  auto expectHand = [&](double my) {
    const pelmo_hand::Hand hand = pelmo_hand::ByHand(48, 198, 0.9, -20, my, 5, 3000, 1000, 3000);
    const std::map<std::string, double> expected[3] = {
        {{"Utntm", 0.0}, {"Utncm", hand.utncm}, {"Utnv", hand.utnv}},
        {{"UtnNy", hand.utnNy},
         {"UtnNz", hand.utnNz},
         {"UtnMy", hand.utnMy},
         {"ky", hand.ky},
         {"kz", hand.kz},
         {"kLT", hand.klt}},
        {{"fmdy (MPa)", hand.fmdy},
         {"ft0d (MPa)", hand.ft0d},
         {"fc0d (MPa)", hand.fc0d},
         {"fvd (MPa)", hand.fvd}}};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(views.resultViews[i]->m_lpszClassName);
      CView* view = Open(document, views.resultViews[i]);
      ASSERT_NE(view, nullptr);
      const std::map<std::string, std::string> row = FirstRow(view);
      for (const auto& [header, value] : expected[i]) {
        ASSERT_TRUE(row.count(header)) << header;
        EXPECT_TRUE(ShowsValue(row.at(header), value)) << header;
      }
    }
  };
  // Every cell of the result tables.
  auto shown = [&] {
    std::vector<std::vector<ShownCell>> tables;
    for (const CRuntimeClass* viewClass : views.resultViews) {
      CView* view = Open(document, viewClass);
      EXPECT_NE(view, nullptr) << viewClass->m_lpszClassName;
      tables.push_back(view ? ShownCells(view) : std::vector<ShownCell>());
    }
    return tables;
  };

  expectHand(3);
  const std::vector<std::vector<ShownCell>> computed = shown();
  for (size_t i = 0; i < computed.size(); ++i) {
    int results = 0;
    for (const ShownCell& cell : computed[i]) {
      results += cell.result ? 1 : 0;
      if (cell.result) {
        EXPECT_NE(cell.text, "") << views.resultViews[i]->m_lpszClassName << " " << cell.where;
      }
    }
    EXPECT_GT(results, 0) << views.resultViews[i]->m_lpszClassName;
  }
  Grab(FrameOf(document), "computed");

  TypeMy(document, "6");
  ASSERT_FALSE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  const std::vector<std::vector<ShownCell>> edited = shown();
  ASSERT_EQ(edited.size(), computed.size());
  for (size_t i = 0; i < edited.size(); ++i) {
    SCOPED_TRACE(views.resultViews[i]->m_lpszClassName);
    ASSERT_EQ(edited[i].size(), computed[i].size());
    for (size_t k = 0; k < edited[i].size(); ++k) {
      const ShownCell& cell = edited[i][k];
      // No result is shown; anything else stays as it was.
      EXPECT_EQ(cell.text, cell.result ? "" : computed[i][k].text) << cell.where;
    }
  }
  Grab(FrameOf(document), "edited");

  Calculate(document);
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  for (const std::vector<ShownCell>& table : shown()) {
    for (const ShownCell& cell : table)
      if (cell.result) {
        EXPECT_NE(cell.text, "") << cell.where;
      }
  }
  expectHand(6);
}

// The report after an edit, with the table of contents asked for: the title
// "Resultater" on a line of its own and the message on the next; the input
// as it stands; the pages in the order of the calculated report (which has
// no numbered heading and so no contents page).
TEST_F(InvalidResultsTest, TheReportOfInvalidResultsHasItsMessageBelowItsTitleAndThePagesOfTheCalculatedOne) {
  CVnPelmoDoc* document = CalculatedDocument();
  ASSERT_NE(document, nullptr);
  document->GetKjoringRecord()->m_nLayoutFlags |= CZebReportSetup::flagTableOfContents;
  const std::vector<std::string> calculated = PrintedPages(document, "beregnet");
  ASSERT_FALSE(calculated.empty());
  std::vector<std::string> lines = Lines(calculated.back());
  ASSERT_FALSE(lines.empty());

  TypeMy(document, "6");
  const std::vector<std::string> invalid = PrintedPages(document, "ugyldig");
  ASSERT_FALSE(invalid.empty());
  EXPECT_EQ(ContentsFromEnd(invalid), ContentsFromEnd(calculated));
  EXPECT_LE(invalid.size(), calculated.size());
  // The message ends the report, on the line below its title.
  lines = Lines(invalid.back());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), kInvalidText);
  EXPECT_EQ(lines[lines.size() - 2], "Resultater");
  std::string all;
  for (const std::string& page : invalid) all += page;
  EXPECT_EQ(all.find("1. Resultater"), std::string::npos) << all;
  EXPECT_EQ(all.find("Utncm"), std::string::npos) << "no result table";
  EXPECT_NE(all.find("6,0"), std::string::npos) << "the new My";
}

// Two documents: the one edited after its calculation shows its utilisation
// table, the status bar says that its results are invalid and the help pane
// explains the table. A calculated file opened beside it, and every switch
// between the two windows, shows the active document's own status text and
// help.
TEST_F(InvalidResultsTest, TheStatusBarAndTheHelpPaneFollowTheActiveDocument) {
  // The calculated file.
  CVnPelmoDoc* first = CalculatedDocument();
  ASSERT_NE(first, nullptr);
  const std::string path = Root() + "/beregnet.vne";
  ASSERT_TRUE(first->OnSaveDocument(path.c_str()));
  first->OnFileClose();
  ProcessPendingEvents();

  CVnPelmoDoc* edited = CalculatedDocument();
  ASSERT_NE(edited, nullptr);
  TypeMy(edited, "6");
  ASSERT_EQ(Status(), kInvalidText);
  ASSERT_EQ(HelpText(2), LoadString(kLoadCaseHelp));
  ASSERT_NE(Open(edited, GetPelmoViewClasses().resultViews[0]), nullptr);
  ASSERT_EQ(Status(), kInvalidText);
  CTegneInfo* editedHelp = TopHelpSource(edited);
  ASSERT_NE(editedHelp, nullptr);
  ASSERT_EQ(Help()->GetHelpInfo(), editedHelp);
  ASSERT_EQ(HelpText(2), LoadString(kUtilisationHelp));

  auto* opened = dynamic_cast<CVnPelmoDoc*>(m_app->OpenDocumentFile(path.c_str()));
  ProcessPendingEvents();
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened, edited);
  ASSERT_TRUE(opened->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  const std::string idle = LoadString(AFX_IDS_IDLEMESSAGE);
  auto expectOpened = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Status(), idle);
    EXPECT_EQ(Help()->GetHelpInfo(), TopHelpSource(opened));
    if (!TopHelpSource(opened)) {
      EXPECT_EQ(HelpText(1), "");
      EXPECT_EQ(HelpText(2), "");
    }
  };
  auto expectEdited = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Status(), kInvalidText);
    EXPECT_EQ(Help()->GetHelpInfo(), editedHelp);
    EXPECT_EQ(HelpText(2), LoadString(kUtilisationHelp));
  };
  expectOpened("opened");
  Grab(m_app->Frame(), "opened-beside");

  // Ctrl+F6 goes from window to window.
  for (int round = 0; round < 2; ++round) {
    SimulateKey(VK_F6, kSimControl);
    ProcessPendingEvents();
    ASSERT_EQ(m_app->Frame()->MDIGetActive(), FrameOf(edited));
    expectEdited("back to the edited one");
    SimulateKey(VK_F6, kSimControl);
    ProcessPendingEvents();
    ASSERT_EQ(m_app->Frame()->MDIGetActive(), FrameOf(opened));
    expectOpened("to the opened one");
  }

  // The opened document's load cases: its own help; the edited one's window
  // keeps its own.
  Command(opened, CPelmo3WaySplitter::kShowLoadCases);
  ASSERT_NE(TopHelpSource(opened), nullptr);
  EXPECT_EQ(Help()->GetHelpInfo(), TopHelpSource(opened));
  m_app->Frame()->MDIActivate(FrameOf(edited));
  ProcessPendingEvents();
  expectEdited("activated from the Vindu menu's list");

  // Computed again, then an edit whose status text is still on its way when
  // the other window comes in front: the text waits for its own window.
  Calculate(edited);
  ASSERT_TRUE(edited->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  CVnRecord* forces = edited->GetPelmoRoot()->GetLoadCaseList()->GetRecordAt(0);
  m_app->Frame()->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
  edited->GetUndoList()->BeginAction(invalidation::kWriteData);
  forces->EditFloat(7.0f, VNCF_USER_TYPED, nullptr, CTreKapTverrRec::kColMy);
  edited->GetUndoList()->EndAction();
  ASSERT_FALSE(edited->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  m_app->Frame()->MDIActivate(FrameOf(opened));
  ProcessPendingEvents();
  EXPECT_EQ(Status(), idle) << "the opened document's";
  m_app->Frame()->MDIActivate(FrameOf(edited));
  ProcessPendingEvents();
  EXPECT_EQ(Status(), kInvalidText);

  // Both closed: nothing of a document is left in the bar or the pane.
  for (CVnPelmoDoc* document : {opened, edited}) {
    document->SetModifiedFlag(FALSE);
    document->OnFileClose();
    ProcessPendingEvents();
  }
  EXPECT_EQ(Status(), idle);
  EXPECT_EQ(Help()->GetHelpInfo(), nullptr);
}

// Two calculated documents and one whose results an edit made invalid (its
// utilisation table open), each in its window: every switch, by the Vindu
// menu's list and by Ctrl+F6 and Ctrl+Tab round all three, shows the
// active document's own status text: the idle text for the calculated
// ones, "Resultatene er ugyldige." for the edited one.
TEST_F(InvalidResultsTest, EverySwitchAmongCalculatedDocumentsShowsEachOnesOwnStatus) {
  CVnPelmoDoc* edited = CalculatedDocument();
  ASSERT_NE(edited, nullptr);
  TypeMy(edited, "6");
  ASSERT_NE(Open(edited, GetPelmoViewClasses().resultViews[0]), nullptr);
  ASSERT_EQ(Status(), kInvalidText);
  CVnPelmoDoc* first = CalculatedDocument();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(Open(first, GetPelmoViewClasses().resultViews[0]), nullptr);
  CVnPelmoDoc* second = CalculatedDocument();
  ASSERT_NE(second, nullptr);
  const std::string idle = LoadString(AFX_IDS_IDLEMESSAGE);
  const std::string calculated = Status();
  ASSERT_NE(calculated, kInvalidText);
  ActivateWindow(m_app->Frame());
  auto expectOwn = [&](const std::string& how) {
    SCOPED_TRACE(how);
    CMDIChildWnd* active = m_app->Frame()->MDIGetActive();
    ASSERT_NE(active, nullptr);
    m_app->OnIdle(0);
    ProcessPendingEvents();
    if (active == FrameOf(edited))
      EXPECT_EQ(Status(), kInvalidText);
    else
      EXPECT_NE(Status(), kInvalidText) << active->GetWindowText();
  };
  // The Vindu menu's list, each window in turn, twice round.
  for (int round = 0; round < 2; ++round) {
    for (CVnPelmoDoc* document : {first, edited, second, first, second, edited}) {
      ASSERT_TRUE(ClickMenuBarItem(m_app->Frame(), "Vindu"));
      ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
      std::string item;
      for (const std::string& text : GetOpenPopupItems())
        if (text.size() > 2 && text.find(FrameOf(document)->GetWindowText()) == 2) item = text;
      ASSERT_FALSE(item.empty()) << FrameOf(document)->GetWindowText();
      ASSERT_TRUE(ClickOpenPopupItem(item));
      ProcessPendingEvents();
      ASSERT_EQ(m_app->Frame()->MDIGetActive(), FrameOf(document));
      expectOwn("Vindu -> " + item);
    }
  }
  // Ctrl+F6 and Ctrl+Tab, forwards and back.
  for (const UINT key : {VK_F6, VK_TAB}) {
    for (const UINT shift : {0u, kSimShift}) {
      for (int step = 0; step < 6; ++step) {
        SimulateKey(key, kSimControl | shift);
        ProcessPendingEvents();
        expectOwn(std::string(key == VK_F6 ? "Ctrl+F6" : "Ctrl+Tab") + (shift ? " with Shift" : "") +
                  " step " + std::to_string(step));
      }
    }
  }
}
