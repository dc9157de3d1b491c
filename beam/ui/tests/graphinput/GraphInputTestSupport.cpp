/*
 * Puts the graphic input of a beam document on the screen, works it with simulated pointer events
 * and reads back plain values that tests can compare. Show drives the document window and hands
 * out the frame, ViewOf turns that into the view, and BeamPoint and LoadPoint give the device
 * points that Click and Drag take. Command states come from a probe sent through the main window.
 * ModelState and FigureState fill the same struct from the records and from the drawing, so one
 * comparison tells whether the two agree.
 */
#include "beam/ui/tests/graphinput/GraphInputTestSupport.h"

#include <ostream>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"

namespace {

class CGraphStateCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    enabled = on != FALSE;
    // Enabled takes this flag as proof that the command was answered. The override does not call
    // the base class, so the flag has to be set here.
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int check) override { checked = check != 0; }
  bool enabled = true;
  bool checked = false;
};

}  // namespace

void GraphInputTest::SetUp() {
  BeamUiTest::SetUp();
  // The profile goes in before the reload, because the settings object is a singleton and outlives
  // the fixture.
  SetWindowsProfileSource(&m_profile);
  CVnCountrySettings::Instance().LoadIntlSettings();
}

void GraphInputTest::TearDown() {
  BeamUiTest::TearDown();
  // m_profile dies with the fixture, so the pointer to it is withdrawn first; the reload then
  // keeps this fixture's settings out of the next test.
  SetWindowsProfileSource(nullptr);
  CVnCountrySettings::Instance().LoadIntlSettings();
}

CKnuteOpplKBGrafFrame* GraphInputTest::Show(CBjelkeDocument* document, CVnDataSource* source, int index) {
  CLodvi3WaySplitter* frame = FrameOf(document);
  if (!frame || !source || !frame->ShowSource(source, index)) return nullptr;
  ProcessPendingEvents();
  // Null also when the lower pane holds another kind of window, so callers have to check the
  // result.
  auto* input = dynamic_cast<CKnuteOpplKBGrafFrame*>(frame->GetBottomFrame());
  if (input && input->GetDrawView()) input->GetDrawView()->UpdateWindow();
  return input;
}

CKnuteOpplKBGrafFrame* GraphInputTest::ShowGeometry(CBjelkeDocument* document) {
  return Show(document, document->GetBeamRoot()->GetNodes(), 0);
}

CKnuteOpplKBGrafFrame* GraphInputTest::ShowLoadCase(CBjelkeDocument* document, CVnRecord* loadCase) {
  return Show(document, loadCase, 0);
}

CKnuteOpplKBGrafView* GraphInputTest::ViewOf(CKnuteOpplKBGrafFrame* frame) {
  return frame ? dynamic_cast<CKnuteOpplKBGrafView*>(frame->GetDrawView()) : nullptr;
}

bool GraphInputTest::Enabled(UINT id) {
  CGraphStateCmdUI ui;
  ui.m_nID = id;
  ui.DoUpdate(m_app->Main(), TRUE);
  // The probe starts as enabled, so a command nobody answered would pass on that value alone; the
  // flag rules it out.
  return ui.enabled && ui.m_bEnableChanged;
}

bool GraphInputTest::Checked(UINT id) {
  CGraphStateCmdUI ui;
  ui.m_nID = id;
  ui.DoUpdate(m_app->Main(), TRUE);
  return ui.checked;
}

CPoint GraphInputTest::BeamPoint(CKnuteOpplKBGrafView* view, float x, float y) {
  return view->GetBeamFigure()->FigureToDevice(CVnPoint(x, y));
}

CPoint GraphInputTest::LoadPoint(CKnuteOpplKBGrafView* view, float x, float y) {
  return view->GetLoadFigure()->FigureToDevice(CVnPoint(x, y));
}

void GraphInputTest::Click(CKnuteOpplKBGrafView* view, CPoint point) {
  SimulateMouseMove(view, point);
  SimulateMousePress(view, point);
  ProcessPendingEvents();
  SimulateMouseRelease(view, point);
  ProcessPendingEvents();
}

// The places are interpolated in whole pixels: from x 100 to 210 in 4 steps the moves go to 127,
// 155, 182 and 210. The last step lands exactly on the end point. With 0 steps there is no move
// before the release, and no division by zero.
void GraphInputTest::Drag(CKnuteOpplKBGrafView* view, CPoint from, CPoint to, int steps) {
  SimulateMouseMove(view, from);
  SimulateMousePress(view, from);
  ProcessPendingEvents();
  for (int step = 1; step <= steps; ++step)
    SimulateMouseMove(
        view, CPoint(from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps));
  SimulateMouseRelease(view, to);
  ProcessPendingEvents();
}

BeamState GraphInputTest::ModelState(CBjelkeDocument* document) {
  BeamState state;
  CLodviVnRec* root = document->GetBeamRoot();
  CVnRecordList* nodes = root->GetNodes();
  for (int i = 0; i < nodes->GetRecordCount(); ++i) {
    state.x.push_back(nodes->GetRecordAt(i)->GetFloat(CKnuteVnElem::kColX));
    state.types.push_back(nodes->GetRecordAt(i)->GetInt(CKnuteOpplKBElem::kColType));
  }
  CVnRecordList* bars = root->GetBars();
  for (int i = 0; i < bars->GetRecordCount(); ++i)
    state.lengths.push_back(bars->GetRecordAt(i)->GetFloat(CStavVnElem::kColLength));
  return state;
}

BeamState GraphInputTest::FigureState(const CBeamFigure& figure) {
  BeamState state;
  for (int i = 0; i < figure.GetSupportCount(); ++i) {
    state.x.push_back(figure.GetSupport(i)->GetPosition().x);
    state.types.push_back(figure.GetSupport(i)->GetType());
  }
  for (int i = 0; i < figure.GetSpanCount(); ++i) state.lengths.push_back(figure.GetSpan(i)->GetLength());
  return state;
}

std::vector<GraphInputTest::Load> GraphInputTest::Loads(CBjelkeDocument* document, CVnRecord* loadCase) {
  std::vector<Load> loads;
  CVnRecordList* bars = document->GetBeamRoot()->GetBars();
  // The cast is unchecked: the record passed in must be a load case.
  CVnRecordList* list = static_cast<CLastKBRec*>(loadCase)->GetLoads();
  for (int i = 0; i < list->GetRecordCount(); ++i) {
    CVnRecord* load = list->GetRecordAt(i);
    Load l;
    l.type = load->GetInt(CEnkLastVnRec::kColType);
    // The span is kept as its index in the bar list instead of a pointer, so loads read before and
    // after an edit compare by value.
    l.span = bars->IndexOf(static_cast<CVnRecord*>(load->GetPointer(CEnkLastVnRec::kColSpan)));
    l.distance = load->GetFloat(CEnkLastVnRec::kColDistance);
    l.extent = load->GetFloat(CEnkLastVnRec::kColExtent);
    l.q1 = load->GetFloat(CEnkLastVnRec::kColIntensity1);
    l.q2 = load->GetFloat(CEnkLastVnRec::kColIntensity2);
    loads.push_back(l);
  }
  return loads;
}

std::ostream& operator<<(std::ostream& out, const GraphInputTest::Load& load) {
  return out << "{type " << load.type << ", span " << load.span << ", a " << load.distance << ", extent "
             << load.extent << ", q " << load.q1 << "/" << load.q2 << "}";
}
