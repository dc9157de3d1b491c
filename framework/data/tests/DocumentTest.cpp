// The calculation document as the data model uses it: calculation flags,
// once-only messages, the process-wide serialisation mode.
#include <gtest/gtest.h>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnMessages.h"
#include "framework/data/tests/TestRecords.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

class MessagesDocument : public CTestDocument {
 public:
  int GetMessageId(DWORD flag, int index) override { return flag == 0x04 ? 27400 + index : 0; }
};

TEST(Document, CalculationFlagsTellTheViewsOnlyWhenTheyChange) {
  CTestDocument document;
  document.SetCalcFlags(0x06);
  document.SetCalcFlags(0x06);
  document.KeepCalcFlags(0x04);
  EXPECT_EQ(document.GetCalcFlags(), 0x04u);
  EXPECT_EQ(document.m_messages, (std::vector<CTestDocument::Message>{{VNM_CALCFLAGS, 0x06, 0},
                                                                      {VNM_TREEITEMCHANGED, 1, 0}}));
  EXPECT_EQ(document.GetUndoList()->GetDocument(), &document);
  EXPECT_EQ(document.Root()->GetDocument(), &document);
  EXPECT_EQ(document.Root()->GetRunRecord(), document.Root());
  EXPECT_EQ(document.Items()->GetRunRecord(), document.Root());
}

TEST(Document, AOnceOnlyMessageIsShownOncePerFlagAndIndex) {
  CRecordingSink sink;
  MessagesDocument document;
  document.ShowMessageOnce(0x04, TRUE, 5);  // beyond the array: it grows
  document.ShowMessageOnce(0x04, TRUE, 5);
  document.ShowMessageOnce(0x04, FALSE, 1);
  document.ShowMessageOnce(0x08, FALSE, 1);  // no message for the flag
  EXPECT_EQ(sink.m_texts, (std::vector<std::string>{"onsdag", "Nei"}));
  document.EnableMessagesOnce(FALSE);
  document.ShowMessageOnce(0x04, FALSE, 2);
  EXPECT_EQ(sink.m_texts.size(), 2u);
}

TEST(Document, TheSerialisationModeNestsAndIsRestored) {
  EXPECT_EQ(CurrentSerializeMode, kSerializeNone);
  {
    CSerializeModeScope command(kSerializeSaveCommand);
    {
      CSerializeModeScope step(kSerializeSave);
      EXPECT_EQ(CurrentSerializeMode, kSerializeSave);
    }
    EXPECT_EQ(CurrentSerializeMode, kSerializeSaveCommand);
  }
  EXPECT_EQ(CurrentSerializeMode, kSerializeNone);
}

TEST(Document, RecordsWaitingForTheIdleTimeGoWithTheirDocument) {
  const int before = CTestItem::s_nInstances;
  {
    CTestDocument document;
    document.AddItem()->EditIntOrBool(1, 0, nullptr, kColType);  // replaced outside an action
    EXPECT_EQ(CTestItem::s_nInstances, before + 1);
  }
  EXPECT_EQ(CTestItem::s_nInstances, before);
}

}  // namespace
