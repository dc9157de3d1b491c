#pragma once
// The member object of a pointer column: the record pointed to (not owned)
// and the target's index in its list as last read from or written to a file,
// from which a target not yet known is resolved. The record code keeps the
// target's back reference in step with it (CVnRecord::SetPointer).
//
// It is a plain value, not a run-time class: a record reaches it only through
// its column schema, and its stored form is written in place by the record.

#include "platform/base/Types.h"

class CArchive;
class CVnRecord;

class CVnRecordPtr {
 public:
  CVnRecordPtr() = default;
  CVnRecordPtr(const CVnRecordPtr&) = delete;
  CVnRecordPtr& operator=(const CVnRecordPtr&) = delete;

  CVnRecord* GetTarget() const { return m_pTarget; }
  int GetStoredIndex() const { return m_nStoredIndex; }
  void SetStoredIndex(int index) { m_nStoredIndex = index; }

  // The stored form: the target as an object reference (a target not yet
  // written is written here in full), then the stored index (32 bits; 16
  // bits in files of format version 0). Reading keeps the target without a
  // back reference: the target's own back references come from the file.
  void Serialize(CArchive& ar);

  CVnRecord* m_pTarget = nullptr;
  int m_nStoredIndex = -1;
  int m_nLoadedSchema = -1;
};
