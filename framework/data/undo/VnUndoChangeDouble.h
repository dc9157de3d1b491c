#pragma once
// Undo item of a double column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangeDouble : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeDouble)

 public:
  static constexpr int kKind = kChangeDouble;

  CVnUndoChangeDouble(CVnRecord* record, int column, double oldValue)
      : CVnUndoChangeData(record, column), m_dOld(oldValue) {}

  void Undo() override;

  double m_dOld;
};
