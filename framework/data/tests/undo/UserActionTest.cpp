// The user-action scope: one undo action and one bracket of the views per
// user action, committed on a normal end, rolled back when an exception
// leaves, joined when nested, and the calculation's unrecorded form.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/data/VnMessages.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Exceptions.h"

namespace {

constexpr UINT kWriteData = 27446;
constexpr UINT kInsert = 27440;

using Message = CTestDocument::Message;

// Each test starts from one item whose integer is 5, an empty history and an empty message log, so
// the counts the tests expect are absolute.
class UserActionTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    m_item = m_document.AddItem();
    m_item->SetInt(5, kColInt);
    // The starting text is captured, not assumed, so that a rollback can be compared with whatever
    // AddItem gave the item.
    m_initialText = m_item->m_text;
    // This has to follow the edits above: clearing first would leave the setup's own history and
    // messages in every count.
    Undo().Clear();
    m_document.m_messages.clear();
  }
  // The begin/end-change messages the views were sent, in order.
  std::vector<Message> Brackets() const {
    std::vector<Message> out;
    for (const Message& m : m_document.m_messages)
      if (m.message == VNM_BEGINCHANGE || m.message == VNM_ENDCHANGE) out.push_back(m);
    return out;
  }
  // These are the four conditions that CUserAction::Open tests before it begins an action; if one
  // were left behind, later scopes would silently stop recording.
  void ExpectNothingOpen() {
    EXPECT_EQ(Undo().GetCurrentAction(), nullptr);
    EXPECT_EQ(Undo().GetState(), CVnUndoList::kIdle);
    EXPECT_FALSE(Undo().IsLocked());
    EXPECT_FALSE(Undo().IsSuspended());
  }

  CTestItem* m_item = nullptr;
  std::string m_initialText;
};

TEST_F(UserActionTest, ANormalEndKeepsOneNamedActionInsideOneBracket) {
  {
    CUserAction action(&m_document, kWriteData, {CUserAction::kTreeViews, nullptr});
    EXPECT_TRUE(action.OwnsAction());
    // The constructor sends the begin message before it opens the action, so the message is here
    // before any edit. The 8 is kTreeViews (0x8), passed on as lParam.
    EXPECT_EQ(Brackets(), (std::vector<Message>{{VNM_BEGINCHANGE, 0, 8}}));
    m_item->SetInt(7, kColInt);
    m_item->SetString("Ny", kColText);
  }
  ExpectNothingOpen();
  EXPECT_EQ(Brackets(), (std::vector<Message>{{VNM_BEGINCHANGE, 0, 8}, {VNM_ENDCHANGE, 0, 8}}));
  ASSERT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetUndoNameId(), kWriteData);
  Undo().Undo();
  EXPECT_EQ(m_item->m_int, 5) << "both edits are one step";
  EXPECT_EQ(m_item->m_text, m_initialText);
}

