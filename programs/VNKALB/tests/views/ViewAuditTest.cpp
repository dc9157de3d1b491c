// The check of the views in a timber beam's window: a window that shows what
// its records say gives no finding; a grid cell, a grid's rows, a drawing's
// figure or picture, a tree item, the status bar, a grid cell naming another
// record, a load's place, the load-case list's button or the help pane made
// to show something else behind the program's back gives one that names the
// window, the view, the place and both values. The cells that name another
// record are read from the records on their own, past the grid's fill code
// and the names it offers. The check is off unless the environment switches
// it on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/app/BeamWindowAudit.h"
#include "beam/ui/app/LoadPlaceAudit.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/LasterKBListView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/VnDrawObject.h"
#include "framework/ui/HelpAllView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnViewAudit.h"
#include "framework/ui/forms/VnFormView.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/ViewAuditSupport.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

// The findings of the check now, each as the line it writes.
std::vector<std::string> Findings() {
  std::vector<std::string> lines;
  // As at idle time: the menus were updated at the last idle step.
  for (const CVnViewAudit::Report& report : CVnViewAudit::Check(TRUE)) lines.push_back(report.Line());
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

class ViewAuditTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    // The help pane is checked here too (the window tests hold its check
    // back).
    CVnViewAudit::HoldBack(CVnViewAudit::kHelpPaneCheck, FALSE);
    m_bHelpPaneLetGo = true;
    ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(10.0));
    ProcessPendingEvents();
    // The computed self-weight, added with the load-case list's button.
    ASSERT_NO_FATAL_FAILURE(AddSelfWeightByButton());
    ASSERT_NO_FATAL_FAILURE(ClickTreeItem("Snø"));
    ProcessPendingEvents();
    ASSERT_NE(Grid(), nullptr);
    ASSERT_NE(Drawing(), nullptr);
    // The idle step: the menus take their commands' states (and the check
    // runs once, finding nothing).
    m_app->OnIdle(0);
  }
  void TearDown() override {
    // What a case made stale on purpose stays so until the window closes.
    CVnViewAudit::SetSink([](const CVnViewAudit::Report&) {});
    if (m_bHelpPaneLetGo) CVnViewAudit::HoldBack(CVnViewAudit::kHelpPaneCheck, TRUE);
    DesignDocumentWindowTest::TearDown();
  }

  CSpreadControl* Grid() {
    auto* view = dynamic_cast<CLastKBAlfaView*>(m_frame->GetTopView());
    return view ? view->GetLoadGrid() : nullptr;
  }
  CKnuteOpplKBGrafView* Drawing() { return dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView()); }

  // The second load's intensity typed into its cell of the load grid and
  // stored with Enter.
  void TypeIntensity(const std::string& text) {
    CSpreadControl* grid = Grid();
    int col = 1;
    while (col <= grid->GetMaxCols() && grid->GetCellText(col, 2) != "10,00") ++col;
    ASSERT_LE(col, grid->GetMaxCols()) << "the intensity's column";
    ASSERT_TRUE(desktop_test::ClickCellText(grid, col, 2));
    SimulateText(text);
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
  }

  bool m_bHelpPaneLetGo = false;
};

TEST_F(ViewAuditTest, AWindowThatFollowsItsRecordsGivesNoFinding) {
  EXPECT_EQ(Findings(), std::vector<std::string>());
  // The second load's intensity typed into its cell: the grid, the drawing
  // and the tree follow, and the check finds nothing.
  TypeIntensity("12,5");
  // The idle step after the action: the menus take their commands' states.
  m_app->OnIdle(0);
  EXPECT_EQ(m_snow->GetLoads()->GetRecordAt(1)->GetFloat(CEnkLastVnRec::kColIntensity1), 12.5f);
  EXPECT_EQ(Findings(), std::vector<std::string>());
  // The views whose cells name other records, the load-case list with its
  // button and the help pane shown, as the records say.
  CMainFrame* main = m_app->Frame();
  if (!main->GetHelpWindow()->IsVisible()) main->SendMessage(WM_COMMAND, 26020, 0);
  for (const char* item : {"Brudd 1", "Hovedgeometri", "Lasttilfelle"}) {
    ClickTreeItem(item);
    m_app->OnIdle(0);
    EXPECT_EQ(Findings(), std::vector<std::string>()) << item;
  }
  ASSERT_TRUE(main->GetHelpWindow()->IsWindowVisible());
}

class StaleViewTest;

