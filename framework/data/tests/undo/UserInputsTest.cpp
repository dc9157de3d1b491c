// What the user puts into a document himself, as a document notes it for a
// check that asks: a value he gives through a window or pastes, a row he
// makes through one, what an undo or redo puts back, and his answers to the
// questions its actions put; not what the program sets, nor what a change
// of his makes happen in turn, nor anything while nobody asks.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/data/undo/VnUserInputs.h"
#include "platform/base/MessageSink.h"

void PrintTo(const CVnUserInputs::Answer& a, std::ostream* os) {
  *os << "question " << a.question << " answered " << a.answer;
}

namespace {

using Inputs = std::set<CVnUserInputs::Input>;

class UserInputsTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    m_item = m_document.AddItem();
    Undo().Clear();
    Log().Keep(TRUE);
    Log().Take();
  }
  CVnUserInputs& Log() { return Undo().GetUserInputs(); }
  // The edit as one user action.
  void Act(const std::function<void()>& edit) {
    CUserAction action(&m_document, CUserAction::kWriteDataName);
    edit();
  }
  Inputs Item(int column) const { return {{m_item->GetBirth(), column}}; }

  CTestItem* m_item = nullptr;
};

TEST_F(UserInputsTest, AValueIsTheUsersWhenHeGaveItThroughAWindowOrPastedIt) {
  struct Case {
    const char* name;
    DWORD flags;
    bool users;
  };
  const Case cases[] = {
      {"typed into a grid", VNCF_GRID_EDIT, true},
      {"typed into an edit box", VNCF_EDIT_BOX_EDIT, true},
      {"dragged in a drawing", VNCF_FIGURE_EDIT, true},
      {"pasted", VNCF_FROM_CLIPBOARD | VNCF_USER_EDIT, true},
      {"set by the program as a user edit", VNCF_USER_EDIT, false},
      {"set by the program with a reaction", VNCF_REACT, false},
      {"passed on from a row edit of a grid", VNCF_GRID_ROWS, false},
      {"set by the program", 0, false},
  };
  int value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Act([&] { m_item->EditIntOrBool(++value, c.flags, nullptr, kColInt); });
    ASSERT_EQ(m_item->m_int, value);
    EXPECT_EQ(Log().Take(), c.users ? Item(kColInt) : Inputs{});
  }
}

TEST_F(UserInputsTest, WhatAChangeMakesHappenInTurnIsNotTheUsers) {
  // A user's value given while another change of the records is under way
  // (as a record's reaction to the user's passes his flags on).
  Act([&] {
    const CVnUserInputs::Change outer;
    m_item->EditIntOrBool(7, VNCF_GRID_EDIT, nullptr, kColInt);
  });
  EXPECT_EQ(m_item->m_int, 7);
  EXPECT_EQ(Log().Take(), Inputs{});
  // The same alone is his.
  Act([&] { m_item->EditIntOrBool(8, VNCF_GRID_EDIT, nullptr, kColInt); });
  EXPECT_EQ(Log().Take(), Item(kColInt));
}

TEST_F(UserInputsTest, ARowIsTheUsersWhenHeMadeItThroughAWindow) {
  CVnRecordList* items = m_document.Items();
  CVnRecord* users = nullptr;
  Act([&] { users = items->GetAt(items->AddTail(nullptr, VNCF_GRID_ROWS, nullptr)); });
  ASSERT_NE(users, nullptr);
  EXPECT_EQ(Log().Take(), (Inputs{{users->GetBirth(), -1}}));
  Act([&] { items->AddTail(nullptr, 0, nullptr); });
  EXPECT_EQ(Log().Take(), Inputs{}) << "a row the program made";
}

TEST_F(UserInputsTest, AnUndoOrRedoPutsBackWhatIsTheUsers) {
  // A value the program set, then a row it removed: Angre and Gjenta put
  // back what the user had, or had done.
  const float before = m_item->m_float;
  Act([&] { m_item->SetFloat(before + 4.0f, kColFloat); });
  Undo().Undo();
  EXPECT_EQ(m_item->m_float, before);
  EXPECT_EQ(Log().Take(), Item(kColFloat)) << "Angre";
  Undo().Redo();
  EXPECT_EQ(Log().Take(), Item(kColFloat)) << "Gjenta";
  CVnRecordList* items = m_document.Items();
  Act([&] { items->RemoveRecordAt(items->IndexOf(m_item), 0, nullptr); });
  Log().Take();
  Undo().Undo();
  ASSERT_EQ(items->IndexOf(m_item), 0);
  EXPECT_EQ(Log().Take().count({m_item->GetBirth(), -1}), 1u) << "the row put back";
}

// A question answered is the user's input of the document whose action
// put it (the innermost, when an action of another document runs inside
// it), and of no document when no action is recorded.
TEST_F(UserInputsTest, AQuestionAnsweredIsTheInputOfTheDocumentWhoseActionPutIt) {
  using Answers = std::vector<CVnUserInputs::Answer>;
  constexpr UINT kQuestion = 2577;
  CTestDocument other;
  CVnUserInputs& others = other.GetUndoList()->GetUserInputs();
  others.Keep(TRUE);
  // By its string id (the default button, Nei, answers), and a message
  // that asks nothing.
  Act([&] {
    MessageBox(kQuestion, MB_YESNOCANCEL | MB_DEFBUTTON2);
    MessageBox("Ferdig.", MB_OK);
  });
  EXPECT_EQ(Log().TakeAnswers(), (Answers{{kQuestion, IDNO}}));
  EXPECT_EQ(others.TakeAnswers(), Answers{});
  // By its text, in the other document's action inside this one's.
  Act([&] {
    CUserAction inner(&other, CUserAction::kWriteDataName);
    MessageBox("Fortsette?", MB_YESNO);
  });
  EXPECT_EQ(Log().TakeAnswers(), Answers{});
  EXPECT_EQ(others.TakeAnswers(), (Answers{{0, IDYES}}));
  // Outside every action, and after one ended.
  Act([] {});
  MessageBox(kQuestion, MB_YESNOCANCEL);
  EXPECT_EQ(Log().TakeAnswers(), Answers{});
  EXPECT_EQ(others.TakeAnswers(), Answers{});
  // While nobody asks.
  Log().Keep(FALSE);
  Act([&] { MessageBox(kQuestion, MB_YESNOCANCEL); });
  Log().Keep(TRUE);
  EXPECT_EQ(Log().TakeAnswers(), Answers{});
}

TEST_F(UserInputsTest, NothingIsNotedWhileNobodyAsks) {
  Log().Keep(FALSE);
  Act([&] { m_item->EditIntOrBool(3, VNCF_GRID_EDIT, nullptr, kColInt); });
  Undo().Undo();
  Log().Keep(TRUE);
  EXPECT_EQ(Log().Take(), Inputs{});
}

}  // namespace
