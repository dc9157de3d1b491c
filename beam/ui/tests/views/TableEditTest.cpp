// Editing in the table views as a user does: typing into the grids and
// edits, choosing in combo cells, the self-weight button, the column's
// kind; each edit undone and redone with the keyboard, bad input refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/sketches/SarnvTegneInfoRSGeom.h"
#include "beam/ui/sketches/SarnvTegneInfoSSGeom.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/LasterKBListView.h"
#include "beam/ui/views/SoylOpplVnView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/Button.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"

namespace {

class TableEditTest : public BeamUiTest {
 protected:
  void SetUp() override {
    BeamUiTest::SetUp();
    m_doc = Open();
    ASSERT_NE(m_doc, nullptr);
    MakeModel(m_doc, {6000, 6000}, 10, {0});
  }
  CLodviVnRec* Root() { return m_doc->GetBeamRoot(); }
  template <typename View>
  View* ShowView(CVnDataSource* source, int index) {
    FrameOf(m_doc)->ShowSource(source, index);
    ProcessPendingEvents();
    return dynamic_cast<View*>(FrameOf(m_doc)->GetTopView());
  }
  void Click(CWnd* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    SimulateClick(grid, cell.CenterPoint());
    ProcessPendingEvents();
  }
  void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  void Type(const std::string& text, UINT end = VK_RETURN) {
    SimulateText(text);
    Key(end);
  }
  CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(i)); }
  float SpanLength(int i) { return Root()->GetBars()->GetRecordAt(i)->GetFloat(CStavVnElem::kColLength); }
  int Steps() { return m_doc->GetUndoList()->GetUndoCount(); }

  CBjelkeDocument* m_doc = nullptr;
};

