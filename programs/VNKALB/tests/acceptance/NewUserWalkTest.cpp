// VNKALB tried as a new user would, once with the keyboard alone and once
// with the mouse alone, in a fresh settings folder with Norwegian number
// settings: a "Kalbro" document made through File New, GL32h in climate
// class 2, the glulam section 115 x 225 of the standard table, three spans
// of 6000 mm, three load cases (permanent, snow, wind), the combinations
// generated through dialog 180, the calculation with the timber design
// (too small: the capacity message), the results read in the data tree,
// "Enorm Utskrift" chosen in "Innhold utskrift" and printed to a PDF file
// through the print dialog, saved, closed and opened again.
//
// The keyboard walk gives no mouse event: menus by Alt and the items'
// letters (or the arrow keys), dialogs by Tab, Space, the arrows, Enter and
// Escape, grids by the arrows, typing and Enter, the data tree by the
// arrows. The mouse walk gives no key but the characters typed into a field
// the user has clicked into: menus, tool-bar buttons, tree items, grid
// cells, list arrows and dialog buttons are clicked.
//
// At every step the active window is grabbed to a picture (the test's own
// temporary folder, or the folder QV_VIEW_SHOTS names) in which every text
// shows whole, and no text it shows is English. The numbers read are
// checked against the hand values of GlulamBeamByHand.h.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/NodeListControlFeltKreft.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/WinIniProfile.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/TreeCtrl.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/EnglishText.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/results/TResKalbSnittView.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/acceptance/GlulamBeamByHand.h"
#include "programs/VNKALB/views/KalbrMaterView.h"
#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"
#include "programs/VNKALB/views/LastKalbAlfaView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/ProfilChoice.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

namespace {

using namespace glulam_by_hand;

constexpr char kWalkProgram[] = "VNKALB";

// The program as it starts, its message boxes shown: the user reads each
// one (a picture of it is taken) and answers it as the walk does.
class CWalkedKalbro : public CVnKalbroApp {
 public:
  std::vector<std::string> messages;
  std::function<void()> answer;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT nIDPrompt) override {
    messages.push_back(prompt);
    OnNextModalWindow([this] {
      if (answer) answer();
    });
    return CVnKalbroApp::DoMessageBox(prompt, nType, nIDPrompt);
  }
  CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(GetMainWnd()); }
};

// The load cases of the walk: name, load-duration class, kN/m on every span.
struct LoadCase {
  const char* name;
  const char* duration;
  const char* intensity;
};
constexpr LoadCase kCases[] = {
    {"Egenlast", "P Permanent", "2"}, {"Snø", "B Halvårs", "6"}, {"Vind", "C Korttids", "1"}};
// The categories and the dominant choice per load case in dialog 180.
constexpr const char* kCategories[3][2] = {{"Egenvekt", "Nei"}, {"Snølaster", "Ja"}, {"Vindlaster", "Ja"}};

// The text of the data tree's selected item.
std::string Selected(CLodvieTreeControlView* tree) {
  CTreeCtrlBase& control = tree->GetTreeCtrl();
  return control.GetSelectedItem() ? control.GetItemText(control.GetSelectedItem()) : std::string();
}

class NewUserWalkTest : public ProgramTest<kWalkProgram> {
 protected:
  void SetUp() override {
    ProgramTest<kWalkProgram>::SetUp();
    // Norwegian number settings, whatever the machine's locale.
    ASSERT_TRUE(EnsureSettingsDirectory());
    std::ofstream(GetWindowsProfilePath()) << "[Intl]\nsDecimal=,\n";
  }
  void TearDown() override {
    CancelModalWindowSteps();
    ProgramTest<kWalkProgram>::TearDown();
  }

  // The program, started with the main window of a usual screen, in front.
  void Start(CWalkedKalbro& app) {
    ASSERT_TRUE(app.InitInstance());
    // (The first start maximises the main window to the screen.)
    app.Frame()->ShowWindow(SW_RESTORE);
    app.Frame()->SetWindowPos(nullptr, 0, 0, 1100, 820, SWP_NOZORDER);
    ASSERT_TRUE(ActivateWindow(app.Frame()));
    ProcessPendingEvents();
  }

  // The active window as the user sees it: a picture of it, every text in
  // it whole, no English text (its labels, buttons, menus, tool tips, and
  // the data tree's items).
  void Look(const std::string& name, CLodvieTreeControlView* tree = nullptr) {
    SCOPED_TRACE(name);
    CWindowImage image;
    ASSERT_TRUE(image.GrabActiveWindow());
    EXPECT_TRUE(m_shots.Save(image, name + ".png"));
    // The main window while a document is open, else the program's own
    // dialog that is active (the toolkit's dialogs are looked at by the
    // platform's tests).
    if (CWnd* active = tree ? AfxGetMainWnd() : CWnd::GetActiveWindow()) {
      std::string list;
      for (const std::string& text : GetClippedTexts(active)) list += "\n  " + text;
      EXPECT_TRUE(list.empty()) << "cut off:" << list;
    }
    std::vector<std::string> texts = GetActiveWindowTexts();
    if (tree) AddTreeTexts(tree->GetTreeCtrl(), tree->GetTreeCtrl().GetRootItem(), texts);
    // (A support's type is Norwegian: "Oppl.type".)
    std::erase(texts, std::string("Oppl.type"));
    std::string english;
    for (const std::string& text : EnglishIn(texts)) english += " «" + text + "»";
    EXPECT_TRUE(english.empty()) << "English:" << english;
  }
  static void AddTreeTexts(CTreeCtrlBase& tree, HTREEITEM item, std::vector<std::string>& texts) {
    for (; item; item = tree.GetNextSiblingItem(item)) {
      texts.push_back(tree.GetItemText(item));
      AddTreeTexts(tree, tree.GetChildItem(item), texts);
    }
  }

