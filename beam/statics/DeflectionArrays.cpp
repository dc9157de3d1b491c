/*
 * Computes the deflection lines of a beam's spans in flat arrays, apart from the records that hold
 * the results. The constructor gathers spans, section points and records and reads their values.
 * Integrate turns section values into curvatures, deflections and end rotations, RotateCantilevers
 * then turns the free ends by those rotations, Summarise collects the extremes, AreFinite tests
 * the numbers and Write stores them. The steps build on each other in this order through the
 * shared arrays. Computed values reach the records only in Write, but Summarise already remakes
 * each span's summary records.
 */
#include "beam/statics/DeflectionArrays.h"

#include <algorithm>
#include <cmath>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/StaticsArrays.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KeptResultRecords.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/RecordReference.h"
#include "beam/statics/model/SpanEndCodes.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/CurvatureRule.h"
#include "beam/statics/results/ForskyFeltKBRec.h"
#include "beam/statics/results/GenForskyFeltRec.h"
#include "beam/statics/results/GenForskyRec.h"
#include "beam/statics/results/ResultLayout.h"
#include "beam/statics/results/TverrForskyExtKBRec.h"
#include "framework/data/VnRecordList.h"

namespace {

// Curvature errors below this one stop the deflection of a span.
constexpr int kFirstMinorError = 20040;
// Floats per combination and point: slot 0 stands for no column, the other 18 are read from the
// record.
constexpr int kForceStride = 19;

// The columns of a displacement record: the deflection of each pass (1, 2,
// 3), its end rotation, and its curvature.
constexpr int kDeflectionColumn[4] = {0, 1, 7, 2};
constexpr int kRotationColumn[4] = {0, 4, 6, 9};
constexpr int kCurvatureColumn[4] = {0, 3, 5, 8};
// The end rotation of the pass with the passes of a neighbouring span
// exchanged (1 with 3).
constexpr int kExchangedRotationColumn[4] = {0, 9, 6, 4};

// Writes values (index = column) into records through their layout.
void WriteValues(CVnRecord* record, const float* values, int count) {
  // The count is the number of the last column, one less than the array's length, because slot 0
  // is no column. A record without a layout is left as it is.
  if (const CResultLayout* layout = CResultLayout::Of(record)) layout->Write(record, values, count);
}

}  // namespace

