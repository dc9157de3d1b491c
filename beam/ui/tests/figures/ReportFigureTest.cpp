// The statics report with the beam's figures: the figure areas of the load
// figures and of the beam figure, the loads of every case on one scale, the
// symbols scaled to the beam, and the printed PDF through the application.

#include <cstdio>
#include <fstream>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/ui/figures/BeamReportPainter.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/tests/figures/FigureTestSupport.h"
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
    SetReportFigurePainter(&m_painter);
  }
  void TearDown() override {
    SetReportFigurePainter(nullptr);
    FigureFixture::TearDown();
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

}  // namespace
