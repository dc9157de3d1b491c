#pragma once
// The statics of one solution on plain arrays. The solution reads the model
// once (spans, section points, nodes, the load cases with the parts of their
// loads, the combinations with their rows), computes every number on arrays
// (per load case the end forces, the section values and the support
// results; per combination, working combinations of span-wise rows
// included, the section and support results; the extremes) and writes the
// result records once at the end. The arithmetic is the records' own, in
// their order of summation: the section records' through the rule of their
// class (CSectionCombinationRule), the support records' as their operations
// do it, and every value rounded as the record stores it.
//
// A span-wise row cuts its load case into one working case per span; the
// working cases are solved once per load case and solution, and the working
// combination of the row's factors is formed from them for the combination.
// None of it is a record.

#include <memory>
#include <vector>

#include "beam/statics/combinations/CombinationKind.h"
#include "beam/statics/combinations/CombinationRowValues.h"
#include "beam/statics/loads/LoadPart.h"
#include "platform/base/Types.h"

struct CRuntimeClass;
class CKnuteVnElem;
class CLodviVnRec;
class CSectionCombinationRule;
class CStavVnElem;
class CVnEndKreftRec;
class CVnMatrise;
class CVnRecord;
class CVnRecordList;
class CVnTverrElem;

class CStaticsArrays {
 public:
  // Reads the model of the run record: its section points must be those of
  // this solution.
  explicit CStaticsArrays(CLodviVnRec* root);
  ~CStaticsArrays();
  CStaticsArrays(const CStaticsArrays&) = delete;
  CStaticsArrays& operator=(const CStaticsArrays&) = delete;

  // The index of a load case or combination of the run record, -1 for none.
  int FindLoadCase(const CVnRecord* loadCase) const;
  int FindCombination(const CVnRecord* combination) const;

  // One load case on its own, with the inverse stiffness of the n active
  // nodes: the fixed-end terms of its loads, the node rotations, the final
  // end forces of the spans held at both ends, the section values and the
  // support forces.
  void SolveLoadCase(int loadCase, int n, const CVnMatrise& inverse);
  // The working combination of a span-wise row of the combination being
  // formed: its load case cut into one working case per span, each entered
  // with the row's factors. Once per combination and load case (a second
  // span-wise row of the case enters the same one). The combination then
  // enters it in place of the load case.
  void AddSpanWiseTerm(int combination, int loadCase, const CVnRecord* row, int n, const CVnMatrise& inverse);
  // The combination's results from its rows; FALSE when a record it needs
  // is missing. Its working combinations go.
  BOOL FormCombination(int combination);
  // The extremes reset; then, in list order, every ultimate combination
  // into extremes 0 and every serviceability one into extremes 1.
  void ResetExtremes();
  BOOL UpdateExtremes();
  // TRUE when every result is a finite number.
  BOOL AreFinite() const;
  // Writes every result into the records, and forms the span summaries
  // from them; FALSE when a span lacks a summary record.
  BOOL Write();

  // After Write, for the deflections that follow: the section points in the
  // order of the spans and their lists, the place of a combination among the
  // calculated ones (-1 for none), and the values (columns 1 to 18) the
  // record of a calculated combination holds at a point: FALSE when the
  // record there is not the one given.
  size_t GetPointCount() const { return m_points.size(); }
  CVnTverrElem* GetPoint(size_t point) const { return m_points[point].record; }
  int FindCalculated(const CVnRecord* combination) const;
  BOOL ReadWrittenSection(int calculated, const CVnRecord* record, size_t point, float* values) const;

 private:
  struct Span {
    CStavVnElem* record = nullptr;
    double length = 0.0;
    int codes = 0;
    const CVnMatrise* stiffness = nullptr;
    int firstPoint = 0;
    int pointCount = 0;
    int startNode = -1;
    int endNode = -1;
    // Its section points: [PointsBegin, PointsEnd).
    size_t PointsBegin() const { return static_cast<size_t>(firstPoint); }
    size_t PointsEnd() const { return static_cast<size_t>(firstPoint + pointCount); }
  };
  struct Point {
    CVnTverrElem* record = nullptr;
    int span = 0;
    double x = 0.0;
  };
  struct Node {
    CKnuteVnElem* record = nullptr;
    int code = 0;
    int active = -1;  // among the active nodes
    double spring = 0.0, below = 1.0, above = 0.0;
    bool reactionsByEnds = false;  // its support forces take the spans' end forces
  };
  struct Row {
    const CVnRecord* record = nullptr;
    int loadCase = -1;
    CCombinationRowValues values;
    int durationClass = 0;
  };
  struct Combination {
    CVnRecord* record = nullptr;
    CombinationKind kind = CombinationKind::kUltimate;
    int calculated = -1;  // place among the calculated combinations
    std::vector<Row> rows;
  };
  struct LoadCase {
    CVnRecord* record = nullptr;
    int durationClass = 0;
    bool booksEndForces = false;  // its supports take the spans' end forces
    std::vector<CLoadPart> parts;
  };
  // One end of a span as the solution works with it (N mm and N): the end
  // moment, the end shear and the vertical force on the node.
  struct EndForces {
    double moment = 0.0;
    double shear = 0.0;
    double force = 0.0;
  };
  // A span's end forces, the rows of its 2 x 3 end-force matrix.
  struct SpanEnds {
    EndForces start;
    EndForces end;
  };
  // A section point's values (N mm and N).
  struct SectionForces {
    float moment = 0.0f;
    float shear = 0.0f;
    float reducedShear = 0.0f;
  };
  // The results of one load case (or working case): per span its end
  // forces; per point its section values; per node its rotation, then per
  // node its five support values.
  struct CaseResults {
    std::vector<SpanEnds> ends;
    std::vector<SectionForces> sections;
    std::vector<float> nodes;
    // The section values as the combinations take them: kNm and kN, three
    // per point.
    std::vector<double> combined;
  };
  // A working combination of one load case for one combination.
  struct Working {
    int loadCase = -1;
    std::vector<float> sections;  // per point, kSectionStride
    std::vector<float> nodes;     // per node, kNodeStride: displacements then support forces
  };

