// The statics report with the beam's figures: the figure areas of the load
// figures and of the beam figure, the loads of every case on one scale, the
// symbols scaled to the beam, and the printed PDF through the application.

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/ui/figures/BeamReportPainter.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/tests/figures/FigureTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "platform/gui/PrintDialog.h"

namespace {

// A report stream that also keeps the figure areas and the shapes drawn
// into them, as text.
class CRecordingReportFile : public CZebPrintFile {
 public:
  std::vector<std::string> calls;

  void SetWorldWindow(int w, int h, int mx, int my, float ox, float oy, float ww, float wh,
                      int flags) override {
    Record("SetWorldWindow", {double(w), double(h), double(mx), double(my), ox, oy, ww, wh, double(flags)});
    CZebPrintFile::SetWorldWindow(w, h, mx, my, ox, oy, ww, wh, flags);
  }
  void Polygon(const CVnPoint* points, int count) override {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
      values.push_back(points[i].x);
      values.push_back(points[i].y);
    }
    Record("Polygon", values);
    CZebPrintFile::Polygon(points, count);
  }
  void MoveTo(float x, float y) override {
    Record("MoveTo", {x, y});
    CZebPrintFile::MoveTo(x, y);
  }
  void LineTo(float x, float y) override {
    Record("LineTo", {x, y});
    CZebPrintFile::LineTo(x, y);
  }
  void Rectangle(float x1, float y1, float x2, float y2) override {
    Record("Rectangle", {x1, y1, x2, y2});
    CZebPrintFile::Rectangle(x1, y1, x2, y2);
  }
  void TextOut(float x, float y, std::string_view text) override {
    Record("TextOut", {x, y});
    calls.back().insert(calls.back().size() - 1, ",\"" + std::string(text) + "\"");
    CZebPrintFile::TextOut(x, y, text);
  }
  void EndFigureArea() override {
    calls.push_back("EndFigureArea()");
    CZebPrintFile::EndFigureArea();
  }
  // The calls between the opening of the figure area at the index (among
  // Areas) and its end.
  std::vector<std::string> AreaCalls(size_t area) const {
    std::vector<std::string> out;
    size_t seen = 0;
    bool inside = false;
    for (const std::string& call : calls) {
      if (call.rfind("SetWorldWindow", 0) == 0 && call.find(",116)") != std::string::npos) {
        inside = seen++ == area;
        continue;
      }
      if (call == "EndFigureArea()") inside = false;
      if (inside && call.rfind("SetWorldWindow", 0) != 0) out.push_back(call);
    }
    return out;
  }
  // The figure areas the report opened (the stream passes them on to its
  // base with its own flags; those are left out).
  std::vector<std::string> Areas() const {
    std::vector<std::string> out;
    for (const std::string& call : Calls("SetWorldWindow"))
      if (call.find(",116)") != std::string::npos) out.push_back(call);
    return out;
  }
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : calls)
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
  }

 private:
  void Record(const std::string& name, const std::vector<double>& values) {
    std::string call = name + "(";
    for (size_t i = 0; i < values.size(); ++i) {
      char number[32];
      std::snprintf(number, sizeof number, "%.6g", values[i]);
      call += (i ? "," : "") + std::string(number);
    }
    calls.push_back(call + ")");
  }
};

class ReportFigureTest : public FigureFixture {
 protected:
  void SetUp() override {
    FigureFixture::SetUp();
    m_context.m_pReportPainter = &m_painter;
  }
  // The input figures of the report, recorded.
  std::unique_ptr<CRecordingReportFile> PrintInputFigures() {
    auto file = std::make_unique<CRecordingReportFile>();
    EXPECT_TRUE(file->Open(nullptr, CVnPrintFile::targetMemory | CVnPrintFile::deleteOnDestroy));
    auto* printout = static_cast<CLodvUtsRec*>(Root()->GetChildList(BeamListIds::kPrintout)->GetRecordAt(0));
    printout->PrintInputFigures(file.get());
    return file;
  }

  CBeamReportPainter m_painter;
};