TEST_F(TableEditTest, MainGeometryCellsComboChoicesAndColumnNames) {
  auto* view = ShowView<CKnuteOpplKBAlfaView>(Root()->GetNodes(), 0);
  ASSERT_NE(view, nullptr);
  CSpreadControl* spans = view->GetSpanGrid();
  CSpreadControl* supports = view->GetSupportGrid();
  EXPECT_EQ(supports->GetMaxCols(), 4) << "the statics model: X, type, idU, idO";
  EXPECT_EQ(spans->GetMaxCols(), 4);
  // A span length typed into the spans grid.
  const int steps = Steps();
  Click(spans, 1, 1);
  Type("5000");
  EXPECT_FLOAT_EQ(SpanLength(0), 5000.0f);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(supports->GetCellText(1, 2), "5000") << "the support's position follows";
  Key('Z', kSimControl);
  EXPECT_FLOAT_EQ(SpanLength(0), 6000.0f);
  EXPECT_EQ(spans->GetCellText(1, 1), "6000");
  Key('Y', kSimControl);
  EXPECT_FLOAT_EQ(SpanLength(0), 5000.0f);
  EXPECT_EQ(spans->GetCellText(1, 1), "5000");
  // Letters in a length are refused and the record keeps its value.
  Click(spans, 1, 2);
  SimulateText("x1");
  Key(VK_ESCAPE);
  Key(VK_DOWN);
  EXPECT_FLOAT_EQ(SpanLength(1), 6000.0f);
  // The support type chosen by typing into the combo cell.
  Click(supports, 2, 1);
  Type("Innspent");
  EXPECT_EQ(Node(0)->GetType(), CKnuteOpplKBElem::kFixed);
  EXPECT_EQ(supports->GetCellText(2, 1), "Innspent");
  Key('Z', kSimControl);
  EXPECT_EQ(Node(0)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(supports->GetCellText(2, 1), "Fri");
  // A column below named in idU: found, then a name that does not exist.
  CVnRecordList* columns = Root()->GetColumns();
  CVnRecord* column = columns->GetAt(columns->AddTail(nullptr, 0, nullptr));
  column->SetString("S1", CSoylOpplVnElem::kColName);
  Node(1)->SetInt(CKnuteOpplKBElem::kColumnBelow, CKnuteOpplKBElem::kColType);
  supports->Reload();
  Click(supports, 3, 2);
  Type("S1");
  EXPECT_EQ(Node(1)->GetColumnBelow(), column);
  EXPECT_EQ(supports->GetCellText(3, 2), "S1");
  Click(supports, 3, 2);
  Type("S9");
  EXPECT_EQ(Node(1)->GetColumnBelow(), column) << "an unknown name leaves the support as it was";
  EXPECT_EQ(supports->GetCellText(3, 2), "S1");
  Key('Z', kSimControl);
  EXPECT_EQ(Node(1)->GetColumnBelow(), nullptr);
  EXPECT_EQ(supports->GetCellText(3, 2), "");
}

TEST_F(TableEditTest, LoadsTypedIntoTheInputRowAndDeleted) {
  CLastKBRec* loadCase = static_cast<CLastKBRec*>(Root()->GetLoadCases()->GetRecordAt(0));
  auto* view = ShowView<CLastKBAlfaView>(loadCase, 0);
  ASSERT_NE(view, nullptr);
  CSpreadControl* grid = view->GetLoadGrid();
  CVnRecordList* loads = loadCase->GetLoads();
  ASSERT_EQ(loads->GetRecordCount(), 2);
  // A point load on span 2: the span typed into the input row, then the type
  // and the intensity with the country's decimal comma.
  Click(grid, 1, 3);
  Type("2", VK_TAB);
  ASSERT_EQ(loads->GetRecordCount(), 3);
  // (A new type makes a new record: the load is looked up after each edit.)
  auto load = [&] { return loads->GetRecordAt(2); };
  EXPECT_EQ(load()->GetPointer(CEnkLastVnRec::kColSpan), Root()->GetBars()->GetRecordAt(1));
  Click(grid, 2, 3);
  Type("Punktlast");
  EXPECT_EQ(load()->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kPoint);
  Click(grid, 4, 3);
  Type("5,5");
  EXPECT_FLOAT_EQ(load()->GetFloat(CEnkLastVnRec::kColIntensity1), 5.5f);
  EXPECT_EQ(grid->GetCellText(4, 3), "5,5");
  Key('Z', kSimControl);
  EXPECT_FLOAT_EQ(load()->GetFloat(CEnkLastVnRec::kColIntensity1), 0.0f);
  Key('Y', kSimControl);
  EXPECT_FLOAT_EQ(load()->GetFloat(CEnkLastVnRec::kColIntensity1), 5.5f);
  // Text in a number cell is refused; the load keeps its value.
  Click(grid, 4, 3);
  SimulateText("abc");
  Key(VK_ESCAPE);
  Key(VK_UP);
  EXPECT_FLOAT_EQ(load()->GetFloat(CEnkLastVnRec::kColIntensity1), 5.5f);
  // The row deleted from the keyboard, and back with undo.
  Click(grid, 1, 3);
  Key(VK_DELETE, kSimAlt);
  EXPECT_EQ(loads->GetRecordCount(), 2);
  Key('Z', kSimControl);
  EXPECT_EQ(loads->GetRecordCount(), 3);
}

TEST_F(TableEditTest, TheSelfWeightButtonAddsAndRemovesTheSelfWeightCase) {
  auto* view = ShowView<CLasterKBListView>(Root()->GetLoadCases(), 0);
  ASSERT_NE(view, nullptr);
  CWnd* button = view->GetDlgItem(CLasterKBListView::kSelfWeightButton);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetWindowText(), "Beregne egenvekt");
  SimulateClick(button, CPoint(5, 5));
  ProcessPendingEvents();
  EXPECT_TRUE(Root()->GetLoadCaseList()->HasSelfWeightCase());
  EXPECT_EQ(button->GetWindowText(), "Slett egenvekt");
  SimulateClick(button, CPoint(5, 5));
  ProcessPendingEvents();
  EXPECT_FALSE(Root()->GetLoadCaseList()->HasSelfWeightCase());
  EXPECT_EQ(button->GetWindowText(), "Beregne egenvekt");
}

