// A watch of the records: it hears of a record that ends, with the records
// of its lists, and of the references to a record just before its removal
// clears them (each referrer still pointing to it), whether an undo action
// keeps the record or not; a record kept by the undo action has not ended.
// Watches inside others hear while they live.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnRecordWatch.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

// What the watch heard, in order: "ended <name>" or "clearing <name>:
// <referrer> <referrer>...", the records named by the test.
class CHeardWatch : public CVnRecordWatch {
 public:
  void Name(const CVnRecord* record, std::string name) { m_names.emplace_back(record, std::move(name)); }
  void OnRecordEnded(const CVnRecord* record) override {
    const std::string name = NameOf(record);
    if (!name.empty()) m_heard.push_back("ended " + name);
  }
  void OnReferencesClearing(CVnRecord* record, const CVnBackReferences& references) override {
    std::string heard = "clearing " + NameOf(record) + ":";
    for (const auto& ref : references) {
      // Each still points to the record.
      const bool points = ref->GetReferrer()->GetPointer(ref->GetColumn()) == record;
      heard += " " + NameOf(ref->GetReferrer()) + (points ? "" : " (no longer pointing)");
    }
    m_heard.push_back(heard);
  }
  std::string NameOf(const CVnRecord* record) const {
    for (const auto& [named, name] : m_names) {
      if (named == record) return name;
    }
    return std::string();
  }

  std::vector<std::string> m_heard;

 private:
  std::vector<std::pair<const CVnRecord*, std::string>> m_names;
};

using RecordWatch = RecordFixture;

TEST_F(RecordWatch, ARecordDeletedAtOnceIsClearedThenEndsWithTheRecordsOfItsLists) {
  CTestItem* item = m_document.AddItem();
  CVnRecord* leaf = item->m_pLeaves->GetAt(item->m_pLeaves->AddTail(nullptr, 0, nullptr));
  CTestItem* first = m_document.AddItem();
  CTestItem* second = m_document.AddItem();
  first->SetPointer(item, kColPointer);
  second->SetPointer(item, kColPointer);
  CHeardWatch watch;
  watch.Name(item, "item");
  watch.Name(leaf, "leaf");
  watch.Name(first, "first");
  watch.Name(second, "second");
  {
    // No undo action keeps what is removed: it is deleted at once.
    CVnUndoSuspend suspend(&Undo());
    m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  }
  EXPECT_EQ(watch.m_heard,
            (std::vector<std::string>{"ended leaf", "clearing item: first second", "ended item"}));
  EXPECT_EQ(first->GetPointer(kColPointer), nullptr);
  EXPECT_EQ(second->GetPointer(kColPointer), nullptr);
}

TEST_F(RecordWatch, ARecordTheUndoActionKeepsIsClearedButHasNotEnded) {
  CTestItem* item = m_document.AddItem();
  CTestItem* other = m_document.AddItem();
  other->SetPointer(item, kColPointer);
  CHeardWatch watch;
  watch.Name(item, "item");
  watch.Name(other, "other");
  ASSERT_TRUE(Undo().BeginAction(27441));
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  Undo().EndAction();
  EXPECT_EQ(watch.m_heard, std::vector<std::string>{"clearing item: other"});
  m_document.OnEditUndo();
  EXPECT_EQ(other->GetPointer(kColPointer), item);
}

TEST_F(RecordWatch, AWatchInsideAnotherHearsWhileItLives) {
  auto first = std::make_unique<CTestLeaf>();
  auto second = std::make_unique<CTestLeaf>();
  auto third = std::make_unique<CTestLeaf>();
  CHeardWatch outer;
  outer.Name(first.get(), "first");
  outer.Name(second.get(), "second");
  outer.Name(third.get(), "third");
  first.reset();
  {
    CHeardWatch inner;
    inner.Name(second.get(), "second");
    inner.Name(third.get(), "third");
    second.reset();
    EXPECT_EQ(inner.m_heard, std::vector<std::string>{"ended second"});
  }
  third.reset();
  EXPECT_EQ(outer.m_heard, (std::vector<std::string>{"ended first", "ended second", "ended third"}));
}

}  // namespace
