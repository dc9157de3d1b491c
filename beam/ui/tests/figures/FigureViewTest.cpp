// Both figures in a draw view on the screen of a beam document: where the
// spans and supports land on the device, the picture against a reference,
// and the user's colours.

#include <cstdlib>
#include <memory>

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/dialogs/EnkLastKBProp.h"
#include "beam/ui/dialogs/KnuteOpplKBProp.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/tests/figures/FigureTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/SelectDrawTool.h"
#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawView.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/WindowImage.h"

namespace {

// A graphic view of the beam as the input view shows it: the load figure
// above the beam figure, both editable, the selection tool.
class CFigureTestView : public CVnDrawView {
  // Lets the frame make the view from its run-time class, as ShowView asks it to; the tests never
  // construct one themselves.
  DECLARE_DYNCREATE(CFigureTestView)

 public:
  // Builds the figures once, when the view has none yet and its document is a beam document. With
  // any other document both pointers stay null.
  void OnInitialUpdate() override {
    auto* document = dynamic_cast<CBjelkeDocument*>(GetDocument());
    if (GetFigureCount() == 0 && document) {
      SetLinkFlags(BeamFrameFlags::kGeometryEditable | BeamFrameFlags::kLoadsEditable |
                   BeamFrameFlags::kLoadsShown);
      auto loads = std::make_unique<CLoadFigure>(5000.0f, 50000.0f, 500.0f);
      auto beam = std::make_unique<CBeamFigure>(5000.0f, 50000.0f, 500.0f, 0);
      // The plain pointers are taken before the moves below, which leave the unique_ptrs empty and
      // hand the figures to the view.
      m_pLoads = loads.get();
      m_pBeam = beam.get();
      AddFigure(std::move(loads));
      AddFigure(std::move(beam));
      m_pLoads->BindLoadInfo();
      m_pBeam->CreateInfos();
      m_pBeam->RebuildObjects();
      m_pBeam->SetLoadFigure(m_pLoads);
      m_pBeam->FitWorldBox();
      CVnRecordList* cases = document->GetBeamRoot()->GetLoadCases();
      // The load figure shows the first load case. In a document without cases it stays without
      // one.
      if (cases->GetRecordCount() > 0) m_pLoads->SetLoadCase(cases->GetRecordAt(0));
      SetTool(std::make_unique<CSelectDrawTool>());
    }
    // The base class comes last, so that its first update finds the figures, their infos and the
    // tool in place.
    CVnDrawView::OnInitialUpdate();
  }

  // Not owned, and null until OnInitialUpdate has run on a beam document. The tests read both only
  // after ShowView.
  CBeamFigure* m_pBeam = nullptr;
  CLoadFigure* m_pLoads = nullptr;
};

IMPLEMENT_DYNCREATE(CFigureTestView, CVnDrawView)

class FigureViewTest : public BeamUiTest {
 protected:
  void TearDown() override {
    // The hook of the double-click test refers to a local variable of that test, so it must go
    // even when a failed assertion ended the test early. The window is then destroyed before its
    // frame object, and both before the base class takes down the rest.
    CDialog::SetModalHook(nullptr);
    if (m_frame && m_frame->m_hWnd) m_frame->DestroyWindow();
    m_frame.reset();
    BeamUiTest::TearDown();
  }
  // The view in a frame of its own on the document, shown offscreen.
  CFigureTestView* ShowView(CBjelkeDocument* document, int width, int height) {
    m_frame = std::make_unique<CFrameWnd>();
    CCreateContext context;
    // Create makes the view from this class and document; it is then found again by the identifier
    // of the first pane. If it is of another class or missing, the cast gives null, which is why
    // each test asserts the result.
    context.m_pNewViewClass = RUNTIME_CLASS(CFigureTestView);
    context.m_pCurrentDoc = document;
    m_frame->Create(nullptr, "Grafisk inndata", WS_OVERLAPPEDWINDOW, CRect(0, 0, width, height), nullptr, 0,
                    &context);
    auto* view = dynamic_cast<CFigureTestView*>(m_frame->GetDescendantWindow(AFX_IDW_PANE_FIRST));
    if (view) m_frame->SetActiveView(view, FALSE);
    // Sends the initial update down to the view, and so runs OnInitialUpdate, which creates the
    // figures.
    m_frame->InitialUpdateFrame(document, TRUE);
    m_frame->RecalcLayout();
    // Layout and pending events are dealt with first, then the view is painted at once, so that a
    // test can grab pixels or ask for device positions directly after the call.
    ProcessPendingEvents();
    if (view) view->UpdateWindow();
    return view;
  }

