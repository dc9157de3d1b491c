/*
 * Solves a continuous beam on flat arrays instead of on its records. The constructor copies nodes,
 * spans, section points, load cases and combinations into vectors and looks up the result records
 * that belong to them; SolveLoadCase, FormCombination and UpdateExtremes then compute in the
 * arrays, and Write stores the results in the records. Load cases have to be solved before the
 * combinations that use them, AddSpanWiseTerm has to precede the FormCombination it serves, and
 * ResetExtremes has to precede UpdateExtremes. Results lie in blocks per case or combination, then
 * per point or node, so an index is (block x points + point) x stride.
 */
#include "beam/statics/StaticsArrays.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KeptResultRecords.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/RecordReference.h"
#include "beam/statics/model/SpanEndCodes.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/FeltKreftKBRec.h"
#include "beam/statics/results/OpplLKreftKBRec.h"
#include "beam/statics/results/ResultGroups.h"
#include "beam/statics/results/ResultLayout.h"
#include "beam/statics/results/SectionCombinationRule.h"
#include "beam/statics/results/TExtrKBSnittRec.h"
#include "beam/statics/results/TKombSnittRec.h"
#include "framework/data/VnRecordList.h"

namespace {

// Values per section point of a combination (columns 0 to 18), of the
// extremes (0 to 16), and per node (displacements at 0 to 8, support forces
// at 9 to 29, each index 0 unused).
constexpr int kSectionStride = 19;
constexpr int kExtremesStride = 17;
constexpr int kDisplacements = 0;
constexpr int kDisplacementCount = 8;
constexpr int kSupports = 9;
constexpr int kSupportCount = 20;
// 9 + 20 + 1 = 30 floats per node: four displacement groups of 2 at 1 to 8 and four support groups
// of 5 at 10 to 29. Places 0 and 9 stay unused, so each part can be addressed by column id from
// its own start.
constexpr int kNodeStride = kSupports + kSupportCount + 1;
constexpr int kDisplacementWidth = 2;
constexpr int kSupportWidth = 5;

// The units of the solution (N mm and N) against those of the combinations
// (kNm and kN).
constexpr double kNmmPerKNm = 1.0e6;
constexpr double kNPerKN = 1000.0;

// The index of the extremes a combination of the kind takes part in:
// ultimate 0, those that give deflections 1, none -1.
int ExtremesIndexOf(CombinationKind kind) {
  if (kind == CombinationKind::kUltimate) return 0;
  // A kind that gets an index here must also be a calculated one, because UpdateExtremes uses the
  // combination's calculated number as an array index.
  if (GivesDeflections(kind)) return 1;
  return -1;
}

template <typename T, typename Op>
void ForEach(CVnRecordList* list, Op op) {
  // A null list visits nothing, and records of another kind are passed over. GetNext has already
  // moved on when op runs.
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
    if (auto* record = RecordOfKind<T>(list->GetNext(p))) op(record);
  }
}

// The records of the list that refer to the targets (column 0), in the
// targets' order, into out[i x step]: the list holds them in that order as
// a rule, and is searched for a target whose record stands elsewhere. None
// where the list has none.
void MatchRecords(CVnRecordList* list, const std::vector<CVnRecord*>& targets, CVnRecord** out, size_t step) {
  // Walks list and targets side by side until the first mismatch. With targets A, B, C and a list
  // A, C, B, A is placed directly, next stays 1, and B and C are searched for below. The step lets
  // the caller fill one point's or node's places in an array laid out by target first.
  size_t next = 0;
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p && next < targets.size(); ++next) {
    CVnRecord* record = list->GetNext(p);
    if (ReferenceOf(record) != targets[next]) break;
    out[next * step] = record;
  }
  for (size_t i = next; i < targets.size(); ++i)
    out[i * step] = FindRecordByReference(list, targets[i], static_cast<int>(i));
}

// Writes result values (index = column) into records through the layout
// of their class, found once for a run of records of one class.
class CResultWriter {
 public:
  // The number of value columns the record last written has.
  int GetCount() const { return m_pLayout ? m_pLayout->GetCount() : 0; }

  void Write(CVnRecord* record, const float* values, int count) {
    // A null record leaves the layout of the previous record in place, so GetCount describes this
    // record only if it was not null.
    if (!record) return;
    if (record->GetRuntimeClass() != m_pClass) {
      m_pClass = record->GetRuntimeClass();
      m_pLayout = CResultLayout::Of(record);
    }
    if (m_pLayout) m_pLayout->Write(record, values, count);
  }

 private:
  // The class and layout of the last record written. The layout is borrowed from CResultLayout::Of
  // and not released here; it is null for a class without one, and such records are skipped.
  const CRuntimeClass* m_pClass = nullptr;
  const CResultLayout* m_pLayout = nullptr;
};

// The node arithmetic: the groups of a combination record of the node's
// displacements (width 2) or support forces (width 5) take one row, each
// value then stored as the record stores it.
void StoreAll(float* kept, const double* columns, int count) {
  for (int i = 1; i <= count; ++i) StoreResultValue(kept[i], columns[i]);
}

void LoadAll(const float* kept, double* columns, int count) {
  columns[0] = 0.0;
  for (int i = 1; i <= count; ++i) columns[i] = kept[i];
}

void AddNodeRow(float* kept, int count, int width, const double* loadCase, const float* working,
                const CCombinationRowValues& factors) {
  // A working row brings values that already lie in groups, so loadCase is null and groups are
  // combined with groups. The buffers fit the larger block, 20 support values plus the unused
  // index 0; displacements use the first 9 places.
  if (working) {
    double columns[kSupportCount + 1];
    double theirs[kSupportCount + 1];
    LoadAll(kept, columns, count);
    LoadAll(working, theirs, count);
    // The factors of a span-wise row went into the working combination when AddSpanWiseTerm formed
    // it, so the result is taken at 1.0 here and not multiplied a second time.
    const bool asIs = factors.criterion == CEnkKombVnRec::kVariableBySpan;
    CResultGroups(width).AddWorkingGroups(columns, theirs, asIs ? 1.0 : factors.MaxFactor(),
                                          asIs ? 1.0 : factors.MinFactor());
    StoreAll(kept, columns, count);
    return;
  }
  // CResultGroups::AddByRow on the stored values: each pair's group by the
  // sign of its leader takes the largest factor, the other (unless it is 0)
  // the smallest; groups C and D hold the first two values exchanged.
  const double fmax = factors.MaxFactor();
  const double fmin = factors.MinFactor();
  auto add = [&](int group, double factor) {
    float* start = kept + 1 + group * width;
    const bool exchanged = group >= 2;
    for (int i = 0; i < width; ++i) {
      // For groups C and D places 0 and 1 swap their source and the rest stay: with five values
      // the order read is 1, 0, 2, 3, 4.
      const int from = exchanged && i < 2 ? 1 - i : i;
      StoreResultValue(start[i], start[i] + factor * loadCase[from]);
    }
  };
  // Example with values -10 and 4, fmax 1.5 and fmin 1.0: the leader -10 is not positive, so group
  // B adds -15 and group A adds -10. The leader 4 is positive, so group C adds 6 and -15 to its
  // first two places and group D adds 4 and -10. A leader of exactly 0 counts as not positive.
  for (int pair = 0; pair < 2; ++pair) {
    const bool positive = loadCase[pair] > 0;
    add(positive ? pair * 2 : pair * 2 + 1, fmax);
    if (fmin != 0.0) add(positive ? pair * 2 + 1 : pair * 2, fmin);
  }
}

void ResetExtremesValues(float* kept, int count, int width) {
  // The array has room for 20 values, so count must not exceed that; sections, displacements and
  // support forces all pass through here.
  double columns[kSupportCount + 1] = {};
  CResultGroups(width).ResetExtremes(columns);
  for (int i = 1; i <= count; ++i) kept[i] = static_cast<float>(columns[i]);
}

