#pragma once
// Undo item of a record inserted into a list: the list and the record's
// index. Replayed, the record is removed again (and the removal item the
// replay records takes it over).

#include "framework/data/undo/VnUndoItem.h"

class CVnRecordList;

class CVnUndoInsertRecord : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoInsertRecord)

 public:
  static constexpr int kKind = kInsertRecord;

  CVnUndoInsertRecord(CVnRecordList* list, int index);

  void Undo() override;
  const CRuntimeClass* GetTargetClass() override;

  CVnRecordList* m_pList;
  int m_nIndex;
};