struct StaleCase {
  const char* name;
  // Makes the window show something its records do not say.
  std::function<void(StaleViewTest&)> spoil;
  // The findings it gives, each by what it names: the view and the place,
  // the values.
  std::vector<std::vector<std::string>> says;
  // A grid whose cells name other records, and how many of the findings
  // those cells give when read from the records on their own, past the
  // grid's fill code and the names it offers.
  std::function<CSpreadControl*(StaleViewTest&)> namingGrid = nullptr;
  size_t named = 0;
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class StaleViewTest : public ViewAuditTest, public ::testing::WithParamInterface<StaleCase> {
 public:
  CSpreadControl* LoadGrid() { return Grid(); }
  CKnuteOpplKBGrafView* LoadDrawing() { return Drawing(); }
  CLodvi3WaySplitter* Frame() { return m_frame; }
  void TypeSecondIntensity(const std::string& text) { TypeIntensity(text); }
  CEgenLastKBRec* SelfWeightCase() { return SelfWeight(); }
  // A point load of 5 kN on the span (from 0), x1 from its start, added
  // to "Snø" as the fourth load.
  CVnRecord* AddPointLoad(int span, float x1) {
    CVnRecordList* loads = m_snow->GetLoads();
    CVnRecord* point = nullptr;
    m_model.Act([&] {
      point = loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr));
      point->EditPointer(m_model.Root()->GetBars()->GetRecordAt(span), 0, nullptr, CEnkLastVnRec::kColSpan);
      point->EditFloat(x1, 0, nullptr, CEnkLastVnRec::kColDistance);
      point->EditFloat(5.0f, 0, nullptr, CEnkLastVnRec::kColIntensity1);
    });
    return point;
  }
  CKalbroModelBuilder& Model() { return m_model; }
  DesignProgram& App() { return *m_app; }
  CLastKBRec* Snow() { return m_snow; }
  void Show(const std::string& item) { ClickTreeItem(item); }
  // The user opens the cell's list (F4), closes it (Escape) and goes on in
  // the data tree: the grid edits the cell no more.
  void LookAtListAndLeave(CSpreadControl* grid, int col, int row) {
    kalbro_user::ClickCell(grid, col, row);
    kalbro_user::Key(VK_F4);
    kalbro_user::Key(VK_ESCAPE);
    m_frame->GetTreeView()->SetFocus();
    ProcessPendingEvents();
    ASSERT_FALSE(grid->GetEditMode());
  }
  // The top view of the window, of the kind asked.
  template <typename View>
  View* Top() {
    return dynamic_cast<View*>(m_frame->GetTopView());
  }
};