void TakeNodeExtremes(float* kept, const float* combination, int count, int width) {
  double columns[kSupportCount + 1];
  double theirs[kSupportCount + 1];
  LoadAll(kept, columns, count);
  LoadAll(combination, theirs, count);
  CResultGroups(width).TakeExtremes(columns, theirs, false);
  StoreAll(kept, columns, count);
}

bool AllFinite(const float* values, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (!std::isfinite(values[i])) return false;
  }
  return true;
}

}  // namespace

// --- Reading the model -------------------------------------------------------------------------------

CStaticsArrays::CStaticsArrays(CLodviVnRec* root) : m_pRoot(root) {
  // The order matters: spans refer to nodes by index, load cases split their loads over the spans
  // and lengths, and combination rows refer to load cases by index. The two record readers come
  // last because they size their arrays from all of these counts.
  ReadNodes();
  ReadSpansAndPoints();
  ReadLoadCases();
  ReadCombinations();
  ReadPointRecords();
  ReadNodeRecords();
  m_cases.resize(m_loadCases.size());
  m_workingCases.resize(m_loadCases.size());
  for (CaseResults& results : m_cases) {
    results.ends.assign(m_spans.size(), SpanEnds());
    results.sections.assign(m_points.size(), SectionForces());
    // Six floats per node, but not side by side: first one rotation for every node, then five
    // support values per node. With 3 nodes the rotations are at 0 to 2 and the support values of
    // node 2 at 13 to 17.
    results.nodes.assign(m_nodes.size() * 6, 0.0f);
    results.combined.assign(m_points.size() * 3, 0.0);
  }
  // Section results exist only for calculated combinations, while node results have a block for
  // every combination. 2 calculated combinations and 10 points give 2 x 10 x 19 = 380 floats.
  m_sections.assign(static_cast<size_t>(m_nCalculated) * m_points.size() * kSectionStride, 0.0f);
  m_nodeResults.assign(m_combinations.size() * m_nodes.size() * kNodeStride, 0.0f);
  // Two sets of extremes, in the order of ExtremesIndexOf: ultimate first, then the kinds that
  // give deflections.
  m_sectionExtremes.assign(2 * m_points.size() * kExtremesStride, 0.0f);
  m_nodeExtremes.assign(2 * m_nodes.size() * kNodeStride, 0.0f);
}

CStaticsArrays::~CStaticsArrays() = default;

void CStaticsArrays::ReadNodes() {
  int active = 0;
  ForEach<CKnuteVnElem>(m_pRoot->GetNodes(), [&](CKnuteVnElem* record) {
    Node node;
    node.record = record;
    node.code = record->GetDofCode();
    // Only nodes with a code other than 0 get a number, which is their row in the equation system.
    // Codes 6, 0, 1 would give the numbers 0, none and 1.
    if (node.code != 0) node.active = active++;
    if (auto* support = dynamic_cast<CKnuteOpplKBElem*>(record))
      support->GetMomentShares(node.spring, node.below, node.above);
    // A first value only; ReadNodeRecords decides again for these supports once their result
    // records are known.
    node.reactionsByEnds = dynamic_cast<CKnuteOpplElem*>(record) != nullptr;
    m_nodes.push_back(node);
  });
}

void CStaticsArrays::ReadSpansAndPoints() {
  // Gives -1 for a node that is not in the list, also for a null pointer; BookSupportForces skips
  // such span ends.
  auto nodeIndex = [this](CVnRecord* record) {
    for (size_t i = 0; i < m_nodes.size(); ++i) {
      if (m_nodes[i].record == record) return static_cast<int>(i);
    }
    return -1;
  };
  ForEach<CStavVnElem>(m_pRoot->GetBars(), [&](CStavVnElem* record) {
    Span span;
    span.record = record;
    span.length = record->GetLength();
    span.codes = record->GetEndCodes();
    span.stiffness = record->GetStiffnessMatrix();
    span.startNode = nodeIndex(record->GetPointer(CStavVnElem::kColStartNode));
    span.endNode = nodeIndex(record->GetPointer(CStavVnElem::kColEndNode));
    // The points of a span are added in one unbroken run, so firstPoint and pointCount are enough
    // to find them again. Nothing else may be put into m_points between these lines and the count
    // below.
    span.firstPoint = static_cast<int>(m_points.size());
    const int index = static_cast<int>(m_spans.size());
    ForEach<CVnTverrElem>(record->GetSectionList(), [&](CVnTverrElem* point) {
      m_points.push_back({point, index, point->GetPosition()});
    });
    span.pointCount = static_cast<int>(m_points.size()) - span.firstPoint;
    m_spans.push_back(span);
    // The lengths are kept a second time as a plain vector, in span order, because CollectParts
    // and SplitValues take them in that form.
    m_lengths.push_back(span.length);
  });
}

void CStaticsArrays::ReadLoadCases() {
  std::vector<CStavVnElem*> spans;
  for (const Span& span : m_spans) spans.push_back(span.record);
  ForEach<CVnRecord>(m_pRoot->GetLoadCases(), [&](CVnRecord* record) {
    LoadCase loadCase;
    loadCase.record = record;
    if (auto* own = RecordOfKind<CLastKBRec>(record)) {
      // Only load cases of this class carry a duration class and have their end forces booked on
      // the supports; other cases are still solved, but their support values stay 0.
      loadCase.durationClass = own->GetInt(CLastKBRec::kColDurationClass);
      loadCase.booksEndForces = true;
    }
    // Each part names its span by index in the order of m_spans, which is why the spans are handed
    // over in that same order.
    if (auto* own = dynamic_cast<CLastVnRec*>(record)) own->CollectParts(spans, m_lengths, loadCase.parts);
    m_loadCases.push_back(std::move(loadCase));
  });
}

void CStaticsArrays::ReadCombinations() {
  ForEach<CKombVnRec>(m_pRoot->GetCombinations(), [&](CKombVnRec* record) {
    Combination combination;
    combination.record = record;
    combination.kind = record->GetKind();
    // Two numberings exist side by side. If the first and third of three combinations are
    // calculated, their calculated numbers are 0 and 1 but their indexes are 0 and 2. Section
    // arrays use the first numbering, node arrays the second.
    if (IsCalculated(combination.kind)) combination.calculated = m_nCalculated++;
    ForEach<CEnkKombVnRec>(record->GetRows(), [&](CEnkKombVnRec* rowRecord) {
      Row row;
      row.record = rowRecord;
      // The index is -1 when the row points to no load case in the list. The row is kept all the
      // same, and FormCombination stops at it.
      row.loadCase = FindLoadCase(rowRecord->GetPointer(CEnkKombVnRec::kColLoadCase));
      row.values = CCombinationRowValues::FromRow(rowRecord);
      if (row.loadCase >= 0) row.durationClass = m_loadCases[static_cast<size_t>(row.loadCase)].durationClass;
      combination.rows.push_back(row);
    });
    m_combinations.push_back(std::move(combination));
  });
}

