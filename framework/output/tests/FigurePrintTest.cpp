// A figure without a view draws into the print stream like any drawing: its
// objects come out on the printed page (here a PDF made without a screen)
// and the device rectangles its objects had on the screen stay as they were.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "framework/data/VnUtilities.h"
#include "framework/output/tests/DrawTestSupport.h"
#include "framework/output/tests/PdfPrintSupport.h"
#include "framework/output/tests/PlayerTestSupport.h"

namespace {

TEST(FigurePrintTest, AFigureWithoutAViewPrintsItsObjects) {
  ASSERT_TRUE(EnsureDrawTestPlatform());
  CBoxDocument document;
  document.AddBox(kUpperBoxes, 100, 600, 300, 800, kFreeBox, "Boks A");
  document.AddBox(kUpperBoxes, 500, 100, 900, 400, kFreeBox, "Boks B");
  CBoxFigure figure(document.List(kUpperBoxes), 1000.0f);
  figure.m_bLabels = TRUE;
  figure.SetPrintOwner(&document);
  const CRect marked(1, 2, 3, 4);
  figure.Object(0)->SetDeviceRect(marked);

  auto write = [&figure] {
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    auto f = std::make_unique<CZebPrintFile>();
    f->SetReportSetup(PlayerTestSetup(CZebReportSetup::flagFigureFrame));
    f->Open(nullptr, CVnPrintFile::targetMemory);
    f->WriteHeading("Tegning", 0);
    f->SetWorldWindow(1000, 1000, 0, 0, 0.0f, 0.0f, 1000.0f, 1000.0f, 0x20);
    figure.RecalcLayout(f.get());
    EXPECT_EQ(figure.GetCurrentDrawing(), f.get());
    figure.Draw(f.get());
    EXPECT_EQ(figure.GetCurrentDrawing(), nullptr);
    f->EndFigureArea();
    f->Close();
    return f;
  };
  std::string path;
  ASSERT_TRUE(MakeTempFileName(path));
  path += ".pdf";
  const PdfPrintout printout = PrintReportToPdf(path, write, "Tegning");
  ASSERT_TRUE(printout.created);
  EXPECT_EQ(printout.laidOut, 1);
  EXPECT_EQ(printout.printed, 1);
  const std::string pdfinfo = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
  const std::string text = CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
  std::remove(path.c_str());
  const size_t pages = pdfinfo.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << pdfinfo;
  EXPECT_EQ(std::stoi(pdfinfo.substr(pages + 6)), 1) << pdfinfo;
  EXPECT_NE(text.find("Boks A"), std::string::npos) << text;
  EXPECT_NE(text.find("Boks B"), std::string::npos) << text;
  EXPECT_EQ(figure.Object(0)->GetDeviceRect(), marked) << "printing keeps the screen's rectangle";
}

}  // namespace