const std::vector<StaleCase>& StaleCases() {
  static const std::vector<StaleCase> cases = {
      {"GridCell",
       [](StaleViewTest& t) {
         CSpreadControl* grid = t.LoadGrid();
         // The text of a cell changed in the sheet, not in the record.
         grid->SetCol(2);
         grid->SetRow(2);
         grid->SetText("77");
       },
       {{"window «", "view CLastKalbAlfaView", "row 2, column", "shows «77»"}}},
      {"GridRows",
       [](StaleViewTest& t) {
         CSpreadControl* grid = t.LoadGrid();
         grid->SetMaxRows(grid->GetMaxRows() + 2);
       },
       {{"view CLastKalbAlfaView", "rows: shows «6»", "the records give «4»"}}},
      {"FigureNotFollowed",
       [](StaleViewTest& t) {
         // The second load's drawing missed a change of its record (30 kN/m
         // drawn, 10 kN/m stored), and the view painted it.
         CKnuteOpplKBGrafView* view = t.LoadDrawing();
         view->GetLoadFigure()->GetLoadObject(1)->SetIntensity1(30.0f);
         view->Invalidate(FALSE);
         view->UpdateWindow();
       },
       {{"view CKnuteOpplKBGrafView", "picture (figures made afresh draw otherwise)"}}},
      {"PictureNotRepainted",
       [](StaleViewTest& t) {
         CKnuteOpplKBGrafView* view = t.LoadDrawing();
         ProcessPendingEvents();
         // The second load doubled while the view held its paints back, and
         // the repaint it asked for afterwards forgotten.
         view->BeginUpdate();
         ASSERT_NO_FATAL_FAILURE(t.TypeSecondIntensity("20"));
         view->EndUpdate(FALSE);
         view->ValidateRect(nullptr);
       },
       {{"view CKnuteOpplKBGrafView", "picture (no repaint since the figures changed)"}}},
      {"SelfWeight",
       [](StaleViewTest& t) {
         // The second span's self-weight load missed a change of its
         // section (the self-weight held back while the action ended):
         // 0.5 kN/m kept where 115 x 450 glulam weighs 430 kg/m3 x
         // 51 750 mm2 x 1e-8 = 0.222525 kN/m.
         CVnRecord* load = t.SelfWeightCase()->GetLoads()->GetRecordAt(1);
         t.Model().Root()->SuspendSelfWeight(TRUE);
         t.Model().Act([&] { load->SetFloat(0.5f, CEnkLastVnRec::kColIntensity1); });
         t.Model().Root()->SuspendSelfWeight(FALSE);
       },
       {{"view document", "self-weight load of span 2: shows «0.5 kN/m»",
         "the records give «0.222525 kN/m»"}}},
      {"TreeItemText",
       [](StaleViewTest& t) {
         CTreeViewEx* tree = t.Frame()->GetTreeView();
         CTreeItemRef item = tree->GetSelectedItemRef();
         ASSERT_EQ(item.GetText(), "Snø");
         item.SetText("Regn");
       },
       {{"view CVnKalbroTreeCView", "«Regn»", "the records give «Snø»"}}},
      {"TreeItemLeftOver",
       [](StaleViewTest& t) {
         CTreeViewEx* tree = t.Frame()->GetTreeView();
         CTreeItemRef parent = tree->GetSelectedItemRef().GetParent();
         CTreeItemRef item =
             CTreeItemRef::InsertItem(tree, "Vind", 0, 0, nullptr, parent.GetHandle(), TVI_LAST);
         ASSERT_FALSE(item.IsNull());
         // Its data went away, the item stayed.
         item.GetNode()->Detach();
       },
       {{"view CVnKalbroTreeCView", "«Vind»", "its data went away"}}},
      {"ResultMenu",
       [](StaleViewTest& t) {
         // The document has no results; Resultater -> Forskyvninger is
         // offered.
         CMenu* menu = t.App().Frame()->GetMenu();
         ASSERT_TRUE(menu->GetMenuState(32828, MF_BYCOMMAND) & MF_GRAYED);
         menu->EnableMenuItem(32828, MF_BYCOMMAND | MF_ENABLED);
       },
       {{"view CVnKalbroTreeCView", "Resultater menu command 32828: shows «enabled»",
         "«grey (no results)»"}}},
      {"StatusText",
       [](StaleViewTest& t) {
         // The document has no results; the bar says all is well.
         CWnd* bar = t.App().Frame()->GetMessageBar();
         bar->SetWindowText("Trykk F1 for hjelp");
       },
       {{"view CVnStatusBar", "status text: shows «Trykk F1 for hjelp»",
         "the records give «Resultatene er ikke beregnet.»"}}},
      {"CombinationRowLoadCase",
       [](StaleViewTest& t) {
         t.Show("Brudd 1");
         auto* combination = t.Top<CKombKBAlfaView>();
         ASSERT_NE(combination, nullptr);
         CSpreadControl* rows = combination->GetRowGrid();
         ASSERT_EQ(rows->GetCellText(1, 1), "Snø");
         ASSERT_NO_FATAL_FAILURE(t.LookAtListAndLeave(rows, 1, 1));
         // The row's load case became the computed self-weight behind the
         // windows' back: neither the cell nor the names it offers heard
         // of it.
         auto* row = static_cast<CKombVnRec*>(t.Model().Root()->GetCombinations()->GetRecordAt(0))
                         ->GetRows()
                         ->GetRecordAt(0);
         row->SetPointer(t.SelfWeightCase(), CEnkKombVnRec::kColLoadCase);
       },
       {{"view CKombKalbrAlfaView", "row 1, column «LTnavn»: shows «Snø»",
         "the records give «Beregnet egenvekt»"}},
       [](StaleViewTest& t) { return static_cast<CSpreadControl*>(t.Top<CKombKBAlfaView>()->GetRowGrid()); },
       1},
      {"SpanSection",
       [](StaleViewTest& t) {
         t.Show("Hovedgeometri");
         auto* geometry = t.Top<CKnuteOpplKBAlfaView>();
         ASSERT_NE(geometry, nullptr);
         CSpreadControl* spans = geometry->GetSpanGrid();
         ASSERT_EQ(spans->GetCellText(3, 2), "115x450");
         ASSERT_NO_FATAL_FAILURE(t.LookAtListAndLeave(spans, 3, 2));
         // The spans' cross-section renamed behind the windows' back (the
         // data tree and the drawing name it too).
         auto* section = static_cast<CStavVnElem*>(t.Model().Root()->GetBars()->GetRecordAt(0))
                             ->GetSegmentGeometry(0.0, FALSE);
         ASSERT_NE(section, nullptr);
         section->SetString("Bjelke", CTGeomVnRec::kColName);
       },
       {{"view CVnKalbroTreeCView", "«115x450»", "the records give «Bjelke»"},
        {"view CKnuteOpplKBGrafView", "picture (no repaint since the figures changed)", "115x450", "Bjelke"},
        {"view CKnuteOpplKalbAlfaView", "row 1, column", "shows «115x450»", "the records give «Bjelke»"},
        {"view CKnuteOpplKalbAlfaView", "row 2, column", "shows «115x450»", "the records give «Bjelke»"},
        {"view CKnuteOpplKalbAlfaView", "row 3, column", "shows «115x450»", "the records give «Bjelke»"}},
       [](StaleViewTest& t) {
         return static_cast<CSpreadControl*>(t.Top<CKnuteOpplKBAlfaView>()->GetSpanGrid());
       },
       3},
      {"SupportColumn",
       [](StaleViewTest& t) {
         // The second support stands on the column "S1".
         CVnRecordList* columns = t.Model().Root()->GetColumns();
         CVnRecordList* nodes = t.Model().Root()->GetNodes();
         t.Model().Act([&] {
           CVnRecord* column = columns->GetAt(columns->AddTail(columns->CreateRecord(-1, -1), 0, nullptr));
           column->EditString("S1", 0, nullptr, CSoylOpplVnElem::kColName);
           nodes->GetRecordAt(1)->EditIntOrBool(CKnuteOpplKBElem::kColumnBelow, 0, nullptr,
                                                CKnuteOpplKBElem::kColType);
         });
         t.Model().Act([&] {
           nodes->GetRecordAt(1)->EditPointer(columns->GetRecordAt(0), 0, nullptr,
                                              CKnuteOpplKBElem::kColColumnBelow);
         });
         t.Show("Hovedgeometri");
         auto* geometry = t.Top<CKnuteOpplKBAlfaView>();
         ASSERT_NE(geometry, nullptr);
         CSpreadControl* supports = geometry->GetSupportGrid();
         ASSERT_EQ(supports->GetCellText(3, 2), "S1");
         ASSERT_EQ(Findings(), std::vector<std::string>()) << "fresh with the column";
         ASSERT_NO_FATAL_FAILURE(t.LookAtListAndLeave(supports, 3, 2));
         // The column renamed behind the windows' back (the data tree names
         // it too).
         columns->GetRecordAt(0)->SetString("Stolpe", CSoylOpplVnElem::kColName);
       },
       {{"view CVnKalbroTreeCView", "«S1»", "the records give «Stolpe»"},
        {"view CKnuteOpplKalbAlfaView", "row 2, column", "shows «S1»", "the records give «Stolpe»"}},
       [](StaleViewTest& t) {
         return static_cast<CSpreadControl*>(t.Top<CKnuteOpplKBAlfaView>()->GetSupportGrid());
       },
       1},
      {"LoadSpanNumber",
       [](StaleViewTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.LookAtListAndLeave(t.LoadGrid(), 1, 2));
         // The second load moved to the third span behind the windows'
         // back: its row still says span 2, the drawing was not painted
         // again, and the load, which covered the second span (6 000 mm
         // before the third support), starts at the third support now.
         CVnRecord* load = t.Snow()->GetLoads()->GetRecordAt(1);
         load->SetPointer(t.Model().Root()->GetBars()->GetRecordAt(2), CEnkLastVnRec::kColSpan);
       },
       {{"view CLastKalbAlfaView", "row 2, column", "shows «2»", "the records give «3»"},
        {"view CKnuteOpplKBGrafView", "picture (no repaint since the figures changed)"},
        {"view document", "load 2 of «Snø»: shows «0 mm after support 3»",
         "the records give «6000 mm before support 3, where it stood»"}},
       [](StaleViewTest& t) { return t.LoadGrid(); },
       1},
      {"LoadBeyondItsSpan",
       [](StaleViewTest& t) {
         // A point load at x1 = 7 000 mm on the second span, of 6 000 mm:
         // the windows show it as the records hold it.
         CVnRecordList* loads = t.Snow()->GetLoads();
         t.Model().Act([&] {
           CVnRecord* point =
               loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr));
           point->EditPointer(t.Model().Root()->GetBars()->GetRecordAt(1), 0, nullptr,
                              CEnkLastVnRec::kColSpan);
           point->EditFloat(7000.0f, 0, nullptr, CEnkLastVnRec::kColDistance);
           point->EditFloat(5.0f, 0, nullptr, CEnkLastVnRec::kColIntensity1);
         });
       },
       {{"view document", "load 4 of «Snø»: shows «x1 7000 mm on span 2»",
         "the records give «x1 within 0...6000 mm, the span's length»"}}},
      {"LoadOnNoSpan",
       [](StaleViewTest& t) {
         // A uniform load that lies on no span.
         CVnRecordList* loads = t.Snow()->GetLoads();
         t.Model().Act([&] {
           CVnRecord* load =
               loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr));
           load->SetFloat(5.0f, CEnkLastVnRec::kColIntensity1);
         });
       },
       {{"view document", "load 4 of «Snø»: shows «on no span»",
         "the records give «on a span of the beam»"}}},
      {"LoadMovedAlongItsSpan",
       [](StaleViewTest& t) {
         // A point load 1 000 mm after the second support, looked at
         // there; then its x1 set to 2 500 mm by no user's hand.
         CVnRecord* point = t.AddPointLoad(1, 1000.0f);
         ASSERT_EQ(Findings(), std::vector<std::string>()) << "in place";
         t.Model().Act([&] { point->EditFloat(2500.0f, 0, nullptr, CEnkLastVnRec::kColDistance); });
       },
       {{"view document", "load 4 of «Snø»: shows «2500 mm after support 2»",
         "the records give «1000 mm after support 2, where it stood»"}}},
      {"LoadsMovedWithTheirSpansStart",
       [](StaleViewTest& t) {
         // The third span made to start at the second support, 12 000 mm
         // long, as a support deleted without handing its loads on leaves
         // it: its uniform load of "Snø", which covered the 6 000 mm
         // before the fourth support, now covers 12 000 mm, still on its
         // span (the computed self-weight covers the span, whatever it is).
         CVnRecord* third = t.Model().Root()->GetBars()->GetRecordAt(2);
         CVnRecord* second = t.Model().Root()->GetNodes()->GetRecordAt(1);
         t.Model().Act([&] {
           third->EditPointer(second, 0, nullptr, CStavVnElem::kColStartNode);
           third->EditFloat(12000.0f, 0, nullptr, CStavVnElem::kColLength);
         });
       },
       {{"view document", "load 3 of «Snø»: shows «12000 mm before support 4»",
         "the records give «6000 mm before support 4, where it stood»"}}},
      {"SelfWeightButton",
       [](StaleViewTest& t) {
         t.Show("Lasttilfelle");
         auto* list = t.Top<CLasterKBListView>();
         ASSERT_NE(list, nullptr);
         CWnd* button = list->GetDlgItem(CLasterKBListView::kSelfWeightButton);
         ASSERT_EQ(button->GetWindowText(), "Slett egenvekt");
         // The caption of a beam without its self-weight case.
         button->SetWindowText("Beregne egenvekt");
       },
       {{"button 1145 (self-weight): shows «Beregne egenvekt»", "the records give «Slett egenvekt»"}}},
      {"HelpPaneOfAnotherWindow",
       [](StaleViewTest& t) {
         CMainFrame* main = t.App().Frame();
         main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
         ProcessPendingEvents();
         auto* second = dynamic_cast<CLodvi3WaySplitter*>(main->MDIGetActive());
         ASSERT_NE(second, nullptr);
         ASSERT_NE(second, t.Frame());
         auto* form = dynamic_cast<CVnFormView*>(second->GetTopView());
         ASSERT_NE(form, nullptr);
         ASSERT_NE(form->GetHelpSource(), nullptr);
         t.Frame()->MDIActivate();
         ProcessPendingEvents();
         // The pane shows the help of the second window's form while the
         // first is active.
         main->GetHelpWindow()->ShowHelpInfo(form->GetHelpSource(), form->GetFormId(), form->GetHelpContext(),
                                             0, -1);
       },
       {{"view CHelpDockingWnd", "help pane: shows «the help of form", "kalbro:2",
         "the records give «the help of a form of «", "kalbro:1"}}},
      {"HelpPaneTopicText",
       [](StaleViewTest& t) {
         CMainFrame* main = t.App().Frame();
         CHelpDockingWnd* help = main->GetHelpWindow();
         if (!help->IsVisible()) main->SendMessage(WM_COMMAND, 26020, 0);
         ProcessPendingEvents();
         ASSERT_TRUE(help->IsWindowVisible());
         auto* topic = dynamic_cast<CHelpAllView*>(help->GetPane(2));
         ASSERT_NE(topic, nullptr);
         ASSERT_EQ(Findings(), std::vector<std::string>()) << "the pane shown as it is";
         // Another topic's text painted, the pane's help unchanged.
         topic->GetTextControl()->SetWindowText("Hovedgeometri");
         topic->ValidateRect(nullptr);
       },
       {{"view CHelpDockingWnd", "help pane topic text: shows «Hovedgeometri»"}}},
  };
  return cases;
}

