#pragma once
// The base of every element record of the statics model (spans, support
// nodes, section points, columns, cross-section geometries, bar segments):
// no columns of its own. It knows where its subclasses keep their child-list
// pointers, so that a record that replaces another (a change of type) can
// take the other's child lists over, undoably.

#include "framework/data/VnRecord.h"

class CVnElemData : public CVnRecord {
  DECLARE_SERIAL(CVnElemData)

 public:
  CVnElemData();
  ~CVnElemData() override;

  // The member that holds the child list of a data id, or null when the
  // class keeps no such list. Subclasses with child lists answer their own.
  virtual CVnRecordList** GetListMember(int dataId);

  // When this element has the list, it is exchanged with the other record's
  // list of the same data id (with an undo item): this element then holds
  // what the other held, and the other this element's old list. The member
  // is updated in place.
  void CopySubList(CVnRecord* other, CVnRecordList*& list);
};