void CStaticsArrays::ReadPointRecords() {
  const size_t points = m_points.size();
  std::vector<CVnRecord*> loadCases;
  for (const LoadCase& loadCase : m_loadCases) loadCases.push_back(loadCase.record);
  std::vector<CVnRecord*> calculated;
  for (const Combination& combination : m_combinations) {
    if (combination.calculated >= 0) calculated.push_back(combination.record);
  }
  // These arrays have one place for every pairing, and null marks a record that does not exist.
  // Later steps test for null instead of searching the lists again.
  m_endRecords.assign(m_loadCases.size() * m_spans.size(), nullptr);
  m_loadCaseRecords.assign(m_loadCases.size() * points, nullptr);
  m_combinationRecords.assign(calculated.size() * points, nullptr);
  m_rules.assign(calculated.size() * points, nullptr);
  m_extremesRecords.assign(2 * points, nullptr);
  for (size_t s = 0; s < m_spans.size(); ++s) {
    std::vector<CVnRecord*> records(m_loadCases.size(), nullptr);
    MatchRecords(m_spans[s].record->GetEndForceList(), loadCases, records.data(), 1);
    for (size_t l = 0; l < records.size(); ++l)
      m_endRecords[l * m_spans.size() + s] = RecordOfKind<CVnEndKreftRec>(records[l]);
  }
  std::vector<bool> found(points, false);
  // The class of each point's combination records where the generation
  // found it.
  std::vector<const CRuntimeClass*> classes(points, nullptr);
  // Records the generation kept are taken over first, since that avoids a search through the lists
  // of each point. Only the points this leaves unmarked in found are looked up below.
  for (const Span& span : m_spans) TakeKeptRecords(span, loadCases, calculated, found, classes);
  for (size_t p = 0; p < points; ++p) {
    if (found[p]) continue;
    CVnTverrElem* point = m_points[p].record;
    MatchRecords(point->GetChildList(CVnTverrElem::kLoadCaseResults), loadCases, &m_loadCaseRecords[p],
                 points);
    MatchRecords(point->GetChildList(CVnTverrElem::kCombinationResults), calculated, &m_combinationRecords[p],
                 points);
    for (int index : {0, 1}) m_extremesRecords[index * points + p] = point->GetExtremesRecord(index);
  }
  // The rule of each combination record, found once per class of record.
  const CRuntimeClass* lastClass = nullptr;
  const CSectionCombinationRule* lastRule = nullptr;
  for (size_t i = 0; i < m_combinationRecords.size(); ++i) {
    CVnRecord* record = m_combinationRecords[i];
    // The index runs combination by combination over all points, so i % points is the point. A
    // class known from the generation holds for all combination records of that point and spares
    // the call to the record.
    const CRuntimeClass* known = classes[i % points];
    const CRuntimeClass* recordClass = !record ? nullptr : known ? known : record->GetRuntimeClass();
    // The rule is looked up again only when the class changes, or for a missing record, which gets
    // no rule.
    if (recordClass != lastClass || !record) {
      auto* own = RecordOfKind<CTKombSnittRec>(record);
      lastRule = own ? &own->GetCombinationRule() : nullptr;
      lastClass = recordClass;
    }
    m_rules[i] = lastRule;
    // A missing record, or one of another kind, makes FormCombination return FALSE for the
    // calculated combinations, though their values are still computed where there is a rule.
    if (!lastRule) m_bRecordsComplete = FALSE;
  }
}

// The records of the span's points that the generation kept, as it found
// them, when it found them for the load cases and combinations of this
// solution.
void CStaticsArrays::TakeKeptRecords(const Span& span, const std::vector<CVnRecord*>& loadCases,
                                     const std::vector<CVnRecord*>& calculated, std::vector<bool>& found,
                                     std::vector<const CRuntimeClass*>& classes) {
  if (!span.record->WereSectionsKept()) return;
  const CKeptResultRecords& kept = span.record->GetKeptRecords();
  // The kept records are addressed by position, so the load cases and combinations must be the
  // same ones in the same order. If a list or the point count differs, nothing is taken and the
  // lists are searched instead.
  if (kept.loadCases != loadCases || kept.calculated != calculated ||
      kept.points.size() != static_cast<size_t>(span.pointCount))
    return;
  const size_t points = m_points.size();
  const size_t first = static_cast<size_t>(span.firstPoint);
  const size_t count = static_cast<size_t>(span.pointCount);
  // The kept points stand in the order of their making; the span's points
  // in list order.
  std::vector<std::pair<const CVnTverrElem*, size_t>> blocks;
  for (size_t i = 0; i < kept.points.size(); ++i) blocks.emplace_back(kept.points[i], i);
  // Sorting by point address allows a binary search for each point. The key carries position 0,
  // the smallest second value, so lower_bound lands on the entry of that point if there is one.
  std::sort(blocks.begin(), blocks.end());
  for (size_t p = first; p < first + count; ++p) {
    const std::pair<const CVnTverrElem*, size_t> key(m_points[p].record, 0);
    const auto block = std::lower_bound(blocks.begin(), blocks.end(), key);
    // A point that was not kept stays unmarked in found, and ReadPointRecords looks up its records
    // itself.
    if (block == blocks.end() || block->first != m_points[p].record) continue;
    CVnRecord* const* records = kept.RecordsOf(block->second);
    // A block holds the load case records, the calculated combinations, the serviceability records
    // and two extremes records, in that order. With 3, 2 and 1 of the first three, the
    // combinations start at 3 and the extremes are at 6 and 7; the serviceability record at 5 is
    // stepped over.
    for (size_t l = 0; l < loadCases.size(); ++l) m_loadCaseRecords[l * points + p] = records[l];
    records += loadCases.size();
    for (size_t k = 0; k < calculated.size(); ++k) m_combinationRecords[k * points + p] = records[k];
    records += calculated.size() + kept.serviceability.size();
    m_extremesRecords[p] = records[0];
    m_extremesRecords[points + p] = records[1];
    found[p] = true;
    // The class list may be shorter than the list of points; without an entry the class stays null
    // and is asked of the record.
    if (block->second < kept.combinationClasses.size()) classes[p] = kept.combinationClasses[block->second];
  }
}

void CStaticsArrays::ReadNodeRecords() {
  const size_t nodes = m_nodes.size();
  std::vector<CVnRecord*> loadCases;
  for (const LoadCase& loadCase : m_loadCases) loadCases.push_back(loadCase.record);
  std::vector<CVnRecord*> combinations;
  for (const Combination& combination : m_combinations) combinations.push_back(combination.record);
  // Two places per node: the even one for the displacement record, the odd one for the
  // support-force record. With 4 nodes, load case 1 and node 2 have them at (1 x 4 + 2) x 2 = 12
  // and at 13.
  m_nodeLoadCaseRecords.assign(loadCases.size() * nodes * 2, nullptr);
  m_nodeCombinationRecords.assign(combinations.size() * nodes * 2, nullptr);
  m_nodeExtremesRecords.assign(2 * nodes * 2, nullptr);
  for (size_t n = 0; n < nodes; ++n) {
    Node& node = m_nodes[n];
    CKnuteVnElem* record = node.record;
    MatchRecords(record->GetChildList(CKnuteVnElem::kLoadCaseResults), loadCases,
                 &m_nodeLoadCaseRecords[n * 2], nodes * 2);
    MatchRecords(record->GetChildList(CKnuteVnElem::kCombinationResults), combinations,
                 &m_nodeCombinationRecords[n * 2], nodes * 2);
    for (int index : {0, 1})
      m_nodeExtremesRecords[(index * nodes + n) * 2] = record->GetExtremesResult(index);
    auto* support = dynamic_cast<CKnuteOpplElem*>(record);
    // A node that is no support keeps null in its odd places, and the writer and UpdateExtremes
    // then pass over its support forces.
    if (!support) continue;
    MatchRecords(support->GetChildList(CKnuteOpplElem::kReactionsPerLoadCase), loadCases,
                 &m_nodeLoadCaseRecords[n * 2 + 1], nodes * 2);
    MatchRecords(support->GetChildList(CKnuteOpplElem::kReactionsPerCombination), combinations,
                 &m_nodeCombinationRecords[n * 2 + 1], nodes * 2);
    for (int index : {0, 1})
      m_nodeExtremesRecords[(index * nodes + n) * 2 + 1] = support->GetReactionExtremes(index);
    // Only the continuous beam's support-force records take the spans' end
    // forces; the generic ones keep nothing.
    CVnRecord* first = loadCases.empty() ? nullptr : m_nodeLoadCaseRecords[n * 2 + 1];
    // The record of the first load case decides for all of them. If there is no load case or no
    // such record, the node counts as one that takes end forces.
    node.reactionsByEnds = !first || RecordOfKind<COpplLKreftKBRec>(first) != nullptr;
  }
}