// The object keeps bare pointers to records it does not own, so the bars, section points and
// result records must stay in place from here until Write.
CDeflectionArrays::CDeflectionArrays(CLodviVnRec* root, const CStaticsArrays* solved) : m_pRoot(root) {
  // The order in which combinations are taken here fixes the index c used in all the arrays below.
  for (POSITION p = root->GetCombinations() ? root->GetCombinations()->GetHeadPosition() : nullptr; p;) {
    CVnRecord* combination = root->GetCombinations()->GetNext(p);
    if (GivesDeflections(CKombVnRec::KindOfRecord(combination))) m_combinations.push_back(combination);
  }
  for (POSITION p = root->GetBars() ? root->GetBars()->GetHeadPosition() : nullptr; p;) {
    auto* record = RecordOfKind<CStavVnElem>(root->GetBars()->GetNext(p));
    // Bars of another kind are left out, so an index into m_spans need not equal the bar's index
    // in the list.
    if (!record) continue;
    Span span;
    span.record = record;
    span.statics = dynamic_cast<CStatikkStavKB*>(record->GetStatikkObject());
    // Without a statics object the span gets no passes here, and IntegrateSpan and SummariseSpan
    // return FALSE for it.
    span.passes = span.statics ? span.statics->GetPassCount() : 0;
    span.length = record->GetFloat(CStavVnElem::kColLength);
    auto* material = dynamic_cast<CGenMatVnRec*>(record->GetPointer(CStavVnElem::kColMaterial));
    span.eModulus = material ? material->GetFloat(CGenMatVnRec::kColEModulus) : 0.0;
    span.codes = record->GetEndCodes();
    // The points of all spans stand in one array, each span's in one run. With spans of 5 and 4
    // points the first has firstPoint 0 and places 0 to 4, the second firstPoint 5 and places 5 to
    // 8.
    span.firstPoint = static_cast<int>(m_points.size());
    CVnRecordList* sections = record->GetSectionList();
    for (POSITION q = sections ? sections->GetHeadPosition() : nullptr; q;) {
      auto* section = dynamic_cast<CVnTverrElem*>(sections->GetNext(q));
      if (!section) continue;
      auto* geometry = RecordOfKind<CTGeomVnRec>(section->GetPointer(CVnTverrElem::kColGeometry));
      m_points.push_back({section, section->GetPosition(), geometry ? geometry->GetInertia() : 0.0, nullptr});
    }
    span.pointCount = static_cast<int>(m_points.size()) - span.firstPoint;
    m_spans.push_back(span);
  }
  // Every point's displacement and combination records: as the generation
  // found them, else from the points' lists.
  const size_t points = m_points.size();
  // Combination c at point p stands at c * points + p. With 9 points, combination 1 at point 3 is
  // entry 12; the value arrays multiply this by their stride.
  m_records.assign(m_combinations.size() * points, nullptr);
  m_forces.assign(m_combinations.size() * points, nullptr);
  std::vector<bool> kept(points, false);
  for (const Span& span : m_spans) {
    // Decided span by span: a span whose kept records do not fit is searched in the loop below,
    // while the others still use theirs.
    if (!TakeKeptRecords(span)) continue;
    for (int i = 0; i < span.pointCount; ++i) kept[static_cast<size_t>(span.firstPoint + i)] = true;
  }
  std::vector<CVnRecord*> displacements(m_combinations.size());
  std::vector<CVnRecord*> forces(m_combinations.size());
  for (size_t p = 0; p < points; ++p) {
    if (kept[p]) continue;
    CVnTverrElem* section = m_points[p].record;
    FindRecords(section->GetChildList(CVnTverrElem::kDisplacements), displacements);
    FindRecords(section->GetChildList(CVnTverrElem::kCombinationResults), forces);
    for (size_t c = 0; c < m_combinations.size(); ++c) {
      Record(c, p) = displacements[c];
      m_forces[c * points + p] = forces[c];
    }
    m_points[p].extremes = section->GetDisplacementExtremes();
  }
  // What the records hold now; the combinations' section values as the
  // solution just before wrote them, where it wrote these records.
  bool sameSolution = solved && solved->GetPointCount() == points;
  for (size_t p = 0; sameSolution && p < points; ++p)
    sameSolution = solved->GetPoint(p) == m_points[p].record;
  std::vector<int> calculated(m_combinations.size(), -1);
  for (size_t c = 0; sameSolution && c < m_combinations.size(); ++c)
    calculated[c] = solved->FindCalculated(m_combinations[c]);
  m_values.assign(m_combinations.size() * points * kStride, 0.0f);
  m_forceValues.assign(m_combinations.size() * points * kForceStride, 0.0f);
  m_extremes.assign(points * 3, 0.0f);
  for (size_t c = 0; c < m_combinations.size(); ++c) {
    for (size_t p = 0; p < points; ++p) {
      CVnRecord* record = Record(c, p);
      if (const CResultLayout* layout = CResultLayout::Of(record))
        layout->Read(record, &Value(c, p, 0), static_cast<int>(kStride) - 1);
      CVnRecord* force = m_forces[c * points + p];
      float* values = &m_forceValues[(c * points + p) * kForceStride];
      // Taking the values from the solution spares reading them back from the record; where it
      // does not have this record, the layout reads it.
      if (sameSolution && solved->ReadWrittenSection(calculated[c], force, p, values)) continue;
      if (const CResultLayout* layout = CResultLayout::Of(force))
        layout->Read(force, values, kForceStride - 1);
    }
  }
  for (size_t p = 0; p < points; ++p) {
    if (const CResultLayout* layout = CResultLayout::Of(m_points[p].extremes))
      layout->Read(m_points[p].extremes, &m_extremes[p * 3], 2);
  }
}

