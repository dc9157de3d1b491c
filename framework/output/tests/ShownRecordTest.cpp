// A record held by a view or a figure (CVnShownRecord): given while it lies
// in its list, not while undo or a deletion took it out, again when undo
// brings it back, and never after it was destroyed.

#include <gtest/gtest.h>

#include <memory>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnShownRecord.h"
#include "framework/output/tests/DrawTestSupport.h"

namespace {

TEST(ShownRecordTest, GivesTheRecordOnlyWhileItLiesInItsList) {
  ASSERT_TRUE(EnsureDrawTestPlatform());
  // Made before the document: it outlives the records it holds.
  CVnShownRecord shown;
  auto document = std::make_unique<CBoxDocument>();
  CVnRecordList* boxes = document->List(kUpperBoxes);
  CVnUndoList* undo = document->GetUndoList();
  CBoxRecord* a = document->AddBox(kUpperBoxes, 0, 0, 10, 10);
  CBoxRecord* b = document->AddBox(kUpperBoxes, 20, 0, 30, 10);
  EXPECT_EQ(shown.Get(), nullptr);
  shown.Set(a);
  EXPECT_EQ(shown.Get(), a);

  // Taken out in an undo action (the history keeps it), brought back.
  ASSERT_TRUE(undo->BeginAction(27441));
  boxes->RemoveRecordAt(0, VNCF_USER_EDIT, nullptr);
  undo->EndAction();
  EXPECT_EQ(shown.Get(), nullptr);
  undo->Undo();
  EXPECT_EQ(shown.Get(), a);

  // Taken out with no history to keep it: destroyed, and let go.
  boxes->RemoveRecordAt(boxes->IndexOf(a), 0, nullptr);
  EXPECT_EQ(shown.Get(), nullptr);

  // Another record; then its document goes first.
  shown.Set(b);
  EXPECT_EQ(shown.Get(), b);
  document.reset();
  EXPECT_EQ(shown.Get(), nullptr);
  shown.Set(nullptr);
}

}  // namespace
