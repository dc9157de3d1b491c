#pragma once
// What a run shares while it takes the design records of its section points
// again (CVnTverrElem::RetireCapacityRecords, TakeCapacityRecord): the
// default values of their classes and the class of the records a point
// makes for each of its lists (found once per class of point and list).

#include <vector>

#include "beam/statics/model/DefaultValues.h"

struct CRuntimeClass;
class CVnRecordList;
class CVnTverrElem;

class CCapacityReuse {
 public:
  CDefaultValues defaults;

  // The class of the records the point makes for its list of the data id.
  const CRuntimeClass* RecordClass(CVnTverrElem* point, CVnRecordList* list, int dataId);

 private:
  struct Probe {
    const CRuntimeClass* point;
    int dataId;
    const CRuntimeClass* record;
  };
  std::vector<Probe> m_probes;
};