int CStaticsArrays::FindLoadCase(const CVnRecord* loadCase) const {
  for (size_t i = 0; loadCase && i < m_loadCases.size(); ++i) {
    if (m_loadCases[i].record == loadCase) return static_cast<int>(i);
  }
  return -1;
}

int CStaticsArrays::FindCombination(const CVnRecord* combination) const {
  for (size_t i = 0; combination && i < m_combinations.size(); ++i) {
    if (m_combinations[i].record == combination) return static_cast<int>(i);
  }
  return -1;
}

// --- Load cases ------------------------------------------------------------------------------------

void CStaticsArrays::Solve(const std::vector<CLoadPart>& parts, const std::vector<bool>* endRecords,
                           bool booksEndForces, int n, const CVnMatrise& inverse,
                           CaseResults& results) const {
  // Each step adds to what the step before left, so everything starts from zero and the order is
  // fixed: fixed-end forces, the moments they leave unbalanced, the rotations those cause, the
  // corrected end forces, and last the section and support values that are read from the corrected
  // ends.
  results.ends.assign(m_spans.size(), SpanEnds());
  results.sections.assign(m_points.size(), SectionForces());
  results.nodes.assign(m_nodes.size() * 6, 0.0f);
  // The support values begin right after one rotation per node, the layout that CombineNodes and
  // Write also rely on.
  float* rotationsPerNode = results.nodes.data();
  float* supports = results.nodes.data() + m_nodes.size();

  AddFixedEndTerms(parts, endRecords, results.ends);
  const std::vector<double> rotations =
      NodeRotations(inverse, UnbalancedMoments(results.ends, endRecords, n), n);
  KeepRotations(rotations, n, rotationsPerNode);
  TakeRotations(rotations, endRecords, n, results.ends);
  AddSectionValues(parts, endRecords, results);
  if (booksEndForces) BookSupportForces(results.ends, endRecords, supports);
}

bool CStaticsArrays::HasEnds(const std::vector<bool>* endRecords, size_t span) {
  // A null list means that every span takes part, as for the working cases, which have no end
  // force records of their own.
  return !endRecords || (*endRecords)[span];
}

void CStaticsArrays::AddFixedEndTerms(const std::vector<CLoadPart>& parts,
                                      const std::vector<bool>* endRecords,
                                      std::vector<SpanEnds>& ends) const {
  CVnMatrise terms(2, 3);
  for (const CLoadPart& part : parts) {
    if (part.span < 0 || part.span >= static_cast<int>(m_spans.size())) continue;
    const size_t s = static_cast<size_t>(part.span);
    if (!HasEnds(endRecords, s)) continue;
    const Span& span = m_spans[s];
    // Parts that give no terms, or terms that are not 2 x 3, add nothing. The matrix is shared by
    // all parts, so its content counts only after a successful call.
    if (!part.load->GetEndTermsOf(part.values, span.codes, span.length, terms)) continue;
    if (terms.GetRows() != 2 || terms.GetColumns() != 3) continue;
    EndForces* rows[2] = {&ends[s].start, &ends[s].end};
    for (int row = 0; row < 2; ++row) {
      // Adds rather than assigns, because several parts can load the same span. Row 0 is the start
      // of the span and row 1 its end.
      rows[row]->moment = rows[row]->moment + terms(row, 0);
      rows[row]->shear = rows[row]->shear + terms(row, 1);
      rows[row]->force = rows[row]->force + terms(row, 2);
    }
  }
}

std::vector<double> CStaticsArrays::UnbalancedMoments(const std::vector<SpanEnds>& ends,
                                                      const std::vector<bool>* endRecords, int n) const {
  // The active nodes in order: a span held at both ends adds its start
  // moment to its start node and its end moment to the next; a span free
  // at one end adds the moment of its held end.
  std::vector<double> moments(static_cast<size_t>(n), 0.0);
  // The position r moves on only past a span held at both ends. A first span free at its start
  // adds its end moment to node 0, and the next span adds its start moment to the same node: -20
  // and 30 leave 10 there.
  size_t r = 0;
  const size_t active = moments.size();
  for (size_t s = 0; s < m_spans.size(); ++s) {
    if (!HasEnds(endRecords, s) || r >= active) continue;
    const int codes = m_spans[s].codes;
    if (StartCode(codes) && EndCode(codes)) {
      moments[r] += ends[s].start.moment;
      if (r + 1 < active) moments[r + 1] += ends[s].end.moment;
      ++r;
    } else if (!StartCode(codes)) {
      moments[r] += ends[s].end.moment;
    } else if (!EndCode(codes)) {
      moments[r] += ends[s].start.moment;
    }
  }
  // A clamped node (code 6) takes no moment.
  size_t i = 0;
  // Counts the nodes as ReadNodes numbered them, leaving out code 0, so i is the row of the node
  // in moments.
  for (const Node& node : m_nodes) {
    if (node.code == 0) continue;
    if (node.code == 6 && i < active) moments[i] = 0.0;
    ++i;
  }
  return moments;
}

std::vector<double> CStaticsArrays::NodeRotations(const CVnMatrise& inverse,
                                                  const std::vector<double>& moments, int n) {
  std::vector<double> rotations(moments.size(), 0.0);
  for (int row = 0; row < n; ++row) {
    // The row times the moment vector. The inverse must have at least n rows and columns, and
    // moments at least n values.
    long double sum = 0.0L;
    for (int k = 0; k < n; ++k)
      sum += static_cast<long double>(inverse(row, k)) * moments[static_cast<size_t>(k)];
    rotations[static_cast<size_t>(row)] = static_cast<double>(sum);
  }
  return rotations;
}

void CStaticsArrays::KeepRotations(const std::vector<double>& rotations, int n, float* perNode) const {
  for (size_t node = 0; node < m_nodes.size(); ++node) {
    const int active = m_nodes[node].active;
    // Translates from the numbering of the equations to that of the nodes. A node without a
    // number, or with one beyond n, keeps the 0 it was given in Solve.
    if (active >= 0 && active < n) perNode[node] = static_cast<float>(rotations[static_cast<size_t>(active)]);
  }
}

void CStaticsArrays::TakeRotations(const std::vector<double>& rotations, const std::vector<bool>* endRecords,
                                   int n, std::vector<SpanEnds>& ends) const {
  // The span's end moments from the rotations of its two nodes (its 2 x 2
  // stiffness), the shear that balances them, and the vertical forces on
  // the nodes that follow from the shears.
  size_t r = 0;
  // A negative n is taken as 0; cast directly it would become a huge count and defeat the range
  // test below.
  const size_t active = static_cast<size_t>(std::max(n, 0));
  for (size_t s = 0; s < m_spans.size(); ++s) {
    const Span& span = m_spans[s];
    // A span free at one end gets nothing from the rotations, so its end forces stay as the loads
    // gave them, and r does not move.
    if (!StartCode(span.codes) || !EndCode(span.codes)) continue;
    const CVnMatrise* ke = span.stiffness;
    if (HasEnds(endRecords, s) && ke && r + 1 < active && span.length > 0.0) {
      const double theta[2] = {rotations[r], rotations[r + 1]};
      double m[2];
      for (int row = 0; row < 2; ++row) {
        long double sum = 0.0L;
        for (int k = 0; k < 2; ++k) sum += static_cast<long double>((*ke)(row, k)) * theta[k];
        m[row] = static_cast<double>(sum);
      }
      SpanEnds& forces = ends[s];
      // The moments from the rotations are subtracted. With 6.0e6 and 2.0e6 N mm on a length of
      // 4000 the balancing shear is 8.0e6 / 4000 = 2000 N, taken from the start and added at the
      // end.
      forces.start.moment -= m[0];
      forces.end.moment -= m[1];
      const double v = (m[0] + m[1]) / span.length;
      forces.start.shear -= v;
      // Replaces the force that the loads gave instead of adding to it: at the start it equals the
      // final shear, at the end it is the shear with its sign reversed.
      forces.start.force = forces.start.shear;
      forces.end.shear += v;
      forces.end.force = -forces.end.shear;
    }
    // Moves on even when the test above left the span unchanged, so that rotations[r] belongs to
    // the start node of the next held span.
    ++r;
  }
}