TEST_F(UserActionTest, AThrowBetweenBeginAndEndLeavesNoActionNoHalfWrittenValueAndBalancedBrackets) {
  // Table: with and without the views' bracket, exception of the standard
  // library and of the platform's kind.
  struct Case {
    bool bracket;
    bool platformException;
  };
  // The flags give four combinations and three are run; the platform's exception without a bracket
  // is not.
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "bracket " << c.bracket << " platform " << c.platformException);
    m_document.m_messages.clear();
    bool caught = false;
    try {
      // The throw happens while the caller's scope is alive. Its destructor then sees one uncaught
      // exception against the zero noted at opening, and so aborts instead of committing.
      auto run = [&](CUserAction&) {
        m_item->SetInt(9, kColInt);
        if (c.platformException) throw CUserException();
        throw std::runtime_error("Beregningen ble avbrutt");
      };
      if (c.bracket) {
        CUserAction action(&m_document, kWriteData, {CUserAction::kDrawViews, nullptr});
        run(action);
      } else {
        CUserAction action(&m_document, kWriteData);
        run(action);
      }
    } catch (const std::runtime_error&) {
      caught = true;
    } catch (const CUserException&) {
      caught = true;
    }
    EXPECT_TRUE(caught) << "the exception goes on to the caller";
    ExpectNothingOpen();
    EXPECT_EQ(m_item->m_int, 5) << "the value written before the throw is taken back";
    EXPECT_EQ(Undo().GetUndoCount(), 0);
    EXPECT_EQ(Undo().GetRedoCount(), 0);
    if (c.bracket)
      EXPECT_EQ(Brackets(), (std::vector<Message>{{VNM_BEGINCHANGE, 0, 4}, {VNM_ENDCHANGE, 0, 4}}));
    else
      EXPECT_TRUE(Brackets().empty());
    // The list takes the next action as usual.
    {
      // Owning the action is the real check here: Open leaves OwnsAction false if an action, a
      // lock, a suspension or a replay state remained from the throw.
      CUserAction next(&m_document, kInsert);
      EXPECT_TRUE(next.OwnsAction());
      m_item->SetInt(6, kColInt);
    }
    EXPECT_EQ(Undo().GetUndoCount(), 1);
    Undo().Clear();
    // Puts the value back to 5 outside any scope, because the next case again expects a rollback
    // to 5.
    m_item->SetInt(5, kColInt);
  }
}

TEST_F(UserActionTest, ANestedActionJoinsTheOuterOneAndAThrowThroughBothRollsBackBoth) {
  {
    CUserAction outer(&m_document, kInsert, {CUserAction::kTreeViews, nullptr});
    m_item->SetInt(1, kColInt);
    {
      // Open finds the outer action current and returns before BeginAction, so this scope owns
      // nothing. Its bracket is still sent, as that does not depend on owning the action.
      CUserAction inner(&m_document, kWriteData, {CUserAction::kTreeViews, nullptr});
      EXPECT_FALSE(inner.OwnsAction());
      m_item->SetString("Indre", kColText);
    }
    EXPECT_NE(Undo().GetCurrentAction(), nullptr) << "the inner scope does not end the outer action";
  }
  ASSERT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetUndoNameId(), kInsert);
  // Two begins and two ends: joining an action does not merge the brackets.
  EXPECT_EQ(Brackets().size(), 4u);
  Undo().Undo();
  EXPECT_EQ(m_item->m_int, 5);
  EXPECT_EQ(m_item->m_text, m_initialText);

  Undo().Clear();
  m_document.m_messages.clear();
  try {
    CUserAction outer(&m_document, kInsert, {CUserAction::kTreeViews, nullptr});
    m_item->SetInt(1, kColInt);
    // Destroyed first during the unwinding, this scope only sends its end message. The outer one
    // then aborts, which takes back both edits because both were recorded in its action.
    CUserAction inner(&m_document, kWriteData, {CUserAction::kTreeViews, nullptr});
    m_item->SetString("Indre", kColText);
    throw std::runtime_error("avbrutt");
  } catch (const std::runtime_error&) {
  }
  ExpectNothingOpen();
  EXPECT_EQ(m_item->m_int, 5);
  EXPECT_EQ(m_item->m_text, m_initialText);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_EQ(
      Brackets(),
      (std::vector<Message>{
          {VNM_BEGINCHANGE, 0, 8}, {VNM_BEGINCHANGE, 0, 8}, {VNM_ENDCHANGE, 0, 8}, {VNM_ENDCHANGE, 0, 8}}));
}