// Each reported line that has every part of a finding the case expects,
// one line each.
void ExpectFindings(const std::vector<std::string>& lines,
                    const std::vector<std::vector<std::string>>& says) {
  ASSERT_EQ(lines.size(), says.size()) << Joined(lines);
  std::vector<bool> used(lines.size(), false);
  for (const std::vector<std::string>& parts : says) {
    bool found = false;
    for (size_t i = 0; i < lines.size() && !found; ++i) {
      if (used[i] || lines[i].rfind(CVnViewAudit::kMarker, 0) != 0) continue;
      bool all = true;
      for (const std::string& part : parts) all = all && lines[i].find(part) != std::string::npos;
      if (all) used[i] = found = true;
    }
    std::string wanted;
    for (const std::string& part : parts) wanted += "«" + part + "» ";
    EXPECT_TRUE(found) << "a finding with " << wanted << "among\n" << Joined(lines);
  }
}

TEST_P(StaleViewTest, IsFoundWithTheWindowViewPlaceAndBothValues) {
  const StaleCase& c = GetParam();
  ASSERT_EQ(Findings(), std::vector<std::string>()) << "fresh before";
  ASSERT_NO_FATAL_FAILURE(c.spoil(*this));
  const std::vector<std::string> findings = Findings();
  ASSERT_NO_FATAL_FAILURE(ExpectFindings(findings, c.says));
  if (c.namingGrid) {
    // The cells that name a record, read on their own, find what the grid
    // shows wrong by themselves.
    std::vector<CVnAuditFinding> own;
    CBeamWindowAudit::CheckReferenceCells(c.namingGrid(*this), own);
    EXPECT_EQ(own.size(), c.named);
    for (const CVnAuditFinding& finding : own) {
      const std::string said =
          finding.place + ": shows «" + finding.shown + "», the records give «" + finding.expected + "»";
      EXPECT_EQ(std::count_if(findings.begin(), findings.end(),
                              [&](const std::string& line) { return line.find(said) != std::string::npos; }),
                1)
          << said;
    }
  }
  // The check mends nothing it looks at.
  EXPECT_EQ(Findings(), findings);
  // Told once through the sink while it stands.
  std::vector<std::string> told;
  CVnViewAudit::SetSink([&](const CVnViewAudit::Report& report) { told.push_back(report.Line()); });
  CVnViewAudit::Run(TRUE);
  CVnViewAudit::Run(TRUE);
  EXPECT_EQ(told, findings);
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleViewTest, ::testing::ValuesIn(StaleCases()),
                         [](const ::testing::TestParamInfo<StaleCase>& info) {
                           return std::string(info.param.name);
                         });

