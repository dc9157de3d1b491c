#pragma once
// Undo item of a bool column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangeBool : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeBool)

 public:
  static constexpr int kKind = kChangeBool;

  CVnUndoChangeBool(CVnRecord* record, int column, BOOL oldValue)
      : CVnUndoChangeData(record, column), m_bOld(oldValue) {}

  void Undo() override;

  BOOL m_bOld;
};