// Takes the span's records straight from what the generation kept, without walking the points'
// lists. Every test comes before the first assignment, so a return of false leaves the span's
// entries untouched for the search.
bool CDeflectionArrays::TakeKeptRecords(const Span& span) {
  if (!span.record->WereSectionsKept()) return false;
  // The kept blocks are usable only if they were made for these same combinations in this same
  // order, because c is used directly as an offset into the displacement part of a block.
  const CKeptResultRecords& kept = span.record->GetKeptRecords();
  if (kept.serviceability != m_combinations || kept.points.size() != static_cast<size_t>(span.pointCount))
    return false;
  // Each serviceability combination's place among the calculated ones.
  std::vector<size_t> calculated;
  for (CVnRecord* combination : m_combinations) {
    const auto found = std::find(kept.calculated.begin(), kept.calculated.end(), combination);
    if (found == kept.calculated.end()) return false;
    calculated.push_back(static_cast<size_t>(found - kept.calculated.begin()));
  }
  // The kept points stand in the order of their making; the span's points
  // in list order.
  const size_t first = static_cast<size_t>(span.firstPoint);
  const size_t count = static_cast<size_t>(span.pointCount);
  std::vector<std::pair<const CVnTverrElem*, size_t>> blocks;
  for (size_t i = 0; i < kept.points.size(); ++i) blocks.emplace_back(kept.points[i], i);
  // Sorted by address, each point is found by binary search. The key's index 0 is the lowest
  // possible, so lower_bound lands on the first block of that address.
  std::sort(blocks.begin(), blocks.end());
  std::vector<const std::pair<const CVnTverrElem*, size_t>*> found(count, nullptr);
  for (size_t i = 0; i < count; ++i) {
    const std::pair<const CVnTverrElem*, size_t> key(m_points[first + i].record, 0);
    const auto block = std::lower_bound(blocks.begin(), blocks.end(), key);
    if (block == blocks.end() || block->first != m_points[first + i].record) return false;
    // The pointer stays valid because blocks is not changed after the sort.
    found[i] = &*block;
  }
  const size_t points = m_points.size();
  // A block holds the load cases' records, then those of the calculated combinations, then the
  // displacements. With 3 load cases, 5 calculated and 2 deflection combinations, the section
  // values are at 3 to 7, the displacements at 8 and 9, and the extremes at 8 + 2 + 2 = 12.
  const size_t displacements = kept.loadCases.size() + kept.calculated.size();
  for (size_t i = 0; i < count; ++i) {
    const size_t p = first + i;
    CVnRecord* const* records = kept.RecordsOf(found[i]->second);
    for (size_t c = 0; c < m_combinations.size(); ++c) {
      Record(c, p) = records[displacements + c];
      m_forces[c * points + p] = records[kept.loadCases.size() + calculated[c]];
    }
    m_points[p].extremes = records[displacements + m_combinations.size() + 2];
  }
  return true;
}

CDeflectionArrays::~CDeflectionArrays() = default;

// Fills every entry of records, by the walk or by the search after it, so the caller can reuse the
// vector from point to point without clearing it.
void CDeflectionArrays::FindRecords(CVnRecordList* list, std::vector<CVnRecord*>& records) const {
  // The list holds them in the order of the combinations, as a rule, with
  // others between: one walk, and a search for any the walk missed.
  size_t next = 0;
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p && next < m_combinations.size();) {
    CVnRecord* record = list->GetNext(p);
    // The walk moves on only when the awaited combination turns up. For A, B, C and a list in the
    // order B, A, C, it passes B, takes A, then waits for B until the end, so B and C are searched
    // for one by one.
    if (ReferenceOf(record) == m_combinations[next]) records[next++] = record;
  }
  for (size_t c = next; c < m_combinations.size(); ++c)
    records[c] = FindRecordByReference(list, m_combinations[c], -1);
}

