/*
 * Pins down the iteration order, replacement and removal of CIdMap, a hash map with integer ids as
 * keys. Each test fills a map with SetAt and compares the visited keys with a list worked out from
 * the bucket rule (key >> 4) % 17. The order is checked exactly, so a change of the hash or of the
 * bucket count breaks these tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/IdMap.h"

namespace {

template <typename Key>
std::vector<Key> Order(const CIdMap<Key, int>& map) {
  std::vector<Key> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

template <typename Key>
CIdMap<Key, int> Insert(std::initializer_list<Key> keys) {
  CIdMap<Key, int> map;
  for (Key key : keys) map.SetAt(key, static_cast<int>(key));
  return map;
}

}  // namespace

TEST(IdMap, IteratesByBucketThenNewestFirst) {
  struct Case {
    std::vector<unsigned short> inserted;
    std::vector<unsigned short> order;
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, {3, 2, 1, 0}},
      {{0, 1, 20}, {1, 0, 20}},
      {{20, 1, 0}, {0, 1, 20}},
      // 0 and 272 share bucket 0 ((272 >> 4) = 17); 16 is in bucket 1.
      {{16, 0, 272}, {272, 0, 16}},
      // Buckets: 5 -> 0; 17 -> 1; 300 -> 18 % 17 = 1 (older than 17); 33 -> 2.
      {{300, 5, 17, 33}, {5, 17, 300, 33}},
  };
  for (const Case& c : cases) {
    CIdMap<unsigned short, int> map;
    for (unsigned short key : c.inserted) map.SetAt(key, key);
    EXPECT_EQ(Order(map), c.order);
  }
}

TEST(IdMap, ReplacingKeepsThePlaceAndReinsertingMovesToTheFront) {
  auto map = Insert<unsigned short>({0, 1, 2, 3});
  // Overwriting does not relink the entry: 1 stays between 2 and 0. Only RemoveKey followed by
  // SetAt puts it at the head of bucket 0.
  map.SetAt(1, 100);
  EXPECT_EQ(Order(map), (std::vector<unsigned short>{3, 2, 1, 0}));
  EXPECT_EQ(*map.Find(1), 100);
  EXPECT_TRUE(map.RemoveKey(1));
  EXPECT_FALSE(map.RemoveKey(1));
  map.SetAt(1, 1);
  EXPECT_EQ(Order(map), (std::vector<unsigned short>{1, 3, 2, 0}));
  EXPECT_EQ(map.GetCount(), 4u);
}

TEST(IdMap, KeysHashAsUnsignedOfTheirOwnWidth) {
  CIdMap<short, int> map;
  // -1 as a 16-bit id is 0xFFFF: (0xFFFF >> 4) % 17 = 4095 % 17 = 15.
  EXPECT_EQ(map.BucketOf(-1), 15u);
  map.SetAt(-1, 0);
  map.SetAt(0, 0);
  map.SetAt(250, 0);  // 250 >> 4 = 15 -> bucket 15, newer than -1
  EXPECT_EQ(Order(map), (std::vector<short>{0, 250, -1}));
}
