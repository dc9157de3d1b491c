#pragma once
// Base of the value items: the record and the column whose old value the item
// keeps.

#include "framework/data/undo/VnUndoItem.h"

class CVnUndoChangeData : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoChangeData)

 public:
  CVnUndoChangeData(CVnRecord* record, int column);

  const CRuntimeClass* GetTargetClass() override;
  int GetColumnId() const override { return m_nColumn; }
  CVnRecord* GetRecord() const { return m_pRecord; }

 protected:
  // After the old value is back: the record is told of the replay, then its
  // displays of the change.
  void Finish(int kind);

  CVnRecord* m_pRecord;
  int m_nColumn;
};
