#pragma once
// Undo item of a double column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangeDouble
    : public CVnUndoChangeValue<double, CVnUndoItem::kChangeDouble, &CVnRecord::SetDouble> {
  DECLARE_DYNAMIC(CVnUndoChangeDouble)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