TEST_F(ReportFigureTest, OneUniformLoadGivesALoadAreaOfItsOwnHeight) {
  MakeBeam({4000.0});
  AddUniform(AddCase("Nyttelast"), 0, 2.0);
  auto file = PrintInputFigures();
  // H = 100 + 1400 (the uniform row 1000 and its gap 400); 1500 x 400 /
  // 4300 = 139.5, truncated.
  EXPECT_EQ(file->Areas(), (std::vector<std::string>{"SetWorldWindow(0,139,40,0,0,100,4000,1500,116)",
                                                     "SetWorldWindow(0,300,40,0,0,1450,4000,1850,116)"}));
}

TEST_F(ReportFigureTest, AllLoadCasesShareOneScale) {
  MakeBeam({4000.0});
  AddUniform(AddCase("Egenlast"), 0, 2.0);
  AddUniform(AddCase("Nyttelast"), 0, 4.0);
  auto file = PrintInputFigures();
  // Scale 1000 / 4 = 250 for both: 2 kN/m is 500 high, 4 kN/m 1000; each
  // case's rows fit its own loads (H = 100 + 500 + 400, 100 + 1000 + 400).
  EXPECT_EQ(file->Areas(), (std::vector<std::string>{"SetWorldWindow(0,93,40,0,0,100,4000,1000,116)",
                                                     "SetWorldWindow(0,139,40,0,0,100,4000,1500,116)",
                                                     "SetWorldWindow(0,300,40,0,0,1450,4000,1850,116)"}));
  EXPECT_EQ(file->Calls("MoveTo"),
            (std::vector<std::string>{"MoveTo(0,0)", "MoveTo(0,500)", "MoveTo(0,0)", "MoveTo(0,1000)"}));
}

TEST_F(ReportFigureTest, TheSymbolsOfThePrintedBeamScaleWithItsLength) {
  MakeBeam({6000.0, 6000.0});
  auto file = PrintInputFigures();
  // s = 0.0001 x 12000 = 1.2: triangles 200 x s = 240 wide, 200 high.
  EXPECT_EQ(file->Calls("Polygon"), (std::vector<std::string>{"Polygon(0,-150,120,-350,-120,-350)",
                                                              "Polygon(6000,-150,6120,-350,5880,-350)",
                                                              "Polygon(12000,-150,12120,-350,11880,-350)"}));
}

class ReportPdfTest : public BeamUiTest {
 protected:
  void TearDown() override {
    CPrintDialog::SetResponder(nullptr);
    BeamUiTest::TearDown();
  }
};