  static CLodvi3WaySplitter* ActiveFrame(CWalkedKalbro& app) {
    return dynamic_cast<CLodvi3WaySplitter*>(app.Frame()->MDIGetActive());
  }
  static CVnKalbroDoc* ActiveDocument(CWalkedKalbro& app) {
    CLodvi3WaySplitter* frame = ActiveFrame(app);
    return frame ? dynamic_cast<CVnKalbroDoc*>(frame->GetActiveDocument()) : nullptr;
  }
  template <typename View>
  static View* Upper(CWalkedKalbro& app) {
    CLodvi3WaySplitter* frame = ActiveFrame(app);
    return frame ? dynamic_cast<View*>(frame->GetTopView()) : nullptr;
  }
  static std::string ProfilName(CVnKalbroDoc* document) {
    auto* section = dynamic_cast<CTreGeomKBRec*>(document->GetKalbroRoot()->GetGeometries()->GetRecordAt(0));
    return section && section->GetProfil() ? section->GetProfil()->GetName() : std::string("(none)");
  }
  // The design summary's cells, span by span.
  static std::vector<std::string> SummaryCells(CTResKalbSnittView* summary) {
    std::vector<std::string> cells;
    for (int span = 1; span <= 3; ++span)
      for (int col = 0; col <= 4; ++col) cells.push_back(summary->GetGrid()->GetCellText(col, span));
    return cells;
  }
  // What the user entered, as the document holds it.
  static void ExpectTheBeamEntered(CVnKalbroDoc* document) {
    CKalbroVnRec* root = document->GetKalbroRoot();
    auto* timber = dynamic_cast<CTreMaterVnRec*>(root->GetMaterialRecord());
    ASSERT_NE(timber, nullptr);
    EXPECT_EQ(timber->GetInt(CTreMaterVnRec::kColTimberType), CTreMaterVnRec::kGlulam);
    EXPECT_FLOAT_EQ(timber->GetMaterialFactor(), 1.25f);
    EXPECT_EQ(ProfilName(document), "115x225");
    ASSERT_EQ(root->GetBars()->GetRecordCount(), 3);
    for (int span = 0; span < 3; ++span)
      EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(span)->GetFloat(CStavVnElem::kColLength), 6000.0f) << span;
    ASSERT_EQ(root->GetLoadCases()->GetRecordCount(), 3);
    for (int i = 0; i < 3; ++i) {
      auto* loadCase = static_cast<CLastKBRec*>(root->GetLoadCases()->GetRecordAt(i));
      EXPECT_EQ(loadCase->GetString(CLastKBRec::kColName), kCases[i].name);
      EXPECT_EQ(loadCase->GetLoads()->GetRecordCount(), 3) << kCases[i].name;
      EXPECT_EQ(loadCase->GetInt(CLastKBRec::kColDurationClass), i == 0 ? 0 : i == 1 ? 2 : 3);
    }
    std::vector<std::string> names;
    for (int i = 0; i < root->GetCombinations()->GetRecordCount(); ++i)
      names.push_back(root->GetCombinations()->GetRecordAt(i)->GetString(CKombVnRec::kColName));
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "Ingen dominerende", "Snø er dominerende", "Vind er dominerende", "Tilnærmet permanent",
                  "Snø er dominerende. Karakteristisk", "Snø er dominerende. Ofte forekommende.",
                  "Vind er dominerende. Karakteristisk", "Vind er dominerende. Ofte forekommende."}));
  }
  // The numbers the user reads after the calculation: the inner support
  // moment of the span forces and the utilisations of the design summary,
  // against the hand values of 115 x 225 with the Llt the span grid showed.
  static void ExpectTheUtilisations(CTResKalbSnittView* summary, double llt) {
    ASSERT_NE(summary, nullptr);
    EXPECT_NEAR(Number(summary->GetGrid()->GetCellText(3, 1)), BendingByHand(115.0, 225.0, llt), 0.01)
        << "Utncm of span 1";
    EXPECT_GT(BendingByHand(115.0, 225.0, llt), 1.0) << "over the limit";
    EXPECT_NEAR(Number(summary->GetGrid()->GetCellText(4, 1)), ShearByHand(115.0, 225.0), 0.01) << "Utnv";
  }
  // The report printed to the PDF file: the input, the results and the
  // design pages of "Enorm Utskrift", fc0d = 29 * 1,0 / 1,25 among the
  // design strengths.
  static void ExpectTheWholeReport(const std::string& pdf) {
    ASSERT_TRUE(std::ifstream(pdf).good()) << pdf;
    const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
    for (const char* part : {"Materialdata", "Lastkombinasjoner", "Maksimale utnyttelser",
                             "Dimensjonering for kombinasjon:", "Dimensjonerende fastheter"})
      EXPECT_NE(text.find(part), std::string::npos) << part;
    const size_t strengths = text.find("Dimensjonerende fastheter");
    ASSERT_NE(strengths, std::string::npos);
    EXPECT_NE(text.substr(strengths, 200).find("23,2"), std::string::npos) << text.substr(strengths, 200);
  }

  CViewShots m_shots;
};

// ---------------------------------------------------------------------------------------------
// The keyboard alone (a suite of its own, run in a process of its own, as
// the mouse walk is: after this walk in the same process the mouse walk's
// first tool-bar click is lost)

class NewUserKeyboardWalkTest : public NewUserWalkTest {};

