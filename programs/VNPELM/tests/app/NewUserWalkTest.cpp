// VNPELM tried as a new user would, once with the keyboard alone and once
// with the mouse alone, in a fresh settings folder: a new document, C24 in
// climate class 2, the section 48x198 from the standard table, the lengths
// and one load case (N -20, My 3, Vz 5, class B), the calculation, the
// utilisations read against the hand calculation, the report printed to a
// PDF file through the print dialog, saved as ".vne", closed and opened
// again with the same results. At every step the active window is grabbed
// (to a temporary folder of the test's own, or the folder QV_VIEW_SHOTS
// names), shows every text whole, and no text it shows is English.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/TreeCtrlBase.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/EnglishText.h"
#include "platform/gui/tests/ViewShots.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoMatView.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

namespace {

class NewUserWalkTest : public PelmoAppTest {
 protected:
  void TearDown() override {
    CancelModalWindowSteps();
    PelmoAppTest::TearDown();
  }
  static void Key(UINT vk, UINT modifiers = 0) {
    PressKey(vk, modifiers);
    ProcessPendingEvents();
  }
  static void Type(const std::string& text) {
    TypeText(text);
    ProcessPendingEvents();
  }
  static std::string FocusText() {
    CWnd* focus = GetFocusWindow();
    return focus ? focus->GetWindowText() : std::string();
  }
  // The step's picture of the active window (with its open menu), its
  // texts whole and none of them English.
  void Look(const std::string& name) {
    const std::vector<std::string> english = EnglishIn(GetActiveWindowTexts());
    for (const std::string& t : english) ADD_FAILURE() << name << ": English «" << t << "»";
    CWindowImage image;
    ASSERT_TRUE(image.GrabActiveWindow()) << name;
    EXPECT_TRUE(m_shots.Save(image, name + ".png")) << name;
    if (CWnd* active = CWnd::GetActiveWindow()) {
      std::string list;
      for (const std::string& text : GetClippedTexts(active)) list += "\n  " + text;
      EXPECT_TRUE(list.empty()) << name << " cuts off:" << list;
    }
  }
  // Alt and the menu's letter open it; the item's letter chooses.
  std::vector<std::string> Menu(UINT menuKey, UINT itemKey, const std::string& name) {
    Key(menuKey, KEY_ALT);
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
    std::vector<std::string> items = GetOpenPopupItems();
    EXPECT_FALSE(items.empty()) << name << ": the menu opens";
    for (const std::string& t : EnglishIn(items)) ADD_FAILURE() << name << ": English «" << t << "»";
    Look(name);
    Key(itemKey);
    return items;
  }
  // The summary's Utncm and Utnv of the first case: the hand calculation.
  void ExpectHandValues(CVnPelmoDoc* document) {
    CSpreadControl* grid = TopGrid(document);
    ASSERT_NE(grid, nullptr);
    const pelmo_hand::Hand hand = pelmo_hand::ByHand(48, 198, 0.9, -20, 3, 5, 3000, 1000, 3000);
    EXPECT_EQ(grid->GetCellText(3, 1), Hundredths(hand.utncm));
    EXPECT_EQ(grid->GetCellText(4, 1), Hundredths(hand.utnv));
  }
  // The report printed to the PDF file: its chapters and the summary's
  // values.
  static void ExpectReport(const std::string& pdf) {
    const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
    const pelmo_hand::Hand hand = pelmo_hand::ByHand(48, 198, 0.9, -20, 3, 5, 3000, 1000, 3000);
    for (const std::string& part :
         {std::string("Materialdata"), std::string("Geometri"), std::string("Lastvirkninger"),
          std::string("Resultater"), std::string("48x198"), Hundredths(hand.utncm), Hundredths(hand.utnv)})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  static std::string Hundredths(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
  }
  // --- The mouse ---------------------------------------------------------------------------
  // A click on the menu bar's title, then on the item of its menu.
  void MenuClick(const std::string& menu, const std::string& item, const std::string& name) {
    ASSERT_TRUE(ClickMenuBarItem(m_app->Frame(), menu)) << menu;
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
    const std::vector<std::string> items = GetOpenPopupItems();
    ASSERT_FALSE(items.empty()) << name << ": the menu opens";
    for (const std::string& t : EnglishIn(items)) ADD_FAILURE() << name << ": English «" << t << "»";
    Look(name);
    ASSERT_TRUE(ClickOpenPopupItem(item)) << item;
    ProcessPendingEvents();
  }
  // A click on the main tool bar's button of the command.
  void ToolClick(UINT id) {
    auto* bar = dynamic_cast<CToolBar*>(m_app->Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(bar, nullptr);
    const int index = bar->CommandToIndex(id);
    ASSERT_GE(index, 0) << id;
    CRect rect;
    bar->GetItemRect(index, &rect);
    ASSERT_TRUE(bar->IsButtonEnabled(index)) << id;
    SimulateClick(bar, rect.CenterPoint());
    ProcessPendingEvents();
  }
  // The tree item scrolled into sight with the scroll bar's thumb, as a
  // user drags it, its collapsed parents opened by double clicks first,
  // and clicked (twice for a double click).
  template <class Tree>
  static void ClickItem(Tree* tree, const std::string& text, bool twice = false) {
    HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), text);
    ASSERT_NE(item, nullptr) << text;
    std::vector<HTREEITEM> closed;
    for (HTREEITEM up = tree->GetParentItem(item); up; up = tree->GetParentItem(up)) {
      if (!(tree->GetItemState(up, TVIS_EXPANDED) & TVIS_EXPANDED)) closed.insert(closed.begin(), up);
    }
    for (HTREEITEM parent : closed) {
      ClickShown(tree, parent, true);
      ASSERT_TRUE(tree->GetItemState(parent, TVIS_EXPANDED) & TVIS_EXPANDED) << tree->GetItemText(parent);
    }
    ClickShown(tree, item, twice);
  }
  template <class Tree>
  static void ClickShown(Tree* tree, HTREEITEM item, bool twice) {
    const std::string text = tree->GetItemText(item);
    CRect client, rect;
    tree->GetClientRect(&client);
    auto shown = [&] {
      return tree->GetItemRect(item, &rect, TRUE) && rect.top >= client.top && rect.bottom <= client.bottom;
    };
    for (int step = 0; step <= 20 && !shown(); ++step) {
      EXPECT_TRUE(SimulateThumbDrag(tree, step / 20.0)) << "the scroll bar";
      ProcessPendingEvents();
    }
    ASSERT_TRUE(shown()) << text << " at " << rect.top << ".." << rect.bottom << " in " << client.bottom;
    if (twice)
      SimulateDoubleClick(tree, rect.CenterPoint());
    else
      SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
  }
  // A click on a list's arrow, then on the item of the list it drops.
  static void Choose(CWnd* list, const std::string& text) {
    ASSERT_NE(list, nullptr);
    CRect rect;
    list->GetClientRect(&rect);
    SimulateClick(list, CPoint(rect.right - 6, rect.CenterPoint().y));
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
    ASSERT_TRUE(ClickOpenPopupItem(text)) << text;
    ProcessPendingEvents();
    EXPECT_EQ(list->GetWindowText(), text);
  }
  // A double click into a field (which selects its number) near its top,
  // which shows above the pane's edge, the value typed.
  static void TypeInto(CWnd* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    CRect rect;
    field->GetClientRect(&rect);
    SimulateDoubleClick(field, CPoint(rect.CenterPoint().x, rect.top + 4));
    ProcessPendingEvents();
    Type(text);
  }
  // A click into a grid's cell, the value typed.
  static void TypeIntoCell(CSpreadControl* grid, int col, int row, const std::string& text) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell));
    SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
    ProcessPendingEvents();
    Type(text);
  }
  CViewShots m_shots;
  // Down (or up) in a list with the focus until it shows the text.
  static void StepTo(const std::string& text) {
    for (int i = 0; i < 12 && FocusText() != text; ++i) Key(VK_DOWN);
    for (int i = 0; i < 12 && FocusText() != text; ++i) Key(VK_UP);
    EXPECT_EQ(FocusText(), text);
  }
};

}  // namespace