TEST_F(TableEditTest, CombinationTypeAndRowsOfTheStaticsModel) {
  CVnRecord* combination = Root()->GetCombinations()->GetRecordAt(0);
  auto* view = ShowView<CKombKBAlfaView>(combination, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetRowGrid()->GetMaxCols(), 5) << "up to Psi";
  auto* types = dynamic_cast<CComboBox*>(view->GetDlgItem(CKombKBAlfaView::kCalcType));
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->GetCount(), 3);
  EXPECT_EQ(types->GetLBText(0), "Brudd");
  EXPECT_EQ(types->GetLBText(1), "Bruks");
  EXPECT_EQ(types->GetLBText(2), "Beregnes ikke");
  // The type chosen with the keyboard.
  types->SetFocus();
  Key(VK_DOWN);
  EXPECT_EQ(combination->GetInt(CKombVnRec::kColType), ToInt(CombinationKind::kServiceability));
  Key('Z', kSimControl);
  EXPECT_EQ(combination->GetInt(CKombVnRec::kColType), ToInt(CombinationKind::kUltimate));
  // A factor typed with a decimal comma, and a load case typed by name.
  CSpreadControl* grid = view->GetRowGrid();
  Click(grid, 3, 1);
  Type("1,35");
  CVnRecord* row = static_cast<CKombKBRec*>(combination)->GetRows()->GetRecordAt(0);
  EXPECT_FLOAT_EQ(row->GetFloat(1), 1.35f);
  EXPECT_EQ(grid->GetCellText(3, 1), "1,35");
  Click(grid, 1, 1);
  Type("Nyttelast");
  EXPECT_EQ(grid->GetCellText(1, 1), "Nyttelast");
  m_app->messages.clear();
  Click(grid, 1, 1);
  Type("Snølast");
  ASSERT_EQ(m_app->messages.size(), 1u) << "an unknown load case is refused with a message";
  EXPECT_EQ(m_app->messages[0], "Lasttilfellet \"Snølast\" finnes ikke.");
  EXPECT_EQ(grid->GetCellText(1, 1), "Nyttelast");
}

// A paste whose text a record refuses only while it is written (a load case
// named that does not exist) is taken back whole: the first row's factor,
// stored before, and the row made for the second line go again; the one
// message names the cell and says what the record said.
TEST_F(TableEditTest, APasteThatARecordRefusesIsTakenBackWhole) {
  CVnRecord* combination = Root()->GetCombinations()->GetRecordAt(0);
  auto* view = ShowView<CKombKBAlfaView>(combination, 0);
  ASSERT_NE(view, nullptr);
  CSpreadControl* grid = view->GetRowGrid();
  CVnRecordList* rows = static_cast<CKombKBRec*>(combination)->GetRows();
  ASSERT_EQ(rows->GetRecordCount(), 1);
  const float factor = rows->GetRecordAt(0)->GetFloat(1);
  const int steps = Steps();
  m_doc->SetModifiedFlag(FALSE);
  m_app->messages.clear();
  ASSERT_TRUE(SetClipboardText("Nyttelast\tPermanent\t1,35\r\nSnølast\tPermanent\t1,5\r\n"));
  Click(grid, 1, 1);
  Key('V', kSimControl);
  ASSERT_EQ(rows->GetRecordCount(), 1) << "no row is left from the paste";
  EXPECT_FLOAT_EQ(rows->GetRecordAt(0)->GetFloat(1), factor);
  EXPECT_EQ(grid->GetCellText(3, 1), "1,00");
  EXPECT_EQ(grid->GetMaxRows(), 2) << "the row and the input row";
  EXPECT_EQ(Steps(), steps) << "no undo step";
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_EQ(m_app->messages, std::vector<std::string>{
                                 "Ingenting ble limt inn: rad 2, kolonne «LTnavn» tar ikke imot «Snølast».\n"
                                 "Lasttilfellet \"Snølast\" finnes ikke."});
  // The same text with the load case that exists lands whole, in one step.
  m_app->messages.clear();
  ASSERT_TRUE(SetClipboardText("Nyttelast\tPermanent\t1,35\r\nNyttelast\tPermanent\t1,5\r\n"));
  Click(grid, 1, 1);
  Key('V', kSimControl);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  ASSERT_EQ(rows->GetRecordCount(), 2);
  EXPECT_FLOAT_EQ(rows->GetRecordAt(0)->GetFloat(1), 1.35f);
  EXPECT_FLOAT_EQ(rows->GetRecordAt(1)->GetFloat(1), 1.5f);
  EXPECT_EQ(Steps(), steps + 1);
}