  // Held by the fixture, so the window lives on after ShowView and until TearDown.
  std::unique_ptr<CFrameWnd> m_frame;
};

TEST_F(FigureViewTest, BothFiguresOnTheScreenMatchTheirSupportsAndTheReference) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 4000}, 10, {});
  CFigureTestView* view = ShowView(document, 800, 500);
  ASSERT_NE(view, nullptr);
  CBeamFigure* beam = view->m_pBeam;
  // Two spans have three supports, so span i lies between supports i and i + 1. The loop below
  // relies on this.
  ASSERT_EQ(beam->GetSupportCount(), 3);
  EXPECT_EQ(view->m_pLoads->GetLoadObjectCount(), 2);

  CWindowImage image;
  ASSERT_TRUE(image.Grab(view));
  // With the variable set to a path the picture is saved there. This comes before the comparisons,
  // so the picture is there to look at when they fail.
  if (const char* keep = std::getenv("QV_FIGURE_PICTURE")) image.SaveAs(keep);

  // The band (colour 9) fills the width between the supports' device x on
  // the band's middle line, and nothing of it lies left of the beam.
  const COLORREF band = CBjelkeApp::kDefaultColors[9];
  for (int span = 0; span < 2; ++span) {
    const CPoint from = beam->FigureToDevice(CVnPoint(beam->GetSupport(span)->GetPosition().x, -75.0f));
    const CPoint to = beam->FigureToDevice(CVnPoint(beam->GetSupport(span + 1)->GetPosition().x, -75.0f));
    // The supports must be more than 10 pixels apart, or the margins of 3 at each end would leave
    // hardly a pixel to count. The two checks after it keep the row inside the image.
    ASSERT_LT(from.x + 10, to.x);
    ASSERT_GE(from.y, 0);
    ASSERT_LT(from.y, image.GetHeight());
    int banded = 0;
    for (int x = from.x + 3; x <= to.x - 3; ++x) banded += image.GetPixel(x, from.y) == band ? 1 : 0;
    // From 100 to 400 the loop reads pixels 103 to 397, which are 295, and 290 of them must have
    // the band's colour. Five may differ.
    EXPECT_GE(banded, to.x - from.x - 6 - 4) << "span " << span;
  }
  // The beam starts at x = 0. Up to 40 pixels to its left are read, fewer if the image ends
  // sooner, and the last 3 before the edge are left out.
  const CPoint start = beam->FigureToDevice(CVnPoint(0.0f, -75.0f));
  for (int x = std::max(0, start.x - 40); x < start.x - 3; ++x) EXPECT_NE(image.GetPixel(x, start.y), band);

  CWindowImage reference;
  ASSERT_TRUE(reference.Load(std::string(QV_TEST_DATA_DIR) + "/beam-figures.png"));
  // Fewer than one pixel in a hundred may differ, so small differences in drawing do not fail the
  // test.
  EXPECT_LT(image.CountDifferences(reference, 40), image.GetWidth() * image.GetHeight() / 100);
}

TEST_F(FigureViewTest, AUserDragsASupportWithTheMouseInOneUndoStep) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 4000}, 10, {});
  CFigureTestView* view = ShowView(document, 800, 500);
  ASSERT_NE(view, nullptr);
  CLodviVnRec* root = document->GetBeamRoot();
  // Support 1 is the one between the spans, at 6000. Moving it lengthens one span and shortens the
  // other.
  CVnDrawObject* symbol = view->m_pBeam->GetSupport(1)->GetDrawObject(0);
  const CRect rect = symbol->GetDeviceRect();
  ASSERT_FALSE(rect.IsRectEmpty());
  const CPoint from((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  const CPoint to(from.x + 40, from.y);
  const int undoBefore = document->GetUndoList()->GetUndoCount();
  SimulateMousePress(view, from);
  ProcessPendingEvents();
  // Four moves of 10 pixels end where the button is released. The single undo step checked below
  // shows that the moves on the way add none of their own.
  for (int step = 1; step <= 4; ++step) SimulateMouseMove(view, CPoint(from.x + 10 * step, from.y));
  SimulateMouseRelease(view, to);
  ProcessPendingEvents();
  // 40 pixels to the right: both span lengths written on release, in one
  // undo step, the beam as long as before.
  const float x = root->GetNodes()->GetRecordAt(1)->GetFloat(CKnuteVnElem::kColX);
  // The whole beam of 10000 is fitted into a view at most 800 pixels wide, so a pixel is worth at
  // least 12.5 and 40 pixels at least 500. The exact value depends on the scale, hence a range.
  EXPECT_GT(x, 6500.0f);
  EXPECT_LT(x, 7500.0f);
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(0)->GetFloat(CStavVnElem::kColLength), x);
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(1)->GetFloat(CStavVnElem::kColLength), 10000.0f - x);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), undoBefore + 1);
  EXPECT_FLOAT_EQ(view->m_pBeam->GetSupport(1)->GetPosition().x, x);
  // One undo must restore the model and move the figure's support back with it.
  document->GetUndoList()->Undo();
  EXPECT_FLOAT_EQ(root->GetNodes()->GetRecordAt(1)->GetFloat(CKnuteVnElem::kColX), 6000.0f);
  EXPECT_FLOAT_EQ(view->m_pBeam->GetSupport(1)->GetPosition().x, 6000.0f);
}

