#pragma once
// Undo item of a record removed from a list: it owns the removed record until
// a replay puts it back at its index.

#include <memory>

#include "framework/data/undo/VnUndoItem.h"

class CVnRecordList;

class CVnUndoRemoveRecord : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoRemoveRecord)

 public:
  static constexpr int kKind = kRemoveRecord;

  CVnUndoRemoveRecord(CVnRecordList* list, std::unique_ptr<CVnRecord> record, int index);
  // Deletes the record it still holds.
  ~CVnUndoRemoveRecord() override;

  void Undo() override;
  const CRuntimeClass* GetTargetClass() override;
  void Detach() override;
  CVnRecord* GetKeptRecord() const override { return m_pRecord.get(); }

  CVnRecordList* m_pList;
  std::unique_ptr<CVnRecord> m_pRecord;
  int m_nIndex;
};