class KeyboardWalk {
 public:
  static void Press(UINT vk, UINT modifiers = 0) {
    EXPECT_TRUE(PressKey(vk, modifiers)) << "no window takes the key " << vk;
    ProcessPendingEvents();
  }
  static void Type(const std::string& text) {
    EXPECT_TRUE(TypeText(text));
    ProcessPendingEvents();
  }
  // A button's letter with Alt: the button shows pressed a moment, then
  // acts.
  static void AltLetter(UINT letter) {
    Press(letter, KEY_ALT);
    ProcessEvents(250);
  }
  static std::string Label(const std::string& item) { return item.substr(0, item.find('\t')); }
  // A menu command: the menu opened with Alt and its letter; the item's
  // letter pressed (again while another item with the same letter is
  // highlighted; Enter when it only highlights it), or without a letter
  // the arrow keys down to the item and Enter.
  static void Menu(UINT menuKey, UINT itemKey, const std::string& item) {
    Press(menuKey, KEY_ALT);
    ASSERT_FALSE(GetOpenPopupItems().empty()) << "Alt+" << char(menuKey) << " opens no menu";
    for (int i = 0; i < 20; ++i) {
      Press(itemKey ? itemKey : VK_DOWN);
      if (GetOpenPopupItems().empty()) return;
      if (Label(GetOpenPopupActiveItem()) == item) {
        Press(VK_RETURN);
        ASSERT_TRUE(GetOpenPopupItems().empty());
        return;
      }
    }
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);
    FAIL() << "\"" << item << "\" is not reached by keys";
  }
  // Tab (or Shift+Tab) until the control with the id has the focus.
  static void TabTo(int id, bool back = false) {
    for (int i = 0; i < 12; ++i) {
      if (CWnd* focus = GetFocusWindow(); focus && focus->GetDlgCtrlID() == id) return;
      Press(VK_TAB, back ? KEY_SHIFT : 0);
    }
    FAIL() << "Tab does not reach control " << id;
  }
  // A drop-down list stepped with the arrow keys to the item.
  static void StepTo(const std::string& item) {
    for (int i = 0; i < 12 && GetFocusText() != item; ++i) Press(i < 6 ? VK_DOWN : VK_UP);
    EXPECT_EQ(GetFocusText(), item);
  }
  // A grid's cursor moved with the arrow keys to the cell.
  static void ArrowTo(CSpreadControl* grid, int col, int row) {
    for (int i = 0; i < 20 && grid->GetActiveRow() != row; ++i)
      Press(grid->GetActiveRow() < row ? VK_DOWN : VK_UP);
    for (int i = 0; i < 20 && grid->GetActiveCol() != col; ++i)
      Press(grid->GetActiveCol() < col ? VK_RIGHT : VK_LEFT);
    ASSERT_EQ(grid->GetActiveCol(), col);
    ASSERT_EQ(grid->GetActiveRow(), row);
  }
  // The data tree's selection moved with the arrow keys down to the item,
  // opening the item above it with the right arrow where it is closed.
  static void ArrowToItem(CLodvieTreeControlView* tree, const std::string& text, const std::string& above) {
    CTreeCtrlBase& control = tree->GetTreeCtrl();
    for (int i = 0; i < 40 && Selected(tree) != text; ++i) {
      HTREEITEM at = control.GetSelectedItem();
      if (at && control.GetItemText(at) == above &&
          !(control.GetItemState(at, TVIS_EXPANDED) & TVIS_EXPANDED))
        Press(VK_RIGHT);
      Press(VK_DOWN);
    }
    ASSERT_EQ(Selected(tree), text);
  }
  // A file dialog: the path typed into its name field and Enter.
  static void ChooseFile(const std::string& path) {
    Press('A', KEY_CONTROL);
    Type(path);
    Press(VK_RETURN);
  }
};

