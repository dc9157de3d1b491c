#pragma once
// A value of the statics' results that is not a finite number: a real column
// of a record below the spans and supports of a beam (their results at the
// section points, the supports and the spans, and the spans' end forces and
// stiffness matrices). A run that succeeded leaves none; the calculation
// record asserts it in debug builds.

#include <string>

class CLodviVnRec;
class CVnRecord;

class CNonFiniteResult {
 public:
  // The first one found, or none (an empty result).
  static CNonFiniteResult Find(CLodviVnRec* root);

  explicit operator bool() const { return m_pRecord != nullptr; }
  CVnRecord* GetRecord() const { return m_pRecord; }
  // The column, or -1 for an element of a matrix of the record.
  int GetColumn() const { return m_nColumn; }
  // The record's class and the column, for the report of a failed check.
  std::string Describe() const;

 private:
  CVnRecord* m_pRecord = nullptr;
  int m_nColumn = -1;
};
