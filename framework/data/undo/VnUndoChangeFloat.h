#pragma once
// Undo item of a float column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangeFloat : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeFloat)

 public:
  static constexpr int kKind = kChangeFloat;

  CVnUndoChangeFloat(CVnRecord* record, int column, float oldValue)
      : CVnUndoChangeData(record, column), m_fOld(oldValue) {}

  void Undo() override;

  float m_fOld;
};
