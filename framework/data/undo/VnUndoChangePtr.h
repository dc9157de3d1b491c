#pragma once
// Undo item of a pointer column: the old target (counted like the record, see
// CVnUndoItem::Refer), put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangePtr
    : public CVnUndoChangeValue<CVnRecord*, CVnUndoItem::kChangePtr, &CVnRecord::SetPointer> {
  DECLARE_DYNAMIC(CVnUndoChangePtr)

 public:
  CVnUndoChangePtr(CVnRecord* record, int column, CVnRecord* oldValue)
      : CVnUndoChangeValue(record, column, oldValue) {
    Refer(oldValue);
  }
};
