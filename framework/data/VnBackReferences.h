#pragma once
// The back references of one record: for every pointer column of another
// record that points to it, one entry (the referring record and the
// column), in the order they were made, which is the order of the stored
// form. A record referred to by thousands (a load case, a span, a profile)
// finds and removes any one entry at once: from a few entries on, the
// entries are indexed by referrer and column, so that deleting records
// costs what is deleted, not what else points to the same targets.

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/data/VnRecordRef.h"

class CVnRecord;

class CVnBackReferences {
 public:
  using List = std::list<std::unique_ptr<CVnRecordRef>>;
  using const_iterator = List::const_iterator;

  CVnBackReferences();
  ~CVnBackReferences();
  CVnBackReferences(const CVnBackReferences&) = delete;
  CVnBackReferences& operator=(const CVnBackReferences&) = delete;

  const_iterator begin() const { return m_refs.begin(); }
  const_iterator end() const { return m_refs.end(); }
  size_t size() const { return m_refs.size(); }
  bool empty() const { return m_refs.empty(); }
  const std::unique_ptr<CVnRecordRef>& front() const { return m_refs.front(); }

  // A new entry after the others.
  void Add(CVnRecord* referrer, int column);
  // An entry read from a file, after the others.
  void Adopt(std::unique_ptr<CVnRecordRef> ref);
  // Removes the newest entry of the referrer and column (the column's low
  // 16 bits count, as in the stored form); FALSE when there is none.
  bool Remove(CVnRecord* referrer, int column);
  // The oldest entry of the referrer and column, or none.
  CVnRecordRef* Find(CVnRecord* referrer, int column) const;

  // The referrers and columns in their order.
  using Order = std::vector<std::pair<const CVnRecord*, unsigned short>>;
  Order GetOrder() const;
  // Puts the entries in the order given, as far as they are there; the
  // others follow in the order they stand.
  void Reorder(const Order& order);
  // The serial of the undo action that keeps the order (0 for none).
  unsigned long long m_nOrderKeptFor = 0;

 private:
  struct Key {
    const CVnRecord* referrer;
    unsigned short column;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept;
  };
  using Index = std::unordered_map<Key, List::iterator, KeyHash>;

  // From this many entries on, they are indexed.
  static constexpr size_t kIndexFrom = 8;

  static Key KeyOf(const CVnRecordRef& ref);
  void Append(std::unique_ptr<CVnRecordRef> ref);
  void BuildIndex();
  List::iterator FindNewest(const Key& key);

  List m_refs;
  std::unique_ptr<Index> m_index;  // the newest entry of each key
  // Entries whose key an older entry has as well: a file or a caller may
  // make them; while there are any, the index is not trusted alone.
  size_t m_nDuplicates = 0;
};
