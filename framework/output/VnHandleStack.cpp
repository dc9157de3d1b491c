/*
 * Keeps entries at the end of a vector, so replaced handles come back in the reverse order of
 * their selection.
 */
#include "framework/output/VnHandleStack.h"

IMPLEMENT_DYNAMIC(CVnHandleStack, CObject)

void CVnHandleStack::Push(HGDIOBJ handle, std::unique_ptr<CGdiObject> owned) {
  m_entries.push_back(Entry{handle, std::move(owned)});
}

// The entry carries ownership with it: letting it go deletes the owned object, so it must be kept
// while its handle is selected.
CVnHandleStack::Entry CVnHandleStack::Pop() {
  if (m_entries.empty()) return Entry{};
  Entry entry = std::move(m_entries.back());
  m_entries.pop_back();
  return entry;
}

CGdiObject* CVnHandleStack::Top() const {
  return m_entries.empty() ? nullptr : CGdiObject::FromHandle(m_entries.back().handle);
}
