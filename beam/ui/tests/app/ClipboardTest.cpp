// A load case carried from one document's tree into another's through the
// clipboard, and a damaged data group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/OleDataSource.h"

namespace {

class ClipboardTest : public BeamUiTest {
 protected:
  // Sends the command to the tree's window, so it acts on the item selected there, and handles
  // pending events before the test looks at the result.
  void TreeCommand(CBjelkeDocument* document, UINT id) {
    TreeOf(document)->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
  static std::vector<std::string> Loads(CLastKBRec* loadCase) {
    std::vector<std::string> loads;
    CVnRecordList* list = loadCase->GetLoads();
    for (int i = 0; i < list->GetRecordCount(); ++i) {
      CVnRecord* load = list->GetRecordAt(i);
      // Describes a load by its values, not its address, so loads in different documents can be
      // compared. An intensity of 12.5 becomes "12.500000" after the type number.
      loads.push_back(std::to_string(load->GetInt(CEnkLastVnRec::kColType)) + " " +
                      std::to_string(load->GetFloat(CEnkLastVnRec::kColIntensity1)));
    }
    return loads;
  }
};

}  // namespace

TEST_F(ClipboardTest, ALoadCaseCopiedIntoAnotherDocumentKeepsItsNameAndLoadsAndUndoRemovesIt) {
  CBjelkeDocument* from = Open();
  MakeModel(from, {6000, 6000}, 12.5, {});
  CBjelkeDocument* to = Open();
  // The target's own loads are 3 against the source's 12.5, so a paste that picked up the target's
  // loads would fail the comparison.
  MakeModel(to, {6000, 6000}, 3, {});
  CLodviVnRec* source = from->GetBeamRoot();
  auto* loadCase = static_cast<CLastKBRec*>(source->GetLoadCases()->GetRecordAt(0));
  loadCase->EditString("Snø på tak", VNCF_USER_TYPED, nullptr, CLastKBRec::kColName);
  // Selecting the item decides what the copy takes; it is found through the record's change view,
  // not its text.
  TreeOf(from)->FindItemByObject(loadCase->GetChangeView(0, TRUE)).Select();
  TreeCommand(from, ID_EDIT_COPY);
  CVnRecordList* cases = to->GetBeamRoot()->GetLoadCases();
  const int before = cases->GetRecordCount();
  // For the paste, the list of load cases is selected, not a single case.
  TreeOf(to)->FindItemByObject(cases->GetChangeView(0, TRUE)).Select();
  TreeCommand(to, ID_EDIT_PASTE);
  ASSERT_EQ(cases->GetRecordCount(), before + 1);
  // The old count is also the index of the first record added behind the old ones.
  auto* pasted = static_cast<CLastKBRec*>(cases->GetRecordAt(before));
  EXPECT_EQ(pasted->GetString(CLastKBRec::kColName), "Snø på tak");
  EXPECT_EQ(Loads(pasted), Loads(loadCase));
  // Two spans give two loads; without this check two empty lists would also compare equal.
  EXPECT_EQ(Loads(pasted).size(), 2u);
  EXPECT_FALSE(Find(TreeOf(to)->GetRootItemRef(), "Snø på tak").IsNull()) << "the tree shows it";
  TreeCommand(to, ID_EDIT_UNDO);
  // A single undo must take away the case together with its loads, and the tree must drop the item
  // as well.
  EXPECT_EQ(cases->GetRecordCount(), before);
  EXPECT_TRUE(Find(TreeOf(to)->GetRootItemRef(), "Snø på tak").IsNull());
}

TEST_F(ClipboardTest, ADamagedLoadCaseOnTheClipboardChangesNothing) {
  CBjelkeDocument* to = Open();
  MakeModel(to, {6000}, 3, {});
  CVnRecordList* cases = to->GetBeamRoot()->GetLoadCases();
  const int before = cases->GetRecordCount();
  // Counted after MakeModel, whose own edits have already added undo steps.
  const int steps = to->GetUndoList()->GetUndoCount();
  COleDataSource data;
  // The bytes are offered under the real load case format, so the paste command accepts the format
  // and fails only on reading the content.
  data.CacheData(m_app->GetFormat(kClipOneLoadCase), std::vector<BYTE>{1, 2, 3, 0xFF, 0xFF, 0xFF, 0x7F});
  data.SetClipboard();
  TreeOf(to)->FindItemByObject(cases->GetChangeView(0, TRUE)).Select();
  TreeCommand(to, ID_EDIT_PASTE);
  EXPECT_EQ(cases->GetRecordCount(), before);
  // The failed paste must leave no undo step behind, not even an empty one.
  EXPECT_EQ(to->GetUndoList()->GetUndoCount(), steps);
  // Comparing the whole list also proves that the user is told once, with no other box.
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Dette gikk til @&* @@£$!"});
}