TEST_F(NewUserKeyboardWalkTest, TheKeyboardAloneDesignsPrintsSavesAndOpensTheBeam) {
  using K = KeyboardWalk;
  const std::string path = Root() + "/tastatur.vnf";
  const std::string pdf = Root() + "/tastatur.pdf";
  CWalkedKalbro app;
  app.answer = [this] {
    Look("k-message");
    K::Press(VK_RETURN);
  };
  ASSERT_NO_FATAL_FAILURE(Start(app));
  Look("k00-start");

  // Fil, Ny: the model question; "Kalbro" with the down arrow, Enter.
  bool asked = false;
  OnNextModalWindow([&] {
    asked = true;
    Look("k01-model");
    EXPECT_EQ(GetFocusText(), "Lodvik");
    K::Press(VK_DOWN);
    EXPECT_EQ(GetFocusText(), "Kalbro");
    K::Press(VK_RETURN);
  });
  ASSERT_NO_FATAL_FAILURE(K::Menu('F', 'N', "Ny"));
  ASSERT_TRUE(asked);
  CVnKalbroDoc* document = ActiveDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetKalbroRoot()->GetBeamKind(), 4);
  CLodvieTreeControlView* tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(GetFocusWindow(), tree) << "the new document's tree takes the keys";
  Look("k02-new", tree);

  // Data, Materialdata; Tab into the form: Limtre, GL32h, climate class 2,
  // GammaM 1,25.
  ASSERT_NO_FATAL_FAILURE(K::Menu('D', 'M', "Materialdata"));
  ASSERT_NO_FATAL_FAILURE(K::TabTo(CKalbrMaterView::kType));
  K::StepTo("Limtre");
  ASSERT_NO_FATAL_FAILURE(K::TabTo(CKalbrMaterView::kClass));
  K::StepTo("GL32h");
  ASSERT_NO_FATAL_FAILURE(K::TabTo(CKalbrMaterView::kClimate));
  K::StepTo("2");
  K::Press(VK_TAB);
  K::Press('A', KEY_CONTROL);
  K::Type("1,25");
  K::Press(VK_TAB);
  auto* material = Upper<CKalbrMaterView>(app);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetDlgItem(CKalbrMaterView::kFirstValue)->GetWindowText(), "32,00") << "fmk of GL32h";
  Look("k03-material", tree);

  // Rediger, Nytt tverrsnitt: its name typed in the tree; Tab into the
  // profile tree, "115x225" typed and Enter.
  ASSERT_NO_FATAL_FAILURE(K::Menu('R', 'T', "Nytt tverrsnitt"));
  ASSERT_NE(tree->GetEditControl(), nullptr) << "the new section's name is open for typing";
  K::Type("Bjelke");
  K::Press(VK_RETURN);
  ASSERT_NE(Upper<CTreGeometriKBView>(app), nullptr);
  ASSERT_NO_FATAL_FAILURE(K::TabTo(CTreGeometriKBView::kTree));
  K::Type("115x225");
  K::Press(VK_RETURN);
  EXPECT_EQ(ProfilName(document), "115x225");
  Look("k04-section", tree);

  // Rediger, Nytt felt, three times, the length typed where the cursor is;
  // the section typed into each span's row.
  for (int span = 0; span < 3; ++span) {
    ASSERT_NO_FATAL_FAILURE(K::Menu('R', 'F', "Nytt felt"));
    K::Type("6000");
    K::Press(VK_TAB);
  }
  auto* geometry = Upper<CKnuteOpplKalbAlfaView>(app);
  ASSERT_NE(geometry, nullptr);
  CSpreadControl* spans = geometry->GetSpanGrid();
  ASSERT_EQ(GetFocusWindow(), spans);
  for (int row = 1; row <= 3; ++row) {
    ASSERT_NO_FATAL_FAILURE(K::ArrowTo(spans, 3, row));
    K::Type("115x225");
    K::Press(VK_RETURN);
  }
  EXPECT_EQ(geometry->GetSupportGrid()->GetCellText(1, 4), "18000");
  const double llt = Number(spans->GetCellText(CKnuteOpplKalbAlfaView::kLengthLtColumn, 1));
  Look("k05-spans", tree);

  // Rediger, Nytt lasttilfelle: the name, Tab to the load-duration class,
  // Tab into the loads grid: span and intensity per row.
  for (const LoadCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(K::Menu('R', 'N', "Nytt lasttilfelle"));
    ASSERT_NE(tree->GetEditControl(), nullptr);
    K::Type(c.name);
    K::Press(VK_RETURN);
    ASSERT_NO_FATAL_FAILURE(K::TabTo(CLastKalbAlfaView::kDurationClass));
    K::StepTo(c.duration);
    K::Press(VK_TAB);
    auto* loads = Upper<CLastKBAlfaView>(app);
    ASSERT_NE(loads, nullptr);
    CSpreadControl* grid = loads->GetLoadGrid();
    ASSERT_EQ(GetFocusWindow(), grid);
    for (int row = 1; row <= 3; ++row) {
      ASSERT_NO_FATAL_FAILURE(K::ArrowTo(grid, 1, row));
      K::Type(std::to_string(row));
      K::Press(VK_TAB);
      ASSERT_NO_FATAL_FAILURE(K::ArrowTo(grid, 4, row));
      K::Type(c.intensity);
      K::Press(VK_RETURN);
    }
    Look(std::string("k06-load-case-") + c.name, tree);
  }

  // Data, Lastkombinasjoner; Shift+Tab from the tree to "Generer
  // kombinasjoner", Space. Dialog 180: both boxes ticked with Space, the
  // categories and the dominant choice typed in its grid, Ctrl+Tab out of
  // the grid to OK, Enter.
  ASSERT_NO_FATAL_FAILURE(K::Menu('D', 'K', "Lastkombinasjoner"));
  ASSERT_NO_FATAL_FAILURE(K::TabTo(1970, true));
  bool generated = false;
  OnNextModalWindow([&] {
    generated = true;
    K::Press(VK_TAB);
    EXPECT_EQ(GetFocusText(), "Lag bruddgrensekombinasjoner");
    K::Press(VK_SPACE);
    K::Press(VK_TAB);
    EXPECT_EQ(GetFocusText(), "Lag bruksgrensekombinasjoner");
    K::Press(VK_SPACE);
    K::Press(VK_TAB);
    auto* grid = dynamic_cast<CSpreadControl*>(GetFocusWindow());
    ASSERT_NE(grid, nullptr) << "Tab reaches the grid";
    ASSERT_EQ(grid->GetMaxRows(), 3);
    for (int row = 1; row <= 3; ++row) {
      ASSERT_NO_FATAL_FAILURE(K::ArrowTo(grid, 2, row));
      // (The first letter picks the first item that starts with it.)
      K::Type(std::string(1, kCategories[row - 1][0][0]));
      K::Press(VK_TAB);
      ASSERT_NO_FATAL_FAILURE(K::ArrowTo(grid, 3, row));
      K::Type(std::string(1, kCategories[row - 1][1][0]));
      K::Press(VK_RETURN);
    }
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(grid->GetCellText(2, row), kCategories[row - 1][0]) << row;
      EXPECT_EQ(grid->GetCellText(3, row), kCategories[row - 1][1]) << row;
    }
    Look("k07-dialog-180");
    K::Press(VK_TAB, KEY_CONTROL);
    EXPECT_EQ(GetFocusText(), "OK");
    K::Press(VK_RETURN);
  });
  K::Press(VK_SPACE);
  ASSERT_TRUE(generated);
  ASSERT_NO_FATAL_FAILURE(ExpectTheBeamEntered(document));
  Look("k08-combinations", tree);

  // Data, Beregning: Tab to "Tredimensjonering", Space, Enter. The section
  // is too small: the message, read and closed with Enter.
  bool calculated = false;
  OnNextModalWindow([&] {
    calculated = true;
    ASSERT_NO_FATAL_FAILURE(K::TabTo(3172));
    K::Press(VK_SPACE);
    Look("k09-calculation");
    K::Press(VK_RETURN);
  });
  ASSERT_NO_FATAL_FAILURE(K::Menu('D', 'E', "Beregning..."));
  ASSERT_TRUE(calculated);
  // The progress window and the message are gone: the desktop activates
  // the main window.
  ASSERT_TRUE(ActivateWindow(app.Frame()));
  EXPECT_EQ(app.messages, std::vector<std::string>{"Kapasiteten er overskredet"});
  ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(GetFocusWindow(), tree) << "the keys go on in the data tree";
  // The span forces the tree shows first: the inner support moment.
  auto* forces = Upper<CFeltKreftKBAlfaView>(app);
  ASSERT_NE(forces, nullptr);
  EXPECT_NEAR(std::fabs(Number(forces->GetGrid()->GetCellText(6, 1))), kSupportMoment, 0.05)
      << "Mh of span 1";
  Look("k10-calculated", tree);
  // Down the tree to "Utnyttelser".
  ASSERT_NO_FATAL_FAILURE(K::ArrowToItem(tree, "Utnyttelser", "Statikkresultater"));
  auto* summary = Upper<CTResKalbSnittView>(app);
  ASSERT_NO_FATAL_FAILURE(ExpectTheUtilisations(summary, llt));
  const std::vector<std::string> designed = SummaryCells(summary);
  Look("k11-utilisations", tree);

  // Fil, Innhold utskrift: Alt+E ("Enorm Utskrift"), Tab to OK, Enter.
  bool contents = false;
  OnNextModalWindow([&] {
    contents = true;
    K::AltLetter('E');
    Look("k12-print-contents");
    ASSERT_NO_FATAL_FAILURE(K::TabTo(IDOK));
    K::Press(VK_RETURN);
  });
  ASSERT_NO_FATAL_FAILURE(K::Menu('F', 'I', "Innhold utskrift..."));
  ASSERT_TRUE(contents);

  // Fil, Skriv ut: the print dialog prints to a file; Tab to the file's
  // name, the path typed over it, Enter.
  bool printed = false;
  OnNextModalWindow([&] {
    printed = true;
    Look("k13-print");
    EXPECT_EQ(GetFocusText(), "Skriv til fil (PDF)");
    K::Press(VK_TAB);
    K::Press(VK_TAB);
    K::Press('A', KEY_CONTROL);
    K::Type(pdf);
    K::Press(VK_RETURN);
  });
  ASSERT_NO_FATAL_FAILURE(K::Menu('F', 'U', "Skriv ut..."));
  ASSERT_TRUE(printed);
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeReport(pdf));
  CommandOutput("pdftoppm -r 40 -f 1 -l 2 -png '" + pdf + "' " + m_shots.Path("k14-report"));

  // Fil, Lagre: the save dialog, the path typed, Enter; Fil, Lukk.
  bool saved = false;
  OnNextModalWindow([&] {
    saved = true;
    Look("k15-save");
    K::ChooseFile(path);
  });
  ASSERT_NO_FATAL_FAILURE(K::Menu('F', 'G', "Lagre"));
  ASSERT_TRUE(saved);
  ASSERT_TRUE(std::ifstream(path).good()) << "saved";
  ASSERT_NO_FATAL_FAILURE(K::Menu('F', 'L', "Lukk"));
  ASSERT_EQ(app.Frame()->MDIGetActive(), nullptr);
  Look("k16-closed");

  // Fil, Åpne (by the arrow keys): the open dialog, the path typed, Enter.
  // The results are there; the tree, by the arrows, shows the same
  // utilisations.
  bool opened = false;
  OnNextModalWindow([&] {
    opened = true;
    Look("k17-open");
    K::ChooseFile(path);
  });
  ASSERT_NO_FATAL_FAILURE(K::Menu('F', 0, "Åpne..."));
  ASSERT_TRUE(opened);
  document = ActiveDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  ASSERT_NO_FATAL_FAILURE(ExpectTheBeamEntered(document));
  tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(GetFocusWindow(), tree) << "the opened document's tree takes the keys";
  ASSERT_NO_FATAL_FAILURE(K::ArrowToItem(tree, "Utnyttelser", "Statikkresultater"));
  summary = Upper<CTResKalbSnittView>(app);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(SummaryCells(summary), designed);
  Look("k18-opened", tree);
  EXPECT_EQ(app.messages.size(), 1u) << app.messages.back();
  EndProgram(app);
}