// Rules are shared by all records with the same two classes and the same modulus, so the first
// such pair of records creates the rule for the rest. The displacement record must be a
// CGenForskyRec, since the cast below is unchecked; IntegrateSpan tests this before it calls.
const CCurvatureRule* CDeflectionArrays::RuleOf(CVnRecord* displacement, CVnRecord* forces, double eModulus) {
  const void* displacementClass = displacement->GetRuntimeClass();
  const void* forcesClass = forces ? forces->GetRuntimeClass() : nullptr;
  for (const Rule& rule : m_rules) {
    if (rule.displacementClass == displacementClass && rule.forcesClass == forcesClass &&
        rule.eModulus == eModulus)
      return rule.rule.get();
  }
  auto* own = static_cast<CGenForskyRec*>(displacement);
  m_rules.push_back({displacementClass, forcesClass, eModulus, own->CreateCurvatureRule(eModulus, forces)});
  return m_rules.back().rule.get();
}

// --- The deflection lines -------------------------------------------------------------------------------

BOOL CDeflectionArrays::Integrate() {
  for (const Span& span : m_spans) {
    if (!IntegrateSpan(span)) return FALSE;
  }
  return TRUE;
}

// The curvature of each section point integrated with the trapezoid rule
// against the influence of the simply supported span, pass by pass.
BOOL CDeflectionArrays::IntegrateSpan(const Span& span) {
  if (!span.statics) return FALSE;
  const double length = span.length;
  const bool cantilever = IsCantilever(span.codes);
  const size_t first = static_cast<size_t>(span.firstPoint);
  const size_t count = static_cast<size_t>(span.pointCount);
  const size_t points = m_points.size();
  // Whether the points stand in order of position (as a generation places
  // them), none a number that is not one.
  bool ordered = true;
  // A NaN is the only number unequal to itself, so the first test finds it. The second is written
  // as a negated comparison so that a NaN in the previous point fails it too.
  for (size_t p = first; p < first + count; ++p) {
    if (!(m_points[p].x == m_points[p].x) || (p > first && !(m_points[p - 1].x <= m_points[p].x)))
      ordered = false;
  }
  for (size_t c = 0; c < m_combinations.size(); ++c) {
    for (size_t p = first; p < first + count; ++p) {
      CVnRecord* record = Record(c, p);
      // Every point needs a displacement record for every combination; one that is missing fails
      // the whole integration.
      if (!RecordOfKind<CGenForskyRec>(record)) return FALSE;
      // Clears the deflections and rotations, since the sums below add to what stands there. The
      // curvature columns 3, 5 and 8 keep their read values, which are handed to the rule.
      for (int column : {1, 2, 4, 6, 7, 9}) Value(c, p, column) = 0.0f;
      CVnRecord* forces = m_forces[c * points + p];
      // The rule's order is pass 1, pass 3, pass 2 (columns 3, 8, 5), not the order of the passes,
      // and the results go back the same way.
      float curvatures[3] = {Value(c, p, 3), Value(c, p, 8), Value(c, p, 5)};
      if (!RuleOf(record, forces, span.eModulus)
               ->Compute(forces ? &m_forceValues[(c * points + p) * kForceStride] : nullptr,
                         m_points[p].inertia, cantilever, curvatures))
        return FALSE;
      Value(c, p, 3) = curvatures[0];
      Value(c, p, 8) = curvatures[1];
      Value(c, p, 5) = curvatures[2];
    }
    // Without points, count - 1 would wrap round to a huge number. The negated test also catches a
    // length that is NaN. The deflections then stay 0, while the curvatures are already set.
    if (count == 0 || !(length > 0.0)) continue;
    const size_t intervals = count - 1;
    std::vector<double> lefts(intervals);
    std::vector<double> rights(intervals);
    std::vector<float> deflections(count);
    // The pass number indexes the column tables, which end at 3, so a span may not have more
    // passes than that.
    for (int pass = 1; pass <= span.passes; ++pass) {
      // The elastic load of each half interval, for the rotation of the
      // start (left) and of the end (right).
      auto elastic = [&](size_t here, size_t other, double& right) {
        const double x = m_points[here].x;
        // Half the interval's width times the curvature at this point is a load placed at the
        // point, shared between the ends like the reactions of a simple beam. With length 4000,
        // points at 1000 and 2000 and curvature 0.000001, e is 0.0005; the point at 1000 gives
        // 0.000375 to the left and 0.000125 to the right.
        const double e = static_cast<double>(Value(c, here, kCurvatureColumn[pass])) *
                         std::fabs(x - m_points[other].x) / 2.0;
        right = length != 0.0 ? x * e / length : 0.0;
        return length != 0.0 ? e * (length - x) / length : 0.0;
      };
      double startSum = 0.0;
      double endSum = 0.0;
      for (size_t i = 0; i < intervals; ++i) {
        const size_t a = first + i;
        double endA = 0.0;
        double endB = 0.0;
        // Continuing that example, the point at 2000 gives 0.00025 to each side, so the interval
        // has the left term 0.000625 and the right term 0.000375. Their sum, 0.001, is the
        // curvature times the width of 1000.
        lefts[i] = elastic(a, a + 1, endA) + elastic(a + 1, a, endB);
        rights[i] = endA + endB;
        startSum += lefts[i];
        endSum += rights[i];
      }
      // Each point takes the influence of every interval in their order;
      // the points one beside the other, each summing on its own. With the
      // points in order of position, those up to the interval's start take
      // its left term, those from its end on its right term and those
      // between (none, unless two stand at one place) nothing.
      for (size_t s = 0; s < count; ++s) deflections[s] = Value(c, first + s, kDeflectionColumn[pass]);
      // In the same example the point at 1000 gains 1000 * 0.000625 = 0.625 and the point at 2000
      // gains (4000 - 2000) * 0.000375 = 0.75, while points at 0 and 4000 gain nothing. Each sum
      // is rounded to float after every interval, so a changed order of additions could change the
      // last digits.
      for (size_t i = 0; i < intervals; ++i) {
        const double x0 = m_points[first + i].x;
        const double x1 = m_points[first + i + 1].x;
        // The split into runs below relies on sorted positions; without them each point is
        // compared with both ends of the interval.
        if (!ordered) {
          for (size_t s = 0; s < count; ++s) {
            const double x = m_points[first + s].x;
            const double influence = x <= x0 ? x * lefts[i] : x >= x1 ? (length - x) * rights[i] : 0.0;
            deflections[s] = static_cast<float>(deflections[s] + influence);
          }
          continue;
        }
        size_t s = 0;
        for (; s < count && m_points[first + s].x <= x0; ++s)
          deflections[s] = static_cast<float>(deflections[s] + m_points[first + s].x * lefts[i]);
        // Adding 0.0 is not quite idle: it turns -0.0 into 0.0, as the general loop above does.
        for (; s < count && !(m_points[first + s].x >= x1); ++s)
          deflections[s] = static_cast<float>(deflections[s] + 0.0);
        for (; s < count; ++s)
          deflections[s] = static_cast<float>(deflections[s] + (length - m_points[first + s].x) * rights[i]);
      }
      for (size_t s = 0; s < count; ++s) Value(c, first + s, kDeflectionColumn[pass]) = deflections[s];
      // Only the span's first and last points carry a rotation. Both are positive for a positive
      // curvature, so the slopes on the two sides of a support have opposite signs, which
      // RotateCantilever allows for. With a single point there are no intervals and both sums are
      // 0.
      float& startRotation = Value(c, first, kRotationColumn[pass]);
      startRotation = static_cast<float>(startRotation + startSum);
      float& endRotation = Value(c, first + count - 1, kRotationColumn[pass]);
      endRotation = static_cast<float>(endRotation + endSum);
    }
  }
  return TRUE;
}