void CStaticsArrays::AddSectionValues(const std::vector<CLoadPart>& parts,
                                      const std::vector<bool>* endRecords, CaseResults& results) const {
  for (size_t s = 0; s < m_spans.size(); ++s) {
    if (!HasEnds(endRecords, s)) continue;
    const Span& span = m_spans[s];
    // First the share of the end forces, as a straight line: M(x) = m0 - v0 x. With m0 = -8.0e7,
    // v0 = -4.0e4 and x = 2000 the moment is 0. The shear is the same at every point of the span
    // until the loads are added below.
    const double m0 = results.ends[s].start.moment;
    const double v0 = results.ends[s].start.shear;
    for (size_t p = span.PointsBegin(); p < span.PointsEnd(); ++p) {
      SectionForces& values = results.sections[p];
      StoreResultValue(values.moment, values.moment + (m0 - v0 * m_points[p].x));
      StoreResultValue(values.shear, values.shear + v0);
    }
  }
  // Then each load part adds its own terms at the points of its span, so both loops together give
  // the final section values. The one-row matrix is reused for every point.
  CVnMatrise sectionTerms(1, 3);
  for (const CLoadPart& part : parts) {
    if (part.span < 0 || part.span >= static_cast<int>(m_spans.size())) continue;
    const Span& span = m_spans[static_cast<size_t>(part.span)];
    for (size_t p = span.PointsBegin(); p < span.PointsEnd(); ++p) {
      if (!part.load->GetSectionTermsOf(part.values, span.codes, span.length, m_points[p].x, sectionTerms))
        continue;
      // Moment, shear and reduced shear are read from the first row, so smaller results are
      // ignored. Only these terms put anything into reducedShear; the end forces do not.
      if (sectionTerms.GetRows() < 1 || sectionTerms.GetColumns() < 3) continue;
      SectionForces& values = results.sections[p];
      StoreResultValue(values.moment, values.moment + sectionTerms(0, 0));
      StoreResultValue(values.shear, values.shear + sectionTerms(0, 1));
      StoreResultValue(values.reducedShear, values.reducedShear + sectionTerms(0, 2));
    }
  }

  // The section values in kNm and kN, as the combinations take them.
  results.combined.resize(m_points.size() * 3);
  for (size_t p = 0; p < m_points.size(); ++p) {
    const SectionForces& values = results.sections[p];
    double* combined = &results.combined[p * 3];
    combined[0] = static_cast<double>(values.moment) / kNmmPerKNm;
    combined[1] = static_cast<double>(values.shear) / kNPerKN;
    combined[2] = static_cast<double>(values.reducedShear) / kNPerKN;
  }
}

void CStaticsArrays::BookSupportForces(const std::vector<SpanEnds>& ends, const std::vector<bool>* endRecords,
                                       float* supports) const {
  // Per support: the end moment, the vertical force, and the moment taken
  // by the spring and by the columns below and above.
  for (size_t s = 0; s < m_spans.size(); ++s) {
    if (!HasEnds(endRecords, s)) continue;
    const Span& span = m_spans[s];
    for (int end = 0; end < 2; ++end) {
      const int index = end == 0 ? span.startNode : span.endNode;
      // An end without a known node, or at a node whose records take no end forces, is left out.
      if (index < 0 || !m_nodes[static_cast<size_t>(index)].reactionsByEnds) continue;
      const Node& node = m_nodes[static_cast<size_t>(index)];
      const EndForces& forces = end == 0 ? ends[s].start : ends[s].end;
      float* values = &supports[static_cast<size_t>(index) * 5];
      const double moment = forces.moment;
      // Two spans that meet at a support both add to the same five values. The shares are applied
      // to each end moment: 100 from one span and -60 from the other with a spring share of 0.5
      // give 50 - 30 = 20.
      StoreResultValue(values[0], values[0] + moment);
      StoreResultValue(values[1], values[1] + forces.shear);
      StoreResultValue(values[2], values[2] + moment * node.spring);
      StoreResultValue(values[3], values[3] + moment * node.below);
      StoreResultValue(values[4], values[4] + moment * node.above);
    }
  }
}

void CStaticsArrays::SolveLoadCase(int loadCase, int n, const CVnMatrise& inverse) {
  if (loadCase < 0 || loadCase >= static_cast<int>(m_loadCases.size())) return;
  // Only spans that have an end force record for this load case are flagged; Solve leaves the
  // others out of the end forces. An index out of range has already returned without change.
  std::vector<bool> endRecords(m_spans.size());
  for (size_t s = 0; s < m_spans.size(); ++s)
    endRecords[s] = m_endRecords[static_cast<size_t>(loadCase) * m_spans.size() + s] != nullptr;
  const LoadCase& own = m_loadCases[static_cast<size_t>(loadCase)];
  Solve(own.parts, &endRecords, own.booksEndForces, n, inverse, m_cases[static_cast<size_t>(loadCase)]);
}

const std::vector<CStaticsArrays::CaseResults>& CStaticsArrays::WorkingCases(int loadCase, int n,
                                                                             const CVnMatrise& inverse) {
  std::vector<CaseResults>& cases = m_workingCases[static_cast<size_t>(loadCase)];
  // Solved once per load case and then kept, so later calls ignore their n and inverse and return
  // the first result. Without spans the vector stays empty.
  if (!cases.empty() || m_spans.empty()) return cases;
  // Each span's working case holds the case's loads (and parts of loads)
  // on that span, each taken as a load of its own.
  const std::vector<CLoadPart>& parts = m_loadCases[static_cast<size_t>(loadCase)].parts;
  cases.resize(m_spans.size());
  for (size_t s = 0; s < m_spans.size(); ++s) {
    // Only parts standing on this span are taken, and SplitValues appends the loads they consist
    // of to own.
    std::vector<CLoadPart> own;
    for (const CLoadPart& part : parts) {
      if (part.span == static_cast<int>(s))
        part.load->SplitValues(part.values, part.span, FALSE, m_lengths, own);
    }
    // The loads stand on one span, but the whole beam is solved, so the result also holds their
    // effect on the other spans. Passing null includes every span, and the support forces are
    // booked whatever the class of the load case.
    Solve(own, nullptr, true, n, inverse, cases[s]);
  }
  return cases;
}

// --- Combinations -----------------------------------------------------------------------------------

const CStaticsArrays::Working* CStaticsArrays::FindWorking(int loadCase) const {
  // The pointer leads into m_working, so it is valid only until the next AddSpanWiseTerm adds an
  // entry or FormCombination clears the list.
  for (const Working& working : m_working) {
    if (working.loadCase == loadCase) return &working;
  }
  return nullptr;
}

