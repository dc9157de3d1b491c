#pragma once
// A fixed list of values with their texts for a combo box or list box: a map
// from a 16-bit value to a text, the values in the order they were added, and
// a changed flag (set by every change, cleared when a combo box refilled its
// list from the map).

#include <map>
#include <string>
#include <vector>

#include "platform/base/Object.h"

class CVnStringMap : public CObject {
  DECLARE_DYNAMIC(CVnStringMap)

 public:
  // The answer of the lookups when there is no such value.
  static constexpr int kNone = static_cast<int>(0x80000000u);

  CVnStringMap() = default;

  // An existing value with an equal text changes nothing; an existing value
  // takes the new text; a new value is appended to the order.
  void SetAt(int value, const std::string& text);
  void RemoveAll();
  // The position of the value in the order, or kNone.
  int IndexOfValue(int value) const;
  // The value whose text equals the text, or kNone.
  int ValueOfText(const std::string& text) const;
  // The text of the value, empty when absent.
  std::string GetText(int value) const;
  int GetCount() const { return static_cast<int>(m_order.size()); }
  // The value at a position of the order.
  int GetValueAt(int index) const { return m_order[static_cast<size_t>(index)]; }
  const std::vector<int>& GetOrder() const { return m_order; }

  BOOL IsChanged() const { return m_bChanged; }
  void ClearChanged() { m_bChanged = FALSE; }
  // 0: texts compared as the locale orders them; otherwise character by
  // character. Equal texts are equal either way.
  int m_nCompareMode = 0;

 private:
  std::map<int, std::string> m_texts;
  std::vector<int> m_order;
  BOOL m_bChanged = FALSE;
};
