#pragma once
// Undo item of a pointer column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangePtr : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangePtr)

 public:
  static constexpr int kKind = kChangePtr;

  CVnUndoChangePtr(CVnRecord* record, int column, CVnRecord* oldValue);

  void Undo() override;

  CVnRecord* m_pOld;
};
