#pragma once
// Undo item of a byte column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangeByte : public CVnUndoChangeValue<BYTE, CVnUndoItem::kChangeByte, &CVnRecord::SetByte> {
  DECLARE_DYNAMIC(CVnUndoChangeByte)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
