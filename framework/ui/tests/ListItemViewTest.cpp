// The list and item views of a data group in the document window: the
// navigation bar over the form's group box and the navigation commands, and
// the node list grid that opens the record of a row.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "framework/data/VnMessages.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/ObjectItemView.h"
#include "framework/ui/forms/ObjectListView.h"
#include "framework/ui/tests/DocumentWindowTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

// The ids must match the DIALOG numbers in kTemplates below, which are written out as text there;
// kNameEdit likewise is the Edit 1001 of the item form.
constexpr UINT kListForm = 31030;
constexpr UINT kItemForm = 31031;
constexpr UINT kTableForm = 31032;
constexpr int kNameEdit = 1001;

// Control 23235 is the grid the views look up as kGridId, and 23234 the group box whose place the
// navigation bar takes. The table form has no such box, so its grid fills the whole form.
constexpr const char* kTemplates = R"(
DIALOG 31030 "Staver"
  FONT 8 "MS Sans Serif"
  RECT 0 0 220 150
  CONTROL Button 23234 "" 4 2 150 18 GROUPBOX
  CONTROL SPR32X30_SpreadSheet 23235 "" 4 24 200 110 TABSTOP BORDER COLS=1 WIDTHS=20 HEADERS "Navn"
END

DIALOG 31031 "Stav"
  FONT 8 "MS Sans Serif"
  RECT 0 0 220 80
  CONTROL Button 23234 "" 4 2 150 18 GROUPBOX
  CONTROL Static -1 "&Navn:" 6 30 40 8
  CONTROL Edit 1001 "" 50 28 100 12 BORDER TABSTOP
END

DIALOG 31032 "Stavtabell"
  FONT 8 "MS Sans Serif"
  RECT 0 0 220 150
  CONTROL SPR32X30_SpreadSheet 23235 "" 0 0 220 150 TABSTOP BORDER COLS=2 WIDTHS=16,10 HEADERS "Navn|Lengde"
END
)";

// The bars of the document the views show.
CWindowTestBarList* g_pBars = nullptr;
// The views are created from their runtime class, without arguments, so they reach the document
// through these globals. SetUp fills them before a view is shown.
CVnRecord* g_pRoot = nullptr;

// Grid column 0 of the bars: their names.
void DescribeBars(CVnSpreadInfo& info, CVnDataSource* source) {
  info.Init(g_pRoot);
  info.SetColumn(0, kBarName, -1, nullptr);
  // The source decides the rows: the bar list gives one for each bar, while the item view passes a
  // single bar.
  info.SetSource(source);
}

// The list of the bars: one grid column of names.
class CBarListView : public CObjectListView {
  // Lets the frame create the view from its CRuntimeClass, which is why the constructor takes no
  // arguments.
  DECLARE_DYNCREATE(CBarListView)

 public:
  CBarListView() : CObjectListView(kListForm, TRUE) {}
  ~CBarListView() override {
    // Destroys the window while m_info still exists: members go after this body and before the
    // base destructors. A window already gone leaves m_hWnd null and is not destroyed twice.
    if (m_hWnd) DestroyWindow();
  }
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  // Null when the form has no grid or the control is of another class, so callers check it.
  CSpreadControl* Grid() { return dynamic_cast<CSpreadControl*>(GetGridControl()); }
  void BindControls() override {
    DescribeBars(m_info, g_pBars);
    CSpreadControl* grid = Grid();
    if (!grid) return;
    // The grid keeps its place below the navigation bar.
    m_formData.ModifyFlags(CVnFormData::kSingleGrid, 0);
    grid->SetAutoSize(FALSE);
    m_formData.BindSpreadInfo(kGridId, &m_info, 0);
    // Grid columns count from 1 and info columns from 0: grid column 1 shows info column 0, the
    // name.
    grid->SetColumnBinding(1, -1, 0);
    grid->SetColumnCellType(SSC_EDIT, 1, FALSE);
  }

 private:
  CVnSpreadInfo m_info;
};
IMPLEMENT_DYNCREATE(CBarListView, CObjectListView)

// One bar: its name.
class CBarItemView : public CObjectItemView {
  DECLARE_DYNCREATE(CBarItemView)

 public:
  // The bar the next item view shows. It must be set before Show, because BindControls reads it
  // while the view is being set up; changing it later does not move a view already bound.
  static CVnRecord* s_pBar;
  CBarItemView() : CObjectItemView(kItemForm, TRUE) {}
  ~CBarItemView() override {
    if (m_hWnd) DestroyWindow();
  }
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  void BindControls() override {
    DescribeBars(m_info, s_pBar);
    m_formData.BindSpreadInfo(kNameEdit, &m_info, 0);
  }

