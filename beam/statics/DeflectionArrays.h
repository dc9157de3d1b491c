#pragma once
// The serviceability deflections of a beam on plain arrays: for every
// serviceability combination the curvature of each section point (through
// the rule of its displacement record, CCurvatureRule), the integration of
// the curvatures along each span in its passes, the rotation of free
// cantilever ends, the span summaries and the section displacement extremes.
// It follows the spans' statics objects (CStatikkStavKB) step by step and
// value by value, reading the section forces of the combinations from their
// records and writing the displacement records once at the end. What a
// failing step leaves untouched keeps the values the records held.

#include <memory>
#include <vector>

#include "platform/base/Types.h"

class CCurvatureRule;
class CLodviVnRec;
class CStaticsArrays;
class CStatikkStavKB;
class CStavVnElem;
class CVnRecord;
class CVnRecordList;
class CVnTverrElem;

class CDeflectionArrays {
 public:
  // With the arrays of the solution that went just before (or none), whose
  // section values the combinations' records hold.
  CDeflectionArrays(CLodviVnRec* root, const CStaticsArrays* solved);
  ~CDeflectionArrays();
  CDeflectionArrays(const CDeflectionArrays&) = delete;
  CDeflectionArrays& operator=(const CDeflectionArrays&) = delete;

  // The deflection lines of the spans, one after the other while they
  // succeed (CStatikkStavKB::SolveSpanDeflections with the all-flag).
  BOOL Integrate();
  // The free start of the first span and the free end of the last turn with
  // the neighbouring span (CStatikkStavKB::RotateCantilever).
  void RotateCantilevers();
  // The span displacement summaries (made anew) and the section
  // displacement extremes, span by span while they succeed
  // (CStatikkStavKB::SolveSpanDisplacements with the all-flag).
  BOOL Summarise();
  // TRUE when every displacement is a finite number.
  BOOL AreFinite() const;
  // The values into the displacement, extremes and summary records.
  void Write();

 private:
  struct Span {
    CStavVnElem* record = nullptr;
    CStatikkStavKB* statics = nullptr;
    int passes = 0;
    double length = 0.0;
    double eModulus = 0.0;
    int codes = 0;
    int firstPoint = 0;
    int pointCount = 0;
  };
  struct Point {
    CVnTverrElem* record = nullptr;
    double x = 0.0;
    double inertia = 0.0;
    CVnRecord* extremes = nullptr;
  };
  // A value column of a displacement record of a point.
  float& Value(size_t combination, size_t point, int column) {
    return m_values[(combination * m_points.size() + point) * kStride + static_cast<size_t>(column)];
  }
  CVnRecord*& Record(size_t combination, size_t point) {
    return m_records[combination * m_points.size() + point];
  }
  const CCurvatureRule* RuleOf(CVnRecord* displacement, CVnRecord* forces, double eModulus);
  // The records of the list that refer to the combinations, in their order
  // (none where it has none).
  void FindRecords(CVnRecordList* list, std::vector<CVnRecord*>& records) const;
  // The displacement and combination records and the displacement extremes
  // of the span's points as the generation that kept them found them;
  // FALSE when it did not keep them or found them for other combinations.
  bool TakeKeptRecords(const Span& span);
  BOOL IntegrateSpan(const Span& span);
  void RotateCantilever(size_t span, bool start);
  BOOL SummariseSpan(size_t span);

  static constexpr size_t kStride = 10;  // columns 0 to 9

  CLodviVnRec* m_pRoot;
  std::vector<Span> m_spans;
  std::vector<Point> m_points;
  std::vector<CVnRecord*> m_combinations;  // of type 1 or 8, in list order
  std::vector<CVnRecord*> m_records;       // [combination][point]: displacement records
  std::vector<CVnRecord*> m_forces;        // [combination][point]: combination records
  std::vector<float> m_values;             // [combination][point][kStride]
  std::vector<float> m_forceValues;        // [combination][point][19]
  std::vector<float> m_extremes;           // [point][3]: columns 1 and 2
  // The summaries made: per span the record over all combinations, then one
  // per combination, each with its three values.
  struct Summary {
    CVnRecord* record = nullptr;
    float values[4] = {};
  };
  std::vector<std::vector<Summary>> m_summaries;
  struct Rule {
    const void* displacementClass;
    const void* forcesClass;
    double eModulus;
    std::unique_ptr<CCurvatureRule> rule;
  };
  std::vector<Rule> m_rules;
};
