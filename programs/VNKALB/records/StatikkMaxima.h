#pragma once
// The maxima list that a timber statics object owns (1313 of a bar, 1314 of
// a section point): made by the run record's list factory (a plain list
// without one), owned and registered as a child list of the statics object,
// and holding exactly one record once the object is attached new. The bar's
// and the section point's statics objects sit on different statics bases
// and share this part.

#include "platform/base/Types.h"

class CVnRecord;
class CVnRecordList;

class CStatikkMaxima {
 public:
  explicit CStatikkMaxima(int listId) : m_nListId(listId) {}

  // Makes the list and adds it to the owner's child lists (InitNew).
  void Create(CVnRecord* owner);
  // A statics object attached new (not loaded or undone) gets its record.
  void Attach(BOOL loadingOrUndoing);

  BOOL Holds(const CVnRecordList* list) const { return list && list == m_pList; }
  // The list for its id, else none.
  CVnRecordList* Find(int dataId) const { return dataId == m_nListId ? m_pList : nullptr; }
  int GetListId() const { return m_nListId; }
  // The one record, or none.
  CVnRecord* GetRecord() const;

 private:
  int m_nListId;
  CVnRecordList* m_pList = nullptr;  // owned through the owner's child lists
};
