#pragma once
// A map from addresses to small values, for the passes that note every
// object they meet (the archive's index of each object written): one flat
// table, open addressing with linear probing, no allocation per entry, kept
// at most half full. Entries are only added; the map is emptied as a whole.

#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Value>
class CAddressMap {
 public:
  // The value of the address, or none.
  const Value* Find(const void* address) const {
    if (m_slots.empty()) return nullptr;
    for (std::size_t i = SlotOf(address);; i = (i + 1) & m_mask) {
      const Slot& slot = m_slots[i];
      if (slot.key == address) return &slot.value;
      if (!slot.key) return nullptr;
    }
  }

  // Adds the address (not null) with its value; an address already there
  // keeps the value it has. TRUE when it was added.
  bool Insert(const void* address, Value value) {
    if (2 * (m_count + 1) > m_slots.size()) Grow();
    for (std::size_t i = SlotOf(address);; i = (i + 1) & m_mask) {
      Slot& slot = m_slots[i];
      if (slot.key == address) return false;
      if (!slot.key) {
        slot.key = address;
        slot.value = value;
        ++m_count;
        return true;
      }
    }
  }

  std::size_t Size() const { return m_count; }
  void Clear() {
    m_slots.clear();
    m_count = 0;
    m_mask = 0;
    m_shift = 64;
  }

 private:
  struct Slot {
    const void* key = nullptr;
    Value value{};
  };

  // Fibonacci hashing: the address's bits spread over the table's index.
  std::size_t SlotOf(const void* address) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> m_shift);
  }

  void Grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    const std::size_t size = old.empty() ? 64 : 2 * old.size();
    m_slots.assign(size, Slot{});
    m_mask = size - 1;
    m_shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --m_shift;
    m_count = 0;
    for (const Slot& slot : old) {
      if (slot.key) Insert(slot.key, slot.value);
    }
  }

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
  std::size_t m_mask = 0;
  int m_shift = 64;
};
