/*
 * Keeps the entries in a list, in the order they were added, and adds a hash index once the list
 * is long enough. Add and Adopt both go through Append, which keeps list, index and duplicate
 * count in step; Remove and Reorder look entries up through FindNewest. The index holds list
 * iterators, which stay valid while other entries come and go, so a removal mends only the slot of
 * its own key.
 */
#include "framework/data/VnBackReferences.h"

#include <algorithm>
#include <functional>

CVnBackReferences::CVnBackReferences() = default;
CVnBackReferences::~CVnBackReferences() = default;

size_t CVnBackReferences::KeyHash::operator()(const Key& key) const noexcept {
  return std::hash<const void*>()(key.referrer) ^ (static_cast<size_t>(key.column) * 0x9E3779B97F4A7C15ull);
}

CVnBackReferences::Key CVnBackReferences::KeyOf(const CVnRecordRef& ref) {
  // Only the low 16 bits count, so columns 1 and 65537 give the same key.
  return {ref.m_pReferrer, static_cast<unsigned short>(ref.m_nColumn)};
}

void CVnBackReferences::Add(CVnRecord* referrer, int column) {
  Append(std::make_unique<CVnRecordRef>(referrer, column));
}

void CVnBackReferences::Adopt(std::unique_ptr<CVnRecordRef> ref) {
  if (ref) Append(std::move(ref));
}

void CVnBackReferences::Append(std::unique_ptr<CVnRecordRef> ref) {
  // Taken before the move, which leaves ref null.
  const Key key = KeyOf(*ref);
  m_refs.push_back(std::move(ref));
  if (m_index) {
    auto [slot, made] = m_index->try_emplace(key, std::prev(m_refs.end()));
    if (!made) {
      slot->second = std::prev(m_refs.end());
      ++m_nDuplicates;
    }
  } else if (m_refs.size() >= kIndexFrom) {
    // The eighth entry brings this about; the index then stays, even if removals take the list
    // below eight.
    BuildIndex();
  }
}

void CVnBackReferences::BuildIndex() {
  m_index = std::make_unique<Index>();
  m_index->reserve(m_refs.size() * 2);
  m_nDuplicates = 0;
  for (auto it = m_refs.begin(); it != m_refs.end(); ++it) {
    auto [slot, made] = m_index->try_emplace(KeyOf(**it), it);
    if (!made) {
      // The walk runs from oldest to newest, so the last one wins: three entries of one key leave
      // the slot on the third and add 2 to the count.
      slot->second = it;
      ++m_nDuplicates;
    }
  }
}

CVnBackReferences::List::iterator CVnBackReferences::FindNewest(const Key& key) {
  if (m_index) {
    auto found = m_index->find(key);
    return found == m_index->end() ? m_refs.end() : found->second;
  }
  for (auto it = m_refs.end(); it != m_refs.begin();) {
    --it;
    if (KeyOf(**it) == key) return it;
  }
  return m_refs.end();
}

bool CVnBackReferences::Remove(CVnRecord* referrer, int column) {
  const Key key{referrer, static_cast<unsigned short>(column)};
  const auto it = FindNewest(key);
  if (it == m_refs.end()) return false;
  const auto before = m_refs.erase(it);
  if (!m_index) return true;
  // An older entry of the key, when there are such, is the newest now.
  if (m_nDuplicates > 0) {
    // The removed entry was the newest of its key, so any other lies before this point.
    for (auto older = before; older != m_refs.begin();) {
      --older;
      if (KeyOf(**older) == key) {
        (*m_index)[key] = older;
        --m_nDuplicates;
        return true;
      }
    }
  }
  m_index->erase(key);
  return true;
}

CVnBackReferences::Order CVnBackReferences::GetOrder() const {
  Order order;
  order.reserve(m_refs.size());
  for (const auto& ref : m_refs) {
    const Key key = KeyOf(*ref);
    order.emplace_back(key.referrer, key.column);
  }
  return order;
}

void CVnBackReferences::Reorder(const Order& order) {
  // Each entry of the order taken out, in turn, and put after those taken
  // before it; what remains follows. The newest entry of a key goes first,
  // as Remove takes it.
  List ordered;
  for (const auto& [referrer, column] : order) {
    const auto it = FindNewest(Key{referrer, column});
    if (it == m_refs.end()) continue;
    if (m_index) m_index->erase(Key{referrer, column});
    ordered.splice(ordered.end(), m_refs, it);
  }
  ordered.splice(ordered.end(), m_refs);
  m_refs.swap(ordered);
  // The loop erased the keys it moved, so the index is made anew.
  if (m_index) BuildIndex();
}

CVnRecordRef* CVnBackReferences::Find(CVnRecord* referrer, int column) const {
  const Key key{referrer, static_cast<unsigned short>(column)};
  // The index knows the newest entry but the oldest is wanted; they are surely the same only
  // without duplicates.
  if (m_index && m_nDuplicates == 0) {
    auto found = m_index->find(key);
    return found == m_index->end() ? nullptr : found->second->get();
  }
  auto it = std::find_if(m_refs.begin(), m_refs.end(), [&](const auto& ref) { return KeyOf(*ref) == key; });
  return it == m_refs.end() ? nullptr : it->get();
}