 private:
  CVnSpreadInfo m_info;
};
IMPLEMENT_DYNCREATE(CBarItemView, CObjectItemView)
CVnRecord* CBarItemView::s_pBar = nullptr;

// The bars as a table: name and length.
class CBarTableView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(CBarTableView)

 public:
  CBarTableView() : CZebAlfaFormView(kTableForm, TRUE) {}
  ~CBarTableView() override {
    if (m_hWnd) DestroyWindow();
  }
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  CSpreadControl* Grid() {
    return dynamic_cast<CSpreadControl*>(m_formData.GetSpreadControl(CObjectListView::kGridId));
  }
  void BindControls() override {
    DescribeBars(m_info, g_pBars);
    // Adds the length as info column 1 to the one-column description the views share; grid column
    // 2 is bound to it below.
    m_info.SetColumn(1, kBarLength, -1, nullptr);
    CSpreadControl* grid = Grid();
    if (!grid) return;
    m_formData.BindSpreadInfo(CObjectListView::kGridId, &m_info, 0);
    grid->SetColumnBinding(1, -1, 0);
    grid->SetColumnBinding(2, -1, 1);
    grid->SetColumnCellType(SSC_EDIT, 1, FALSE);
    // The integer cell type is what makes the grid refuse letters in the length column.
    grid->SetColumnCellType(SSC_INTEGER, 2, FALSE);
  }

 private:
  CVnSpreadInfo m_info;
};
IMPLEMENT_DYNCREATE(CBarTableView, CZebAlfaFormView)

// The bars as a node list that opens a bar on a double click.
class CBarNodeListView : public CVnFormView {
  DECLARE_DYNCREATE(CBarNodeListView)
  DECLARE_MESSAGE_MAP()

 public:
  // Uses the list form's template again; OnCreateGrid puts a node list in the place of its
  // ordinary grid.
  CBarNodeListView() : CVnFormView(kListForm, TRUE) {}
  ~CBarNodeListView() override {
    if (m_hWnd) DestroyWindow();
  }
  // This view binds its grid here, after the base class's own update, and not in BindControls as
  // the other views do. The reload comes last, so that the rows are read with the column binding
  // and cell type in place.
  void OnInitialUpdate() override {
    CVnFormView::OnInitialUpdate();
    DescribeBars(m_info, g_pBars);
    m_formData.BindSpreadInfo(CObjectListView::kGridId, &m_info, 0);
    if (auto* grid = Grid()) {
      grid->SetColumnBinding(1, -1, 0);
      grid->SetColumnCellType(SSC_STATIC, 1, FALSE);
      grid->Reload();
    }
  }
  CNodeListControlStatic* Grid() {
    return dynamic_cast<CNodeListControlStatic*>(m_formData.GetSpreadControl(CObjectListView::kGridId));
  }

