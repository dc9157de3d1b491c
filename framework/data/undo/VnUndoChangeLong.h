#pragma once
// Undo item of a long column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangeLong : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeLong)

 public:
  static constexpr int kKind = kChangeLong;

  CVnUndoChangeLong(CVnRecord* record, int column, LONG oldValue)
      : CVnUndoChangeData(record, column), m_nOld(oldValue) {}

  void Undo() override;

  LONG m_nOld;
};
