#pragma once
// The stack of drawing objects that a device drawing replaced when it selected
// its own pens, fonts and brushes: Push keeps the handle of the object that
// was selected before (and, when the drawing had made that object itself, the
// object), Pop gives the last one back so that it can be selected again.

#include <memory>
#include <vector>

#include "platform/base/Object.h"
#include "platform/gui/GdiObject.h"

class CVnHandleStack : public CObject {
  DECLARE_DYNAMIC(CVnHandleStack)

 public:
  struct Entry {
    HGDIOBJ handle = nullptr;
    // The drawing's own object behind the handle, or null for an object that
    // is not the drawing's (the device context's own, a stock object).
    std::unique_ptr<CGdiObject> owned;
  };

  // Appends the handle of the object (null for none).
  void Push(CGdiObject* object) { Push(object ? object->m_hObject : nullptr); }
  void Push(HGDIOBJ handle, std::unique_ptr<CGdiObject> owned = nullptr);
  // Removes the last entry and gives it; an empty entry when the stack is
  // empty.
  Entry Pop();
  // The object of the handle of the last entry (a temporary one when no
  // object holds the handle), or null.
  CGdiObject* Top() const;
  bool IsEmpty() const { return m_entries.empty(); }
  int GetSize() const { return static_cast<int>(m_entries.size()); }
  // The handle of the first entry (the object selected before anything of
  // the drawing's), or null when empty.
  HGDIOBJ Bottom() const { return m_entries.empty() ? nullptr : m_entries.front().handle; }
  // Forgets every entry, deleting the objects the entries own.
  void RemoveAll() { m_entries.clear(); }

 private:
  std::vector<Entry> m_entries;
};
