#pragma once
// Undo item of a record replaced in its list by a record of another class: it
// owns the replaced (old) record until a replay puts it back in place of the
// replacing one.

#include <memory>

#include "framework/data/undo/VnUndoItem.h"

class CVnRecordList;

class CVnUndoReplaceRecord : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoReplaceRecord)

 public:
  static constexpr int kKind = kReplaceRecord;

  CVnUndoReplaceRecord(CVnRecordList* list, std::unique_ptr<CVnRecord> oldRecord, CVnRecord* newRecord,
                       int newType, int oldType, int column);
  // Deletes the old record it still holds.
  ~CVnUndoReplaceRecord() override;

  void Undo() override;
  const CRuntimeClass* GetTargetClass() override;
  void Detach() override;
  CVnRecord* GetKeptRecord() const override { return m_pOldRecord.get(); }

  CVnRecordList* m_pList;
  std::unique_ptr<CVnRecord> m_pOldRecord;
  CVnRecord* m_pNewRecord;
  int m_nNewType;
  int m_nOldType;
  int m_nColumn;
};