// A message sink that gives one answer to every question (the default
// button's to the rest) and keeps their texts; while a question is up it
// does what it is told to (once), inside whatever action put it.
class CAnswersToQuestions : public CMessageSink {
 public:
  explicit CAnswersToQuestions(int answer, std::function<void()> whileAsked = nullptr)
      : m_nAnswer(answer), m_whileAsked(std::move(whileAsked)), m_pPrevious(GetMessageSink()) {
    SetMessageSink(this);
  }
  ~CAnswersToQuestions() override { SetMessageSink(m_pPrevious); }
  CAnswersToQuestions(const CAnswersToQuestions&) = delete;
  CAnswersToQuestions& operator=(const CAnswersToQuestions&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    texts.push_back(text);
    if ((type & MB_TYPEMASK) == MB_OK) return IDOK;
    if (std::function<void()> once = std::move(m_whileAsked)) {
      m_whileAsked = nullptr;
      once();
    }
    return m_nAnswer;
  }
  std::vector<std::string> texts;

 private:
  int m_nAnswer;
  std::function<void()> m_whileAsked;
  CMessageSink* m_pPrevious;
};

class LoadPlaceUserTest;

// A load the user leaves out of place himself through the windows.
struct UsersPlaceCase {
  const char* name;
  // The model he finds, made before the check looks (none: the beam of
  // three 6 000 mm spans with a uniform load of "Snø" on each).
  std::function<void(LoadPlaceUserTest&)> prepare;
  // What he does.
  std::function<void(LoadPlaceUserTest&)> act;
  // The load of "Snø" (from 0) and where it lies before and after.
  int load;
  const char* before;
  const char* after;
};

