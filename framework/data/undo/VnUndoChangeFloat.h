#pragma once
// Undo item of a float column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangeFloat : public CVnUndoChangeValue<float, CVnUndoItem::kChangeFloat, &CVnRecord::SetFloat> {
  DECLARE_DYNAMIC(CVnUndoChangeFloat)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
