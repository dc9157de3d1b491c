// The back references of one record: their order as they were made, which
// the stored form keeps, through removals anywhere in the list, below and
// above the count from which the list is indexed, and with the same
// referrer and column twice (which a file may hold).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnBackReferences.h"

namespace {

// Stand-ins for referring records: only their addresses are compared.
CVnRecord* Referrer(int i) { return reinterpret_cast<CVnRecord*>(static_cast<uintptr_t>(0x1000 + 0x40 * i)); }

std::vector<std::pair<int, int>> Entries(const CVnBackReferences& refs) {
  std::vector<std::pair<int, int>> entries;
  for (const auto& ref : refs)
    entries.emplace_back(static_cast<int>((reinterpret_cast<uintptr_t>(ref->GetReferrer()) - 0x1000) / 0x40),
                         ref->GetColumn());
  return entries;
}

TEST(BackReferences, RemovalsKeepTheOrderOfTheOthersBelowAndAboveTheIndexedCount) {
  for (int count : {4, 7, 8, 9, 200}) {
    SCOPED_TRACE(count);
    CVnBackReferences refs;
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < count; ++i) {
      refs.Add(Referrer(i), i % 3);
      expected.emplace_back(i, i % 3);
    }
    // The first, one in the middle, the last, and one that is not there.
    for (int i : {0, count / 2, count - 1}) {
      EXPECT_TRUE(refs.Remove(Referrer(i), i % 3));
      std::erase(expected, std::pair{i, i % 3});
    }
    const auto [kept, column] = expected.front();
    EXPECT_FALSE(refs.Remove(Referrer(kept), column + 1)) << "another column of a referrer that is there";
    EXPECT_FALSE(refs.Remove(Referrer(count + 5), 0));
    EXPECT_EQ(Entries(refs), expected);
    EXPECT_EQ(refs.size(), expected.size());
    EXPECT_EQ(refs.Find(Referrer(0), 0), nullptr);
    ASSERT_NE(refs.Find(Referrer(kept), column), nullptr);
    EXPECT_EQ(refs.Find(Referrer(kept), column)->GetReferrer(), Referrer(kept));
    // Added again, an entry stands after the others.
    refs.Add(Referrer(0), 0);
    expected.emplace_back(0, 0);
    EXPECT_EQ(Entries(refs), expected);
  }
}

TEST(BackReferences, TheColumnCountsByItsLowSixteenBitsAsInTheStoredForm) {
  CVnBackReferences refs;
  for (int i = 0; i < 10; ++i) refs.Add(Referrer(i), 2);
  EXPECT_NE(refs.Find(Referrer(4), 0x10002), nullptr);
  EXPECT_TRUE(refs.Remove(Referrer(4), 0x10002));
  EXPECT_EQ(refs.Find(Referrer(4), 2), nullptr);
}

TEST(BackReferences, AReferrerAndColumnTwiceIsRemovedNewestFirstAndFoundOldestFirst) {
  for (int others : {0, 12}) {
    SCOPED_TRACE(others);
    CVnBackReferences refs;
    refs.Add(Referrer(1), 5);
    for (int i = 0; i < others; ++i) refs.Add(Referrer(10 + i), 0);
    refs.Add(Referrer(1), 5);
    refs.Add(Referrer(2), 5);
    // The oldest is found, the newest goes first.
    EXPECT_EQ(refs.Find(Referrer(1), 5), refs.front().get());
    EXPECT_TRUE(refs.Remove(Referrer(1), 5));
    std::vector<std::pair<int, int>> expected = {{1, 5}};
    for (int i = 0; i < others; ++i) expected.emplace_back(10 + i, 0);
    expected.emplace_back(2, 5);
    EXPECT_EQ(Entries(refs), expected);
    EXPECT_TRUE(refs.Remove(Referrer(1), 5));
    EXPECT_FALSE(refs.Remove(Referrer(1), 5));
    expected.erase(expected.begin());
    EXPECT_EQ(Entries(refs), expected);
  }
}

TEST(BackReferences, ReorderPutsTheGivenOrderFirstAndKeepsTheRestAsTheyStand) {
  for (int count : {4, 20}) {
    SCOPED_TRACE(count);
    CVnBackReferences refs;
    for (int i = 0; i < count; ++i) refs.Add(Referrer(i), 0);
    const CVnBackReferences::Order order = refs.GetOrder();
    // Shuffled by removals and additions, then put back.
    refs.Remove(Referrer(0), 0);
    refs.Remove(Referrer(2), 0);
    refs.Add(Referrer(2), 0);
    refs.Add(Referrer(0), 0);
    refs.Add(Referrer(count + 1), 0);  // not in the order: follows
    refs.Reorder(order);
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < count; ++i) expected.emplace_back(i, 0);
    expected.emplace_back(count + 1, 0);
    EXPECT_EQ(Entries(refs), expected);
    // The index follows the new order.
    EXPECT_TRUE(refs.Remove(Referrer(1), 0));
    EXPECT_NE(refs.Find(Referrer(count - 1), 0), nullptr);
  }
}

}  // namespace