// Needs the end rotations that Integrate leaves. Only deflections are changed here, so the second
// call still reads the same rotations as the first, even when the beam has a single span and both
// calls treat it.
void CDeflectionArrays::RotateCantilevers() {
  if (m_spans.empty()) return;
  RotateCantilever(0, true);
  RotateCantilever(m_spans.size() - 1, false);
}

// A free end turns rigidly about its support: every point of the span moves
// by the difference of the slopes on both sides of the support.
void CDeflectionArrays::RotateCantilever(size_t index, bool start) {
  const Span& span = m_spans[index];
  if (!span.statics) return;
  // An end code of 0 marks the free end; with any other code the span stays as integrated.
  if (start ? StartCode(span.codes) != 0 : EndCode(span.codes) != 0) return;
  const Span* neighbour = start ? (index + 1 < m_spans.size() ? &m_spans[index + 1] : nullptr)
                                : (index > 0 ? &m_spans[index - 1] : nullptr);
  const size_t first = static_cast<size_t>(span.firstPoint);
  const size_t count = static_cast<size_t>(span.pointCount);
  for (size_t c = 0; c < m_combinations.size(); ++c) {
    if (count == 0) continue;
    // The support is at the end opposite the free one: the last point for a free start, the first
    // for a free end. The neighbour's point is the one that meets it there. The test for no points
    // above keeps first + count - 1 from wrapping.
    const size_t own = start ? first + count - 1 : first;
    if (!Record(c, own)) continue;
    long adjacent = -1;
    if (neighbour && neighbour->pointCount > 0) {
      const size_t at = start ? static_cast<size_t>(neighbour->firstPoint)
                              : static_cast<size_t>(neighbour->firstPoint + neighbour->pointCount - 1);
      if (Record(c, at)) adjacent = static_cast<long>(at);
    }
    // All three passes are turned even where the span has fewer of its own: its rotation is then
    // 0, but that of the neighbour still moves the free end.
    for (int pass = 1; pass <= 3; ++pass) {
      const double r =
          adjacent >= 0
              ? -static_cast<double>(Value(c, static_cast<size_t>(adjacent), kExchangedRotationColumn[pass]))
              : 0.0;
      const double d = r - Value(c, own, kRotationColumn[pass]);
      for (size_t s = first; s < first + count; ++s) {
        if (!Record(c, s)) continue;
        float& member = Value(c, s, kDeflectionColumn[pass]);
        // The movement grows with the distance from the support, which itself stays put. For a
        // free start of length 1000 with own rotation 0.002 and neighbour rotation -0.005, d is
        // 0.005 - 0.002 = 0.003, so the point at 0 moves by 3 and the one at 1000 by 0.
        member = static_cast<float>(member + (start ? span.length - m_points[s].x : m_points[s].x) * d);
      }
    }
  }
}

