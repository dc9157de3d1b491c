// What the beam figure draws: the support symbols by type and place, the
// span bands with their numbers, sketches and dimension lines, and the
// user's colours.

#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/app/BjelkeApp.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/tests/figures/FigureTestSupport.h"
#include "framework/output/VnDrawObject.h"

namespace {

class BeamFigureDrawTest : public FigureFixture {
 protected:
  // The recorded shape calls of one support's symbol (none without one).
  std::vector<std::string> Symbol(CBeamFigure& figure, int support) {
    CPointDrawing drawing;
    CSupportFigObj* object = figure.GetSupport(support);
    if (object->GetDrawObjectCount() > 0) object->GetDrawObject(0)->Draw(&drawing);
    std::vector<std::string> shapes;
    for (const std::string& call : drawing.calls) {
      if (call.rfind("Polygon", 0) == 0 || call.rfind("Polyline", 0) == 0 || call.rfind("MoveTo", 0) == 0 ||
          call.rfind("LineTo", 0) == 0)
        shapes.push_back(call);
    }
    return shapes;
  }
};

struct SymbolCase {
  int type;
  int support;  // of the beam 0 - 2000 - 4000
  std::vector<std::string> shapes;
};

TEST_F(BeamFigureDrawTest, SupportSymbolsByTypeAndPlace) {
  MakeBeam({2000.0, 2000.0});
  // The points as the symbols' sizes give them: w 200/150/100 x s (s = 1),
  // h 200/400/150, beam depth D = 150, the supports at y = -150.
  const std::vector<SymbolCase> cases = {
      {1, 1, {"Polygon(2000,-150,2100,-350,1900,-350)"}},
      {0, 2, {"Polyline(3900,-150,4100,-150,4100,-350,3900,-350)"}},
      {0, 0, {"Polyline(-100,-150,100,-150,100,-350,-100,-350)"}},
      {2, 1, {}},
      {3, 1, {"Polygon(2000,-150,2000,-150,2075,-150,2075,-550,1925,-550,1925,-150,2000,-150)"}},
      {4, 1, {"Polygon(2000,0,2075,0,2075,400,1925,400,1925,0,2000,0)"}},
      // No span on the right: the column closes the beam end over the
      // whole depth.
      {4, 2, {"Polygon(4000,0,4075,0,4075,400,3925,400,3925,0,4000,0)"}},
      // At the first support the lower column's left half and the upper
      // column's left half both reach the middle of the depth (D/2).
      {5,
       0,
       {"Polygon(0,-150,0,-150,75,-150,75,-550,-75,-550,-75,-75,0,-75)",
        "Polygon(0,0,75,0,75,400,-75,400,-75,-75,0,-75)"}},
      {5,
       1,
       {"Polygon(2000,-150,2000,-75,2075,-75,2075,-550,1925,-550,1925,-150,2000,-150)",
        "Polygon(2000,0,2075,0,2075,400,1925,400,1925,0,2000,0)"}},
      {5,
       2,
       {"Polygon(4000,-150,4000,-75,4075,-75,4075,-550,3925,-550,3925,-150,4000,-150)",
        "Polygon(4000,-75,4075,-75,4075,400,3925,400,3925,0,4000,0)"}},
      // The wall from y - h to y + h + D; five strokes t = 75 apart, the
      // first ending at the top less t/2; the hatch outside the first
      // support, inside at the others.
      {6,
       0,
       {"MoveTo(0,-300)", "LineTo(0,150)", "MoveTo(-100,37.5)", "LineTo(0,112.5)", "MoveTo(-100,-37.5)",
        "LineTo(0,37.5)", "MoveTo(-100,-112.5)", "LineTo(0,-37.5)", "MoveTo(-100,-187.5)", "LineTo(0,-112.5)",
        "MoveTo(-100,-262.5)", "LineTo(0,-187.5)"}},
      {6,
       2,
       {"MoveTo(4000,-300)", "LineTo(4000,150)", "MoveTo(4100,37.5)", "LineTo(4000,112.5)",
        "MoveTo(4100,-37.5)", "LineTo(4000,37.5)", "MoveTo(4100,-112.5)", "LineTo(4000,-37.5)",
        "MoveTo(4100,-187.5)", "LineTo(4000,-112.5)", "MoveTo(4100,-262.5)", "LineTo(4000,-187.5)"}},
  };
  for (const SymbolCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at support " + std::to_string(c.support));
    Node(c.support)->SetInt(c.type, CKnuteOpplKBElem::kColType);
    auto figure = MakeBeamFigure();
    EXPECT_EQ(Symbol(*figure, c.support), c.shapes);
    // A spring has no symbol, so nothing of it can be hit.
    EXPECT_EQ(figure->GetSupport(c.support)->GetDrawObjectCount(), c.type == 2 ? 0 : 1);
    Node(c.support)->SetInt(1, CKnuteOpplKBElem::kColType);
  }
}

TEST_F(BeamFigureDrawTest, SymbolsScaleWithTheBeamLengthInPrint) {
  MakeBeam({6000.0, 6000.0});
  // s = 0.0001 x 12000 = 1.2: the triangle 200 x s wide, 200 high.
  auto figure = MakeBeamFigure(1);
  EXPECT_FLOAT_EQ(figure->GetSymbolScale(), 1.2f);
  EXPECT_EQ(Symbol(*figure, 1), (std::vector<std::string>{"Polygon(6000,-150,6120,-350,5880,-350)"}));
}

TEST_F(BeamFigureDrawTest, SpansDrawNumberSketchAndDimension) {
  MakeBeam({3000.0, 2000.0});
  auto figure = MakeBeamFigure();
  CPointDrawing drawing;
  figure->Draw(&drawing);
  // "AI" at x0 = middle - 250, the name at x0 + 250.
  const std::string name = m_pGeometry->GetName();
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(drawing.Calls("TextOut"),
            (std::vector<std::string>{"TextOut(1500,0,\"(1)\")", "TextOut(1250,-350,\"AI\")",
                                      "TextOut(1500,-350,\"" + name + "\")", "TextOut(4000,0,\"(2)\")",
                                      "TextOut(3750,-350,\"AI\")", "TextOut(4000,-350,\"" + name + "\")"}));
  EXPECT_EQ(drawing.Calls("DimensionLine"),
            (std::vector<std::string>{"DimensionLine(0,-1050,3000,-1050,3000,35,\"\")",
                                      "DimensionLine(3000,-1050,5000,-1050,2000,35,\"\")"}));
  EXPECT_EQ(drawing.Calls("Rectangle"),
            (std::vector<std::string>{"Rectangle(0,0,3000,-150)", "Rectangle(3000,0,5000,-150)"}));
  // The band in colour 9, the numbers centred above the band (14), the
  // sketch text centred below its top (6).
  const std::string band = "PushSolidBrush(" + CPointDrawing::Num(CBjelkeApp::kDefaultColors[9]) + ")";
  EXPECT_FALSE(drawing.Calls(band).empty());
  EXPECT_EQ(drawing.Calls("PushTextAlign").front(), "PushTextAlign(14)");
  EXPECT_EQ(drawing.Calls("PushMapMode").front(), "PushMapMode(1)");
}

}  // namespace
