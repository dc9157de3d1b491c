#pragma once
// Undo item of a time column: the old value, put back with the plain setter.

#include "framework/data/undo/VnUndoChangeData.h"
#include "platform/base/Time.h"

class CVnUndoChangeTime : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeTime)

 public:
  static constexpr int kKind = kChangeTime;

  CVnUndoChangeTime(CVnRecord* record, int column, CTime oldValue)
      : CVnUndoChangeData(record, column), m_tOld(oldValue) {}

  void Undo() override;

  CTime m_tOld;
};