// --- Summaries ------------------------------------------------------------------------------------------

BOOL CDeflectionArrays::Summarise() {
  m_summaries.assign(m_spans.size(), {});
  for (size_t s = 0; s < m_spans.size(); ++s) {
    if (!SummariseSpan(s)) return FALSE;
  }
  return TRUE;
}

BOOL CDeflectionArrays::SummariseSpan(size_t index) {
  const Span& span = m_spans[index];
  if (!span.statics) return FALSE;
  CVnRecordList* list = span.record->GetDisplacementList();
  if (!list) return FALSE;
  // From here on a missing record makes the result FALSE but does not stop the work, so whatever
  // is there is still summarised.
  BOOL result = TRUE;
  // The records are made anew: the one over all combinations first.
  if (list->GetRecordCount()) list->RemoveAll(0, nullptr);
  span.record->OnDisplacementsRemade();
  std::vector<Summary>& summaries = m_summaries[index];
  auto append = [&](CVnRecord* combination) {
    auto* record = dynamic_cast<CForskyFeltKBRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
    if (!record) return false;
    // The record over all combinations keeps no combination pointer, which tells it from the
    // others.
    if (combination) record->SetPointer(combination, CGenForskyFeltRec::kColCombination);
    // The start values lie far outside, so that the first deflection compared replaces them.
    // Adding a summary may move the earlier ones in memory, so they are reached through front()
    // and back() and never by a kept pointer.
    summaries.push_back({record, {0.0f, -1.0e20f, 1.0e20f, 1.0e20f}});
    return true;
  };
  const bool overall = append(nullptr);
  if (!overall) result = FALSE;
  const size_t first = static_cast<size_t>(span.firstPoint);
  const size_t count = static_cast<size_t>(span.pointCount);
  for (size_t p = first; p < first + count; ++p) {
    if (!m_points[p].extremes) {
      result = FALSE;
      continue;
    }
    // Replaces the extremes read from the record, which belong to an earlier calculation and could
    // otherwise outlast the new values.
    m_extremes[p * 3 + 1] = -1.0e19f;
    m_extremes[p * 3 + 2] = 1.0e19f;
  }
  // Largest and smallest displacement and the one of the loads in full.
  auto update = [](float* summary, float d1, float d2, float d7) {
    // Both outer passes compete for both limits. Points with (d1, d2, d7) of (4, -2, 3) and (-1,
    // -5, -3) give largest 4, smallest -5 and full -3.
    const float largest = std::max({summary[CForskyFeltKBRec::kColLargest], d1, d2});
    const float full = std::min(summary[CForskyFeltKBRec::kColFull], d7);
    const float smallest = std::min({summary[CForskyFeltKBRec::kColSmallest], d1, d2});
    summary[CForskyFeltKBRec::kColLargest] = largest;
    summary[CForskyFeltKBRec::kColFull] = full;
    summary[CForskyFeltKBRec::kColSmallest] = smallest;
  };
  for (size_t c = 0; c < m_combinations.size(); ++c) {
    if (!append(m_combinations[c])) {
      result = FALSE;
      continue;
    }
    for (size_t p = first; p < first + count; ++p) {
      if (!Record(c, p)) {
        result = FALSE;
        continue;
      }
      const float d1 = Value(c, p, 1);
      const float d2 = Value(c, p, 2);
      const float d7 = Value(c, p, 7);
      update(summaries.back().values, d1, d2, d7);
      if (m_points[p].extremes) {
        float* extremes = &m_extremes[p * 3];
        // At a point, unlike in the summaries, the largest value comes from column 1 alone and the
        // smallest from column 2 alone.
        if (d1 > extremes[1] || std::isnan(extremes[1])) extremes[1] = d1;
        if (d2 < extremes[2]) extremes[2] = d2;
      } else {
        result = FALSE;
      }
      if (overall) update(summaries.front().values, d1, d2, d7);
    }
  }
  return result;
}