TEST_F(NewUserWalkTest, WithTheKeyboardAlone) {
  ASSERT_TRUE(ActivateWindow(m_app->Frame()));
  ProcessPendingEvents();
  Look("k00-start");
  Menu('F', 'N', "k01-fil");
  ASSERT_EQ(m_app->GetMainDocTemplate()->GetDocuments().size(), 1u);
  auto* document = dynamic_cast<CVnPelmoDoc*>(m_app->GetMainDocTemplate()->GetDocuments().front());
  ASSERT_NE(document, nullptr);
  Look("k02-new");
  EXPECT_EQ(GetFocusWindow(), TreeOf(document)) << "the new window's data tree takes the keys";
  // Data -> Materialdata, Tab into the form: C24, climate class 2.
  Menu('D', 'M', "k03-data");
  Key(VK_TAB);
  Key(VK_TAB);
  StepTo("C24");
  Key(VK_TAB);
  StepTo("2");
  Look("k04-material");
  // Data -> Geometri, Tab into the profile tree, the name typed finds the
  // section and Enter makes it the member's.
  Menu('D', 'G', "k05-data");
  Key(VK_TAB);
  Look("k06-geometry");
  Type("48x198");
  Look("k07-typed");
  Key(VK_RETURN);
  Look("k08-enter");
  auto* geometry = dynamic_cast<CTreGeometriView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->GetDlgItem(CTreGeometriView::kName)->GetWindowText(), "48x198");
  // L, then the checked lengths Lky, Lkz and Llt.
  for (const char* length : {"3000", "3000", "1000", "3000"}) {
    Key(VK_TAB);
    Type(length);
    Key(VK_TAB);
  }
  Look("k09-lengths");
  // Data -> Krefter, Tab into the grid: the forces typed cell by cell.
  Menu('D', 'K', "k10-data");
  Key(VK_TAB);
  Look("k11-loads");
  Type("-20");
  Key(VK_TAB);
  Type("3");
  Key(VK_TAB);
  Key(VK_TAB);
  Key(VK_TAB);
  Type("5");
  Key(VK_TAB);
  Type("B");
  Key(VK_RETURN);
  Look("k12-loads");
  CVnRecordList* cases = document->GetPelmoRoot()->GetLoadCaseList();
  ASSERT_EQ(cases->GetRecordCount(), 1);
  auto* forces = dynamic_cast<CTreKapTverrRec*>(cases->GetRecordAt(0));
  EXPECT_FLOAT_EQ(forces->GetN(), -20.0f);
  EXPECT_FLOAT_EQ(forces->GetVz(), 5.0f);

  // Beregning: the dialog's default button.
  bool asked = false;
  OnNextModalWindow([&] {
    asked = true;
    Look("k13-beregning");
    Key(VK_RETURN);
  });
  m_app->messages.clear();
  Menu('D', 'E', "k13-data");
  EXPECT_TRUE(asked);
  // Utncm over 1 by hand: the program says the capacity is exceeded.
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Kapasiteten er overskredet"});
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  EXPECT_TRUE(FrameOf(document)->IsChild(GetFocusWindow())) << "the keys go on to the document window";
  // Resultater -> Utnyttelser.
  Menu('E', 'U', "k14-resultater");
  Look("k15-utnyttelser");
  ExpectHandValues(document);

  // Skriv ut, into a PDF file named in the print dialog.
  const std::string pdf = Root() + "/tastatur.pdf";
  asked = false;
  OnNextModalWindow([&] {
    asked = true;
    Look("k16-skriv-ut");
    Key('F', KEY_ALT);
    Key('A', KEY_CONTROL);
    Type(pdf);
    Look("k17-utskriftsfil");
    Key(VK_RETURN);
  });
  Menu('F', 'U', "k16-fil");
  EXPECT_TRUE(asked);
  ProcessEventsUntil([&] { return std::filesystem::exists(pdf); }, 5000);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  Look("k18-skrevet");
  ExpectReport(pdf);

  // Lagre (the first time as), Lukk, Åpne (Ctrl+O as the menu shows it).
  const std::string path = Root() + "/tastatur.vne";
  asked = false;
  OnNextModalWindow([&] {
    asked = true;
    Look("k19-lagre-som");
    Key('N', KEY_ALT);
    Type(path);
    Key(VK_RETURN);
  });
  Menu('F', 'G', "k19-fil");
  EXPECT_TRUE(asked);
  ASSERT_TRUE(std::filesystem::exists(path));
  Menu('F', 'L', "k20-fil");
  ASSERT_TRUE(m_app->GetMainDocTemplate()->GetDocuments().empty());
  Look("k21-lukket");
  asked = false;
  OnNextModalWindow([&] {
    asked = true;
    Look("k22-apne");
    Key('N', KEY_ALT);
    Type(path);
    Key(VK_RETURN);
  });
  Key('O', KEY_CONTROL);
  EXPECT_TRUE(asked);
  ASSERT_EQ(m_app->GetMainDocTemplate()->GetDocuments().size(), 1u);
  document = dynamic_cast<CVnPelmoDoc*>(m_app->GetMainDocTemplate()->GetDocuments().front());
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  Look("k23-apnet");
  Menu('E', 'U', "k24-resultater");
  Look("k25-utnyttelser");
  ExpectHandValues(document);
}