void CStaticsArrays::CombineSections(int combination, const std::vector<CCombinationRowInput>& rows,
                                     std::vector<float>& values) const {
  // The combination must be a calculated one: its number is used as an unsigned index, which a
  // negative value would turn into a place far outside m_rules. Both callers test this first.
  const int calculated = m_combinations[static_cast<size_t>(combination)].calculated;
  const int points = static_cast<int>(m_points.size());
  const CSectionCombinationRule* const* rules = &m_rules[static_cast<size_t>(calculated) * m_points.size()];
  // The points in runs of one rule.
  for (int first = 0; first < points;) {
    // Neighbouring points with the same rule go through in a single call. Rules A, A, B give one
    // call for points 0 and 1 and another for point 2.
    const CSectionCombinationRule* rule = rules[first];
    int count = 1;
    while (first + count < points && rules[first + count] == rule) ++count;
    // Points without a rule are skipped and keep the zeros the caller supplied. Reset has to run
    // before Combine, which builds on the starting values.
    if (rule) {
      for (int p = first; p < first + count; ++p)
        rule->Reset(&values[static_cast<size_t>(p) * kSectionStride]);
      rule->Combine(values.data(), kSectionStride, first, count, rows.data(), static_cast<int>(rows.size()));
    }
    first += count;
  }
}

void CStaticsArrays::CombineNodes(const std::vector<NodeRow>& rows, std::vector<float>& values) const {
  const size_t nodes = m_nodes.size();
  for (size_t node = 0; node < nodes; ++node) {
    float* kept = &values[node * kNodeStride];
    // Starts the node from zero, because AddNodeRow adds each row to what the earlier rows left.
    std::memset(kept, 0, sizeof(float) * kNodeStride);
    for (const NodeRow& row : rows) {
      if (row.working) {
        // A working source has the same 30 floats per node as the result, while the source of a
        // load case has rotations and support values in separate parts. The flag in the row
        // decides which layout is read.
        const float* theirs = row.source + node * kNodeStride;
        AddNodeRow(kept + kDisplacements, kDisplacementCount, kDisplacementWidth, nullptr,
                   theirs + kDisplacements, row.factors);
        AddNodeRow(kept + kSupports, kSupportCount, kSupportWidth, nullptr, theirs + kSupports, row.factors);
        continue;
      }
      // The case's rotation (its second value stays 0), and its support
      // forces in kNm and kN.
      const double rotation[kDisplacementWidth] = {row.source[node], 0.0};
      // Skips one rotation per node, then five values for each node before this one. With 3 nodes,
      // node 1 starts at 3 + 5 = 8.
      const float* reaction = row.source + nodes + node * 5;
      const double support[kSupportWidth] = {reaction[0] * 1.0 / 1.0e6, reaction[1] * 1.0 / 1000.0,
                                             reaction[2] * 1.0 / 1.0e6, reaction[3] * 1.0 / 1.0e6,
                                             reaction[4] * 1.0 / 1.0e6};
      AddNodeRow(kept + kDisplacements, kDisplacementCount, kDisplacementWidth, rotation, nullptr,
                 row.factors);
      AddNodeRow(kept + kSupports, kSupportCount, kSupportWidth, support, nullptr, row.factors);
    }
  }
}

void CStaticsArrays::AddSpanWiseTerm(int combination, int loadCase, const CVnRecord* row, int n,
                                     const CVnMatrise& inverse) {
  // A load case that already has a working combination is not formed again, so the factors of the
  // first row given for it hold until FormCombination clears the list.
  if (combination < 0 || loadCase < 0 || FindWorking(loadCase)) return;
  const Combination& owner = m_combinations[static_cast<size_t>(combination)];
  if (owner.calculated < 0) return;
  const std::vector<CaseResults>& cases = WorkingCases(loadCase, n, inverse);
  // The working combination: every span's working case as a variable row
  // with the row's factors.
  CCombinationRowValues factors = CCombinationRowValues::FromRow(const_cast<CVnRecord*>(row));
  // The criterion is replaced for these inner rows only. As ordinary variable rows each span's
  // case is weighed on its own, so one span can take the largest factor where another takes the
  // smallest.
  factors.criterion = CEnkKombVnRec::kVariable;
  std::vector<CCombinationRowInput> rows;
  std::vector<NodeRow> nodeRows;
  // The inputs point into the results kept by WorkingCases and copy nothing, so those must stay
  // unchanged until both combining calls below are done.
  for (const CaseResults& results : cases) {
    CCombinationRowInput input;
    input.factors = factors;
    input.loadCase = results.combined.data();
    input.shares = true;  // a variable row of a working combination (not an ultimate one)
    input.durationClass = m_loadCases[static_cast<size_t>(loadCase)].durationClass;
    rows.push_back(input);
    nodeRows.push_back({results.nodes.data(), false, factors});
  }
  Working working;
  working.loadCase = loadCase;
  working.sections.assign(m_points.size() * kSectionStride, 0.0f);
  working.nodes.assign(m_nodes.size() * kNodeStride, 0.0f);
  // Uses the rules of the combination that will take the result, so the working values are laid
  // out as its own section values are.
  CombineSections(combination, rows, working.sections);
  CombineNodes(nodeRows, working.nodes);
  m_working.push_back(std::move(working));
}

BOOL CStaticsArrays::FormCombination(int combination) {
  // The caller must keep the index below the number of combinations. One that is not calculated
  // returns TRUE and keeps its zeros.
  if (combination < 0) return FALSE;
  const Combination& owner = m_combinations[static_cast<size_t>(combination)];
  BOOL result = TRUE;
  if (owner.calculated >= 0) {
    std::vector<CCombinationRowInput> rows;
    std::vector<NodeRow> nodeRows;
    for (const Row& row : owner.rows) {
      // A row without a load case fails, as do the rows after it.
      if (row.loadCase < 0) {
        // The rows before this one are still combined and stored, so the arrays then hold a
        // partial result together with the FALSE.
        result = FALSE;
        break;
      }
      CCombinationRowInput input;
      input.factors = row.values;
      input.durationClass = row.durationClass;
      // A span-wise row uses the working combination if AddSpanWiseTerm has formed one for its
      // load case. Otherwise it is treated like any other row, with the load case taken as a
      // whole.
      const Working* split =
          row.values.criterion == CEnkKombVnRec::kVariableBySpan ? FindWorking(row.loadCase) : nullptr;
      if (split) {
        input.working = split->sections.data();
        input.stride = kSectionStride;
        nodeRows.push_back({split->nodes.data(), true, row.values});
      } else {
        const CaseResults& results = m_cases[static_cast<size_t>(row.loadCase)];
        input.loadCase = results.combined.data();
        // Set for rows that are not permanent in a combination that is not ultimate; a working row
        // does not set it, since its inner rows already did.
        input.shares =
            row.values.criterion != CEnkKombVnRec::kPermanent && owner.kind != CombinationKind::kUltimate;
        nodeRows.push_back({results.nodes.data(), false, row.values});
      }
      rows.push_back(input);
    }
    // Combined in a local array of zeros and then copied over the combination's block, so forming
    // a combination again replaces its old values and does not add to them.
    std::vector<float> sections(m_points.size() * kSectionStride, 0.0f);
    CombineSections(combination, rows, sections);
    std::copy(sections.begin(), sections.end(),
              m_sections.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(owner.calculated) *
                                                               m_points.size() * kSectionStride));
    std::vector<float> nodes(m_nodes.size() * kNodeStride, 0.0f);
    CombineNodes(nodeRows, nodes);
    std::copy(nodes.begin(), nodes.end(),
              m_nodeResults.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(combination) *
                                                                  m_nodes.size() * kNodeStride));
    if (!m_bRecordsComplete) result = FALSE;
  }
  // The working combinations carry the factors of this combination's rows, so the next one must
  // form its own. The pointers taken from FindWorking above end here too.
  m_working.clear();
  return result;
}

