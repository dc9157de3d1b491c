#pragma once
// Undo item of a child list replaced by another (or swapped with another
// record's): the record, both lists, where the record keeps its list pointer,
// and the partner record of a swap with where it keeps its own. Without a
// partner an owned replaced list is handed to the item, which holds it until
// the replay gives it back and deletes it otherwise.

#include <memory>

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

  // Takes the replaced list (the old list) over until the replay.
  void HoldReplacedList(std::unique_ptr<CVnRecordList> list);

  CVnRecord* m_pRecord;
  CVnRecordList* m_pOldList;
  CVnRecordList* m_pNewList;
  CVnRecordList** m_ppNewOut;
  CVnRecord* m_pOther;
  CVnRecordList** m_ppOldOut;

 private:
  std::unique_ptr<CVnRecordList> m_pHeldList;  // the old list while the item holds it
};