TEST_F(FigureViewTest, LocateOnBeamGivesTheSnappedPositionAndTheSpansDistance) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 4000}, 10, {});
  CFigureTestView* view = ShowView(document, 800, 500);
  ASSERT_NE(view, nullptr);
  // The grid option is added to the options the view already has. Snapping to a spacing of 100
  // gives the round positions expected below.
  view->SetViewOptions(view->GetOptions() | CVnDrawView::kOptionGridX);
  view->SetSnap(TRUE);
  view->SetGridSpacing(100.0f);
  CBeamFigure* beam = view->m_pBeam;
  struct Case {
    float x;
    // 1 for a position on the beam, 0 for one off either end. The two positions are filled in both
    // cases.
    int found;
    float beamX;
    // Measured from the start of the span: 7000 - 6000 = 1000. Behind the beam it is measured from
    // the beam's end: 11500 - 10000 = 1500.
    float local;
  };
  // Inside span 2, behind the beam (from its end), before it (x itself).
  const std::vector<Case> cases = {
      {7020.0f, 1, 7000.0f, 1000.0f}, {11480.0f, 0, 11500.0f, 1500.0f}, {-380.0f, 0, -400.0f, -400.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    float beamX = 0.0f, local = 0.0f;
    // The position goes to whole pixels and back, which shifts it a little. Each case lies 20 from
    // its grid line and would have to drift another 30 to snap to a different one.
    EXPECT_EQ(beam->LocateOnBeam(beam->FigureToDevice(CVnPoint(c.x, -75.0f)), beamX, local), c.found);
    EXPECT_FLOAT_EQ(beamX, c.beamX);
    EXPECT_FLOAT_EQ(local, c.local);
  }
}

TEST_F(FigureViewTest, NewAndMovedLoadsSnapToTheGrid) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 4000}, 10, {});
  CFigureTestView* view = ShowView(document, 800, 500);
  ASSERT_NE(view, nullptr);
  view->SetViewOptions(view->GetOptions() | CVnDrawView::kOptionGridX);
  view->SetSnap(TRUE);
  view->SetGridSpacing(100.0f);
  CVnUndoList* undo = document->GetUndoList();
  ASSERT_TRUE(undo->BeginAction(27426));
  // 1234 snaps to 1200. The -1 in place of a second position means a click without a drag.
  EXPECT_TRUE(view->m_pLoads->AddLoadAt(CEnkLastVnRec::kPoint, 1234.0f, -1.0f));
  undo->EndAction();
  CVnRecordList* loads =
      static_cast<CLastKBRec*>(document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0))->GetLoads();
  CVnRecord* load = loads->GetRecordAt(loads->GetRecordCount() - 1);
  EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColDistance), 1200.0f);
  // The figure's load objects have the same indices as the rows of the load list, and the new load
  // is the last of both.
  CLoadDrawObject* point = view->m_pLoads->GetLoadObject(loads->GetRecordCount() - 1);
  ASSERT_TRUE(undo->BeginAction(27426));
  // 1200 + 333 is 1533, which snaps to 1500.
  point->DragBy(CVnSize(333.0f, 0.0f));
  undo->EndAction();
  EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColDistance), 1500.0f);
  // Snapped across the support: 1500 + 4480 is 5980, 6000 on the grid,
  // the end of span 1.
  ASSERT_TRUE(undo->BeginAction(27426));
  point->DragBy(CVnSize(4480.0f, 0.0f));
  undo->EndAction();
  // A load right on the support stays with the span to its left: distance 6000 there, not 0 in the
  // next one.
  EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColDistance), 6000.0f);
}

