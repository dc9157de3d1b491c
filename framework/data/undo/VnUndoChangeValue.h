#pragma once
// The value items in one template: the old value of one column, put back
// through the record's plain setter of the column's type; the record and its
// displays are then told (CVnUndoChangeData::Finish). Every type has a class
// of its own made of it (CVnUndoChangeBool ... CVnUndoChangeTime), since the
// run-time class of an item says which kind of value it holds.

#include <utility>

#include "framework/data/VnRecord.h"
#include "framework/data/undo/VnUndoChangeData.h"

// T: the value as the item keeps it; Kind: the item kind a replay passes to
// CVnDataSource::OnUndo; Set: the record's plain setter of the type.
template <typename T, int Kind, auto Set>
class CVnUndoChangeValue : public CVnUndoChangeData {
 public:
  static constexpr int kKind = Kind;

  CVnUndoChangeValue(CVnRecord* record, int column, T oldValue)
      : CVnUndoChangeData(record, column), m_old(std::move(oldValue)) {}

  void Undo() override {
    (m_pRecord->*Set)(m_old, m_nColumn);
    Finish(kKind);
  }

  T m_old;
};
