// A cross-section document in its window: the data tree of a new document,
// the show commands of the "&Data" and "R&esultater" menus, and the result
// views before a calculation.

#include <gtest/gtest.h>

#include "framework/ui/SpreadControl.h"
#include "platform/gui/InputSimulation.h"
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
