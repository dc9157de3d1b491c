#pragma once
// Undo item of a text column: the old text (owned), put back with the plain
// setter.

#include <string>

#include "framework/data/undo/VnUndoChangeValue.h"

class CVnUndoChangeString
    : public CVnUndoChangeValue<std::string, CVnUndoItem::kChangeString,
                                static_cast<void (CVnRecord::*)(const std::string&, int)>(
                                    &CVnRecord::SetString)> {
  DECLARE_DYNAMIC(CVnUndoChangeString)

 public:
  using CVnUndoChangeValue::CVnUndoChangeValue;
};