void CStaticsArrays::ResetExtremes() {
  // Runs over both sets of extremes, since each has a block of points followed by the other's.
  // Sections use groups of 3, displacements of 2 and support forces of 5.
  for (size_t i = 0; i < 2 * m_points.size(); ++i) {
    float* kept = &m_sectionExtremes[i * kExtremesStride];
    ResetExtremesValues(kept, CTExtrKBSnittRec::kValueCount, 3);
  }
  for (size_t i = 0; i < 2 * m_nodes.size(); ++i) {
    float* kept = &m_nodeExtremes[i * kNodeStride];
    ResetExtremesValues(kept + kDisplacements, kDisplacementCount, kDisplacementWidth);
    ResetExtremesValues(kept + kSupports, kSupportCount, kSupportWidth);
  }
}

BOOL CStaticsArrays::UpdateExtremes() {
  const size_t points = m_points.size();
  const size_t nodes = m_nodes.size();
  // Combinations that belong to neither set are passed over. The others are compared in list order
  // with the extremes so far, which is why ResetExtremes must have put in the starting values.
  for (const Combination& combination : m_combinations) {
    const int index = ExtremesIndexOf(combination.kind);
    if (index < 0) continue;
    // The position in the vector, taken from the address of the element. Node arrays need this
    // index, while section arrays need the calculated number.
    const size_t c = static_cast<size_t>(&combination - m_combinations.data());
    for (size_t p = 0; p < points; ++p) {
      // A missing record ends the whole update at once, and points and combinations handled before
      // it keep their new extremes. The caller has to treat FALSE as an incomplete result.
      if (!m_extremesRecords[index * points + p] ||
          !m_combinationRecords[static_cast<size_t>(combination.calculated) * points + p])
        return FALSE;
      float* kept = &m_sectionExtremes[(index * points + p) * kExtremesStride];
      const float* theirs =
          &m_sections[(static_cast<size_t>(combination.calculated) * points + p) * kSectionStride];
      double columns[kExtremesStride];
      double values[kSectionStride];
      LoadAll(kept, columns, CTExtrKBSnittRec::kValueCount);
      LoadAll(theirs, values, kSectionStride - 1);
      const int taken = CResultGroups(3).TakeExtremes(columns, values, true);
      // The bits returned tell which companion values must follow the new extremes. They stand two
      // columns further on in a combination: bit 1 brings 15 and 16 to 13 and 14, bit 2 brings 17
      // and 18 to 15 and 16.
      if (taken & 1) {
        columns[13] = values[15];
        columns[14] = values[16];
      }
      if (taken & 2) {
        columns[15] = values[17];
        columns[16] = values[18];
      }
      StoreAll(kept, columns, CTExtrKBSnittRec::kValueCount);
    }
    for (size_t n = 0; n < nodes; ++n) {
      if (!m_nodeExtremesRecords[(index * nodes + n) * 2] || !m_nodeCombinationRecords[(c * nodes + n) * 2])
        return FALSE;
      float* kept = &m_nodeExtremes[(index * nodes + n) * kNodeStride];
      const float* theirs = &m_nodeResults[(c * nodes + n) * kNodeStride];
      TakeNodeExtremes(kept + kDisplacements, theirs + kDisplacements, kDisplacementCount,
                       kDisplacementWidth);
      // Displacement records are required above, but support-force records are not, since a node
      // that is no support has none.
      if (m_nodeExtremesRecords[(index * nodes + n) * 2 + 1])
        TakeNodeExtremes(kept + kSupports, theirs + kSupports, kSupportCount, kSupportWidth);
    }
  }
  return TRUE;
}

BOOL CStaticsArrays::AreFinite() const {
  // One NaN or infinity in a load case, combination or extreme gives FALSE. Working cases are not
  // tested themselves; they show only through the combination that took them.
  for (const CaseResults& results : m_cases) {
    for (const SpanEnds& ends : results.ends) {
      for (const EndForces& end : {ends.start, ends.end})
        if (!std::isfinite(end.moment) || !std::isfinite(end.shear) || !std::isfinite(end.force))
          return FALSE;
    }
    for (const SectionForces& values : results.sections) {
      if (!std::isfinite(values.moment) || !std::isfinite(values.shear) ||
          !std::isfinite(values.reducedShear))
        return FALSE;
    }
    if (!AllFinite(results.nodes.data(), results.nodes.size())) return FALSE;
  }
  return AllFinite(m_sections.data(), m_sections.size()) &&
         AllFinite(m_nodeResults.data(), m_nodeResults.size()) &&
         AllFinite(m_sectionExtremes.data(), m_sectionExtremes.size()) &&
         AllFinite(m_nodeExtremes.data(), m_nodeExtremes.size());
}

// --- Writing the records ------------------------------------------------------------------------------

BOOL CStaticsArrays::Write() {
  const size_t spans = m_spans.size();
  const size_t points = m_points.size();
  const size_t nodes = m_nodes.size();
  // Sized and set to 0 here and filled as the combination records are written. While it is empty,
  // ReadWrittenSection answers FALSE.
  m_writtenCounts.assign(static_cast<size_t>(m_nCalculated) * points, 0);
  // The end forces of every load case.
  for (size_t l = 0; l < m_loadCases.size(); ++l) {
    for (size_t s = 0; s < spans; ++s) {
      CVnEndKreftRec* record = m_endRecords[l * spans + s];
      CVnMatrise* matrix = record ? record->GetMatrix(CVnEndKreftRec::kEndForces) : nullptr;
      // The end forces go straight into the record's own matrix, which must already be 2 x 3; it
      // is not resized here.
      if (!matrix || matrix->GetRows() != 2 || matrix->GetColumns() != 3) continue;
      const SpanEnds& ends = m_cases[l].ends[s];
      int row = 0;
      for (const EndForces& end : {ends.start, ends.end}) {
        (*matrix)(row, 0) = end.moment;
        (*matrix)(row, 1) = end.shear;
        (*matrix)(row, 2) = end.force;
        ++row;
      }
    }
  }
  // Every section point's records.
  CResultWriter writer;
  for (size_t p = 0; p < points; ++p) {
    for (size_t l = 0; l < m_loadCases.size(); ++l) {
      const SectionForces& values = m_cases[l].sections[p];
      // The writer counts columns from 1, so the values are moved up by one place behind an unused
      // 0.
      const float columns[4] = {0.0f, values.moment, values.shear, values.reducedShear};
      writer.Write(m_loadCaseRecords[l * points + p], columns, 3);
    }
    for (size_t k = 0; k < static_cast<size_t>(m_nCalculated); ++k) {
      CVnRecord* record = m_combinationRecords[k * points + p];
      writer.Write(record, &m_sections[(k * points + p) * kSectionStride], kSectionStride - 1);
      // Read right after the record is written, while the writer still holds its layout. A record
      // with 12 value columns stores 12 here, and a missing one stores 0.
      m_writtenCounts[k * points + p] =
          static_cast<unsigned char>(record ? std::min(writer.GetCount(), kSectionStride - 1) : 0);
    }
    for (size_t index = 0; index < 2; ++index)
      writer.Write(m_extremesRecords[index * points + p],
                   &m_sectionExtremes[(index * points + p) * kExtremesStride], kExtremesStride - 1);
  }
  // Every node's records.
  for (size_t n = 0; n < nodes; ++n) {
    for (size_t l = 0; l < m_loadCases.size(); ++l) {
      const float rotation[3] = {0.0f, m_cases[l].nodes[n], 0.0f};
      writer.Write(m_nodeLoadCaseRecords[(l * nodes + n) * 2], rotation, kDisplacementWidth);
    }
    // A loop of its own rather than a second call in the loop above: records of one kind follow
    // each other, so the writer looks up a layout less often.
    for (size_t l = 0; l < m_loadCases.size(); ++l) {
      const float* values = &m_cases[l].nodes[nodes + n * 5];
      const float columns[6] = {0.0f, values[0], values[1], values[2], values[3], values[4]};
      writer.Write(m_nodeLoadCaseRecords[(l * nodes + n) * 2 + 1], columns, 5);
    }
    for (size_t c = 0; c < m_combinations.size(); ++c)
      writer.Write(m_nodeCombinationRecords[(c * nodes + n) * 2],
                   &m_nodeResults[(c * nodes + n) * kNodeStride], kDisplacementCount);
    for (size_t c = 0; c < m_combinations.size(); ++c)
      writer.Write(m_nodeCombinationRecords[(c * nodes + n) * 2 + 1],
                   &m_nodeResults[(c * nodes + n) * kNodeStride + kSupports], kSupportCount);
    for (size_t index = 0; index < 2; ++index) {
      writer.Write(m_nodeExtremesRecords[(index * nodes + n) * 2],
                   &m_nodeExtremes[(index * nodes + n) * kNodeStride], kDisplacementCount);
      writer.Write(m_nodeExtremesRecords[(index * nodes + n) * 2 + 1],
                   &m_nodeExtremes[(index * nodes + n) * kNodeStride + kSupports], kSupportCount);
    }
  }
  // The answer covers the span summaries alone; records missing in the loops above are skipped
  // without changing it.
  return WriteSpanSummaries();
}

