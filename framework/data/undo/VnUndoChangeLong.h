#pragma once
// Undo item of a long column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangeLong : public CVnUndoChangeValue<LONG, CVnUndoItem::kChangeLong, &CVnRecord::SetLong> {
  DECLARE_DYNAMIC(CVnUndoChangeLong)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