TEST_F(UserActionTest, AnExceptionCaughtInsideTheScopeDoesNotAbortIt) {
  {
    CUserAction action(&m_document, kWriteData);
    m_item->SetInt(8, kColInt);
    try {
      // The handler is finished before the scope ends, so the uncaught count is back at its
      // opening value and the destructor commits.
      throw std::runtime_error("handled");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(m_item->m_int, 8);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
}

TEST_F(UserActionTest, AHeldScopeIsClosedOnceByCommitOrAbortAndSealingKeepsOthersOut) {
  // Abort: rolled back, bracket closed once, the destructor adds nothing.
  {
    CUserAction drag(&m_document, kWriteData, {CUserAction::kTreeViews, nullptr});
    m_item->SetInt(3, kColInt);
    // Close clears the open flag first, which is why both the Commit below and the destructor
    // return without sending a second end message.
    drag.Abort();
    EXPECT_FALSE(drag.IsOpen());
    EXPECT_EQ(m_item->m_int, 5);
    drag.Commit();  // nothing once closed
  }
  EXPECT_EQ(Brackets().size(), 2u);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  ExpectNothingOpen();

  // A sealed step (a dialog's): what runs meanwhile joins it, even what
  // would open an action of its own.
  {
    CUserAction step(&m_document, 27443);
    // Seal locks the undo list, so even a direct BeginAction is refused. Commit has to release
    // that lock before it ends the action.
    step.Seal();
    EXPECT_FALSE(Undo().BeginAction(kInsert));
    {
      CUserAction inside(&m_document, kWriteData);
      EXPECT_FALSE(inside.OwnsAction());
      m_item->SetInt(2, kColInt);
    }
    m_item->SetString("Dialog", kColText);
    step.Commit();
    ExpectNothingOpen();
  }
  ASSERT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetUndoNameId(), 27443u);
  Undo().Undo();
  EXPECT_EQ(m_item->m_int, 5);
  EXPECT_EQ(m_item->m_text, m_initialText);
}

TEST_F(UserActionTest, NoActionOpensDuringAReplayOrWhileTheListIsSuspended) {
  Undo().Suspend();
  {
    CUserAction action(&m_document, kWriteData);
    EXPECT_FALSE(action.OwnsAction());
    m_item->SetInt(4, kColInt);
  }
  // Resumed only after the scope has closed, so the edit was made with the list suspended
  // throughout and adds no undo step.
  Undo().Resume();
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_EQ(m_item->m_int, 4) << "an unrecorded edit stays";
}

TEST(UserActionWithoutUndo, ADocumentWithoutUndoListOrNoDocumentChangesWithoutOne) {
  // A null document gives neither views nor an undo list, so the requested bracket is not sent and
  // no action is opened.
  CUserAction none(nullptr, kWriteData, {CUserAction::kTreeViews, nullptr});
  EXPECT_FALSE(none.OwnsAction());
  CUserAction unrecorded(nullptr, CUserAction::kUnrecorded);
  // The scope counts as open even without a list, so Abort does reach Close, which checks the
  // pointer before unlocking and resuming.
  unrecorded.Abort();
}

TEST_F(UserActionTest, TheUnrecordedFormHoldsTheListForItsScopeAndReleasesItOnAnException) {
  {
    CUserAction outer(&m_document, CUserAction::kUnrecorded);
    EXPECT_TRUE(Undo().IsSuspended());
    EXPECT_TRUE(Undo().IsLocked());
    EXPECT_FALSE(Undo().BeginAction(1)) << "no action begins while held";
    try {
      // Holds nest: each unrecorded scope adds one suspension and one lock, and its closing
      // releases just its own pair, so the count goes 1, 2, 1.
      CUserAction inner(&m_document, CUserAction::kUnrecorded);
      EXPECT_EQ(Undo().GetSuspendCount(), 2);
      m_item->SetInt(12, kColInt);
      // For an unrecorded scope Close returns before the commit or abort step, so the exception
      // releases the hold but leaves the 12 in place.
      throw 1;
    } catch (int) {
    }
    EXPECT_EQ(Undo().GetSuspendCount(), 1) << "the inner hold was released by the exception";
    EXPECT_TRUE(Undo().IsLocked());
  }
  ExpectNothingOpen();
  EXPECT_EQ(m_item->m_int, 12) << "nothing recorded, nothing rolled back";
  EXPECT_EQ(Undo().GetUndoCount(), 0);
}

}  // namespace
