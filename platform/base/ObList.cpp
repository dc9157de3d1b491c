/*
 * Searches the list by pointer, so equal but distinct objects do not match, and stores or loads it
 * as a count and its objects.
 */
#include "platform/base/ObList.h"

#include <algorithm>

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

int CObList::Find(const CObject* object) const {
  auto it = std::find(m_items.begin(), m_items.end(), object);
  return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

bool CObList::Remove(const CObject* object) {
  int index = Find(object);
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

// Loaded objects go behind those already in the list; the transient setting plays no part in
// loading.
void CObList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD>(m_items.size()));
    for (CObject* object : m_items) {
      if (m_bTransientElements)
        ar.WriteTransientObject(object);
      else
        ar.WriteObject(object);
    }
  } else {
    // Every element takes at least its two-byte tag.
    DWORD count = ar.ReadCountBounded(2);
    while (count--) m_items.push_back(ar.ReadObject(nullptr));
  }
}
