#pragma once
// Undo item of a bool column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangeBool : public CVnUndoChangeValue<BOOL, CVnUndoItem::kChangeBool, &CVnRecord::SetBool> {
  DECLARE_DYNAMIC(CVnUndoChangeBool)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