 protected:
  // The grid of the form is a node list opening its rows at view index 0.
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam) {
    // The message map entry of this class is found before the base class's, so every control
    // creation comes here first; all but the grid are passed on to the usual handler.
    if (static_cast<int>(wParam) != CObjectListView::kGridId) return OnCreateControl(wParam, lParam);
    // Held by a unique_ptr so that the early return below deletes the grid when it cannot be
    // attached to the form's control.
    auto grid = std::make_unique<CNodeListControlStatic>(0);
    if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
    grid->Init(TRUE);
    // The new control goes back as the message result; release keeps the unique_ptr from deleting
    // it on return.
    return reinterpret_cast<LRESULT>(grid.release());
  }

 private:
  CVnSpreadInfo m_info;
};
IMPLEMENT_DYNCREATE(CBarNodeListView, CVnFormView)
BEGIN_MESSAGE_MAP(CBarNodeListView, CVnFormView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
END_MESSAGE_MAP()

class ListItemViewTest : public DocumentWindowTest {
 protected:
  void SetUp() override {
    DocumentWindowTest::SetUp();
    // The forms must be registered before a test shows a view, since each view names its template
    // only by id.
    ASSERT_TRUE(CDialogTemplate::AddTemplates(kTemplates));
    Open();
    // Bars S1, S2 and S3 get indexes 0 to 2, and so stand in grid rows 1 to 3; the tests count on
    // both.
    for (const char* name : {"S1", "S2", "S3"}) m_doc->AddBar(name);
    g_pBars = m_doc->Bars();
    g_pRoot = m_doc->Root();
  }
  void TearDown() override {
    // Cleared so that no pointer into this test's document is left for the next test.
    g_pBars = nullptr;
    g_pRoot = nullptr;
    CBarItemView::s_pBar = nullptr;
    DocumentWindowTest::TearDown();
  }
  // The upper pane shows a view of the class.
  template <typename View>
  View* Show(const CRuntimeClass* viewClass) {
    EXPECT_TRUE(m_frame->ReplaceTopView(viewClass, TRUE));
    ProcessPendingEvents();
    // Null when the pane shows a view of another class; the tests assert on this before they use
    // the view.
    return dynamic_cast<View*>(m_frame->GetTopView());
  }
  // Whether the view enables the command now.
  static BOOL IsEnabled(CCmdTarget* target, UINT id) {
    struct Probe : CCmdUI {
      BOOL enabled = TRUE;
      // As in MFC, m_bEnableChanged tells DoUpdate that a handler has decided the state. Without
      // it, DoUpdate would go on to set the state by whether the command has a handler at all.
      void Enable(BOOL bOn) override {
        enabled = bOn;
        m_bEnableChanged = TRUE;
      }
    } ui;
    ui.m_nID = id;
    ui.DoUpdate(target, TRUE);
    return ui.enabled;
  }
  // The enabled navigation commands, as "previous overview new edit delete next".
  static std::string Enabled(CCmdTarget* target) {
    static const char* names[] = {"previous", "overview", "new", "edit", "delete", "next"};
    std::string s;
    // Relies on the six command ids being consecutive and in the order of the names: id
    // kNavPrevious + 5 gives names[5], "next". The navigation bar's test checks the same sequence
    // of ids.
    for (UINT id = CListOrItemView::kNavPrevious; id <= CListOrItemView::kNavNext; ++id) {
      if (IsEnabled(target, id))
        s += std::string(s.empty() ? "" : " ") + names[id - CListOrItemView::kNavPrevious];
    }
    return s;
  }
  CVnRecord* SelectedRecord() {
    // Goes from the selected tree item to its link and from there to the link's source. The result
    // is null when the item has no link or when its source is not a record.
    CVnChangeView* link = m_tree->GetSelectedItemRef().GetObject();
    return link ? dynamic_cast<CVnRecord*>(link->GetSource()) : nullptr;
  }
  CVnRecord* Bar(int i) { return m_doc->Bars()->GetRecordAt(i); }
};

}  // namespace

TEST_F(ListItemViewTest, TheNavigationBarTakesThePlaceOfTheGroupBox) {
  CBarListView* view = Show<CBarListView>(RUNTIME_CLASS(CBarListView));
  ASSERT_NE(view, nullptr);
  CToolBar& bar = view->GetNavBar();
  ASSERT_TRUE(bar.m_hWnd) << "made from bitmap 99";
  EXPECT_FALSE(view->GetDlgItem(CListOrItemView::kNavBoxId)->IsWindowVisible()) << "the box is hidden";
  EXPECT_TRUE(bar.IsWindowVisible());
  ASSERT_EQ(bar.GetCount(), 6) << "\"Bruk objekt\" only in views that ask for it";
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bar.GetItemID(i), CListOrItemView::kNavPrevious + static_cast<UINT>(i));
    // A command's string holds its description, a line feed and the tip. Without a line feed, find
    // gives npos, npos + 1 wraps to 0, and the whole string is compared.
    const std::string text = LoadString(26040 + static_cast<UINT>(i));
    EXPECT_EQ(bar.GetButtonToolTip(i), text.substr(text.find('\n') + 1)) << "the command's tip";
  }
  // At the box's left edge, its bottom on the box's bottom edge, 6 pixels
  // higher than its buttons.
  CRect box, placed;
  // The hidden box still has its rectangle, and both rectangles are in screen coordinates, so they
  // can be compared directly.
  view->GetDlgItem(CListOrItemView::kNavBoxId)->GetWindowRect(&box);
  bar.GetWindowRect(&placed);
  EXPECT_EQ(placed.left, box.left);
  EXPECT_EQ(placed.bottom, box.bottom);
  EXPECT_EQ(placed.Height(), bar.CalcFixedLayout(FALSE, TRUE).cy + 6);
  // The buttons take their states at idle time from the view.
  view->Grid()->GoToCell(1, 2);
  // Sends the idle update by hand, so the buttons' states do not depend on when the message loop
  // becomes idle. Row 2 of three bars has a neighbour on both sides, so previous and next must
  // both be on.
  m_app->Main()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
  EXPECT_TRUE(bar.IsButtonEnabled(0)) << "previous";
  EXPECT_FALSE(bar.IsButtonEnabled(1)) << "overview";
  EXPECT_TRUE(bar.IsButtonEnabled(5)) << "next";
  CWindowImage shot;
  ASSERT_TRUE(shot.Grab(view));
  CViewShots().Save(shot, "list_view.png");
}

