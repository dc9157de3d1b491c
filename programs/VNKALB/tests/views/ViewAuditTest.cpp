// The check of the views in a timber beam's window: a window that shows what
// its records say gives no finding; a grid cell, a grid's rows, a drawing's
// figure or picture, a tree item or the status bar made to show something
// else behind the program's back gives one that names the window, the view,
// the place and both values. The check is off unless the environment
// switches it on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/LasterKBListView.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnViewAudit.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

class ViewAuditTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_snow = BuildSnowBeam(m_model, 10.0);
    ASSERT_NE(m_snow, nullptr);
    ProcessPendingEvents();
    // The computed self-weight, added with the load-case list's button.
    ASSERT_NO_FATAL_FAILURE(ClickTreeItem("Lasttilfelle"));
    auto* list = dynamic_cast<CLasterKBListView*>(m_frame->GetTopView());
    ASSERT_NE(list, nullptr);
    CWnd* button = list->GetDlgItem(CLasterKBListView::kSelfWeightButton);
    ASSERT_NE(button, nullptr);
    SimulateClick(button, CPoint(4, 4));
    ProcessPendingEvents();
    ASSERT_NE(SelfWeight(), nullptr);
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
    if (m_document) m_document->SetModifiedFlag(FALSE);
    DesignWindowTest::TearDown();
  }

  CSpreadControl* Grid() {
    auto* view = dynamic_cast<CLastKBAlfaView*>(m_frame->GetTopView());
    return view ? view->GetLoadGrid() : nullptr;
  }
  CKnuteOpplKBGrafView* Drawing() { return dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView()); }

  // The findings of the check now, each as the line it writes.
  static std::vector<std::string> Findings() {
    std::vector<std::string> lines;
    // As at idle time: the menus were updated at the last idle step.
    for (const CVnViewAudit::Report& report : CVnViewAudit::Check(TRUE)) lines.push_back(report.Line());
    return lines;
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }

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

  CEgenLastKBRec* SelfWeight() {
    return static_cast<CLasterKBList*>(m_model.Root()->GetLoadCases())->FindSelfWeightCase();
  }

  CLastKBRec* m_snow = nullptr;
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
}

struct StaleCase {
  const char* name;
  // Makes the window show something its records do not say.
  std::function<void(ViewAuditTest&)> spoil;
  // What the one finding names: the view and the place, the value shown.
  std::vector<std::string> says;
};

class StaleViewTest : public ViewAuditTest, public ::testing::WithParamInterface<int> {
 public:
  CSpreadControl* LoadGrid() { return Grid(); }
  CKnuteOpplKBGrafView* LoadDrawing() { return Drawing(); }
  CLodvi3WaySplitter* Frame() { return m_frame; }
  void TypeSecondIntensity(const std::string& text) { TypeIntensity(text); }
  CEgenLastKBRec* SelfWeightCase() { return SelfWeight(); }
  CKalbroModelBuilder& Model() { return m_model; }
  DesignProgram& App() { return *m_app; }
};

