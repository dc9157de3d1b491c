// VNPELM tried as a new user would, in a fresh settings folder with
// Norwegian number settings: a new document, C24 in climate class 2, the
// section 48 x 198 picked from the standard table by a double click, the
// lengths and one load case typed in, the calculation, the results; saved
// as ".vne", closed and opened again with the same results; printed to PDF;
// bad input refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "framework/data/KjoringRecord.h"
#include "framework/output/ZebReportSetup.h"
#include "framework/output/tests/PdfWordBoxes.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/controls/VnComboBox.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/StatusBar.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoMatView.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/library/ProLibProfil.h"

namespace {

class NewUserTest : public PelmoAppTest {
 protected:
  static void Choose(CWnd* control, int index) {
    control->SetFocus();
    SimulateKey(VK_HOME);
    for (int i = 0; i < index; ++i) SimulateKey(VK_DOWN);
    ProcessPendingEvents();
  }
  // Everything a user does up to the results.
  CVnPelmoDoc* EnterAndCalculate() {
    m_app->ActivateTable(m_app->OpenProfilTable(QV_STANDARD_TABLE));
    m_app->Frame()->SetFocus();
    SimulateKey('N', kSimControl);
    ProcessPendingEvents();
    CDocTemplate* main = m_app->GetMainDocTemplate();
    if (!main || main->GetDocuments().size() != 1) return nullptr;
    auto* document = dynamic_cast<CVnPelmoDoc*>(main->GetDocuments().front());
    CPelmo3WaySplitter* frame = FrameOf(document);
    // Material: C24, climate class 2.
    Command(document, CPelmo3WaySplitter::kShowMaterial);
    auto* material = dynamic_cast<CPelmoMatView*>(frame->GetTopView());
    if (!material) return nullptr;
    Choose(material->GetDlgItem(CPelmoMatView::kClass), 2);
    Choose(material->GetDlgItem(CPelmoMatView::kClimate), 1);
    // Geometry: 48x198 from the standard table, and the lengths.
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    auto* geometry = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
    if (!geometry || !DoubleClickSection(geometry, "48x198")) return nullptr;
    TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLength), "3000");
    TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLengthY), "3000");
    TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLengthZ), "1000");
    TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLengthLt), "3000");
    Grab(frame, "user-geometry");
    // The load case: N -20, My 3, Vz 5, load-duration class B.
    Command(document, CPelmo3WaySplitter::kShowLoadCases);
    CSpreadControl* grid = TopGrid(document);
    if (!grid) return nullptr;
    grid->SetFocus();
    grid->GoToCell(1, 1);
    ProcessPendingEvents();
    SimulateText("-20");
    SimulateKey(VK_TAB);
    SimulateText("3");
    SimulateKey(VK_TAB);
    SimulateKey(VK_TAB);
    SimulateKey(VK_TAB);
    SimulateText("5");
    SimulateKey(VK_TAB);
    ProcessPendingEvents();
    SimulateText("B");
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
    Grab(frame, "user-load-cases");
    Calculate(document);
    return document;
  }
  // The summary's Utncm and Utnv of the first case as shown.
  void ExpectResultsShown(CVnPelmoDoc* document, const char* picture) {
    Command(document, CPelmo3WaySplitter::kShowUtilisations);
    CSpreadControl* grid = TopGrid(document);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCellText(3, 1), "1,13");
    EXPECT_EQ(grid->GetCellText(4, 1), "0,46");
    Grab(FrameOf(document), picture);
  }
  // Beregning, OK in dialog 131.
  void Calculate(CVnPelmoDoc* document) {
    CScopedHook hook(&CDialog::SetModalHook, [](CDialog& dialog) {
      EXPECT_EQ(dialog.GetTemplateId(), 131u);
      dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(document, 26080);
  }
  // What the status bar says.
  std::string Status() {
    auto* bar = dynamic_cast<CStatusBar*>(m_app->Frame()->GetMessageBar());
    return bar ? bar->GetPaneText(0) : std::string();
  }
  // The normal image of the tree item "Resultater": 27 while the results
  // are valid, 28 while they are not.
  int ResultsImage(CVnPelmoDoc* document) {
    CVnPelmoTreeCView* tree = TreeOf(document);
    if (!tree) return -1;
    HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), "Resultater");
    int image = -1, selected = -1;
    if (!item || !tree->GetItemImage(item, image, selected)) return -1;
    return image;
  }
  // The summary's Utncm and Utnv of the first case as the grid shows them.
  std::pair<std::string, std::string> Summary(CVnPelmoDoc* document) {
    Command(document, CPelmo3WaySplitter::kShowUtilisations);
    CSpreadControl* grid = TopGrid(document);
    if (!grid) return {};
    return {grid->GetCellText(3, 1), grid->GetCellText(4, 1)};
  }
  // Skriv ut to PDF: the text pdftotext reads from it.
  std::string PrintedText(CVnPelmoDoc* document, const std::string& name) {
    const std::string pdf = Root() + "/" + name + ".pdf";
    CScopedHook printTo(&CPrintDialog::SetResponder, [&pdf](CPrintDialog& dialog) {
      dialog.SetPdfOutput(pdf);
      return IDOK;
    });
    document->OnFilePrint();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    return CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  }
  static std::string Hundredths(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

}  // namespace