// ---------------------------------------------------------------------------------------------
// The mouse alone (a suite of its own, run in a process of its own)

class NewUserMouseWalkTest : public NewUserWalkTest {};

class MouseWalk {
 public:
  static void Click(CWnd* window, CPoint at) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SimulateClick(window, at));
    ProcessPendingEvents();
  }
  // A click on a control (a button, a check box, a drop-down box) near its
  // left edge, where its box or text is.
  static void ClickControl(CWnd* parent, int id) {
    ASSERT_NE(parent, nullptr);
    CWnd* control = parent->GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    ASSERT_TRUE(control->IsWindowVisible() && control->IsWindowEnabled()) << id;
    CRect rect;
    control->GetClientRect(&rect);
    Click(control, CPoint(6, rect.Height() / 2));
  }
  // The characters typed into the field the user clicked into.
  static void Type(const std::string& text) {
    EXPECT_TRUE(TypeText(text));
    ProcessPendingEvents();
  }
  // A menu command: the menu's title clicked in the menu bar, then the item.
  static void Menu(CWnd* main, const std::string& menu, const std::string& item) {
    ASSERT_TRUE(ClickMenuBarItem(main, menu)) << menu;
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
    ASSERT_TRUE(ClickOpenPopupItem(item)) << item;
    ProcessPendingEvents();
    EXPECT_TRUE(GetOpenPopupItems().empty());
  }
  // A button of the main tool bar.
  static void ToolButton(CMainFrame* main, UINT id) {
    auto* bar = dynamic_cast<CToolBar*>(main->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(bar, nullptr);
    const int index = bar->CommandToIndex(id);
    ASSERT_GE(index, 0) << id;
    // The buttons follow their commands when the program is idle, as it is
    // while the pointer moves to the bar (the test's event processing never
    // waits for events, so the loop's idle turn is given here).
    for (long count = 0; count < 16 && AfxGetApp()->OnIdle(count); ++count) {
    }
    ProcessPendingEvents();
    ASSERT_TRUE(bar->IsButtonEnabled(index)) << id;
    CRect rect;
    bar->GetItemRect(index, &rect);
    Click(bar, rect.CenterPoint());
  }
  // A drop-down box of a form clicked open, and the item clicked.
  static void Choose(CWnd* form, int id, const std::string& item) {
    ASSERT_NO_FATAL_FAILURE(ClickControl(form, id));
    ASSERT_FALSE(GetOpenPopupItems().empty()) << "the click opens the list of " << id;
    ASSERT_TRUE(ClickOpenPopupItem(item)) << item;
    ProcessPendingEvents();
    EXPECT_EQ(form->GetDlgItem(id)->GetWindowText(), item);
  }
  // A click in a grid's cell; the cell is in sight.
  static void ClickCell(CSpreadControl* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << "cell " << col << "," << row << " in sight";
    Click(grid, CPoint(cell.left + 6, cell.CenterPoint().y));
    EXPECT_EQ(grid->GetActiveCol(), col);
    EXPECT_EQ(grid->GetActiveRow(), row);
  }
  // A list cell's arrow clicked, and the item clicked in its list.
  static void ChooseInCell(CSpreadControl* grid, int col, int row, const std::string& item) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << "cell " << col << "," << row << " in sight";
    Click(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
    ASSERT_FALSE(GetOpenPopupItems().empty()) << "the arrow opens the list of cell " << col << "," << row;
    ASSERT_TRUE(ClickOpenPopupItem(item)) << item;
    ProcessPendingEvents();
    EXPECT_EQ(grid->GetCellText(col, row), item);
  }
  // An item of a tree clicked (twice for a double click) on its label,
  // the item in sight.
  static void ClickTreeItem(CTreeCtrlBase& tree, HTREEITEM item, bool twice = false) {
    ASSERT_NE(item, nullptr);
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE));
    CRect client;
    tree.GetTreeWnd()->GetClientRect(&client);
    ASSERT_TRUE(rect.top >= client.top && rect.bottom <= client.bottom)
        << tree.GetItemText(item) << " in sight";
    if (twice)
      EXPECT_TRUE(SimulateDoubleClick(tree.GetTreeWnd(), rect.CenterPoint()));
    else
      EXPECT_TRUE(SimulateClick(tree.GetTreeWnd(), rect.CenterPoint()));
    ProcessPendingEvents();
  }
  // A closed item of a tree opened by a click on its button.
  static void OpenTreeItem(CTreeCtrlBase& tree, HTREEITEM item) {
    ASSERT_NE(item, nullptr);
    if (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) return;
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(item, &row, FALSE));
    UINT flags = 0;
    CPoint button(0, (row.top + row.bottom) / 2);
    for (; button.x < row.right; ++button.x)
      if (tree.HitTest(button, &flags) == item && (flags & TVHT_ONITEMBUTTON)) break;
    ASSERT_TRUE(flags & TVHT_ONITEMBUTTON) << tree.GetItemText(item);
    Click(tree.GetTreeWnd(), button);
    EXPECT_TRUE(tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED);
  }
  // A file dialog: its name field clicked three times (its text chosen),
  // the path typed, the button clicked.
  static void ChooseFile(const std::string& path, const std::string& button) {
    ASSERT_TRUE(ClickActiveWindowField("Filnavn:", TRUE));
    Type(path);
    ASSERT_TRUE(ClickActiveWindowButton(button)) << button;
    ProcessPendingEvents();
  }
};