void PrintTo(const UsersPlaceCase& c, std::ostream* os) { *os << c.name; }

// The window of the beam, driven as the user does, for the check of the
// loads' places.
class LoadPlaceUserTest : public ViewAuditTest {
 public:
  // A point load of 5 kN at x1 on the span (from 0), the fourth of "Snø".
  void AddPointLoad(int span, float x1) {
    CVnRecordList* loads = m_snow->GetLoads();
    m_model.Act([&] {
      CVnRecord* point =
          loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr));
      point->EditPointer(Bars()->GetRecordAt(span), 0, nullptr, CEnkLastVnRec::kColSpan);
      point->EditFloat(x1, 0, nullptr, CEnkLastVnRec::kColDistance);
      point->EditFloat(5.0f, 0, nullptr, CEnkLastVnRec::kColIntensity1);
    });
  }
  // The tree's item shown in the window.
  void Show(const std::string& item) {
    ClickTreeItem(item);
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }
  // The text typed into the cell of the grid's row that shows the value
  // now, ended with Enter.
  void Retype(CSpreadControl* grid, int row, const std::string& now, const std::string& text) {
    int col = 1;
    while (col <= grid->GetMaxCols() && grid->GetCellText(col, row) != now) ++col;
    ASSERT_LE(col, grid->GetMaxCols()) << "the cell of «" << now << "» in row " << row;
    kalbro_user::TypeInto(grid, col, row, text);
    m_app->OnIdle(0);
  }
  // The support (from 0) clicked in the drawing of "Hovedgeometri" and
  // deleted with Delete.
  void DeleteSupport(int support) {
    Show("Hovedgeometri");
    CKnuteOpplKBGrafView* view = Drawing();
    ASSERT_NE(view, nullptr);
    CSupportFigObj* symbol = view->GetBeamFigure()->GetSupport(support);
    ASSERT_NE(symbol, nullptr);
    SimulateClick(view, symbol->GetDrawObject(0)->GetDeviceRect().CenterPoint());
    ProcessPendingEvents();
    m_app->OnIdle(0);
    SimulateKey(VK_DELETE);
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }
  CKnuteOpplKBAlfaView* Geometry() { return dynamic_cast<CKnuteOpplKBAlfaView*>(m_frame->GetTopView()); }
  // File New of another design document, in its window.
  CVnKalbroDoc* OpenAnotherDocument() { return NewDesignDocument(); }
  CKalbroModelBuilder& Model() { return m_model; }
  CSpreadControl* LoadGrid() { return Grid(); }
  CVnRecordList* Bars() { return m_model.Root()->GetBars(); }
  CVnRecord* SnowLoad(int i) { return m_snow->GetLoads()->GetRecordAt(i); }

  // Where the load lies: its span by number and its x1 on it, with the
  // span's length.
  std::string Describe(int i) {
    CVnRecord* load = SnowLoad(i);
    if (!load) return "(no load)";
    CVnRecord* span = load->GetPointer(CEnkLastVnRec::kColSpan);
    const int number = Bars()->IndexOf(span) + 1;
    if (number == 0) return "on no span";
    char text[80];
    std::snprintf(text, sizeof text, "x1 %.0f on span %d of %.0f",
                  load->GetFloat(CEnkLastVnRec::kColDistance), number,
                  span->GetFloat(CStavVnElem::kColLength));
    return text;
  }
  // Ctrl+Z or Ctrl+Y, the program idle before and after.
  void Key(UINT vk) {
    m_frame->GetTreeView()->SetFocus();
    m_app->OnIdle(0);
    SimulateKey(vk, kSimControl);
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }
};

class UsersOwnLoadPlaceTest : public LoadPlaceUserTest,
                              public ::testing::WithParamInterface<UsersPlaceCase> {};

