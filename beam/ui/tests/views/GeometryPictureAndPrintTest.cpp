// The main geometry table as a user sees it, with the help sketch showing
// the column in focus, and the report printed and previewed from a table
// view.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/VnPrintView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VnWinApp.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/View.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

class GeometryPictureAndPrintTest : public BeamUiTest {
 protected:
  void TearDown() override {
    CPrintDialog::SetResponder(nullptr);
    BeamUiTest::TearDown();
  }
  CKnuteOpplKBAlfaView* ShowGeometry(CBjelkeDocument* document) {
    FrameOf(document)->ShowSource(document->GetBeamRoot()->GetNodes(), 0);
    ProcessPendingEvents();
    return dynamic_cast<CKnuteOpplKBAlfaView*>(FrameOf(document)->GetTopView());
  }
  static void Click(CWnd* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    SimulateClick(grid, cell.CenterPoint());
    ProcessPendingEvents();
  }
};

}  // namespace

// Help on "X(mm)": the sketch draws the support distance's dimension in
// the highlight colour, and the sketch pane looks as its reference does.
TEST_F(GeometryPictureAndPrintTest, TheSketchOfTheMainGeometryHighlightsTheFocusedColumn) {
  // The main window with its bars and the help pane, as the program has it.
  CHelpDockingWnd* help = m_app->Main()->GetHelpWindow();
  ASSERT_TRUE(m_app->Main()->CreateMainBars(2, 1868, *help));
  ProcessPendingEvents();
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 4000}, 10, {});
  CKnuteOpplKBAlfaView* view = ShowGeometry(document);
  ASSERT_NE(view, nullptr);
  CWnd* sketch = help->GetPane(0);
  ASSERT_NE(sketch, nullptr);
  const COLORREF highlight = GetVnApp()->GetHighlightColor();
  // The span length in focus first, then the support distance: each
  // highlights its own dimension.
  Click(view->GetSpanGrid(), 1, 1);
  CWindowImage length;
  ASSERT_TRUE(length.Grab(sketch));
  Click(view->GetSupportGrid(), 1, 2);
  CWindowImage image;
  ASSERT_TRUE(image.Grab(sketch));
  if (const char* keep = std::getenv("QV_GEOMETRY_PICTURE")) image.SaveAs(keep);
  ASSERT_EQ(image.GetWidth(), length.GetWidth());
  ASSERT_EQ(image.GetHeight(), length.GetHeight());
  int distance = 0, moved = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      const bool here = image.GetPixel(x, y) == highlight;
      distance += here ? 1 : 0;
      moved += here != (length.GetPixel(x, y) == highlight) ? 1 : 0;
    }
  }
  EXPECT_GT(distance, 20) << "the dimension and its text";
  EXPECT_GT(moved, 20) << "another dimension than the span length's";
  ExpectLikeReference(image, std::string(QV_TEST_DATA_DIR) + "/geometry-sketch.png", 40);
}

// With a table view active (the cursor in the load grid), File Print
// prints the document's report and File Print Preview previews it.
TEST_F(GeometryPictureAndPrintTest, PrintAndPreviewFromATableViewGiveTheReport) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0});
  FrameOf(document)->ShowSource(document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0), 0);
  ProcessPendingEvents();
  auto* view = dynamic_cast<CLastKBAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(view, nullptr);
  Click(view->GetLoadGrid(), 4, 1);
  const std::string pdf = Root() + "/fra-tabell.pdf";
  CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
    dialog.SetPdfOutput(pdf);
    return IDOK;
  });
  m_app->Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  ProcessPendingEvents();
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  ASSERT_TRUE(std::ifstream(pdf).good()) << "nothing printed";
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  for (const char* part : {"Materialdata", "Nyttelast", "K1"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  m_app->Main()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
  ProcessPendingEvents();
  CVnPrintView* printView = m_app->Main()->GetPrintView();
  ASSERT_NE(printView, nullptr);
  ASSERT_NE(printView->GetPreview(), nullptr);
  EXPECT_TRUE(printView->GetPreview()->IsOpen());
  printView->GetPreview()->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
}