// Scans the computed values themselves because a NaN loses every comparison in Summarise and would
// not show in the summaries. Those need no test of their own: they hold only values from this
// array or finite start values.
BOOL CDeflectionArrays::AreFinite() const {
  for (float value : m_values) {
    if (!std::isfinite(value)) return FALSE;
  }
  for (size_t p = 0; p < m_points.size(); ++p) {
    if (!std::isfinite(m_extremes[p * 3 + 1]) || !std::isfinite(m_extremes[p * 3 + 2])) return FALSE;
  }
  return TRUE;
}

// The summary records written here are those Summarise appended, so the spans' displacement lists
// must not be remade in between. Points without a record or without extremes are passed over.
void CDeflectionArrays::Write() {
  for (size_t c = 0; c < m_combinations.size(); ++c) {
    for (size_t p = 0; p < m_points.size(); ++p) {
      if (CVnRecord* record = Record(c, p))
        WriteValues(record, &Value(c, p, 0), static_cast<int>(kStride) - 1);
    }
  }
  for (size_t p = 0; p < m_points.size(); ++p) {
    if (m_points[p].extremes) WriteValues(m_points[p].extremes, &m_extremes[p * 3], 2);
  }
  for (const std::vector<Summary>& summaries : m_summaries) {
    for (const Summary& summary : summaries) WriteValues(summary.record, summary.values, 3);
  }
}
