#pragma once
// A map from small integer ids to values that iterates in the platform's
// hash-map order, which the stored formats depend on (column values of records,
// columns of clipboard record streams): buckets by (id >> 4) modulo the table
// size (17) in ascending order; inside a bucket the id inserted most recently
// first. Replacing the value of an existing id keeps its place; removing an id
// and inserting it again moves it to the front of its bucket.

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

template <typename Key, typename Value>
class CIdMap {
  static_assert(std::is_integral_v<Key>, "ids are integers");

 public:
  using Entry = std::pair<Key, Value>;

  explicit CIdMap(unsigned tableSize = 17) : m_buckets(tableSize ? tableSize : 17) {}

  // The bucket of an id: the id as an unsigned number of its own width,
  // shifted right by 4, modulo the table size.
  unsigned BucketOf(Key key) const {
    using U = std::make_unsigned_t<Key>;
    return static_cast<unsigned>((static_cast<unsigned long long>(static_cast<U>(key)) >> 4) %
                                 m_buckets.size());
  }

  // Sets the value of an id; a new id goes to the front of its bucket.
  Value& SetAt(Key key, Value value) {
    if (Value* found = Find(key)) {
      *found = std::move(value);
      return *found;
    }
    auto& bucket = m_buckets[BucketOf(key)];
    bucket.emplace_back(key, std::move(value));  // the back of the vector is the bucket's front
    ++m_count;
    return bucket.back().second;
  }

  Value& operator[](Key key) {
    if (Value* found = Find(key)) return *found;
    return SetAt(key, Value());
  }

  Value* Find(Key key) {
    for (auto& entry : m_buckets[BucketOf(key)]) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  const Value* Find(Key key) const { return const_cast<CIdMap*>(this)->Find(key); }

  bool Lookup(Key key, Value& value) const {
    const Value* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }

  bool RemoveKey(Key key) {
    auto& bucket = m_buckets[BucketOf(key)];
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
      if (it->first == key) {
        bucket.erase(it);
        --m_count;
        return true;
      }
    }
    return false;
  }

  void RemoveAll() {
    for (auto& bucket : m_buckets) bucket.clear();
    m_count = 0;
  }

  size_t GetCount() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }

  // Iteration in the platform's order.
  template <bool Const>
  class Iterator {
    using Map = std::conditional_t<Const, const CIdMap, CIdMap>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Entry&, Entry&>;
    using pointer = std::conditional_t<Const, const Entry*, Entry*>;

    Iterator(Map* map, size_t bucket, size_t fromBack) : m_map(map), m_bucket(bucket), m_fromBack(fromBack) {
      Settle();
    }
    reference operator*() const { return Current(); }
    pointer operator->() const { return &Current(); }
    Iterator& operator++() {
      ++m_fromBack;
      Settle();
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const Iterator& other) const {
      return m_bucket == other.m_bucket && m_fromBack == other.m_fromBack;
    }

   private:
    reference Current() const {
      auto& bucket = m_map->m_buckets[m_bucket];
      return bucket[bucket.size() - 1 - m_fromBack];
    }
    void Settle() {
      while (m_bucket < m_map->m_buckets.size() && m_fromBack >= m_map->m_buckets[m_bucket].size()) {
        ++m_bucket;
        m_fromBack = 0;
      }
    }
    Map* m_map;
    size_t m_bucket;
    size_t m_fromBack;
  };

  Iterator<false> begin() { return Iterator<false>(this, 0, 0); }
  Iterator<false> end() { return Iterator<false>(this, m_buckets.size(), 0); }
  Iterator<true> begin() const { return Iterator<true>(this, 0, 0); }
  Iterator<true> end() const { return Iterator<true>(this, m_buckets.size(), 0); }

 private:
  std::vector<std::vector<Entry>> m_buckets;
  size_t m_count = 0;
};