TEST_F(NewUserMouseWalkTest, TheMouseAloneDesignsPrintsSavesAndOpensTheBeam) {
  using M = MouseWalk;
  const std::string path = Root() + "/mus.vnf";
  const std::string pdf = Root() + "/mus.pdf";
  CWalkedKalbro app;
  app.answer = [this] {
    Look("m-message");
    EXPECT_TRUE(ClickActiveWindowButton("OK"));
  };
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CMainFrame* main = app.Frame();
  Look("m00-start");

  // The tool bar's "Ny": "Kalbro" clicked in the model question, OK.
  bool asked = false;
  OnNextModalWindow([&] {
    asked = true;
    CWnd* dialog = CWnd::GetActiveWindow();
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, 2155));
    Look("m01-model");
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, IDOK));
  });
  ASSERT_NO_FATAL_FAILURE(M::ToolButton(main, ID_FILE_NEW));
  ASSERT_TRUE(asked);
  CVnKalbroDoc* document = ActiveDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetKalbroRoot()->GetBeamKind(), 4);
  CLodvieTreeControlView* tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  Look("m02-new", tree);

  // "Materialdata" clicked in the data tree: the lists clicked open and
  // their items clicked; GammaM clicked three times and typed over.
  ASSERT_NO_FATAL_FAILURE(M::ClickTreeItem(
      tree->GetTreeCtrl(),
      FindTreeItem(&tree->GetTreeCtrl(), tree->GetTreeCtrl().GetRootItem(), "Materialdata")));
  ASSERT_NE(Upper<CKalbrMaterView>(app), nullptr);
  ASSERT_NO_FATAL_FAILURE(M::Choose(Upper<CKalbrMaterView>(app), CKalbrMaterView::kType, "Limtre"));
  ASSERT_NO_FATAL_FAILURE(M::Choose(Upper<CKalbrMaterView>(app), CKalbrMaterView::kClass, "GL32h"));
  ASSERT_NO_FATAL_FAILURE(M::Choose(Upper<CKalbrMaterView>(app), CKalbrMaterView::kClimate, "2"));
  auto* material = Upper<CKalbrMaterView>(app);
  {
    CWnd* gammaM = material->GetDlgItem(CKalbrMaterView::kGammaM);
    ASSERT_NE(gammaM, nullptr);
    const CPoint at(12, 8);
    EXPECT_TRUE(SimulateDoubleClick(gammaM, at));
    EXPECT_TRUE(SimulateClick(gammaM, at));
    ProcessPendingEvents();
    M::Type("1,25");
  }
  // A click on the type's list takes the value typed; the list clicked
  // shut again.
  ASSERT_NO_FATAL_FAILURE(M::Choose(material, CKalbrMaterView::kType, "Limtre"));
  EXPECT_EQ(material->GetDlgItem(CKalbrMaterView::kFirstValue)->GetWindowText(), "32,00") << "fmk of GL32h";
  Look("m03-material", tree);

  // Rediger, Nytt tverrsnitt: the name typed where the tree opens it, taken
  // by a click in the form; the profile tree's groups opened by their
  // buttons, "115x225" double-clicked.
  ASSERT_NO_FATAL_FAILURE(M::Menu(main, "Rediger", "Nytt tverrsnitt"));
  ASSERT_NE(tree->GetEditControl(), nullptr) << "the new section's name is open for typing";
  M::Type("Bjelke");
  auto* section = Upper<CTreGeometriKBView>(app);
  ASSERT_NE(section, nullptr);
  CTreGeomValgTreeCtrl* profiles = section->GetChoice().GetTree();
  ASSERT_NE(profiles, nullptr);
  ASSERT_NO_FATAL_FAILURE(M::ClickTreeItem(*profiles, profiles->GetRootItem()));
  EXPECT_EQ(tree->GetEditControl(), nullptr) << "the click took the name";
  for (const char* group : {"Rektangulært virke", "Standard tverrsnitt av limtre"})
    ASSERT_NO_FATAL_FAILURE(
        M::OpenTreeItem(*profiles, FindTreeItem(profiles, profiles->GetRootItem(), group)));
  ASSERT_NO_FATAL_FAILURE(
      M::ClickTreeItem(*profiles, FindTreeItem(profiles, profiles->GetRootItem(), "115x225"), true));
  EXPECT_EQ(ProfilName(document), "115x225");
  Look("m04-section", tree);

  // Rediger, Nytt felt, three times: the length cell clicked and typed,
  // the section chosen in the span's list cell (which takes the length).
  for (int span = 1; span <= 3; ++span) {
    ASSERT_NO_FATAL_FAILURE(M::Menu(main, "Rediger", "Nytt felt"));
    auto* geometry = Upper<CKnuteOpplKalbAlfaView>(app);
    ASSERT_NE(geometry, nullptr);
    ASSERT_NO_FATAL_FAILURE(M::ClickCell(geometry->GetSpanGrid(), 1, span));
    M::Type("6000");
    ASSERT_NO_FATAL_FAILURE(M::ChooseInCell(geometry->GetSpanGrid(), 3, span, "115x225"));
  }
  auto* geometry = Upper<CKnuteOpplKalbAlfaView>(app);
  ASSERT_NE(geometry, nullptr);
  // The last choice taken by a click on the first span's length.
  ASSERT_NO_FATAL_FAILURE(M::ClickCell(geometry->GetSpanGrid(), 1, 1));
  EXPECT_EQ(geometry->GetSupportGrid()->GetCellText(1, 4), "18000");
  const double llt = Number(geometry->GetSpanGrid()->GetCellText(CKnuteOpplKalbAlfaView::kLengthLtColumn, 1));
  Look("m05-spans", tree);

  // Rediger, Nytt lasttilfelle: the name typed, taken by a click on the
  // load-duration list; per row the span chosen in its list cell, the
  // intensity clicked and typed, taken by a click on the next row's span.
  for (const LoadCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(M::Menu(main, "Rediger", "Nytt lasttilfelle"));
    ASSERT_NE(tree->GetEditControl(), nullptr);
    M::Type(c.name);
    auto* loads = Upper<CLastKBAlfaView>(app);
    ASSERT_NE(loads, nullptr);
    ASSERT_NO_FATAL_FAILURE(M::Choose(loads, CLastKalbAlfaView::kDurationClass, c.duration));
    CSpreadControl* grid = loads->GetLoadGrid();
    for (int row = 1; row <= 3; ++row) {
      ASSERT_NO_FATAL_FAILURE(M::ChooseInCell(grid, 1, row, std::to_string(row)));
      ASSERT_NO_FATAL_FAILURE(M::ClickCell(grid, 4, row));
      M::Type(c.intensity);
    }
    ASSERT_NO_FATAL_FAILURE(M::ClickCell(grid, 1, 4));
    Look(std::string("m06-load-case-") + c.name, tree);
  }

  // The tool bar's "Lastkombinasjoner", "Generer kombinasjoner" clicked.
  // Dialog 180: both boxes clicked, the categories and the dominant choice
  // chosen in the grid's list cells, OK.
  ASSERT_NO_FATAL_FAILURE(M::ToolButton(main, 32806));
  bool generated = false;
  OnNextModalWindow([&] {
    generated = true;
    CWnd* dialog = CWnd::GetActiveWindow();
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, 1971));
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, 1972));
    auto* grid = dynamic_cast<CSpreadControl*>(dialog->GetDlgItem(23235));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetMaxRows(), 3);
    for (int row = 1; row <= 3; ++row) {
      ASSERT_NO_FATAL_FAILURE(M::ChooseInCell(grid, 2, row, kCategories[row - 1][0]));
      ASSERT_NO_FATAL_FAILURE(M::ChooseInCell(grid, 3, row, kCategories[row - 1][1]));
    }
    Look("m07-dialog-180");
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, IDOK));
  });
  ASSERT_NO_FATAL_FAILURE(M::ClickControl(ActiveFrame(app)->GetTopView(), 1970));
  ASSERT_TRUE(generated);
  ASSERT_NO_FATAL_FAILURE(ExpectTheBeamEntered(document));
  Look("m08-combinations", tree);

  // The tool bar's "Beregning": "Tredimensjonering" clicked, OK; the
  // message's OK clicked.
  bool calculated = false;
  OnNextModalWindow([&] {
    calculated = true;
    CWnd* dialog = CWnd::GetActiveWindow();
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, 3172));
    Look("m09-calculation");
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, IDOK));
  });
  ASSERT_NO_FATAL_FAILURE(M::ToolButton(main, 26080));
  ASSERT_TRUE(calculated);
  // The progress window and the message are gone: the desktop activates
  // the main window.
  ASSERT_TRUE(ActivateWindow(main));
  EXPECT_EQ(app.messages, std::vector<std::string>{"Kapasiteten er overskredet"});
  ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  auto* forces = Upper<CFeltKreftKBAlfaView>(app);
  ASSERT_NE(forces, nullptr);
  EXPECT_NEAR(std::fabs(Number(forces->GetGrid()->GetCellText(6, 1))), kSupportMoment, 0.05)
      << "Mh of span 1";
  Look("m10-calculated", tree);
  // "Utnyttelser" clicked in the data tree.
  ASSERT_NO_FATAL_FAILURE(
      M::ClickTreeItem(tree->GetTreeCtrl(),
                       FindTreeItem(&tree->GetTreeCtrl(), tree->GetTreeCtrl().GetRootItem(), "Utnyttelser")));
  auto* summary = Upper<CTResKalbSnittView>(app);
  ASSERT_NO_FATAL_FAILURE(ExpectTheUtilisations(summary, llt));
  const std::vector<std::string> designed = SummaryCells(summary);
  Look("m11-utilisations", tree);

  // The tool bar's "Innhold utskrift": "Enorm Utskrift", OK.
  bool contents = false;
  OnNextModalWindow([&] {
    contents = true;
    CWnd* dialog = CWnd::GetActiveWindow();
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, 1145));
    Look("m12-print-contents");
    ASSERT_NO_FATAL_FAILURE(M::ClickControl(dialog, IDOK));
  });
  ASSERT_NO_FATAL_FAILURE(M::ToolButton(main, 26001));
  ASSERT_TRUE(contents);

  // Fil, Skriv ut: the file field clicked three times and the path typed,
  // "Skriv ut" clicked.
  bool printed = false;
  OnNextModalWindow([&] {
    printed = true;
    Look("m13-print");
    ASSERT_TRUE(ClickActiveWindowField("Utskriftsfil:", TRUE));
    M::Type(pdf);
    EXPECT_EQ(GetFocusText(), pdf);
    ASSERT_TRUE(ClickActiveWindowButton("Skriv ut"));
  });
  ASSERT_NO_FATAL_FAILURE(M::Menu(main, "Fil", "Skriv ut..."));
  ASSERT_TRUE(printed);
  ASSERT_NO_FATAL_FAILURE(ExpectTheWholeReport(pdf));

  // The tool bar's "Lagre": the save dialog; Fil, Lukk.
  bool saved = false;
  OnNextModalWindow([&] {
    saved = true;
    Look("m14-save");
    M::ChooseFile(path, "Lagre");
  });
  ASSERT_NO_FATAL_FAILURE(M::ToolButton(main, ID_FILE_SAVE));
  ASSERT_TRUE(saved);
  ASSERT_TRUE(std::ifstream(path).good()) << "saved";
  ASSERT_NO_FATAL_FAILURE(M::Menu(main, "Fil", "Lukk"));
  ASSERT_EQ(main->MDIGetActive(), nullptr);
  Look("m15-closed");

  // The tool bar's "Åpne": the open dialog; "Utnyttelser" clicked in the
  // tree shows the same utilisations.
  bool opened = false;
  OnNextModalWindow([&] {
    opened = true;
    Look("m16-open");
    M::ChooseFile(path, "Åpne");
  });
  ASSERT_NO_FATAL_FAILURE(M::ToolButton(main, ID_FILE_OPEN));
  ASSERT_TRUE(opened);
  document = ActiveDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  ASSERT_NO_FATAL_FAILURE(ExpectTheBeamEntered(document));
  tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  CTreeCtrlBase& items = tree->GetTreeCtrl();
  ASSERT_NO_FATAL_FAILURE(
      M::OpenTreeItem(items, FindTreeItem(&items, items.GetRootItem(), "Statikkresultater")));
  ASSERT_NO_FATAL_FAILURE(M::ClickTreeItem(items, FindTreeItem(&items, items.GetRootItem(), "Utnyttelser")));
  summary = Upper<CTResKalbSnittView>(app);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(SummaryCells(summary), designed);
  Look("m17-opened", tree);
  EXPECT_EQ(app.messages.size(), 1u) << app.messages.back();
  EndProgram(app);
}

}  // namespace