// A record chosen in another pane (the graphic input's figures send the
// record with their own id) selects its row in the table that lists it.
TEST_F(TableEditTest, ARecordChosenInAnotherPaneSelectsItsRow) {
  auto* geometry = ShowView<CKnuteOpplKBAlfaView>(Root()->GetNodes(), 0);
  ASSERT_NE(geometry, nullptr);
  geometry->SendMessage(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(static_cast<CObject*>(Node(2))), 2000);
  EXPECT_EQ(geometry->GetSupportGrid()->GetActiveRow(), 3);
  CVnRecord* span = Root()->GetBars()->GetRecordAt(1);
  geometry->SendMessage(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(static_cast<CObject*>(span)), 2001);
  EXPECT_EQ(geometry->GetSpanGrid()->GetActiveRow(), 2);
  CLastKBRec* loadCase = static_cast<CLastKBRec*>(Root()->GetLoadCases()->GetRecordAt(0));
  auto* loads = ShowView<CLastKBAlfaView>(loadCase, 0);
  ASSERT_NE(loads, nullptr);
  CVnRecord* load = loadCase->GetLoads()->GetRecordAt(1);
  loads->SendMessage(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(static_cast<CObject*>(load)), 2012);
  EXPECT_EQ(loads->GetLoadGrid()->GetActiveRow(), 2);
}

TEST_F(TableEditTest, TheColumnShowsTheFieldsAndSketchOfItsKind) {
  CVnRecordList* columns = Root()->GetColumns();
  CVnRecord* column = columns->GetAt(columns->AddTail(nullptr, 0, nullptr));
  auto* view = ShowView<CSoylOpplVnView>(column, 0);
  ASSERT_NE(view, nullptr);
  struct Case {
    int kind;
    bool rectangular, circular, inertia;
    const CRuntimeClass* sketch;
  };
  const Case cases[] = {{0, true, false, false, RUNTIME_CLASS(CSarnvTegneInfoRSGeom)},
                        {1, false, true, false, RUNTIME_CLASS(CSarnvTegneInfoSSGeom)},
                        {3, false, false, true, RUNTIME_CLASS(CTegneInfo)}};
  for (const Case& c : cases) {
    column->SetInt(c.kind, CSoylOpplVnElem::kColType);
    view->UpdateKind();
    EXPECT_EQ(view->GetDlgItem(1718)->IsWindowVisible() != FALSE, c.rectangular) << c.kind << ": h";
    EXPECT_EQ(view->GetDlgItem(1722)->IsWindowVisible() != FALSE, c.rectangular) << c.kind << ": b";
    EXPECT_EQ(view->GetDlgItem(1730)->IsWindowVisible() != FALSE, c.circular) << c.kind << ": dy";
    EXPECT_EQ(view->GetDlgItem(1734)->IsWindowVisible() != FALSE, c.circular) << c.kind << ": di";
    EXPECT_EQ(view->GetDlgItem(2009)->IsWindowVisible() != FALSE, c.rectangular) << c.kind << ": mm";
    EXPECT_EQ(view->GetDlgItem(CSoylOpplVnView::kInertia)->IsWindowEnabled() != FALSE, c.inertia) << c.kind;
    EXPECT_EQ(view->GetHelpSource()->GetRuntimeClass(), c.sketch) << c.kind;
  }
  // The column still has its default name: the name edit gets the focus
  // with its text selected.
  view->SendMessage(VNM_FOCUSNAME, 0, 0);
  auto* name = dynamic_cast<CEdit*>(view->GetDlgItem(CSoylOpplVnView::kName));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(CWnd::GetFocus(), name);
  int start = -1, end = -1;
  name->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 17) << "all of \"Navn på søyledata\"";
  EXPECT_EQ(name->GetWindowText(), "Navn på søyledata");
}

}  // namespace