TEST_F(ReportPdfTest, TheApplicationsReportPrintsTheBeamAndItsLoads) {
  ASSERT_NE(dynamic_cast<CBeamReportPainter*>(&GetReportFigurePainter()), nullptr);
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0});
  const std::string pdf = Root() + "/figurer.pdf";
  CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
    dialog.SetPdfOutput(pdf);
    return IDOK;
  });
  document->OnFilePrint();
  EXPECT_TRUE(m_app->messages.empty());
  ASSERT_TRUE(std::ifstream(pdf).good());
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  // The span numbers and lengths of the beam figure, the load labels.
  for (const char* part : {"(1)", "(2)", "6000", "10,0"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

class ReportCurveTest : public BeamUiTest {
 protected:
  static std::vector<std::string> Texts(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& call : calls)
      if (call.rfind("TextOut", 0) == 0) out.push_back(call);
    return out;
  }
  // The result figures of the extremes of the calculated document, recorded.
  std::unique_ptr<CRecordingReportFile> PrintResultFigures(CBjelkeDocument* document) {
    auto file = std::make_unique<CRecordingReportFile>();
    EXPECT_TRUE(file->Open(nullptr, CVnPrintFile::targetMemory | CVnPrintFile::deleteOnDestroy));
    CVnRecord* root = document->GetBeamRoot();
    auto* printout = static_cast<CLodvUtsRec*>(root->GetChildList(BeamListIds::kPrintout)->GetRecordAt(0));
    printout->PrintResultFigures(file.get(), 0, -1);
    return file;
  }
};

// One span of 6 m under 10 kN/m, one ultimate combination with factor 1:
// M = qL^2/8 = 45 kNm at midspan, V = qL/2 = 30 kN at the supports.
TEST_F(ReportCurveTest, TheReportsMomentCurvePeaksAtQLSquaredOverEightAtMidspan) {
  ASSERT_NE(dynamic_cast<CBeamReportPainter*>(&GetReportFigurePainter()), nullptr);
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {0});
  document->SetCalcFlags(document->RunCalculation());
  ASSERT_EQ(document->GetCalcFlags() & 2, 2u);
  auto file = PrintResultFigures(document);
  // Moment and shear of the ultimate extremes, each in the result figures'
  // area over the beam length.
  ASSERT_EQ(file->Areas(), (std::vector<std::string>{"SetWorldWindow(0,270,40,40,0,1200,6000,2700,116)",
                                                     "SetWorldWindow(0,270,40,40,0,1200,6000,2700,116)"}));
  const std::vector<std::string> moment = file->AreaCalls(0);
  auto has = [](const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  // The peak lies 1000 from the axis (the largest magnitude), on the
  // tension side, labelled with the sagging moment.
  EXPECT_TRUE(has(moment, "TextOut(3000,-1000,\"45,0\")")) << testing::PrintToString(Texts(moment));
  EXPECT_TRUE(has(moment, "TextOut(0,0,\"0,0\")"));
  EXPECT_TRUE(has(moment, "TextOut(6000,0,\"0,0\")"));
  // The title at the top left of the figure's world box: x -0, y 3000 +
  // 500 for the title - 1500 below the axis.
  EXPECT_TRUE(has(moment, "TextOut(-0,2000,\"Moment fra bruddgrensekombinasjoner\")"))
      << testing::PrintToString(Texts(moment));
  const std::vector<std::string> shear = file->AreaCalls(1);
  EXPECT_TRUE(has(shear, "TextOut(0,1000,\"30,0\")") || has(shear, "TextOut(0,-1000,\"30,0\")"))
      << testing::PrintToString(Texts(shear));
  EXPECT_TRUE(has(shear, "TextOut(6000,1000,\"-30,0\")") || has(shear, "TextOut(6000,-1000,\"-30,0\")"));
}

TEST_F(ReportCurveTest, TheApplicationsPrintedReportHoldsTheDiagramsTitlesAndLabels) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {0});
  document->SetCalcFlags(document->RunCalculation());
  const std::string pdf = Root() + "/kurver.pdf";
  CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
    dialog.SetPdfOutput(pdf);
    return IDOK;
  });
  document->OnFilePrint();
  CPrintDialog::SetResponder(nullptr);
  ASSERT_TRUE(std::ifstream(pdf).good());
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  // Titles 1840 and 1841, qL^2/8 = 45 kNm and qL/2 = 30 kN.
  for (const char* part :
       {"Moment fra bruddgrensekombinasjoner", "Skjær fra bruddgrensekombinasjoner", "45,0", "-30,0"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST_F(ReportCurveTest, ASectionPointWithoutItsResultsLeavesItsFigureAreaEmpty) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {0});
  document->SetCalcFlags(document->RunCalculation());
  CLodviVnRec* root = document->GetBeamRoot();
  auto* span = static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(0));
  CVnRecordList* sections = span->GetSectionList();
  ASSERT_GT(sections->GetRecordCount(), 2);
  // A middle point loses its extremes, on itself and on its statics object.
  auto* point = static_cast<CVnTverrElem*>(sections->GetRecordAt(sections->GetRecordCount() / 2));
  for (CVnRecord* holder : {static_cast<CVnRecord*>(point), point->GetStatikkObject()}) {
    CVnRecordList* extremes = holder ? holder->GetChildList(CVnTverrElem::kExtremes) : nullptr;
    if (extremes) extremes->RemoveAll(0, nullptr);
  }
  // The results count as calculated still.
  document->SetCalcFlags(2);
  auto file = PrintResultFigures(document);
  ASSERT_EQ(file->Areas().size(), 2u) << "the areas stay";
  EXPECT_TRUE(file->AreaCalls(0).empty()) << testing::PrintToString(file->AreaCalls(0));
  EXPECT_TRUE(file->AreaCalls(1).empty()) << testing::PrintToString(file->AreaCalls(1));
}

}  // namespace