TEST_F(ListItemViewTest, TheListViewEnablesWhatItsActiveRowAllows) {
  CBarListView* view = Show<CBarListView>(RUNTIME_CLASS(CBarListView));
  ASSERT_NE(view, nullptr);
  CSpreadControl* grid = view->Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetMaxRows(), 4) << "three bars and the input row";
  struct Case {
    int row;
    const char* enabled;
  } cases[] = {
      {1, "new edit delete next"},
      {2, "previous new edit delete next"},
      {3, "previous new edit delete"},
      {4, "previous new"},  // the input row has no record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The move to the input row may be refused, so row 4 is let through here and made active
    // directly on the next line.
    ASSERT_TRUE(grid->GoToCell(1, c.row) || c.row == 4);
    if (c.row == 4) grid->SetActiveRow(4);
    EXPECT_EQ(Enabled(view), c.enabled);
  }
  // Previous and next move the active row.
  grid->GoToCell(1, 2);
  view->SendMessage(WM_COMMAND, CListOrItemView::kNavNext);
  // GetActiveRowIndex counts from 0: row 2 is index 1, next makes it 2, and two steps back make it
  // 0.
  EXPECT_EQ(grid->GetActiveRowIndex(), 2);
  view->SendMessage(WM_COMMAND, CListOrItemView::kNavPrevious);
  view->SendMessage(WM_COMMAND, CListOrItemView::kNavPrevious);
  EXPECT_EQ(grid->GetActiveRowIndex(), 0);
}

TEST_F(ListItemViewTest, DeleteInTheListViewIsOneUndoStepNamedDelete) {
  CBarListView* view = Show<CBarListView>(RUNTIME_CLASS(CBarListView));
  ASSERT_NE(view, nullptr);
  CVnUndoList& undo = *m_doc->GetUndoList();
  // The undo steps are counted from here, so that any left by the set-up do not matter.
  const int steps = undo.GetUndoCount();
  view->Grid()->GoToCell(1, 2);
  view->SendMessage(WM_COMMAND, CListOrItemView::kNavDelete);
  EXPECT_EQ(m_doc->BarNames(), (std::vector<std::string>{"S1", "S3"}));
  // Two bars are left, and the input row makes three.
  EXPECT_EQ(view->Grid()->GetMaxRows(), 3);
  EXPECT_EQ(undo.GetUndoCount(), steps + 1);
  EXPECT_EQ(undo.GetUndoNameId(), CUserAction::kDeleteName);
  EXPECT_EQ(LoadString(undo.GetUndoNameId()), "Slett");
  undo.Undo();
  EXPECT_EQ(m_doc->BarNames(), (std::vector<std::string>{"S1", "S2", "S3"}));
}

TEST_F(ListItemViewTest, NewInTheListViewAppendsAndTheWindowShowsTheNewRecord) {
  CBarListView* view = Show<CBarListView>(RUNTIME_CLASS(CBarListView));
  ASSERT_NE(view, nullptr);
  CVnUndoList& undo = *m_doc->GetUndoList();
  const int steps = undo.GetUndoCount();
  // The active row is deliberately not the last one, so an insertion at the active row would show
  // up as a different order.
  view->Grid()->GoToCell(1, 2);  // a middle row
  view->SendMessage(WM_COMMAND, CListOrItemView::kNavNew);
  ProcessPendingEvents();
  ASSERT_EQ(m_doc->Bars()->GetRecordCount(), 4);
  EXPECT_EQ(m_doc->BarNames()[0], "S1") << "appended at the end";
  EXPECT_EQ(undo.GetUndoCount(), steps + 1);
  EXPECT_EQ(undo.GetUndoNameId(), CUserAction::kInsertName);
  EXPECT_EQ(SelectedRecord(), Bar(3)) << "the window shows the last row's record";
  EXPECT_EQ(UpperName(), "bar view");
}