int CStaticsArrays::FindCalculated(const CVnRecord* combination) const {
  const int index = FindCombination(combination);
  // Negative both for a combination that is not in the list and for one that is not calculated.
  return index < 0 ? -1 : m_combinations[static_cast<size_t>(index)].calculated;
}

BOOL CStaticsArrays::ReadWrittenSection(int calculated, const CVnRecord* record, size_t point,
                                        float* values) const {
  if (calculated < 0 || calculated >= m_nCalculated || point >= m_points.size() || m_writtenCounts.empty())
    return FALSE;
  const size_t at = static_cast<size_t>(calculated) * m_points.size() + point;
  // The record must be the very one that was written at this place; for any other the caller gets
  // FALSE and values is left untouched.
  if (!record || m_combinationRecords[at] != record) return FALSE;
  // As CResultLayout::Read gives them: the columns the record has, 0 beyond.
  const int count = m_writtenCounts[at];
  const float* written = &m_sections[at * kSectionStride];
  // Read from the arrays, not from the record. The target needs room for 19 floats, and index 0 is
  // not set.
  for (int i = 1; i < kSectionStride; ++i) values[i] = i <= count ? written[i] : 0.0f;
  return TRUE;
}

// Each span's summaries of the ultimate and serviceability extremes and of
// every combination, from its section points' values in their order
// (CFeltKreftKBRec::Reset and AddSection).
BOOL CStaticsArrays::WriteSpanSummaries() {
  const size_t points = m_points.size();
  BOOL result = TRUE;
  CResultWriter writer;
  for (const Span& span : m_spans) {
    BOOL ok = TRUE;
    // The ultimate and serviceability extremes, then every combination.
    for (int entry = -2; entry < static_cast<int>(m_combinations.size()); ++entry) {
      // Entries -2 and -1 become extremes index 0 and 1 without a combination; from 0 on the entry
      // is a combination and the index is -1.
      const int index = entry < 0 ? entry + 2 : -1;
      const Combination* combination = entry >= 0 ? &m_combinations[static_cast<size_t>(entry)] : nullptr;
      CVnRecord* record = span.record->GetSpanForceRecord(combination ? combination->record : nullptr, index);
      auto* summary = RecordOfKind<CFeltKreftKBRec>(record);
      if (!summary) {
        // A record of the generic class keeps its values.
        if (!RecordOfKind<CFeltKreftVnRec>(record)) ok = FALSE;
        continue;
      }
      float values[CFeltKreftKBRec::kColRightShear + 1] = {};
      CVnRecord* reference = summary->GetCombination();
      const bool calculated = !reference || IsCalculated(CKombVnRec::KindOfRecord(reference));
      // Starts far above any real moment, so that the first section replaces it when the smallest
      // is sought. A summary of a combination that is not calculated starts, and stays, at 0.
      values[CFeltKreftKBRec::kColSpanMoment] = calculated ? 1.0e20f : 0.0f;
      const char* marker = nullptr;
      if (!(combination && !IsCalculated(combination->kind))) {
        double previous = 0.0;
        // The peak is the highest moment at which a rise turned into a fall. The very low start
        // means that no such turn was found, and then any real end moment lies above it.
        double peak = -1.0e20;
        bool rising = false;
        for (int i = 0; i < span.pointCount; ++i) {
          const size_t p = static_cast<size_t>(span.firstPoint + i);
          const float* section = nullptr;
          if (combination) {
            if (combination->calculated >= 0 &&
                m_combinationRecords[static_cast<size_t>(combination->calculated) * points + p])
              section =
                  &m_sections[(static_cast<size_t>(combination->calculated) * points + p) * kSectionStride];
          } else if (m_extremesRecords[static_cast<size_t>(index) * points + p]) {
            section = &m_sectionExtremes[(static_cast<size_t>(index) * points + p) * kExtremesStride];
          }
          // Without a record for the point the walk ends. The values gathered so far are still
          // written, but the marker is left as it was and the result becomes FALSE.
          if (!section) {
            ok = FALSE;
            break;
          }
          const double h = section[1];
          if (i > 0) {
            // With -80, 10, 40, 20, -90 the rise ends at 20 and the peak is 40. NaN is tested
            // separately because comparing with it is false. Equal neighbours change nothing, and
            // a rise still going on at the last point gives no peak.
            if (rising && (h < previous || std::isnan(h))) {
              rising = false;
              if (previous > peak) peak = previous;
            } else if (!rising && h > previous) {
              rising = true;
            }
          } else {
            values[CFeltKreftKBRec::kColLeftMoment] = static_cast<float>(h);
            // With three values per group, columns 1, 4, 7 and 10 lead the four groups. The left
            // end takes its shear from the third group and the right end from the fourth.
            values[CFeltKreftKBRec::kColLeftShear] = section[7];
            rising = false;
          }
          previous = h;
          const float smallest = section[4];
          // The comparison is strict, so of several points with the same smallest moment the first
          // gives the position.
          if (values[CFeltKreftKBRec::kColSpanMoment] > smallest) {
            values[CFeltKreftKBRec::kColSpanMoment] = smallest;
            values[CFeltKreftKBRec::kColPosition] = static_cast<float>(m_points[p].x);
          }
          if (i == span.pointCount - 1) {
            values[CFeltKreftKBRec::kColRightMoment] = static_cast<float>(h);
            values[CFeltKreftKBRec::kColRightShear] = section[10];
            // Blanks mean that both end moments are at least as large as the peak between them,
            // asterisks that the peak is higher than one of them. In the example above 40 exceeds
            // both ends, which gives asterisks.
            const bool atEnds = h >= peak && values[CFeltKreftKBRec::kColLeftMoment] >= peak;
            marker = atEnds ? "  " : "**";
          }
        }
      }
      writer.Write(summary, values, CFeltKreftKBRec::kColRightShear);
      // The string is set only when it differs, so an unchanged marker does not touch the record.
      if (marker && summary->GetString(CFeltKreftKBRec::kColMarker) != marker)
        summary->SetString(marker, CFeltKreftKBRec::kColMarker);
    }
    if (!ok) result = FALSE;
  }
  return result;
}