TEST_F(FigureViewTest, TheUsersColourOfSupportsDrawsTheSymbols) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {});
  // The user's table is first filled with all the default colours, so that index 10 exists and
  // only that one differs.
  m_app->m_colors.assign(CBjelkeApp::kDefaultColors, CBjelkeApp::kDefaultColors + CBjelkeApp::kColorCount);
  m_app->m_colors[10] = RGB(200, 0, 0);
  CBeamFigure figure(5000.0f, 50000.0f, 500.0f, 0);
  // This figure is in no view, so it is given the document directly, before its infos are created.
  figure.SetPrintOwner(document);
  figure.CreateInfos();
  figure.RebuildObjects();
  CPointDrawing drawing;
  figure.GetSupport(1)->Draw(&drawing);
  // The whole list is compared, so the symbol may push one solid brush only, and in the user's
  // colour.
  EXPECT_EQ(drawing.Calls("PushSolidBrush"),
            (std::vector<std::string>{"PushSolidBrush(" + CPointDrawing::Num(RGB(200, 0, 0)) + ")"}));
  m_app->m_colors.clear();
}

}  // namespace

TEST_F(FigureViewTest, ADoubleClickOpensThePropertiesOfTheSupportOrTheLoadUnderTheMouse) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 4000}, 10, {});
  CFigureTestView* view = ShowView(document, 800, 500);
  ASSERT_NE(view, nullptr);
  CLodviVnRec* root = document->GetBeamRoot();
  CVnUndoList* undo = document->GetUndoList();
  struct Opened {
    UINT id = 0;
    CVnRecord* record = nullptr;
  } opened;
  // The user types a value into the field and presses OK.
  auto answer = [&](int field, const char* text) {
    // Runs later, when the double-click opens the dialog. The field and text are therefore
    // captured by value, while the result goes to the test's own variable by reference.
    CDialog::SetModalHook([&opened, field, text](CDialog& d) {
      // A dialog of any other kind makes this cast throw, which fails the test.
      auto& dialog = dynamic_cast<CBjelkePropDialog&>(d);
      opened = {static_cast<UINT>(dialog.GetDialogId()), dialog.GetRecord()};
      d.ShowWindow(SW_SHOW);
      d.SetActiveWindow();
      ProcessPendingEvents();
      d.GetDlgItem(field)->SetFocus();
      // Selects the old content so that the typed text replaces it. The tab then leaves the field,
      // as a user would, before OK is sent.
      SimulateKey('A', kSimControl);
      SimulateText(text);
      SimulateKey(VK_TAB);
      d.SendMessage(WM_COMMAND, IDOK, 0);
    });
  };
  // The centre is worked out at each call, so the second double-click uses the layout as it is
  // after the first edit.
  auto centre = [](CVnDrawObject* object) {
    const CRect rect = object->GetDeviceRect();
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  };

  const int steps = undo->GetUndoCount();
  answer(CKnuteOpplKBProp::kWidth, "200");
  SimulateDoubleClick(view, centre(view->m_pBeam->GetSupport(1)->GetDrawObject(0)));
  ProcessPendingEvents();
  EXPECT_EQ(opened.id, CKnuteOpplKBProp::kDialogId);
  EXPECT_EQ(opened.record, root->GetNodes()->GetRecordAt(1));
  EXPECT_EQ(root->GetNodes()->GetRecordAt(1)->GetFloat(CKnuteOpplKBElem::kColWidth), 200.0f);
  EXPECT_EQ(undo->GetUndoCount(), steps + 1);

  // Cleared, so that the checks after the second dialog cannot pass on what the first one left.
  opened = {};
  answer(CEnkLastKBProp::kIntensity1, "12");
  SimulateDoubleClick(view, centre(view->m_pLoads->GetLoadObject(1)));
  ProcessPendingEvents();
  CDialog::SetModalHook(nullptr);
  CVnRecord* load =
      static_cast<CLastKBRec*>(root->GetLoadCases()->GetRecordAt(0))->GetLoads()->GetRecordAt(1);
  EXPECT_EQ(opened.id, CEnkLastKBProp::kDialogId);
  EXPECT_EQ(opened.record, load);
  EXPECT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), 12.0f);
  // Each dialog closed with OK adds one undo step, so two in all, and the list must not be left
  // locked.
  EXPECT_EQ(undo->GetUndoCount(), steps + 2);
  EXPECT_FALSE(undo->IsLocked());
}
