#pragma once
// Undo item of an int column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangeInt : public CVnUndoChangeValue<int, CVnUndoItem::kChangeInt, &CVnRecord::SetInt> {
  DECLARE_DYNAMIC(CVnUndoChangeInt)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
