#pragma once
// The result records of section points that a generation for a solution
// kept, as their lists were found to hold them: per point, in the order the
// points were put back, its records of the load cases, of the calculated
// combinations and of the serviceability combinations in the order of the
// targets below, then its two extremes records and its displacement
// extremes record. The solution takes them from here instead of searching
// the points' lists again.

#include <cstddef>
#include <vector>

struct CRuntimeClass;
class CVnRecord;
class CVnTverrElem;

struct CKeptResultRecords {
  std::vector<CVnRecord*> loadCases;
  std::vector<CVnRecord*> calculated;      // every combination but those not calculated
  std::vector<CVnRecord*> serviceability;  // of type 1 or 8
  std::vector<CVnTverrElem*> points;
  std::vector<CVnRecord*> records;
  // Per point, the class of its combination records (every one of them has
  // it).
  std::vector<const CRuntimeClass*> combinationClasses;

  size_t PerPoint() const { return loadCases.size() + calculated.size() + serviceability.size() + 3; }
  CVnRecord* const* RecordsOf(size_t point) const { return records.data() + point * PerPoint(); }
  void Clear();
};