const std::vector<UsersPlaceCase>& UsersPlaceCases() {
  static const std::vector<UsersPlaceCase> cases = {
      {"NeiToTheLastSpansLoads", nullptr,
       [](LoadPlaceUserTest& t) {
         // The last support deleted takes the last span; asked whether its
         // loads go too, the user keeps them.
         CAnswersToQuestions sink(IDNO);
         ASSERT_NO_FATAL_FAILURE(t.DeleteSupport(3));
         EXPECT_EQ(sink.texts, std::vector<std::string>{LoadString(2577)});
       },
       2, "x1 0 on span 3 of 6000", "on no span"},
      {"X1TypedBeyondItsSpan", [](LoadPlaceUserTest& t) { t.AddPointLoad(1, 3000.0f); },
       [](LoadPlaceUserTest& t) {
         t.Show("Snø");
         t.Retype(t.LoadGrid(), 4, "3000", "7000");
       },
       3, "x1 3000 on span 2 of 6000", "x1 7000 on span 2 of 6000"},
      {"SpanShortenedBelowALoad", [](LoadPlaceUserTest& t) { t.AddPointLoad(1, 3000.0f); },
       [](LoadPlaceUserTest& t) {
         t.Show("Hovedgeometri");
         ASSERT_NE(t.Geometry(), nullptr);
         t.Retype(t.Geometry()->GetSpanGrid(), 2, "6000", "2000");
       },
       3, "x1 3000 on span 2 of 6000", "x1 3000 on span 2 of 2000"},
  };
  return cases;
}

// What the user leaves out of place himself (the calculation refuses it
// with its own message) is no finding, nor once he takes it back with
// Angre and gives it again with Gjenta, nor after he acts elsewhere; and it
// leaves nothing behind: a load sent off its span in silence afterwards is
// found.
TEST_P(UsersOwnLoadPlaceTest, IsNoFindingButWhatFollowsInSilenceIs) {
  const UsersPlaceCase& c = GetParam();
  if (c.prepare) {
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
  }
  ProcessPendingEvents();
  m_app->OnIdle(0);
  ASSERT_EQ(Describe(c.load), c.before);
  ASSERT_EQ(Findings(), std::vector<std::string>()) << "fresh before";
  ASSERT_NO_FATAL_FAILURE(c.act(*this));
  ASSERT_EQ(Describe(c.load), c.after);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "left so by the user";
  Key('Z');
  ASSERT_EQ(Describe(c.load), c.before) << "Angre";
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "Angre";
  Key('Y');
  ASSERT_EQ(Describe(c.load), c.after) << "Gjenta";
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "Gjenta";
  // The second load's intensity typed in: the load stays the user's.
  Show("Snø");
  ASSERT_NO_FATAL_FAILURE(TypeIntensity("12,5"));
  m_app->OnIdle(0);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "after another action";
  // The second load, on the second span, sent off it by no user's hand.
  m_model.Act([&] { SnowLoad(1)->EditPointer(nullptr, 0, nullptr, CEnkLastVnRec::kColSpan); });
  m_app->OnIdle(0);
  const std::vector<std::string> found = Findings();
  ASSERT_EQ(found.size(), 1u) << Joined(found);
  EXPECT_NE(found.front().find("load 2 of «Snø»: shows «on no span»"), std::string::npos) << found.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, UsersOwnLoadPlaceTest, ::testing::ValuesIn(UsersPlaceCases()),
                         [](const ::testing::TestParamInfo<UsersPlaceCase>& info) {
                           return std::string(info.param.name);
                         });

// The question put when a typed value lies outside its field's limits, by
// its text.
constexpr char kLimitsQuestion[] = "Grensene for gyldige verdier er 0 og 6000.\nØnsker du å endre grensene?";

