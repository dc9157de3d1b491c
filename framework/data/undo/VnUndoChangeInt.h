#pragma once
// Undo item of an int column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangeInt : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeInt)

 public:
  static constexpr int kKind = kChangeInt;

  CVnUndoChangeInt(CVnRecord* record, int column, int oldValue)
      : CVnUndoChangeData(record, column), m_nOld(oldValue) {}

  void Undo() override;

  int m_nOld;
};
