#pragma once
// What the section points that a generation keeps share while each is put
// back as a new point of the beam would be (CVnTverrElem::ResetForNewSolution):
// the default values of their records' classes, the class of the records
// a point makes for each of its lists (found once per class of point and
// list), the combinations that give a point records, and, for a solution,
// the references of the points' records in the order new points would make
// them and the result records the points were found to hold.

#include <utility>
#include <vector>

#include "beam/statics/model/DefaultValues.h"
#include "beam/statics/model/KeptResultRecords.h"
#include "beam/statics/model/ListRecordClasses.h"

struct CRuntimeClass;
class CVnRecord;
class CVnRecordList;
class CVnTverrElem;

class CSectionReset {
 public:
  // A solution writes the results of the load cases and combinations and
  // their extremes itself: those records keep their values, and the
  // references are collected.
  bool forSolution = false;
  CDefaultValues defaults;
  std::vector<std::pair<CVnRecord*, int>> references;
  // The targets (made once, from the first point's load cases and
  // combinations) and, for a solution, the records of the points put back.
  CKeptResultRecords kept;

  // The load cases and combinations of the points' records, from those
  // given for the first point.
  const CKeptResultRecords& Targets(const std::vector<CVnRecord*>& loadCases,
                                    const std::vector<CVnRecord*>& combinations);

  // The class of the records the point makes for its list of the data id.
  const CRuntimeClass* RecordClass(CVnTverrElem* point, CVnRecordList* list, int dataId);
  // Whether a record's only reference is its column 0 (a result record's
  // load case or combination).
  bool RefersByColumnZero(CVnRecord* record);

 private:
  CListRecordClasses m_classes;
  bool m_bTargets = false;
  std::vector<std::pair<const CRuntimeClass*, bool>> m_columnZero;
};
