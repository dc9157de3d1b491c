// VNKALB's graphic input tried as a new user would: a new statics document,
// the material and a cross-section typed in, then two spans drawn with the
// "Fritt opplagt" tool of the "Grafiske inndata" tool bar and a uniform
// load drawn on each with the load tool, calculated, and the span forces
// read against the closed forms of two equal spans under a uniform load.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/GenGeomView.h"
#include "beam/ui/views/GenMatKBAlfaView.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/NodeListControlFeltKreft.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"

namespace {

constexpr char kGraphicUserProgram[] = "VNKALB";
using GraphicUserKalbro = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class GraphicInputUserTest : public ProgramTest<kGraphicUserProgram> {
 protected:
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    ProgramTest<kGraphicUserProgram>::TearDown();
  }
  void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  void Command(CWnd* window, UINT id) {
    window->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
  // A click on the tool's button in the tool bar; the tool's button shows
  // pressed.
  void ClickButton(CWinApp& app, CToolBar* bar, UINT id) {
    ASSERT_NO_FATAL_FAILURE(kalbro_user::ClickToolButton(app, bar, id));
    app.OnIdle(0);
    EXPECT_TRUE(bar->IsButtonChecked(bar->CommandToIndex(id))) << id;
  }
  // A click in the view as the mouse gives it: over the point, down, up.
  static void ClickAt(CWnd* view, CPoint point) {
    SimulateMouseMove(view, point);
    SimulateMousePress(view, point);
    ProcessPendingEvents();
    SimulateMouseRelease(view, point);
    ProcessPendingEvents();
  }
  // A value typed into an edit of a form, left with Tab.
  void TypeIntoEdit(CWnd* form, UINT id, const std::string& text) {
    auto* edit = dynamic_cast<CEdit*>(form->GetDlgItem(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->SetFocus();
    Key('A', kSimControl);
    SimulateText(text);
    Key(VK_TAB);
  }
  static double Number(std::string text) {
    for (char& c : text)
      if (c == ',') c = '.';
    return std::strtod(text.c_str(), nullptr);
  }
};

TEST_F(GraphicInputUserTest, TwoSpansAndTheirLoadsAreDrawnWithTheToolsAndCalculated) {
  GraphicUserKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ASSERT_NE(main, nullptr);
  // A screen of a usual size.
  main->SetWindowPos(nullptr, 0, 0, 1100, 820, SWP_NOZORDER);
  ProcessPendingEvents();
  // The graphic input's tool bar is there, docked, with its buttons.
  auto* bar = dynamic_cast<CToolBar*>(main->GetControlBar(CMainFrame::kGraphicBarId));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetWindowText(), "Grafiske inndata");
  EXPECT_EQ(bar->GetCount(), 21);
  EXPECT_EQ(bar->GetButtonToolTip(bar->CommandToIndex(2018)), "Fritt opplagt");
  // Without a document the tools are disabled.
  app.OnIdle(0);
  EXPECT_FALSE(bar->IsButtonEnabled(bar->CommandToIndex(2018)));

  // File New, the model question answered with the statics as preset.
  CDialog::SetModalHook([&](CDialog& d) {
    EXPECT_EQ(d.GetTemplateId(), 501u);
    if (CWnd* ok = d.GetDlgItem(IDOK)) SimulateClick(ok, CPoint(3, 4));
    ProcessPendingEvents();
  });
  Command(main, ID_FILE_NEW);
  CDialog::SetModalHook(nullptr);
  const BeamWindow window = ActiveBeamWindow(main);
  ASSERT_NE(window.frame, nullptr);
  ASSERT_NE(window.document, nullptr);
  ASSERT_NE(window.tree, nullptr);
  CLodvi3WaySplitter* frame = window.frame;
  CLodviVnRec* root = window.document->GetBeamRoot();
  CLodvieTreeControlView* tree = window.tree;

  // The material's E and a cross-section with its I, typed into their forms.
  Command(frame, CLodvi3WaySplitter::kShowMaterial);
  auto* material = dynamic_cast<CGenMatKBAlfaView*>(frame->GetTopView());
  ASSERT_NE(material, nullptr);
  TypeIntoEdit(material, CMatKBAlfaView::kEModulus, "10000");
  Command(tree, CLodvieTreeControlView::kNewGeometry);
  ASSERT_NE(tree->GetEditControl(), nullptr);
  tree->GetEditControl()->SetFocus();
  Key('A', kSimControl);
  SimulateText("GL 115x450");
  Key(VK_RETURN);
  auto* section = dynamic_cast<CGenGeomView*>(frame->GetTopView());
  ASSERT_NE(section, nullptr);
  TypeIntoEdit(section, CGenGeomView::kInertia, "5400000000");

  // The main geometry: the graphic input opens below its table.
  Command(frame, CLodvi3WaySplitter::kShowMainGeometry);
  auto* input = dynamic_cast<CKnuteOpplKBGrafFrame*>(frame->GetBottomFrame());
  ASSERT_NE(input, nullptr);
  auto* view = dynamic_cast<CKnuteOpplKBGrafView*>(input->GetDrawView());
  ASSERT_NE(view, nullptr);
  CBeamFigure* beam = view->GetBeamFigure();
  // "Fritt opplagt", then clicks at 4000 and 8000 below the beam line:
  // supports at 0, 4000 and 8000.
  ClickButton(app, bar, 2018);
  EXPECT_EQ(input->GetToolMode(), 3);
  ClickAt(view, beam->FigureToDevice(CVnPoint(4010.0f, -250.0f)));
  ClickAt(view, beam->FigureToDevice(CVnPoint(7990.0f, -250.0f)));
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 2) << "two spans drawn";
  EXPECT_FLOAT_EQ(root->GetNodes()->GetRecordAt(1)->GetFloat(CKnuteVnElem::kColX), 4000.0f);
  EXPECT_FLOAT_EQ(root->GetNodes()->GetRecordAt(2)->GetFloat(CKnuteVnElem::kColX), 8000.0f);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  // The status bar follows the mouse: in the second span.
  SimulateMouseMove(view, beam->FigureToDevice(CVnPoint(5000.0f, -250.0f)));
  ProcessPendingEvents();
  EXPECT_EQ(input->GetPaneText(CKnuteOpplKBGrafFrame::kBeamValueIndex), "5000");
  EXPECT_EQ(input->GetPaneText(CKnuteOpplKBGrafFrame::kSpanValueIndex), "1000");
  // The load tools wait for a load case.
  app.OnIdle(0);
  EXPECT_FALSE(bar->IsButtonEnabled(bar->CommandToIndex(2030)));
  CViewShots shots;
  {
    CWindowImage image;
    if (image.Grab(main)) shots.Save(image, "graphinput_vnkalb_geometry.png");
  }

  // A load case from the tree; its graphic input takes the uniform load
  // tool, and one click above each span draws its load.
  Command(tree, CLodvieTreeControlView::kNewLoadCase);
  ASSERT_NE(tree->GetEditControl(), nullptr);
  tree->GetEditControl()->SetFocus();
  Key('A', kSimControl);
  SimulateText("Nyttelast");
  Key(VK_RETURN);
  input = dynamic_cast<CKnuteOpplKBGrafFrame*>(frame->GetBottomFrame());
  ASSERT_NE(input, nullptr);
  view = dynamic_cast<CKnuteOpplKBGrafView*>(input->GetDrawView());
  ASSERT_NE(view, nullptr);
  app.OnIdle(0);
  EXPECT_FALSE(bar->IsButtonEnabled(bar->CommandToIndex(2018))) << "no supports in a load case";
  ClickButton(app, bar, 2030);
  CLoadFigure* loads = view->GetLoadFigure();
  ClickAt(view, loads->FigureToDevice(CVnPoint(2000.0f, 300.0f)));
  ClickAt(view, loads->FigureToDevice(CVnPoint(6000.0f, 300.0f)));
  CVnRecord* loadCase = root->GetLoadCases()->GetRecordAt(0);
  CVnRecordList* list = static_cast<CLastVnRec*>(loadCase)->GetLoads();
  ASSERT_EQ(list->GetRecordCount(), 2) << "a load on each span";
  const float q = list->GetRecordAt(0)->GetFloat(CEnkLastVnRec::kColIntensity1);
  EXPECT_GT(q, 0.0f);
  for (int i = 0; i < 2; ++i) {
    CVnRecord* load = list->GetRecordAt(i);
    EXPECT_EQ(load->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kUniform);
    EXPECT_EQ(load->GetPointer(CEnkLastVnRec::kColSpan), root->GetBars()->GetRecordAt(i));
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), q) << "the second takes the first's";
  }
  // Both drawn, each one undo step.
  EXPECT_EQ(loads->GetLoadObjectCount(), 2);
  {
    CWindowImage image;
    ASSERT_TRUE(image.Grab(main));
    shots.Save(image, "graphinput_vnkalb_loads.png");
  }

  // An ultimate combination of the load case with factor 1.
  Command(tree, CLodvieTreeControlView::kNewCombination);
  ASSERT_NE(tree->GetEditControl(), nullptr);
  tree->GetEditControl()->SetFocus();
  Key('A', kSimControl);
  SimulateText("Brudd");
  Key(VK_RETURN);
  auto* combination = dynamic_cast<CKombKBAlfaView*>(frame->GetTopView());
  ASSERT_NE(combination, nullptr);
  CSpreadControl* rows = combination->GetRowGrid();
  CRect cell;
  ASSERT_TRUE(GetSpreadCellRect(rows, 1, 1, &cell));
  SimulateClick(rows, cell.CenterPoint());
  ProcessPendingEvents();
  SimulateText("Nyttelast");
  Key(VK_TAB);
  Key(VK_TAB);
  SimulateText("1,0");
  Key(VK_TAB);

  // Calculated from the menu (without a serviceability combination the
  // deflections are left out, and the user is told); the span forces
  // against the closed forms of two equal spans L under q: the support
  // moment qL²/8, the end shear 3qL/8, and M(x) = 3qLx/8 - qx²/2 in the
  // span, largest (9qL²/128) at 3L/8, so the largest section value lies
  // next to it.
  CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0); });
  Command(main, CZebDocument::kCalculateCommand);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(app.messages, std::vector<std::string>{LoadString(1855)});
  auto* summary = dynamic_cast<CFeltKreftKBAlfaView*>(frame->GetTopView());
  ASSERT_NE(summary, nullptr);
  CSpreadControl* grid = summary->GetGrid();
  const double L = 4.0;  // m
  EXPECT_NEAR(std::fabs(Number(grid->GetCellText(6, 1))), q * L * L / 8.0, 0.05) << "Mh of span 1";
  const double x = Number(grid->GetCellText(1, 1)) / 1000.0;  // m
  EXPECT_NEAR(x, 3.0 * L / 8.0, 0.25) << "x of Mf";
  EXPECT_NEAR(std::fabs(Number(grid->GetCellText(2, 1))), 3.0 * q * L * x / 8.0 - q * x * x / 2.0, 0.05)
      << "Mf of span 1";
  EXPECT_LE(std::fabs(Number(grid->GetCellText(2, 1))), 9.0 * q * L * L / 128.0 + 0.05);
  EXPECT_NEAR(std::fabs(Number(grid->GetCellText(3, 1))), 3.0 * q * L / 8.0, 0.05) << "Vv of span 1";
  EndProgram(app);
}

}  // namespace
