#pragma once
// The platform's object list: an ordered list of object pointers that does not
// own its objects. Stored as a count (see CArchive::WriteCount) followed by
// each object as an object reference; its schema is 0.

#include <vector>

#include "platform/base/Object.h"

class CObList : public CObject {
  DECLARE_SERIAL(CObList)

 public:
  CObList() = default;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  CObject* GetAt(int index) const { return m_items[static_cast<size_t>(index)]; }
  CObject* GetHead() const { return m_items.front(); }
  CObject* GetTail() const { return m_items.back(); }
  void AddTail(CObject* object) { m_items.push_back(object); }
  void AddHead(CObject* object) { m_items.insert(m_items.begin(), object); }
  void InsertAt(int index, CObject* object) { m_items.insert(m_items.begin() + index, object); }
  void RemoveAt(int index) { m_items.erase(m_items.begin() + index); }
  // Index of the object, or -1.
  int Find(const CObject* object) const;
  // Removes the first entry of the object; FALSE when it is not in the list.
  bool Remove(const CObject* object);
  void RemoveAll() { m_items.clear(); }

  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  void Serialize(CArchive& ar) override;
  // Elements that nothing else refers to (each belongs to this list alone)
  // are written in full without the archive remembering them
  // (CArchive::WriteTransientObject): the same bytes, no entry in its index.
  void SetElementsTransient(bool transient) { m_bTransientElements = transient; }

 private:
  std::vector<CObject*> m_items;
  bool m_bTransientElements = false;
};