const std::vector<StaleCase>& StaleCases() {
  static const std::vector<StaleCase> cases = {
      {"GridCell",
       [](ViewAuditTest& t) {
         CSpreadControl* grid = static_cast<StaleViewTest&>(t).LoadGrid();
         // The text of a cell changed in the sheet, not in the record.
         grid->SetCol(2);
         grid->SetRow(2);
         grid->SetText("77");
       },
       {"window «", "view CLastKalbAlfaView", "row 2, column", "shows «77»"}},
      {"GridRows",
       [](ViewAuditTest& t) {
         CSpreadControl* grid = static_cast<StaleViewTest&>(t).LoadGrid();
         grid->SetMaxRows(grid->GetMaxRows() + 2);
       },
       {"view CLastKalbAlfaView", "rows: shows «6»", "the records give «4»"}},
      {"FigureNotFollowed",
       [](ViewAuditTest& t) {
         // The second load's drawing missed a change of its record (30 kN/m
         // drawn, 10 kN/m stored), and the view painted it.
         CKnuteOpplKBGrafView* view = static_cast<StaleViewTest&>(t).LoadDrawing();
         view->GetLoadFigure()->GetLoadObject(1)->SetIntensity1(30.0f);
         view->Invalidate(FALSE);
         view->UpdateWindow();
       },
       {"view CKnuteOpplKBGrafView", "picture (figures made afresh draw otherwise)"}},
      {"PictureNotRepainted",
       [](ViewAuditTest& t) {
         auto& test = static_cast<StaleViewTest&>(t);
         CKnuteOpplKBGrafView* view = test.LoadDrawing();
         ProcessPendingEvents();
         // The second load doubled while the view held its paints back, and
         // the repaint it asked for afterwards forgotten.
         view->BeginUpdate();
         ASSERT_NO_FATAL_FAILURE(test.TypeSecondIntensity("20"));
         view->EndUpdate(FALSE);
         view->ValidateRect(nullptr);
       },
       {"view CKnuteOpplKBGrafView", "picture (no repaint since the figures changed)"}},
      {"SelfWeight",
       [](ViewAuditTest& t) {
         auto& test = static_cast<StaleViewTest&>(t);
         // The second span's self-weight load missed a change of its
         // section (the self-weight held back while the action ended):
         // 0.5 kN/m kept where 115 x 450 glulam weighs 430 kg/m3 x
         // 51 750 mm2 x 1e-8 = 0.222525 kN/m.
         CVnRecord* load = test.SelfWeightCase()->GetLoads()->GetRecordAt(1);
         test.Model().Root()->SuspendSelfWeight(TRUE);
         test.Model().Act([&] { load->SetFloat(0.5f, CEnkLastVnRec::kColIntensity1); });
         test.Model().Root()->SuspendSelfWeight(FALSE);
       },
       {"view document", "self-weight load of span 2: shows «0.5 kN/m»", "the records give «0.222525 kN/m»"}},
      {"TreeItemText",
       [](ViewAuditTest& t) {
         CTreeViewEx* tree = static_cast<StaleViewTest&>(t).Frame()->GetTreeView();
         CTreeItemRef item = tree->GetSelectedItemRef();
         ASSERT_EQ(item.GetText(), "Snø");
         item.SetText("Regn");
       },
       {"view CVnKalbroTreeCView", "«Regn»", "the records give «Snø»"}},
      {"TreeItemLeftOver",
       [](ViewAuditTest& t) {
         CTreeViewEx* tree = static_cast<StaleViewTest&>(t).Frame()->GetTreeView();
         CTreeItemRef parent = tree->GetSelectedItemRef().GetParent();
         CTreeItemRef item =
             CTreeItemRef::InsertItem(tree, "Vind", 0, 0, nullptr, parent.GetHandle(), TVI_LAST);
         ASSERT_FALSE(item.IsNull());
         // Its data went away, the item stayed.
         item.GetNode()->Detach();
       },
       {"view CVnKalbroTreeCView", "«Vind»", "its data went away"}},
      {"ResultMenu",
       [](ViewAuditTest& t) {
         // The document has no results; Resultater -> Forskyvninger is
         // offered.
         CMenu* menu = static_cast<StaleViewTest&>(t).App().Frame()->GetMenu();
         ASSERT_TRUE(menu->GetMenuState(32828, MF_BYCOMMAND) & MF_GRAYED);
         menu->EnableMenuItem(32828, MF_BYCOMMAND | MF_ENABLED);
       },
       {"view CVnKalbroTreeCView", "Resultater menu command 32828: shows «enabled»", "«grey (no results)»"}},
      {"StatusText",
       [](ViewAuditTest& t) {
         // The document has no results; the bar says all is well.
         CWnd* bar = static_cast<StaleViewTest&>(t).App().Frame()->GetMessageBar();
         bar->SetWindowText("Trykk F1 for hjelp");
       },
       {"view CVnStatusBar", "status text: shows «Trykk F1 for hjelp»",
        "the records give «Resultatene er ikke beregnet.»"}},
  };
  return cases;
}

TEST_P(StaleViewTest, IsFoundWithTheWindowViewPlaceAndBothValues) {
  const StaleCase& c = StaleCases()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(Findings(), std::vector<std::string>()) << "fresh before";
  ASSERT_NO_FATAL_FAILURE(c.spoil(*this));
  const std::vector<std::string> findings = Findings();
  ASSERT_EQ(findings.size(), 1u) << Joined(findings);
  // The check mends nothing it looks at.
  EXPECT_EQ(Findings(), findings);
  const std::string& line = findings.front();
  EXPECT_EQ(line.rfind(CVnViewAudit::kMarker, 0), 0u) << line;
  for (const std::string& part : c.says)
    EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
  // Told once through the sink while it stands.
  std::vector<std::string> told;
  CVnViewAudit::SetSink([&](const CVnViewAudit::Report& report) { told.push_back(report.Line()); });
  CVnViewAudit::Run(TRUE);
  CVnViewAudit::Run(TRUE);
  EXPECT_EQ(told, findings);
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleViewTest, ::testing::Range(0, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(StaleCases()[static_cast<size_t>(info.param)].name);
                         });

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