// A load changed by no user's hand in an action that also put a question,
// which the user answered: the point load of 5 kN 1 000 mm after the second
// support (the fourth load of "Snø") is there before.
struct QuestionCase {
  const char* name;
  // The action, with the question and the silent change.
  std::function<void(LoadPlaceUserTest&)> act;
  // The one finding, by what it names.
  const char* found;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class QuestionInASilentActionTest : public LoadPlaceUserTest,
                                    public ::testing::WithParamInterface<QuestionCase> {};

// The silent changes.
void MovePointLoad(LoadPlaceUserTest& t) {
  t.SnowLoad(3)->EditFloat(2500.0f, 0, nullptr, CEnkLastVnRec::kColDistance);
}
void SendSecondLoadOffItsSpan(LoadPlaceUserTest& t) {
  t.SnowLoad(1)->EditPointer(nullptr, 0, nullptr, CEnkLastVnRec::kColSpan);
}
constexpr char kPointLoadMoved[] = "load 4 of «Snø»: shows «2500 mm after support 2»";

// The last support deleted in the drawing, the user keeping the last
// span's loads (Nei); while he was asked, the silent change happened.
void DeleteLastSupportKeepingItsLoads(LoadPlaceUserTest& t, void (*silent)(LoadPlaceUserTest&)) {
  CAnswersToQuestions sink(IDNO, [&] { silent(t); });
  ASSERT_NO_FATAL_FAILURE(t.DeleteSupport(3));
  EXPECT_EQ(sink.texts, std::vector<std::string>{LoadString(2577)});
  ASSERT_EQ(t.Describe(2), "on no span") << "kept";
}

const std::vector<QuestionCase>& QuestionCases() {
  static const std::vector<QuestionCase> cases = {
      {"AnotherQuestionInTheAction",
       [](LoadPlaceUserTest& t) {
         CAnswersToQuestions sink(IDYES);
         t.Model().Act([&] {
           MessageBox(kLimitsQuestion, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2);
           MovePointLoad(t);
         });
         EXPECT_EQ(sink.texts, std::vector<std::string>{kLimitsQuestion});
       },
       kPointLoadMoved},
      {"QuestionBeforeTheAction",
       [](LoadPlaceUserTest& t) {
         CAnswersToQuestions sink(IDNO);
         MessageBox(kLimitsQuestion, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2);
         t.Model().Act([&] { MovePointLoad(t); });
       },
       kPointLoadMoved},
      {"NeiToTheLastSpansLoadsWhileAnotherMoves",
       [](LoadPlaceUserTest& t) { DeleteLastSupportKeepingItsLoads(t, MovePointLoad); }, kPointLoadMoved},
      {"NeiToTheLastSpansLoadsWhileAnotherLeavesItsSpan",
       [](LoadPlaceUserTest& t) { DeleteLastSupportKeepingItsLoads(t, SendSecondLoadOffItsSpan); },
       "load 2 of «Snø»: shows «on no span»"},
      {"NeiInAnotherDocumentsAction",
       [](LoadPlaceUserTest& t) {
         // Another document's action, inside this one's, answered Nei to
         // the question on a deleted span's loads; here the last support
         // went without a question and took the last span from under its
         // load of "Snø".
         CVnKalbroDoc* other = t.OpenAnotherDocument();
         ASSERT_NE(other, nullptr);
         CAnswersToQuestions sink(IDNO);
         t.Model().Act([&] {
           {
             CUserAction its(other, CUserAction::kDeleteName);
             MessageBox(2577, MB_YESNOCANCEL | MB_ICONQUESTION);
           }
           CVnRecordList* nodes = t.Model().Root()->GetNodes();
           nodes->RemoveRecordAt(nodes->GetRecordCount() - 1, 0, nullptr);
         });
         EXPECT_EQ(sink.texts, std::vector<std::string>{LoadString(2577)});
       },
       "load 3 of «Snø»: shows «on no span»"},
  };
  return cases;
}

// The question is the user's leave for the loads it is about alone (the
// loads of the spans an action deletes, when he keeps them), and only in
// the action of the document that put it: any other load that moves or
// leaves its span in silence is found.
TEST_P(QuestionInASilentActionTest, FindsWhatTheQuestionIsNotAbout) {
  const QuestionCase& c = GetParam();
  AddPointLoad(1, 1000.0f);
  ProcessPendingEvents();
  m_app->OnIdle(0);
  ASSERT_EQ(Describe(3), "x1 1000 on span 2 of 6000");
  ASSERT_EQ(Findings(), std::vector<std::string>()) << "fresh before";
  // What the check finds at idle time is looked at here.
  CNotedStaleViews noted;
  ASSERT_NO_FATAL_FAILURE(c.act(*this));
  ProcessPendingEvents();
  m_app->OnIdle(0);
  const std::vector<std::string> found = Findings();
  ASSERT_EQ(found.size(), 1u) << Joined(found);
  EXPECT_NE(found.front().find(c.found), std::string::npos) << found.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionInASilentActionTest, ::testing::ValuesIn(QuestionCases()),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) {
                           return std::string(info.param.name);
                         });

// A check held back (by a test that makes its finding on purpose) finds
// nothing until every hold on it is let go; the other checks run on.
TEST_F(ViewAuditTest, AHeldBackCheckIsSilentUntilEveryHoldIsLetGo) {
  CVnRecordList* loads = m_snow->GetLoads();
  m_model.Act([&] {
    CVnRecord* load =
        loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr));
    load->SetFloat(5.0f, CEnkLastVnRec::kColIntensity1);
  });
  const std::vector<std::string> found = Findings();
  ASSERT_EQ(found.size(), 1u) << Joined(found);
  EXPECT_NE(found.front().find("load 4 of «Snø»: shows «on no span»"), std::string::npos) << found.front();
  {
    CHeldBackViewCheck outer(CLoadPlaceAudit::kName);
    {
      CHeldBackViewCheck inner(CLoadPlaceAudit::kName);
      EXPECT_EQ(Findings(), std::vector<std::string>());
    }
    EXPECT_EQ(Findings(), std::vector<std::string>());
    // Another check still finds what it finds.
    Grid()->SetCol(2);
    Grid()->SetRow(2);
    Grid()->SetText("77");
    const std::vector<std::string> other = Findings();
    ASSERT_EQ(other.size(), 1u) << Joined(other);
    EXPECT_NE(other.front().find("shows «77»"), std::string::npos) << other.front();
    Grid()->Reload();
  }
  EXPECT_EQ(Findings(), found);
}

// The environment's switch: on only for "1"; a program started without it
// checks nothing.
TEST(ViewAuditSwitchTest, OnlyOneSwitchesTheCheckOn) {
  struct Case {
    const char* value;
    BOOL on;
  } cases[] = {{nullptr, FALSE}, {"", FALSE}, {"0", FALSE}, {"yes", FALSE}, {"10", FALSE}, {"1", TRUE}};
  for (const Case& c : cases)
    EXPECT_EQ(CVnViewAudit::IsSwitchedOnBy(c.value), c.on) << (c.value ? c.value : "unset");
}

}  // namespace
