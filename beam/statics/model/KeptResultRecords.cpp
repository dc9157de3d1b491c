/*
 * Empties all six lists together, so that their per-point indexing stays consistent; the records
 * pointed to are not deleted.
 */
#include "beam/statics/model/KeptResultRecords.h"

void CKeptResultRecords::Clear() {
  loadCases.clear();
  calculated.clear();
  serviceability.clear();
  points.clear();
  records.clear();
  combinationClasses.clear();
}