  void ReadSpansAndPoints();
  void ReadNodes();
  void ReadLoadCases();
  void ReadCombinations();
  void ReadPointRecords();
  void TakeKeptRecords(const Span& span, const std::vector<CVnRecord*>& loadCases,
                       const std::vector<CVnRecord*>& calculated, std::vector<bool>& found,
                       std::vector<const CRuntimeClass*>& classes);
  void ReadNodeRecords();

  // The results of the parts of a load case's loads: end forces only on the
  // spans that have a record for them (all without endRecords), support
  // forces only when the case books them.
  void Solve(const std::vector<CLoadPart>& parts, const std::vector<bool>* endRecords, bool booksEndForces,
             int n, const CVnMatrise& inverse, CaseResults& results) const;
  // The steps of Solve, in their order. Which spans get end forces: all
  // without endRecords.
  static bool HasEnds(const std::vector<bool>* endRecords, size_t span);
  // 1. The fixed-end (or cantilever) terms of the loads on every span.
  void AddFixedEndTerms(const std::vector<CLoadPart>& parts, const std::vector<bool>* endRecords,
                        std::vector<SpanEnds>& ends) const;
  // 2. and 3. The unbalanced end moments at the n active nodes (none at a
  // node of code 6).
  std::vector<double> UnbalancedMoments(const std::vector<SpanEnds>& ends,
                                        const std::vector<bool>* endRecords, int n) const;
  // 4. The rotations of the active nodes: the inverse stiffness times the
  // unbalanced moments, summed in extended precision; 5. kept per node.
  static std::vector<double> NodeRotations(const CVnMatrise& inverse, const std::vector<double>& moments,
                                           int n);
  void KeepRotations(const std::vector<double>& rotations, int n, float* perNode) const;
  // 6. The spans held at both ends take the rotations into their end forces.
  void TakeRotations(const std::vector<double>& rotations, const std::vector<bool>* endRecords, int n,
                     std::vector<SpanEnds>& ends) const;
  // 7. Every section point takes its span's start forces and the local
  // effect of each load at its position; then its values in kNm and kN.
  void AddSectionValues(const std::vector<CLoadPart>& parts, const std::vector<bool>* endRecords,
                        CaseResults& results) const;
  // 8. The supports whose forces come from the spans' ends book them.
  void BookSupportForces(const std::vector<SpanEnds>& ends, const std::vector<bool>* endRecords,
                         float* supports) const;
  // The results of the working cases of a load case, one per span, made on
  // first use.
  const std::vector<CaseResults>& WorkingCases(int loadCase, int n, const CVnMatrise& inverse);
  // The rows of a combination (or a working combination) at every section
  // point and node.
  void CombineSections(int combination, const std::vector<struct CCombinationRowInput>& rows,
                       std::vector<float>& values) const;
  // The rows at every node: each row's source is a load case's node
  // results (CaseResults::nodes) or a working combination's node values.
  struct NodeRow {
    const float* source = nullptr;
    bool working = false;
    CCombinationRowValues factors;
  };
  void CombineNodes(const std::vector<NodeRow>& rows, std::vector<float>& values) const;
  const Working* FindWorking(int loadCase) const;

  BOOL WriteSpanSummaries();

  CLodviVnRec* m_pRoot;
  std::vector<Span> m_spans;
  std::vector<double> m_lengths;
  std::vector<Point> m_points;
  std::vector<Node> m_nodes;
  std::vector<LoadCase> m_loadCases;
  std::vector<Combination> m_combinations;
  int m_nCalculated = 0;
  BOOL m_bRecordsComplete = TRUE;

  // The records the results go to: per load case and span the end forces;
  // per point the load-case records, the calculated combinations' records
  // and the two extremes; per node the same for displacements and support
  // forces.
  std::vector<CVnEndKreftRec*> m_endRecords;            // [loadCase][span]
  std::vector<CVnRecord*> m_loadCaseRecords;            // [loadCase][point]
  std::vector<CVnRecord*> m_combinationRecords;         // [calculated][point]
  std::vector<const CSectionCombinationRule*> m_rules;  // [calculated][point]
  std::vector<CVnRecord*> m_extremesRecords;            // [index][point]
  std::vector<CVnRecord*> m_nodeLoadCaseRecords;        // [loadCase][node] x 2: displacement, support
  std::vector<CVnRecord*> m_nodeCombinationRecords;     // [combination][node] x 2
  std::vector<CVnRecord*> m_nodeExtremesRecords;        // [index][node] x 2

  // The results.
  std::vector<CaseResults> m_cases;                      // per load case
  std::vector<float> m_sections;                         // [calculated][point][kSectionStride]
  std::vector<unsigned char> m_writtenCounts;            // [calculated][point]: columns the record holds
  std::vector<float> m_nodeResults;                      // [combination][node][kNodeStride]
  std::vector<float> m_sectionExtremes;                  // [index][point][kExtremesStride]
  std::vector<float> m_nodeExtremes;                     // [index][node][kNodeStride]
  std::vector<std::vector<CaseResults>> m_workingCases;  // per load case, made on first use
  std::vector<Working> m_working;                        // of the combination being formed
};