TEST_F(NewUserTest, ANewUserCalculatesSavesReopensAndPrintsASection) {
  CVnPelmoDoc* document = EnterAndCalculate();
  ASSERT_NE(document, nullptr);
  CVnRecordList* cases = document->GetPelmoRoot()->GetLoadCaseList();
  ASSERT_EQ(cases->GetRecordCount(), 1);
  auto* forces = dynamic_cast<CTreKapTverrRec*>(cases->GetRecordAt(0));
  EXPECT_FLOAT_EQ(forces->GetN(), -20.0f);
  EXPECT_FLOAT_EQ(forces->GetVz(), 5.0f);
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  ExpectResultsShown(document, "user-results");

  // Lagre som ".vne", close, open again: the results show without a new
  // calculation.
  const std::string path = Root() + "/tverrsnitt.vne";
  CScopedHook saveAs(&CFileDialog::SetResponder, [&path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  document->OnFileSaveAs();
  ASSERT_TRUE(std::filesystem::exists(path));
  document->OnFileClose();
  ProcessPendingEvents();
  ASSERT_TRUE(m_app->GetMainDocTemplate()->GetDocuments().empty());
  auto* reopened = dynamic_cast<CVnPelmoDoc*>(m_app->OpenDocumentFile(path.c_str()));
  ProcessPendingEvents();
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  ExpectResultsShown(reopened, "user-reopened");
  // Written again, the file is the same but for the header's save stamp.
  const std::string again = Root() + "/igjen.vne";
  ASSERT_TRUE(reopened->OnSaveDocument(again.c_str()));
  const std::string first = Bytes(path), second = Bytes(again);
  ASSERT_EQ(first.size(), second.size());
  size_t low = first.size(), high = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    if (first[i] == second[i]) continue;
    low = std::min(low, i);
    high = i;
  }
  EXPECT_TRUE(low == first.size() || high - low < 4) << "only the save stamp may differ";

  // Skriv ut to PDF.
  const std::string pdf = Root() + "/tverrsnitt.pdf";
  CScopedHook printTo(&CPrintDialog::SetResponder, [&pdf](CPrintDialog& dialog) {
    dialog.SetPdfOutput(pdf);
    return IDOK;
  });
  reopened->OnFilePrint();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  for (const char* part : {"Materialdata", "Geometri", "Lastvirkninger", "Resultater", "1,13"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // The page settings read from the file lay the report out: every word
  // between the document's margins, and the utilisations' headers and
  // values whole words.
  const CKjoringRecord* run = reopened->GetKjoringRecord();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->m_fLeftMargin, 20.0f);
  EXPECT_EQ(run->m_fRightMargin, 10.0f);
  const PdfWords words = ReadPdfWords(pdf);
  EXPECT_NEAR(words.pageWidth, 595.3, 0.5);
  EXPECT_EQ(WordsOutsideMargins(words, run->m_fLeftMargin, run->m_fRightMargin), std::vector<std::string>{});
  for (const char* whole : {"1,13", "Utncm", "Utnv"}) EXPECT_NE(FindPdfWord(words, whole), nullptr) << whole;
}

TEST_F(NewUserTest, BadInputIsRefusedAndADamagedFileOpensNothing) {
  m_app->Frame()->SetFocus();
  SimulateKey('N', kSimControl);
  ProcessPendingEvents();
  ASSERT_EQ(m_app->GetMainDocTemplate()->GetDocuments().size(), 1u);
  auto* document = dynamic_cast<CVnPelmoDoc*>(m_app->GetMainDocTemplate()->GetDocuments().front());
  ASSERT_NE(document, nullptr);
  TypeInLoadCase(document, 1, "-20", VK_TAB);
  CSpreadControl* grid = TopGrid(document);
  ASSERT_NE(grid, nullptr);
  CVnRecordList* cases = document->GetPelmoRoot()->GetLoadCaseList();
  ASSERT_EQ(cases->GetRecordCount(), 1);
  auto* forces = dynamic_cast<CTreKapTverrRec*>(cases->GetRecordAt(0));
  // A letter is no number; 200000 is past the limit: the cell keeps -20.
  for (const char* bad : {"abc", "200000"}) {
    SCOPED_TRACE(bad);
    m_app->messages.clear();
    grid->SetFocus();
    grid->GoToCell(1, 1);
    ProcessPendingEvents();
    SimulateText(bad);
    SimulateKey(VK_TAB);
    ProcessPendingEvents();
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
    EXPECT_FLOAT_EQ(forces->GetN(), -20.0f);
    if (std::string(bad) == "200000") {
      // The limit message; the focus stays in the cell for a correction.
      ASSERT_EQ(m_app->messages.size(), 1u);
      EXPECT_EQ(m_app->messages[0].rfind("Grensene for gyldige verdier er -100", 0), 0u)
          << m_app->messages[0];
    } else {
      // Letters are not taken into a number cell at all.
      EXPECT_TRUE(m_app->messages.empty());
      EXPECT_EQ(grid->GetCellText(1, 1), "-20,0");
    }
  }
  // A truncated document: the file message, and no document opens.
  CDocTemplate* main = m_app->GetMainDocTemplate();
  const std::string path = Root() + "/hel.vne";
  CScopedHook saveAs(&CFileDialog::SetResponder, [&path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  document->OnFileSaveAs();
  document->OnFileClose();
  ProcessPendingEvents();
  ASSERT_TRUE(main->GetDocuments().empty());
  const std::string bytes = Bytes(path);
  ASSERT_GT(bytes.size(), 200u);
  const std::string damaged = Root() + "/halv.vne";
  std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  m_app->messages.clear();
  EXPECT_EQ(m_app->OpenDocumentFile(damaged.c_str()), nullptr);
  ProcessPendingEvents();
  EXPECT_TRUE(main->GetDocuments().empty());
  ASSERT_FALSE(m_app->messages.empty());
}

// After a calculation the user changes a force, a length, the material and
// the section, and prints: each change that the results depend on takes the
// results away everywhere at once (the status bar says 1652, the tree's
// "Resultater" loses its valid picture, the summary's cells are empty,
// the report prints the input and 1652 in place of the tables); the present
// value typed again changes nothing; computed again, the numbers are the hand
// calculation's. The buckling lengths in the form follow a new L at once.
TEST_F(NewUserTest, EditsAfterTheCalculationNeverLeaveStaleResultsShownAsValid) {
  CVnPelmoDoc* document = EnterAndCalculate();
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  CPelmo3WaySplitter* frame = FrameOf(document);
  const int validImage = ResultsImage(document);
  EXPECT_EQ(validImage, 27);
  EXPECT_EQ(Summary(document), (std::pair<std::string, std::string>{"1,13", "0,46"}));
  const std::string invalidText = "Resultatene er ugyldige.";
  auto expectInvalid = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
    EXPECT_EQ(Status(), invalidText);
    EXPECT_EQ(ResultsImage(document), 28);
    // The summary shows no number for an invalid result (a 0,00 would read
    // as a utilisation that holds), and the status bar says why.
    EXPECT_EQ(Summary(document), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(Status(), invalidText) << "with the summary open";
  };

  // A force: My 3 -> 6 in the load-case grid.
  TypeMy(document, "6");
  expectInvalid("My");
  Grab(frame, "stale-force");
  std::string text = PrintedText(document, "etter-kraft");
  EXPECT_NE(text.find(invalidText), std::string::npos) << text;
  EXPECT_NE(text.find("6,0"), std::string::npos) << "the new My\n" << text;
  for (const char* stale : {"1,13", "0,46", "Utncm", "Utnv"})
    EXPECT_EQ(text.find(stale), std::string::npos) << stale << "\n" << text;

  // Computed again: the hand calculation of the new case.
  Calculate(document);
  const pelmo_hand::Hand six = pelmo_hand::ByHand(48, 198, 0.9, -20, 6, 5, 3000, 1000, 3000);
  EXPECT_EQ(Summary(document), std::make_pair(Hundredths(six.utncm), Hundredths(six.utnv)));
  EXPECT_EQ(ResultsImage(document), validImage);

  // A length: L typed again changes nothing; a new L takes the results away,
  // and Lky, Lkz and Llt follow it at once in the form.
  Command(document, CPelmo3WaySplitter::kShowGeometry);
  auto* geometry = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
  ASSERT_NE(geometry, nullptr);
  TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLength), "3000");
  EXPECT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) << "the same L";
  EXPECT_EQ(ResultsImage(document), validImage);
  TypeOverField(geometry->GetDlgItem(CTreGeometriView::kLength), "4000");
  EXPECT_EQ(geometry->GetDlgItem(CTreGeometriView::kLengthY)->GetWindowText(), "4000");
  EXPECT_EQ(geometry->GetDlgItem(CTreGeometriView::kLengthZ)->GetWindowText(), "1333");
  EXPECT_EQ(geometry->GetDlgItem(CTreGeometriView::kLengthLt)->GetWindowText(), "4000");
  Grab(frame, "stale-length");
  expectInvalid("L");

  // The material: C24 -> C30.
  Calculate(document);
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  Command(document, CPelmo3WaySplitter::kShowMaterial);
  auto* material = dynamic_cast<CPelmoMatView*>(frame->GetTopView());
  ASSERT_NE(material, nullptr);
  Choose(material->GetDlgItem(CPelmoMatView::kClass), 4);
  expectInvalid("the strength class");

  // The section: 48x223 double-clicked in the geometry view's tree.
  Calculate(document);
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  Command(document, CPelmo3WaySplitter::kShowGeometry);
  geometry = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
  ASSERT_NE(geometry, nullptr);
  ASSERT_TRUE(DoubleClickSection(geometry, "48x223"));
  ASSERT_EQ(geometry->GetDlgItem(CTreGeometriView::kName)->GetWindowText(), "48x223");
  expectInvalid("the section");
  Grab(frame, "stale-section");

  // Printed now: the input as it stands, and no result table at all.
  text = PrintedText(document, "etter-tverrsnitt");
  EXPECT_NE(text.find("48x223"), std::string::npos) << text;
  EXPECT_NE(text.find(invalidText), std::string::npos) << text;
  for (const char* table : {"Utncm", "Utnv", "UtnNy", "fmdy"})
    EXPECT_EQ(text.find(table), std::string::npos) << table << "\n" << text;
}

// The whole report ("&Full utskrift", with the table of contents and the
// chapter heading in the page header asked for): the material table with
// this program's own texts (no unit beside timber type, climate class,
// GammaM and kls), numbers with the decimal comma and none as a negative
// zero, no contents page without entries. Printing ends with the status bar
// free of "Sender utskrift til skriver...".
TEST_F(NewUserTest, TheFullReportHasItsOwnTextsAndThePrintingStatusGoes) {
  CVnPelmoDoc* document = EnterAndCalculate();
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  {
    int asked = 0;
    CScopedHook contents(&CDialog::SetModalHook, [&asked](CDialog& dialog) {
      ++asked;
      EXPECT_EQ(dialog.GetTemplateId(), 130u);
      dialog.ShowWindow(SW_SHOW);
      ProcessPendingEvents();
      SimulateClick(dialog.GetDlgItem(1142), CPoint(3, 4));
      ProcessPendingEvents();
      SimulateClick(dialog.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    Command(document, 26001);
    EXPECT_EQ(asked, 1);
  }
  CKjoringRecord* run = document->GetKjoringRecord();
  ASSERT_NE(run, nullptr);
  run->m_nLayoutFlags |= CZebReportSetup::flagTableOfContents | CZebReportSetup::flagHeaderChapter;

  const std::string text = PrintedText(document, "full");
  for (const char* part : {"Materialdata", "Geometri", "Lastvirkninger", "Resultater", "Detaljer",
                           "Dimensjonerende fastheter", "GammaM", "Rhomid"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // The beam program's texts of the same ids are not in it: the density is
  // the only value in kg/m3 (characteristic and mean), and no support type.
  EXPECT_EQ(text.find("Søyle over"), std::string::npos) << text;
  size_t perCubicMetre = 0;
  for (size_t at = text.find("kg/m3"); at != std::string::npos; at = text.find("kg/m3", at + 1))
    ++perCubicMetre;
  EXPECT_EQ(perCubicMetre, 2u) << text;
  // Numbers with the decimal comma (the program's version number aside),
  // none as "-0", "-0,0" or "-0,00".
  std::string word, previous;
  const std::regex pointNumber(R"(-?\d+\.\d+)"), negativeZero(R"(-0(,0+)?)");
  for (char c : text + " ") {
    if (c != ' ' && c != '\n' && c != '\f') {
      word += c;
      continue;
    }
    if (!word.empty()) {
      EXPECT_FALSE(previous != "versjon" && std::regex_match(word, pointNumber)) << word;
      EXPECT_FALSE(std::regex_match(word, negativeZero)) << word;
      previous = word;
    }
    word.clear();
  }
  // No heading is numbered in this report: no contents page either.
  EXPECT_EQ(text.find("Innholdsfortegnelse"), std::string::npos) << text;
  // Printing is over: the status bar says so no longer.
  EXPECT_NE(Status(), LoadString(27388));
  EXPECT_EQ(Status(), LoadString(AFX_IDS_IDLEMESSAGE));
}

// Fil -> Lukk on the last document: the main window's title is the
// program's own again and its menu bar the one without a document.
TEST_F(NewUserTest, ClosingTheLastDocumentGivesBackTheProgramsTitleAndMenus) {
  CMainFrame* main = m_app->Frame();
  ASSERT_NE(main, nullptr);
  const std::string title = LoadString(AFX_IDS_APP_TITLE);
  EXPECT_EQ(main->GetWindowText(), title);
  auto popups = [main]() {
    std::vector<std::string> names;
    CMenu* bar = main->GetMenu();
    for (int i = 0; bar && i < bar->GetMenuItemCount(); ++i)
      names.push_back(bar->GetMenuString(i, MF_BYPOSITION));
    return names;
  };
  const std::vector<std::string> without = popups();
  main->SetFocus();
  SimulateKey('N', kSimControl);
  ProcessPendingEvents();
  ASSERT_EQ(m_app->GetMainDocTemplate()->GetDocuments().size(), 1u);
  CVnPelmoDoc* document = dynamic_cast<CVnPelmoDoc*>(m_app->GetMainDocTemplate()->GetDocuments().front());
  ASSERT_NE(document, nullptr);
  EXPECT_NE(popups(), without) << "the document's menus";
  Grab(main, "before-close");

  main->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
  ProcessPendingEvents();
  EXPECT_TRUE(m_app->GetMainDocTemplate()->GetDocuments().empty());
  EXPECT_EQ(main->MDIGetActive(), nullptr);
  EXPECT_EQ(main->GetWindowText(), title);
  EXPECT_EQ(popups(), without);
  const std::set<UINT> enabled = EnabledCommands(main);
  EXPECT_TRUE(enabled.count(ID_FILE_OPEN));
  EXPECT_FALSE(enabled.count(ID_FILE_CLOSE));
  Grab(main, "after-close");
}
