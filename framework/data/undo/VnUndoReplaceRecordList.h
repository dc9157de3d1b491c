#pragma once
// Undo item of a child list replaced by another (or swapped with another
// record's): the record, both lists, where the record keeps its list pointer,
// and the partner record of a swap with where it keeps its own. Without a
// partner the item holds the replaced list until it is replayed, and deletes
// it (when owned) otherwise.

#include "framework/data/undo/VnUndoItem.h"

class CVnRecordList;

class CVnUndoReplaceRecordList : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoReplaceRecordList)

 public:
  static constexpr int kKind = kReplaceRecordList;

  CVnUndoReplaceRecordList(CVnRecord* record, CVnRecordList* oldList, CVnRecordList* newList,
                           CVnRecordList** newOut, CVnRecord* other, CVnRecordList** oldOut);
  ~CVnUndoReplaceRecordList() override;

  void Undo() override;
  const CRuntimeClass* GetTargetClass() override;
  void Detach() override;

  CVnRecord* m_pRecord;
  CVnRecordList* m_pOldList;
  CVnRecordList* m_pNewList;
  CVnRecordList** m_ppNewOut;
  CVnRecord* m_pOther;
  CVnRecordList** m_ppOldOut;
  // The replaced list is the item's to delete (no partner, recorded, not yet
  // replayed).
  BOOL m_bOwnsOldList = FALSE;
};
