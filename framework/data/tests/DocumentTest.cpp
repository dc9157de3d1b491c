// The calculation document as the data model uses it: calculation flags,
// once-only messages, the process-wide serialisation mode.
#include <gtest/gtest.h>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnMessages.h"
#include "framework/data/tests/DocumentTestSupport.h"
#include "framework/data/tests/TestRecords.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/StringTable.h"

namespace {

class MessagesDocument : public CTestDocument {
 public:
  int GetMessageId(DWORD flag, int index) override { return flag == 0x04 ? 27400 + index : 0; }
};

TEST(Document, CalculationFlagsTellTheViewsOnlyWhenTheyChange) {
  CTestDocument document;
  document.SetCalcFlags(0x06);
  document.SetCalcFlags(0x06);
  document.KeepCalcFlags(0x0E);  // keeps what there is
  // What an edit keeps is told as any other change of the flags.
  document.KeepCalcFlags(0x04);
  EXPECT_EQ(document.GetCalcFlags(), 0x04u);
  EXPECT_EQ(document.m_messages, (std::vector<CTestDocument::Message>{{VNM_CALCFLAGS, 0x06, 0},
                                                                      {VNM_TREEITEMCHANGED, 1, 0},
                                                                      {VNM_CALCFLAGS, 0x04, 0},
                                                                      {VNM_TREEITEMCHANGED, 1, 0}}));
  EXPECT_EQ(document.GetUndoList()->GetDocument(), &document);
  EXPECT_EQ(document.Root()->GetDocument(), &document);
  EXPECT_EQ(document.Root()->GetRunRecord(), document.Root());
  EXPECT_EQ(document.Items()->GetRunRecord(), document.Root());
}

// While the flags are held their changes are stored at once but told only
// when the outermost hold ends, and then only when they differ from those
// at its start.
TEST(Document, HeldCalculationFlagsAreToldOnceWhereTheyEnd) {
  struct Case {
    const char* name;
    std::vector<DWORD> steps;  // flags set one after another while held
    std::vector<CTestDocument::Message> told;
  };
  const Case cases[] = {
      {"back where they were", {0x00, 0x06}, {}},
      {"lost", {0x00}, {{VNM_CALCFLAGS, 0x00, 0}, {VNM_TREEITEMCHANGED, 1, 0}}},
      {"changed twice", {0x00, 0x02}, {{VNM_CALCFLAGS, 0x02, 0}, {VNM_TREEITEMCHANGED, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTestDocument document;
    document.SetCalcFlags(0x06);
    document.m_messages.clear();
    {
      CCalcFlagsHold outer(&document);
      {
        CCalcFlagsHold inner(&document);
        for (DWORD flags : c.steps) document.SetCalcFlags(flags);
        EXPECT_EQ(document.GetCalcFlags(), c.steps.back());
      }
      EXPECT_TRUE(document.m_messages.empty()) << "told inside the outer hold";
    }
    EXPECT_EQ(document.m_messages, c.told);
  }
  // A release without a hold changes nothing.
  CTestDocument document;
  document.ReleaseCalcFlags();
  document.SetCalcFlags(0x02);
  EXPECT_EQ(document.m_messages.size(), 2u);
}

// The state of the results follows the flags: flags lost outside a run were
// taken by an edit (the status text 27476) until they are back (an undo);
// without flags and without an edit that took some, nothing was computed.
// The application hears of every change of the flags, and of every edit.
TEST(Document, TheStateOfTheResultsIsWhatTheFlagsAndTheEditsSay) {
  using State = CZebDocument::CalcState;
  CTestAppContext app;
  CTestDocument document;
  struct Step {
    const char* what;
    DWORD flags;
    State state;
    UINT text;
    size_t told;  // how often the application heard of a change
  };
  const Step steps[] = {
      {"a new document", 0x00, State::notCalculated, 0, 0},
      {"computed", 0x06, State::valid, 0, 1},
      {"the same flags again", 0x06, State::valid, 0, 0},
      {"an edit takes some", 0x04, State::inputChanged, 27476, 1},
      {"and then the rest", 0x00, State::inputChanged, 27476, 1},
      {"an undo gives back a part", 0x02, State::inputChanged, 27476, 1},
      {"and then all", 0x06, State::valid, 0, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    app.m_stateChanges.clear();
    document.SetCalcFlags(step.flags);
    EXPECT_EQ(document.GetCalcState(), step.state);
    EXPECT_EQ(document.GetStatusTextId(), step.text);
    EXPECT_EQ(app.m_stateChanges, std::vector<CZebDocument*>(step.told, &document));
  }
  EXPECT_EQ(LoadString(27476), "Inndata er endret: resultatene er ikke beregnet.");
  // An edit that leaves the flags is told too; a document marked unchanged
  // (after a save) is not.
  app.m_stateChanges.clear();
  document.SetModifiedFlag(TRUE);
  document.SetModifiedFlag(FALSE);
  EXPECT_EQ(app.m_stateChanges, std::vector<CZebDocument*>{&document});
  // Nothing is said of itself in the status bar: the windows ask.
  EXPECT_TRUE(app.m_statusTexts.empty());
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
