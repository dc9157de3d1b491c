#pragma once
// Undo item of a byte column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangeByte : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeByte)

 public:
  static constexpr int kKind = kChangeByte;

  CVnUndoChangeByte(CVnRecord* record, int column, BYTE oldValue)
      : CVnUndoChangeData(record, column), m_nOld(oldValue) {}

  void Undo() override;

  BYTE m_nOld;
};