namespace {

// The spans grid inserts and deletes no rows of its own: a keyboard user
// adds a span with the data tree's "Nytt felt" (its context menu, or the
// Rediger menu from anywhere in the window), which opens the main geometry
// with the new span's length ready for typing.
using NewSpanTest = BeamUiTest;

TEST_F(NewSpanTest, SpansAreAddedWithTheTreesNewSpanAndTypedLengths) {
  CBjelkeDocument* document = Open();
  ASSERT_NE(document, nullptr);
  CLodviVnRec* root = document->GetBeamRoot();
  CVnUndoList* undo = document->GetUndoList();
  FrameOf(document)->ShowSource(root->GetNodes(), 0);
  ProcessPendingEvents();
  auto* view = dynamic_cast<CKnuteOpplKBAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(view, nullptr);
  CSpreadControl* spans = view->GetSpanGrid();
  EXPECT_FALSE(document->IsModified()) << "showing the empty grids changes nothing";
  EXPECT_EQ(spans->GetRowCount(), 0) << "no input row";

  // The context-menu key in the tree; the menu answered with "Nytt felt".
  CLodvieTreeControlView* tree = TreeOf(document);
  std::vector<std::string> offered;
  auto newSpanByKeys = [&] {
    tree->SetFocus();
    ProcessPendingEvents();
    CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) {
      offered.push_back(menu.GetMenuString(CLodvieTreeControlView::kNewSpan, MF_BYCOMMAND));
      return CLodvieTreeControlView::kNewSpan;
    });
    SimulateKey(VK_APPS);
    ProcessPendingEvents();
    CMenu::SetPopupResponder(nullptr);
  };
  const int steps = undo->GetUndoCount();
  newSpanByKeys();
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 1);
  EXPECT_EQ(undo->GetUndoCount(), steps + 1);
  EXPECT_EQ(undo->GetUndoNameId(), 27440u) << "Sett inn";
  view = dynamic_cast<CKnuteOpplKBAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(view, nullptr) << "the main geometry opens";
  spans = view->GetSpanGrid();
  EXPECT_EQ(GetFocusWindow(), spans);
  EXPECT_EQ(spans->GetActiveCol(), 1);
  EXPECT_EQ(spans->GetActiveRow(), 1);
  SimulateText("6000");
  SimulateKey(VK_RETURN);
  ProcessPendingEvents();
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(0)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  EXPECT_EQ(undo->GetUndoCount(), steps + 2);

  // The second from the Rediger menu while the spans grid has the focus:
  // as long as the last until another length is typed.
  m_app->Main()->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewSpan, 0);
  ProcessPendingEvents();
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 2);
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(1)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  view = dynamic_cast<CKnuteOpplKBAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetSpanGrid()->GetActiveRow(), 2);
  SimulateText("4500");
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(1)->GetFloat(CStavVnElem::kColLength), 4500.0f);
  EXPECT_EQ(view->GetSupportGrid()->GetCellText(1, 3), "10500") << "the supports follow the spans";
  EXPECT_EQ(offered, std::vector<std::string>({"Nytt &felt"}));

  // Alt+Ins and Alt+Del in the spans grid add and delete nothing; Undo
  // takes the second span away again.
  spans = view->GetSpanGrid();
  spans->SetFocus();
  spans->GoToCell(1, 2);
  SimulateKey(VK_INSERT, kSimAlt);
  SimulateKey(VK_DELETE, kSimAlt);
  ProcessPendingEvents();
  EXPECT_EQ(root->GetBars()->GetRecordCount(), 2);
  EXPECT_EQ(spans->SendMessage(VNM_CANINSERTLINE), 0);
  EXPECT_EQ(spans->SendMessage(VNM_CANDELETELINE), 0);
  EXPECT_EQ(spans->GetRowCount(), 2) << "no input row below the spans";
  SimulateKey('Z', kSimControl);
  SimulateKey('Z', kSimControl);
  ProcessPendingEvents();
  EXPECT_EQ(root->GetBars()->GetRecordCount(), 1);
}

// As in the graphic input, no span goes behind a fixed or cantilevered end:
// the message says so and nothing changes.
TEST_F(NewSpanTest, NoSpanGoesBehindAFixedOrCantileveredEnd) {
  CBjelkeDocument* document = Open();
  ASSERT_NE(document, nullptr);
  CLodviVnRec* root = document->GetBeamRoot();
  m_app->Main()->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewSpan, 0);
  ProcessPendingEvents();
  SimulateText("5000");
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 1);
  auto* view = dynamic_cast<CKnuteOpplKBAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(view, nullptr);
  for (const char* end : {"Innspent", "Utkrager"}) {
    SCOPED_TRACE(end);
    CSpreadControl* supports = view->GetSupportGrid();
    supports->SetFocus();
    supports->GoToCell(2, 2);
    ProcessPendingEvents();
    SimulateText(end);
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
    ASSERT_EQ(supports->GetCellText(2, 2), end);
    const int steps = document->GetUndoList()->GetUndoCount();
    m_app->messages.clear();
    m_app->Main()->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewSpan, 0);
    ProcessPendingEvents();
    EXPECT_EQ(root->GetBars()->GetRecordCount(), 1);
    EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps);
    EXPECT_EQ(
        m_app->messages,
        std::vector<std::string>({"Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg."}));
  }
}

}  // namespace