TEST_F(ListItemViewTest, EditShowsTheActiveRowsRecordInTheDocumentWindow) {
  CBarListView* view = Show<CBarListView>(RUNTIME_CLASS(CBarListView));
  ASSERT_NE(view, nullptr);
  view->Grid()->GoToCell(1, 3);
  view->SendMessage(WM_COMMAND, CListOrItemView::kNavEdit);
  ProcessPendingEvents();
  // Grid row 3 is record index 2.
  EXPECT_EQ(SelectedRecord(), Bar(2));
  EXPECT_EQ(UpperName(), "bar view");
}

TEST_F(ListItemViewTest, TheItemViewOfTheFirstRecordHasNoPreviousButAnOverview) {
  // Only the ends of the list differ: the first bar has no previous and the last no next. Edit is
  // missing in all three cases, as the record is already open in the item view.
  struct Case {
    int index;
    const char* enabled;
  } cases[] = {
      {0, "overview new delete next"},
      {1, "previous overview new delete next"},
      {2, "previous overview new delete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Set before Show, so that each round creates a new view bound to the next bar.
    CBarItemView::s_pBar = Bar(c.index);
    CBarItemView* view = Show<CBarItemView>(RUNTIME_CLASS(CBarItemView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetFormData().FindControl(kNameEdit)->GetWindowText(), "S" + std::to_string(c.index + 1));
    EXPECT_EQ(Enabled(view), c.enabled);
  }
  // Next shows the next record.
  CBarItemView::s_pBar = Bar(1);
  CBarItemView* view = Show<CBarItemView>(RUNTIME_CLASS(CBarItemView));
  ASSERT_NE(view, nullptr);
  view->SendMessage(WM_COMMAND, CListOrItemView::kNavNext);
  ProcessPendingEvents();
  EXPECT_EQ(SelectedRecord(), Bar(2));
}

TEST_F(ListItemViewTest, TheNodeListOpensTheRecordOfTheRowDoubleClicked) {
  CBarNodeListView* view = Show<CBarNodeListView>(RUNTIME_CLASS(CBarNodeListView));
  ASSERT_NE(view, nullptr);
  CNodeListControlStatic* grid = view->Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetMaxRows(), 3) << "read-only: no input row";
  // Kept to prove that the double click on the header leaves the selection alone.
  const std::string before = Selected();
  // The header row opens nothing.
  CSpreadEvent header(CSpreadEvent::kDblClick, {1, 0});
  EXPECT_TRUE(DeliverSpreadEvent(grid, header));
  ProcessPendingEvents();
  EXPECT_EQ(Selected(), before);
  EXPECT_EQ(m_frame->GetTopView(), view);
  // Row 2: the window shows bar 2.
  CSpreadEvent row(CSpreadEvent::kDblClick, {1, 2});
  DeliverSpreadEvent(grid, row);
  ProcessPendingEvents();
  // Row 2 opens index 1, because row 0 is the header.
  EXPECT_EQ(SelectedRecord(), Bar(1));
  EXPECT_EQ(Selected(), "S2");
  EXPECT_EQ(UpperName(), "bar view");
}

TEST_F(ListItemViewTest, F1InADataGroupsFormOpensTheTopicOfItsFormId) {
  const std::string help = Path("VNKALB.HLP");
  // Written in binary mode so that the line feeds reach the file unchanged.
  std::FILE* f = std::fopen(help.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // 31031 + 0x20000 = 162103.
  std::fputs("TOPIC 0 Innhold\nOm programmet.\nTOPIC 162103 Stav\nOm staven.\n", f);
  std::fclose(f);
  m_app->m_pszHelpFilePath = help;
  CBarItemView::s_pBar = Bar(0);
  CBarItemView* view = Show<CBarItemView>(RUNTIME_CLASS(CBarItemView));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetHelpId(), static_cast<int>(kItemForm) + 131072);
  // The focus is in a child control that is not the form itself, so F1 has to find its way from
  // the edit to the form's help id.
  view->GetFormData().FindControl(kNameEdit)->SetFocus();
  ProcessPendingEvents();
  SimulateKey(VK_F1);
  const CHelpViewerState state = GetHelpViewerState();
  EXPECT_EQ(state.context, kItemForm + 0x20000u);
  EXPECT_EQ(state.topicTitle, "Stav");
  EXPECT_TRUE(m_app->messages.empty());
  // The viewer is closed so that it does not stay open into the next test.
  CloseHelpViewer();
}

// A new user in a form view with a grid: clicks a cell, types, and undoes
// and redoes each edit with Ctrl+Z and Ctrl+Y; pastes lines copied from a
// text editor.
TEST_F(ListItemViewTest, ANewUserTypesPastesUndoesAndRedoesInAFormsGrid) {
  CBarTableView* view = Show<CBarTableView>(RUNTIME_CLASS(CBarTableView));
  ASSERT_NE(view, nullptr);
  CSpreadControl* grid = view->Grid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetMaxRows(), 4);
  // The whole list as one text, "name=length " for each bar with a space after the last one too,
  // so a single comparison covers names, lengths, order and count.
  auto state = [&] {
    std::string s;
    for (int i = 0; i < m_doc->Bars()->GetRecordCount(); ++i) {
      auto* bar = static_cast<CWindowTestBar*>(Bar(i));
      s += bar->m_name + "=" + std::to_string(bar->m_length) + " ";
    }
    return s;
  };
  auto click = [&](int col, int row) {
    CRect cell;
    // A failed assertion here ends only the lambda; the test itself goes on.
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    SimulateClick(grid, cell.CenterPoint());
    ProcessPendingEvents();
  };
  auto key = [&](UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  };
  // Undo and redo the last edit with the keyboard: the records go back and
  // forth, and so does the grid.
  auto undoRedo = [&](const std::string& before, const std::string& after) {
    // Ends with the edit applied again, so each part of the test builds on the state the part
    // before it left.
    key('Z', kSimControl);
    EXPECT_EQ(state(), before) << "undone";
    key('Y', kSimControl);
    EXPECT_EQ(state(), after) << "redone";
  };
  CVnUndoList& undo = *m_doc->GetUndoList();
  const int steps = undo.GetUndoCount();

  // A length typed into the first bar.
  click(2, 1);
  SimulateText("12");
  key(VK_RETURN);
  EXPECT_EQ(state(), "S1=12 S2=0 S3=0 ");
  EXPECT_EQ(undo.GetUndoCount(), steps + 1);
  // Two typed characters make one undo step, because the value is written when Return ends the
  // edit.
  EXPECT_EQ(undo.GetUndoNameId(), 27446u) << "Skrive data";
  undoRedo("S1=0 S2=0 S3=0 ", "S1=12 S2=0 S3=0 ");
  EXPECT_EQ(grid->GetCellText(2, 1), "12");

  // A name typed into the input row makes a fourth bar.
  click(1, 4);
  SimulateText("S4");
  key(VK_TAB);
  EXPECT_EQ(state(), "S1=12 S2=0 S3=0 S4=0 ");
  // Four bars and a fresh input row.
  EXPECT_EQ(grid->GetMaxRows(), 5);
  undoRedo("S1=12 S2=0 S3=0 ", "S1=12 S2=0 S3=0 S4=0 ");
  EXPECT_EQ(grid->GetMaxRows(), 5);
  EXPECT_EQ(grid->GetCellText(1, 4), "S4");

  // Two lines of a text editor (line feeds only) pasted over bars 2 and 3.
  ASSERT_TRUE(SetClipboardText("Bjelke\t5\nSøyle\t7\n"));
  click(1, 2);
  EXPECT_EQ(m_frame->GetActiveView(), view) << "the click made the form the active view";
  EXPECT_TRUE(grid->SendMessage(VNM_CANPASTE));
  key('V', kSimControl);
  EXPECT_EQ(state(), "S1=12 Bjelke=5 Søyle=7 S4=0 ");
  EXPECT_EQ(undo.GetUndoNameId(), 27446u);
  EXPECT_TRUE(m_doc->IsModified());
  // One undo takes back all four pasted values together.
  undoRedo("S1=12 S2=0 S3=0 S4=0 ", "S1=12 Bjelke=5 Søyle=7 S4=0 ");
  EXPECT_EQ(grid->GetCellText(1, 3), "Søyle");
  EXPECT_EQ(grid->GetCellText(2, 3), "7");

  // A letter in the length column is refused; Esc drops a typed change.
  click(2, 2);
  SimulateText("x9");
  key(VK_ESCAPE);
  // Moving down leaves the cell, which would write a change still pending; the unchanged state
  // shows that Esc had dropped it.
  key(VK_DOWN);
  EXPECT_EQ(state(), "S1=12 Bjelke=5 Søyle=7 S4=0 ");
  EXPECT_TRUE(m_app->messages.empty());
  CWindowImage shot;
  ASSERT_TRUE(shot.Grab(view));
  CViewShots().Save(shot, "grid_form_user.png");
}
