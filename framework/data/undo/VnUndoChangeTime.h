#pragma once
// Undo item of a time column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"
#include "platform/base/Time.h"

class CVnUndoChangeTime : public CVnUndoChangeValue<CTime, CVnUndoItem::kChangeTime, &CVnRecord::SetTime> {
  DECLARE_DYNAMIC(CVnUndoChangeTime)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
