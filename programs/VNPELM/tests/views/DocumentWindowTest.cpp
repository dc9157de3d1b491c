// A cross-section document in its window: the data tree of a new document,
// the show commands of the "&Data" and "R&esultater" menus, the result
// views before a calculation, and a print preview that goes with its
// document.

#include <gtest/gtest.h>

#include "framework/output/VnPrintView.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PreviewWnd.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/TResPelmoSnittList.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TDetPelmoSnittView.h"
#include "programs/VNPELM/views/TPelmoKapSnittView.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"

namespace {

using DocumentWindowTest = PelmoAppTest;

}  // namespace

TEST_F(DocumentWindowTest, ANewDocumentsTreeShowsItsDataAndResults) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CVnPelmoTreeCView* tree = TreeOf(document);
  ASSERT_NE(tree, nullptr);
  CTreeItemRef root = tree->GetRootItemRef();
  ASSERT_FALSE(root.IsNull());
  EXPECT_EQ(root.GetText(), "Pelmora");
  EXPECT_EQ(Texts(root), (std::vector<std::string>{"Materialdata", "Geometri", "Lastvirkninger", "Resultater",
                                                   "  Detaljer", "  Dimensjonerende fastheter"}));
  // The geometry item shows the image of geometry type 28.
  CTreeItemRef geometry = root.GetChild().GetNextSibling();
  int image = 0, selected = 0;
  ASSERT_TRUE(geometry.GetImages(image, selected));
  EXPECT_EQ(selected, 28 * 3 - 70);
  EXPECT_EQ(image, 28 * 3 - 71);
  Grab(FrameOf(document), "new-document");
}

TEST_F(DocumentWindowTest, TheShowCommandsOpenTheirViewsAndResultsBeforeACalculationAreInvalid) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  Command(document, CPelmo3WaySplitter::kShowLoadCases);
  CPelmo3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->GetTopView()->IsKindOf(RUNTIME_CLASS(CTPelmoKapSnittView)));
  CSpreadControl* grid = TopGrid(document);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellText(0, 0), "Tilf.");
  EXPECT_EQ(grid->GetCellText(1, 0), "N (kN)");
  EXPECT_EQ(grid->GetCellText(6, 0), "LV");
  Grab(frame, "load-cases");
  Command(document, CPelmo3WaySplitter::kShowDetails);
  EXPECT_TRUE(frame->GetTopView()->IsKindOf(RUNTIME_CLASS(CTDetPelmoSnittView)));
  auto* results = dynamic_cast<CTResPelmoSnittList*>(document->GetPelmoRoot()->GetResultList());
  ASSERT_NE(results, nullptr);
  EXPECT_FALSE(results->CheckValid());
}

// A print preview of a document goes with the document: Fil -> Lukk, or the
// document's window closed, closes the preview too (its printout ends, and
// nothing is printed); no preview is left over a document that is gone.
TEST_F(DocumentWindowTest, APrintPreviewClosesWithItsDocument) {
  for (const bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu ? "Fil -> Lukk" : "the document's window closed");
    CVnPelmoDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    MakeSawnMember(document, 1);
    ClickMenuCommand(m_app->Frame(), "Fil", "Forhåndsvisning");
    CVnPrintView* print = m_app->Frame()->GetPrintView();
    ASSERT_NE(print, nullptr);
    CPreviewWnd* preview = print->GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->IsOpen());
    document->SetModifiedFlag(FALSE);
    if (fromMenu) {
      ClickMenuCommand(m_app->Frame(), "Fil", "Lukk");
    } else {
      ASSERT_TRUE(SimulateCloseButton(FrameOf(document)));
      ProcessPendingEvents();
    }
    EXPECT_EQ(m_app->Frame()->MDIGetActive(), nullptr) << "the document's window is gone";
    EXPECT_FALSE(preview->IsOpen());
    EXPECT_EQ(preview->m_hWnd, nullptr) << "the preview's window is gone";
    EXPECT_FALSE(print->GetPrintJob().IsAttached()) << "its printout has ended";
    EXPECT_TRUE(m_app->messages.empty()) << ::testing::PrintToString(m_app->messages);
  }
}
