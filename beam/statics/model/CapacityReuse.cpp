/*
 * Passes the question on to the class table kept in m_classes.
 */
#include "beam/statics/model/CapacityReuse.h"

const CRuntimeClass* CCapacityReuse::RecordClass(CVnTverrElem* point, CVnRecordList* list, int dataId) {
  return m_classes.RecordClass(point, list, dataId);
}
