/*
 * Keeps texts in m_texts for lookup by value and the values in m_order for their positions; SetAt
 * and RemoveAll must change both together.
 */
#include "framework/ui/controls/VnStringMap.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVnStringMap, CObject)

namespace {

// Values are 16-bit.
int Value16(int value) { return static_cast<short>(value); }

}  // namespace

void CVnStringMap::SetAt(int value, const std::string& text) {
  // Reduced before the lookup, so 65537 and 1 name the same entry.
  value = Value16(value);
  auto it = m_texts.find(value);
  if (it != m_texts.end()) {
    if (it->second == text) return;
    it->second = text;
  } else {
    m_texts.emplace(value, text);
    m_order.push_back(value);
  }
  m_bChanged = TRUE;
}

void CVnStringMap::RemoveAll() {
  m_texts.clear();
  m_order.clear();
  m_bChanged = TRUE;
}

int CVnStringMap::IndexOfValue(int value) const {
  auto it = std::find(m_order.begin(), m_order.end(), Value16(value));
  // No 16-bit value can equal kNone, so the answer is unambiguous.
  return it == m_order.end() ? kNone : static_cast<int>(it - m_order.begin());
}

int CVnStringMap::ValueOfText(const std::string& text) const {
  // When several values share a text, the one added first wins.
  for (int value : m_order) {
    if (m_texts.at(value) == text) return value;
  }
  return kNone;
}

std::string CVnStringMap::GetText(int value) const {
  auto it = m_texts.find(Value16(value));
  return it == m_texts.end() ? std::string() : it->second;
}
