// The inputs a program derives from others are brought in line at one
// place: at the end of every user action and after every undo and redo,
// inside the same step. The run record here derives one input: the amount
// of its second item is twice the value of its first.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "framework/data/tests/DocumentTestSupport.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"

// (A namespace of its own: the test sources are compiled in batches.)
namespace derived_inputs_test {

constexpr UINT kWriteData = CUserAction::kWriteDataName;
constexpr int kValue = 0;   // CFileItem's int
constexpr int kAmount = 4;  // CFileItem's float

class CDoublingRunRecord : public CTestRunRecord {
 public:
  BOOL AlignDerivedInputs() override {
    CVnRecord* source = m_pItems ? m_pItems->GetRecordAt(0) : nullptr;
    CVnRecord* derived = m_pItems ? m_pItems->GetRecordAt(1) : nullptr;
    if (!source || !derived || m_bHeld) return FALSE;
    const float twice = 2.0f * static_cast<float>(source->GetInt(kValue));
    if (derived->GetFloat(kAmount) == twice) return FALSE;
    derived->SetFloat(twice, kAmount);
    if (m_bFails) throw std::runtime_error("derived input failed half-way");
    return TRUE;
  }

  BOOL m_bHeld = FALSE;   // aligns nothing, as a program that derived nothing
  BOOL m_bFails = FALSE;  // throws after its change
};

class CDerivingDocument : public CZebDocument {
 public:
  CDerivingDocument() {
    auto* root = new CDoublingRunRecord;
    SetRunRecord(root);
    root->AttachToList(nullptr);
  }
  LRESULT SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
  void UpdateAllViews(CObject*, LPARAM, CObject*) override {}
  CDoublingRunRecord* Root() const { return static_cast<CDoublingRunRecord*>(GetRunRecord()); }
};

class DerivedInputsTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    m_document = std::make_unique<CDerivingDocument>();
    CVnRecordList* items = m_document->Root()->m_pItems;
    items->AddTail(nullptr, 0, nullptr);
    items->AddTail(nullptr, 0, nullptr);
    m_source = items->GetRecordAt(0);
    m_derived = items->GetRecordAt(1);
    ASSERT_EQ(m_source->GetInt(kValue), 0);
    ASSERT_EQ(m_derived->GetFloat(kAmount), 0.0f);
  }
  void TearDown() override {
    m_document.reset();
    DocumentTest::TearDown();
  }
  CVnUndoList& Undo() { return *m_document->GetUndoList(); }
  // A user action that sets the source's value by its plain setter.
  void SetSource(int value) {
    CUserAction action(m_document.get(), kWriteData);
    m_source->SetInt(value, kValue);
  }

  std::unique_ptr<CDerivingDocument> m_document;
  CVnRecord* m_source = nullptr;
  CVnRecord* m_derived = nullptr;
};

TEST_F(DerivedInputsTest, AnEditAndWhatFollowsFromItAreOneUndoStep) {
  SetSource(21);
  EXPECT_EQ(m_derived->GetFloat(kAmount), 42.0f);
  EXPECT_EQ(Undo().GetUndoCount(), 1);

  m_document->OnEditUndo();
  EXPECT_EQ(m_source->GetInt(kValue), 0);
  EXPECT_EQ(m_derived->GetFloat(kAmount), 0.0f);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_EQ(Undo().GetRedoCount(), 1);

  m_document->OnEditRedo();
  EXPECT_EQ(m_source->GetInt(kValue), 21);
  EXPECT_EQ(m_derived->GetFloat(kAmount), 42.0f);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetRedoCount(), 0);
}

// The steps of a dialog (edits that join one sealed action) are brought in
// line once the step is kept; a step rolled back leaves both as they were.
TEST_F(DerivedInputsTest, ADialogsStepFollowsWhenItIsKept) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "rolled back");
    CUserAction step(m_document.get(), kWriteData);
    step.Seal();
    SetSource(3);
    SetSource(8);
    EXPECT_EQ(m_derived->GetFloat(kAmount), 0.0f) << "the step is not over";
    if (keep)
      step.Commit();
    else
      step.Abort();
    EXPECT_EQ(m_source->GetInt(kValue), keep ? 8 : 0);
    EXPECT_EQ(m_derived->GetFloat(kAmount), keep ? 16.0f : 0.0f);
    EXPECT_EQ(Undo().GetUndoCount(), keep ? 1 : 0);
  }
}

// A derived input that was out of line before an action (written while
// nothing derived it) is brought in line with what an undo puts back, and
// that is part of the redo.
TEST_F(DerivedInputsTest, AnUndoAndARedoBringTheDerivedInputInLineWithWhatTheyPutBack) {
  m_document->Root()->m_bHeld = TRUE;
  {
    CUserAction action(m_document.get(), kWriteData);
    m_derived->SetFloat(7.0f, kAmount);
  }
  m_document->Root()->m_bHeld = FALSE;
  SetSource(5);
  ASSERT_EQ(m_derived->GetFloat(kAmount), 10.0f);

  m_document->OnEditUndo();
  EXPECT_EQ(m_source->GetInt(kValue), 0);
  EXPECT_EQ(m_derived->GetFloat(kAmount), 0.0f) << "not the 7 of before, which was never twice 0";
  m_document->OnEditRedo();
  EXPECT_EQ(m_source->GetInt(kValue), 5);
  EXPECT_EQ(m_derived->GetFloat(kAmount), 10.0f);
  EXPECT_EQ(Undo().GetUndoCount(), 2);
}

// What fails while the derived inputs are brought in line leaves nothing
// half done: the whole action is rolled back and the failure leaves the
// user action.
TEST_F(DerivedInputsTest, AFailureWhileFollowingRollsTheWholeActionBack) {
  m_document->Root()->m_bFails = TRUE;
  EXPECT_THROW(SetSource(21), std::runtime_error);
  EXPECT_EQ(m_source->GetInt(kValue), 0);
  EXPECT_EQ(m_derived->GetFloat(kAmount), 0.0f);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_EQ(Undo().GetCurrentAction(), nullptr);
  EXPECT_EQ(Undo().GetState(), CVnUndoList::kIdle);

  m_document->Root()->m_bFails = FALSE;
  SetSource(21);
  EXPECT_EQ(m_derived->GetFloat(kAmount), 42.0f);
}

}  // namespace derived_inputs_test
