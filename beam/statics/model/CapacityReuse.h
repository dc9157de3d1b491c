#pragma once
// What a run shares while it takes the design records of its section points
// again (CVnTverrElem::RetireCapacityRecords, TakeCapacityRecord): the
// default values of their classes and the class of the records a point
// makes for each of its lists (found once per class of point and list).

#include "beam/statics/model/DefaultValues.h"
#include "beam/statics/model/ListRecordClasses.h"

struct CRuntimeClass;
class CVnRecordList;
class CVnTverrElem;

class CCapacityReuse {
 public:
  CDefaultValues defaults;

  // The class of the records the point makes for its list of the data id.
  const CRuntimeClass* RecordClass(CVnTverrElem* point, CVnRecordList* list, int dataId);

 private:
  CListRecordClasses m_classes;
};
