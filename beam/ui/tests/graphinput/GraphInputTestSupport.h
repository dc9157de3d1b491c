#pragma once
// The graphic input under test: a beam document in its window, the graphic
// input in the lower pane for the main geometry or a load case, points of
// the beam on the screen, and a user's clicks and drags on the view through
// the window system's events.

#include <string>
#include <vector>

#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/tests/figures/FigureTestSupport.h"

class CVnDataSource;
class CVnRecord;

class GraphInputTest : public BeamUiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The tree shows the source's link at the index: the graphic window of
  // the lower pane, when it is the graphic input.
  CKnuteOpplKBGrafFrame* Show(CBjelkeDocument* document, CVnDataSource* source, int index = 0);
  // The graphic input of the main geometry, and of a load case.
  CKnuteOpplKBGrafFrame* ShowGeometry(CBjelkeDocument* document);
  CKnuteOpplKBGrafFrame* ShowLoadCase(CBjelkeDocument* document, CVnRecord* loadCase);
  static CKnuteOpplKBGrafView* ViewOf(CKnuteOpplKBGrafFrame* frame);
  // Whether the command is enabled (and checked) as the main window's
  // update asks it.
  bool Enabled(UINT id);
  bool Checked(UINT id);

  // The device point of a world place of the beam figure (x along the beam,
  // y above the band's top) and of the load figure.
  static CPoint BeamPoint(CKnuteOpplKBGrafView* view, float x, float y = -75.0f);
  static CPoint LoadPoint(CKnuteOpplKBGrafView* view, float x, float y = 300.0f);
  // A user's click, a drag in steps, a drag ended by Esc.
  static void Click(CKnuteOpplKBGrafView* view, CPoint point);
  static void Drag(CKnuteOpplKBGrafView* view, CPoint from, CPoint to, int steps = 4);
  // The model's support positions and types and span lengths.
  static BeamState ModelState(CBjelkeDocument* document);
  // The same as the beam figure shows it.
  static BeamState FigureState(const CBeamFigure& figure);

 public:
  // A load of a case: type, span index, distance, extent, q1, q2.
  struct Load {
    int type;
    int span;
    float distance;
    float extent;
    float q1;
    float q2;
    bool operator==(const Load& other) const = default;
  };

 protected:
  static std::vector<Load> Loads(CBjelkeDocument* document, CVnRecord* loadCase);

  CCommaProfile m_profile;
};

std::ostream& operator<<(std::ostream& out, const GraphInputTest::Load& load);
