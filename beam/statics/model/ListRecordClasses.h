#pragma once
// The class of the records a section point makes for one of its lists,
// found once per class of point and list (a record made and dropped tells
// it) and remembered for the rest of a run.

#include <vector>

struct CRuntimeClass;
class CVnRecordList;
class CVnTverrElem;

class CListRecordClasses {
 public:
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