TEST_F(NewUserWalkTest, WithTheMouseAlone) {
  ASSERT_TRUE(ActivateWindow(m_app->Frame()));
  ProcessPendingEvents();
  Look("m00-start");
  MenuClick("Fil", "Ny", "m01-fil");
  ASSERT_EQ(m_app->GetMainDocTemplate()->GetDocuments().size(), 1u);
  auto* document = dynamic_cast<CVnPelmoDoc*>(m_app->GetMainDocTemplate()->GetDocuments().front());
  ASSERT_NE(document, nullptr);
  CPelmo3WaySplitter* frame = FrameOf(document);
  Look("m02-new");

  // "Materialdata" in the data tree: C24 and climate class 2 from their lists.
  ClickItem(TreeOf(document), "Materialdata");
  auto* material = dynamic_cast<CPelmoMatView*>(frame->GetTopView());
  ASSERT_NE(material, nullptr);
  Choose(material->GetDlgItem(CPelmoMatView::kClass), "C24");
  Choose(material->GetDlgItem(CPelmoMatView::kClimate), "2");
  Look("m03-material");

  // The tool bar's "Geometri": 48x198 double-clicked in the profile tree,
  // the lengths typed into the fields clicked.
  ToolClick(CPelmo3WaySplitter::kShowGeometry);
  auto* geometry = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
  ASSERT_NE(geometry, nullptr);
  ClickItem(geometry->GetTree(), "48x198", true);
  EXPECT_EQ(geometry->GetDlgItem(CTreGeometriView::kName)->GetWindowText(), "48x198");
  TypeInto(geometry->GetDlgItem(CTreGeometriView::kLength), "3000");
  TypeInto(geometry->GetDlgItem(CTreGeometriView::kLengthY), "3000");
  TypeInto(geometry->GetDlgItem(CTreGeometriView::kLengthZ), "1000");
  TypeInto(geometry->GetDlgItem(CTreGeometriView::kLengthLt), "3000");
  TypeInto(geometry->GetDlgItem(CTreGeometriView::kLength), "3000");
  Look("m04-geometry");

  // "Lastvirkninger" in the data tree: the forces typed into the cells
  // clicked, the load-duration class from the cell's list.
  ClickItem(TreeOf(document), "Lastvirkninger");
  CSpreadControl* grid = TopGrid(document);
  ASSERT_NE(grid, nullptr);
  TypeIntoCell(grid, 1, 1, "-20");
  TypeIntoCell(grid, 2, 1, "3");
  TypeIntoCell(grid, 5, 1, "5");
  CRect cell;
  ASSERT_TRUE(GetSpreadCellRect(grid, 6, 1, &cell));
  SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
  SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
  ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
  Look("m05-lv");
  ASSERT_TRUE(ClickOpenPopupItem("B Halvårs"));
  ProcessPendingEvents();
  TypeIntoCell(grid, 7, 1, "1");
  Look("m06-loads");
  CVnRecordList* cases = document->GetPelmoRoot()->GetLoadCaseList();
  ASSERT_EQ(cases->GetRecordCount(), 1);
  auto* forces = dynamic_cast<CTreKapTverrRec*>(cases->GetRecordAt(0));
  EXPECT_FLOAT_EQ(forces->GetN(), -20.0f);
  EXPECT_FLOAT_EQ(forces->GetVz(), 5.0f);

  // The tool bar's "Beregning", OK clicked.
  bool asked = false;
  OnNextModalWindow([&] {
    asked = true;
    Look("m07-beregning");
    EXPECT_TRUE(ClickActiveWindowButton("OK"));
  });
  m_app->messages.clear();
  ToolClick(26080);
  EXPECT_TRUE(asked);
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Kapasiteten er overskredet"});
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  MenuClick("Resultater", "Utnyttelser", "m08-resultater");
  Look("m09-utnyttelser");
  ExpectHandValues(document);

  // Fil -> Skriv ut: the file clicked into and named, "Skriv ut" clicked.
  const std::string pdf = Root() + "/mus.pdf";
  asked = false;
  OnNextModalWindow([&] {
    asked = true;
    Look("m10-skriv-ut");
    ASSERT_TRUE(ClickActiveWindowField("Utskriftsfil:", TRUE));
    Type(pdf);
    Look("m11-utskriftsfil");
    EXPECT_TRUE(ClickActiveWindowButton("Skriv ut"));
  });
  MenuClick("Fil", "Skriv ut...", "m10-fil");
  EXPECT_TRUE(asked);
  ProcessEventsUntil([&] { return std::filesystem::exists(pdf); }, 5000);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  ExpectReport(pdf);

  // Fil -> Lagre som, Fil -> Lukk, the tool bar's "Åpne".
  const std::string path = Root() + "/mus.vne";
  for (const char* button : {"Lagre", "Åpne"}) {
    asked = false;
    OnNextModalWindow([&] {
      asked = true;
      Look(std::string("m12-") + button);
      ASSERT_TRUE(ClickActiveWindowField("Filnavn:", TRUE));
      Type(path);
      EXPECT_TRUE(ClickActiveWindowButton(button));
    });
    if (std::string(button) == "Lagre") {
      MenuClick("Fil", "Lagre som...", "m12-fil");
      EXPECT_TRUE(asked);
      ASSERT_TRUE(std::filesystem::exists(path));
      MenuClick("Fil", "Lukk", "m13-fil");
      ASSERT_TRUE(m_app->GetMainDocTemplate()->GetDocuments().empty());
      Look("m14-lukket");
    } else {
      ToolClick(ID_FILE_OPEN);
      EXPECT_TRUE(asked);
    }
  }
  ASSERT_EQ(m_app->GetMainDocTemplate()->GetDocuments().size(), 1u);
  document = dynamic_cast<CVnPelmoDoc*>(m_app->GetMainDocTemplate()->GetDocuments().front());
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  Look("m15-apnet");
  ClickItem(TreeOf(document), "Resultater");
  Look("m16-resultater");
  ExpectHandValues(document);
}
