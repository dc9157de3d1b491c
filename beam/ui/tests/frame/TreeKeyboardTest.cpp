// The data tree from the keyboard: the arrow keys move the selection and
// open each item's view, F2 renames in place, Alt and the arrows move the
// selection from inside a view; and the sub-items of a combination in the
// results branch by its calculation type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/gui/Edit.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/View.h"

namespace {

class TreeKeyboardTest : public BeamUiTest {
 protected:
  void Press(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  // The selected item's text and the class of the view it opened.
  std::string State(CBjelkeDocument* document) {
    CTreeItemRef selected = TreeOf(document)->GetSelectedItemRef();
    CView* upper = FrameOf(document)->GetTopView();
    return selected.GetText() + " / " + (upper ? upper->GetRuntimeClass()->m_lpszClassName : "-");
  }
};

TEST_F(TreeKeyboardTest, ArrowKeysMoveTheSelectionAndOpenTheViews) {
  CBjelkeDocument* document = Open();
  ASSERT_NE(document, nullptr);
  MakeModel(document, {6000, 6000}, 10, {0});
  CLodvieTreeControlView* tree = TreeOf(document);
  Find(tree->GetRootItemRef(), "Materialdata").Select();
  ProcessPendingEvents();
  tree->SetFocus();
  EXPECT_EQ(State(document), "Materialdata / CGenMatKBAlfaView");
  // Down passes over the grouping item "Geometri" to its first view.
  const std::vector<std::string> down = {"Hovedgeometri / CKnuteOpplKBAlfaView",
                                         "Tverrsnittsgeometrier / CGenGeomListView",
                                         "Søylegeometrier / CSoylGeomListView"};
  for (const std::string& expected : down) {
    Press(VK_DOWN);
    EXPECT_EQ(State(document), expected);
  }
  Press(VK_UP);
  EXPECT_EQ(State(document), down[1]);
  // Alt and the arrows move it from inside the upper view as well.
  FrameOf(document)->GetTopView()->SetFocus();
  Press(VK_DOWN, kSimAlt);
  EXPECT_EQ(State(document), down[2]);
}

TEST_F(TreeKeyboardTest, F2RenamesTheSelectedItemInPlace) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {0});
  CLodvieTreeControlView* tree = TreeOf(document);
  CVnRecord* loadCase = document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0);
  ASSERT_TRUE(FrameOf(document)->ShowSource(loadCase, 0));
  ProcessPendingEvents();
  tree->SetFocus();
  const int steps = document->GetUndoList()->GetUndoCount();
  Press(VK_F2);
  CEdit* edit = tree->GetEditControl();
  ASSERT_NE(edit, nullptr) << "F2 opens the label for editing";
  edit->SetWindowText("");
  edit->SetFocus();
  SimulateText("Snølast");
  Press(VK_RETURN);
  EXPECT_EQ(loadCase->GetString(CLastVnRec::kColName), "Snølast");
  EXPECT_EQ(tree->GetSelectedItemRef().GetText(), "Snølast");
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1);
  // Escape leaves the name as it was.
  tree->SetFocus();
  Press(VK_F2);
  ASSERT_NE(tree->GetEditControl(), nullptr);
  SimulateText("Vind");
  Press(VK_ESCAPE);
  EXPECT_EQ(loadCase->GetString(CLastVnRec::kColName), "Snølast");
}

TEST_F(TreeKeyboardTest, ACombinationsResultItemsFollowItsCalculationType) {
  struct Case {
    int type;
    std::vector<std::string> items;  // below the combination's item
  };
  const std::vector<std::string> spans = {"  Feltnummer: 1", "  Feltnummer: 2"};
  auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
    head.insert(head.end(), spans.begin(), spans.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const Case cases[] = {
      {0, with({"Snittkrefter"}, {"Oppleggskrefter"})},
      {1, with({"Snittkrefter"}, {"Forskyvning", "Oppleggskrefter"})},
      {6, with({"Snittkrefter"}, {"Oppleggskrefter"})},
      {7, with({"Snittkrefter"}, {"Oppleggskrefter"})},
      {8, with({"Snittkrefter"}, {"Forskyvning", "Oppleggskrefter"})},
      {-2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CBjelkeDocument* document = Open();
    // K1 (ultimate) keeps the branch; K2 has the type of the case.
    MakeModel(document, {6000, 6000}, 10, {0, c.type});
    document->SetCalcFlags(6);
    CTreeItemRef single = Find(TreeOf(document)->GetRootItemRef(), "Enkeltkombinasjoner");
    ASSERT_FALSE(single.IsNull());
    CTreeItemRef k2 = Find(single, "K2");
    if (c.type == -2) {
      EXPECT_TRUE(k2.IsNull() || Texts(k2).empty());
    } else {
      ASSERT_FALSE(k2.IsNull());
      EXPECT_EQ(Texts(k2), c.items);
    }
    document->OnCloseDocument();
  }
}

}  // namespace
