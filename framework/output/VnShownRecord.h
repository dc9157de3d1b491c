#pragma once
// A record that a view or a figure shows, held without owning it. Undo,
// redo and deletions take records out of their lists (the undo history then
// keeps them) and destroy them later: the holder is told when its record is
// destroyed (it binds a grid description to the record, which every record
// tells when it goes), and gives the record only while it lies in a list,
// so that a record taken out of its model is shown no more until undo
// brings it back.

#include <memory>

class CVnRecord;
class CVnSpreadInfo;

class CVnShownRecord {
 public:
  CVnShownRecord();
  ~CVnShownRecord();
  CVnShownRecord(const CVnShownRecord&) = delete;
  CVnShownRecord& operator=(const CVnShownRecord&) = delete;

  // Holds the record (none lets go).
  void Set(CVnRecord* record);
  // The record while it exists and lies in a list; else none.
  CVnRecord* Get() const;
  // A record was given (and not let go) that is given no more.
  bool IsGone() const { return m_bHeld && !Get(); }

 private:
  std::unique_ptr<CVnSpreadInfo> m_pInfo;
  bool m_bHeld = false;
};
