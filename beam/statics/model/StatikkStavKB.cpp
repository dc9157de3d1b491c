/*
 * Computes the stiffness, deflections and displacement summaries of a continuous-beam span.
 * SolveSpanDeflections turns the curvatures at the section points into displacements and leaves
 * end sums under negative pass numbers; RotateCantilever reads those sums, its neighbour's
 * included, so the deflections of both spans must come first. SolveSpanDisplacements then gathers
 * the finished point records into summaries and extremes. The steps share no state in this object:
 * everything passes through the records of the section points and the span's lists.
 */
#include "beam/statics/model/StatikkStavKB.h"

#include <cmath>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/SpanEndCodes.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnStivhetRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/ForskyFeltKBRec.h"
#include "beam/statics/results/GenForskyRec.h"
#include "beam/statics/results/TverrForskyExtKBRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CStatikkStavKB, CStatikkStav, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStatikkStavKB)

namespace {

constexpr UINT kNodeMissing = 1805;
constexpr UINT kMaterialMissing = 1806;
constexpr UINT kGeometryMissing = 1807;
constexpr UINT kNoLength = 1817;
// Curvature errors below this one stop the deflection of a span.
constexpr int kFirstMinorError = 20040;

// The combinations a deflection operation works on: the given one, or with
// the all-flag every serviceability combination of the beam.
std::vector<CVnRecord*> DeflectionCombinations(CStavVnElem* span, CVnRecord* combination, int all) {
  // Only a flag of exactly 1 means every combination; with another value the given one is used. A
  // combination that gives no deflections yields an empty list, and the callers' loops then do
  // nothing.
  std::vector<CVnRecord*> combinations;
  if (all == 1) {
    CVnRecordList* list = GetBeamList(span, BeamListIds::kCombinations);
    for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
      CVnRecord* record = list->GetNext(p);
      if (GivesDeflections(CKombVnRec::KindOfRecord(record))) combinations.push_back(record);
    }
  } else if (GivesDeflections(CKombVnRec::KindOfRecord(combination))) {
    combinations.push_back(combination);
  }
  return combinations;
}

// The section points of the span with their displacement records of the
// combination.
struct SectionDisplacement {
  CVnTverrElem* section;
  CGenForskyRec* record;
  double x;
};

// Keeps a point whose record is missing, with a null record, so that the callers can treat the gap
// as a failure or step over it.
std::vector<SectionDisplacement> SectionDisplacements(CStavVnElem* span, CVnRecord* combination) {
  std::vector<SectionDisplacement> points;
  CVnRecordList* sections = span->GetSectionList();
  for (POSITION p = sections ? sections->GetHeadPosition() : nullptr; p;) {
    auto* section = dynamic_cast<CVnTverrElem*>(sections->GetNext(p));
    if (!section) continue;
    points.push_back({section, dynamic_cast<CGenForskyRec*>(section->GetDisplacementRecord(combination)),
                      section->GetPosition()});
  }
  return points;
}

}  // namespace

CStatikkStavKB::CStatikkStavKB() = default;
CStatikkStavKB::~CStatikkStavKB() = default;

void CStatikkStavKB::DefineColumns(CVnDataExchange& ex) {
  CStatikkStav::DefineColumns(ex);
  // The distance may be negative, from -10000 to 10000.
  DeclareFloatColumn(ex, &m_fDistance, kColDistance, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0,
                     "%.0f", 0.0f, 0.0f, 0.0f, -10000.0f, 10000.0f);
}

int CStatikkStavKB::BuildStiffness(CStavVnElem* span, CVnRecordList* stiffnessList, int flag) {
  if (!flag || !span || !stiffnessList) return 0;
  auto* stiffness = dynamic_cast<CVnStivhetRec*>(stiffnessList->GetRecordAt(0));
  CTGeomVnRec* geometry = span->GetSegmentGeometry(0.0, TRUE);
  auto* material = dynamic_cast<CGenMatVnRec*>(span->GetPointer(CStavVnElem::kColMaterial));
  if (!stiffness || !geometry || !material) return 0;
  return stiffness->Build(span->GetFloat(CStavVnElem::kColLength),
                          geometry->GetFloat(CTGeomVnRec::kColInertia),
                          material->GetFloat(CGenMatVnRec::kColEModulus))
             ? 1
             : 0;
}

// Reports the first thing missing, in the order nodes, material, geometry, length. The geometry is
// looked up exactly as BuildStiffness does, so a span that passes has what that method asks for.
UINT CStatikkStavKB::CheckData(CStavVnElem* span) {
  if (!span) return kNodeMissing;
  if (!span->GetPointer(CStavVnElem::kColStartNode) || !span->GetPointer(CStavVnElem::kColEndNode))
    return kNodeMissing;
  if (!span->GetPointer(CStavVnElem::kColMaterial)) return kMaterialMissing;
  if (!span->GetSegmentGeometry(0.0, TRUE)) return kGeometryMissing;
  // A span of no length has no stiffness: the solution would divide by 0.
  // One shorter than its length is shown with is none to the user either.
  if (span->ShowsNoLength()) return kNoLength;
  return 0;
}

// Each combination takes two stages: first the curvatures of all points, then for each pass the
// elastic loads of the intervals and their influence on every point. A failure returns at once and
// leaves the remaining combinations unsolved.
int CStatikkStavKB::SolveSpanDeflections(CStavVnElem* span, CVnRecord* combination, int all) {
  if (!span) return FALSE;
  const double length = span->GetFloat(CStavVnElem::kColLength);
  auto* material = dynamic_cast<CGenMatVnRec*>(span->GetPointer(CStavVnElem::kColMaterial));
  const double eModulus = material ? material->GetFloat(CGenMatVnRec::kColEModulus) : 0.0;
  for (CVnRecord* each : DeflectionCombinations(span, combination, all)) {
    std::vector<SectionDisplacement> points = SectionDisplacements(span, each);
    for (const SectionDisplacement& point : points) {
      // The passes below use the records without testing them, so a missing one has to end the
      // work here.
      if (!point.record) return FALSE;
      point.record->Reset();
      int error = 0;
      point.record->ComputeCurvatures(eModulus, error);
      // Codes 1 to 20039 stop the span; 0 and codes from 20040 let it go on.
      if (error >= 1 && error < kFirstMinorError) return FALSE;
    }
    // Without this test an empty list would make the unsigned count of intervals wrap round to a
    // huge number.
    if (points.empty() || !(length > 0.0)) continue;
    const size_t intervals = points.size() - 1;
    std::vector<double> lefts(intervals);
    std::vector<double> rights(intervals);
    std::vector<double> influences(intervals);
    for (int pass = 1; pass <= GetPassCount(); ++pass) {
      // The elastic loads of the intervals read only the curvatures, which
      // the displacements do not touch: all of them first, then each point
      // takes the influence of every interval in their order.
      double startSum = 0.0;
      double endSum = 0.0;
      for (size_t i = 0; i < intervals; ++i) {
        const SectionDisplacement& a = points[i];
        const SectionDisplacement& b = points[i + 1];
        double endA = 0.0;
        double endB = 0.0;
        // Both ends of the interval contribute, the second call with the positions exchanged. The
        // returned parts add up to the load at the left end, and the output arguments to the load
        // at the right end.
        lefts[i] = a.record->GetElasticLoad(endA, length, a.x, b.x, pass) +
                   b.record->GetElasticLoad(endB, length, b.x, a.x, pass);
        rights[i] = endA + endB;
        startSum += lefts[i];
        endSum += rights[i];
      }
      for (const SectionDisplacement& s : points) {
        for (size_t i = 0; i < intervals; ++i)
          influences[i] =
              s.record->GetInfluence(length, points[i].x, points[i + 1].x, s.x, lefts[i], rights[i]);
        s.record->AddDisplacements(influences.data(), static_cast<int>(intervals), pass);
      }
      // The negative pass number keeps these end sums apart from the displacements of the same
      // pass; RotateCantilever fetches them with GetValue(-pass).
      points.front().record->AddDisplacement(startSum, -pass);
      points.back().record->AddDisplacement(endSum, -pass);
    }
  }
  return TRUE;
}

// Turns a cantilever about its support to fit the neighbouring span, by adding a displacement that
// grows linearly towards the free end. It adds to what is stored, so it may run only once after
// each SolveSpanDeflections.
int CStatikkStavKB::RotateCantilever(CStavVnElem* span, int startFlag, CVnRecord* combination, int all) {
  if (!span) return 0;
  const int codes = span->GetEndCodes();
  // The end named by the flag must be the free one, code 0; a span supported there is left alone.
  if (startFlag ? StartCode(codes) != 0 : EndCode(codes) != 0) return 0;
  CVnRecordList* bars = GetBeamList(span, BeamListIds::kSpans);
  const int index = bars ? bars->IndexOf(span) : -1;
  // The neighbour lies on the side away from the free end. If bar 0 is free at its start, bar 1 is
  // taken, and its first point shares the support with the last point of bar 0.
  auto* neighbour = bars && index >= 0
                        ? dynamic_cast<CStavVnElem*>(bars->GetRecordAt(startFlag ? index + 1 : index - 1))
                        : nullptr;
  const double length = span->GetFloat(CStavVnElem::kColLength);
  for (CVnRecord* each : DeflectionCombinations(span, combination, all)) {
    std::vector<SectionDisplacement> points = SectionDisplacements(span, each);
    if (points.empty()) continue;
    // The own record at the support, the neighbour's at the same support.
    CGenForskyRec* own = startFlag ? points.back().record : points.front().record;
    CGenForskyRec* adjacent = nullptr;
    if (neighbour) {
      std::vector<SectionDisplacement> next = SectionDisplacements(neighbour, each);
      if (!next.empty()) adjacent = startFlag ? next.front().record : next.back().record;
    }
    if (!own) continue;
    for (int pass = 1; pass <= 3; ++pass) {
      // The passes of a cantilever pair with the exchanged passes of its
      // neighbour.
      const double r = adjacent ? -adjacent->GetValue(-pass, TRUE) : 0.0;
      // Without a neighbour r is 0, and only the cantilever's own end value is taken out.
      const double d = r - own->GetValue(-pass, FALSE);
      for (const SectionDisplacement& s : points) {
        // The factor is the distance from the support, so the support itself does not move. In a
        // span of 2000 a point at x = 500 has the arm 1500 when the start is free and 500 when the
        // end is free.
        if (s.record) s.record->AddDisplacement((startFlag ? length - s.x : s.x) * d, pass);
      }
    }
  }
  return 1;
}

// Unlike SolveSpanDeflections it carries on after a missing record and reports the failure at the
// end, so the remaining points and combinations are still gathered.
int CStatikkStavKB::SolveSpanDisplacements(CStavVnElem* span, CVnRecord* combination, int all) {
  CVnRecordList* summaries = span ? span->GetDisplacementList() : nullptr;
  if (!summaries) return FALSE;
  BOOL result = TRUE;
  CForskyFeltKBRec* overall = nullptr;
  // With the all-flag the summaries are made anew. The overall one is added first and gets no
  // combination here; those of the single combinations follow it.
  if (all == 1) {
    if (summaries->GetRecordCount()) summaries->RemoveAll(0, nullptr);
    span->OnDisplacementsRemade();
    overall = dynamic_cast<CForskyFeltKBRec*>(summaries->GetAt(summaries->AddTail(nullptr, 0, nullptr)));
    if (overall)
      overall->Reset();
    else
      result = FALSE;
    CVnRecordList* sections = span->GetSectionList();
    for (POSITION p = sections ? sections->GetHeadPosition() : nullptr; p;) {
      auto* section = dynamic_cast<CVnTverrElem*>(sections->GetNext(p));
      // The extremes are cleared once, before the loop over the combinations, because TakeExtremes
      // gathers across all of them; clearing inside the loop would leave only the last.
      if (auto* extremes =
              section ? dynamic_cast<CGenForskyRec*>(section->GetDisplacementExtremes()) : nullptr)
        extremes->Reset();
      else
        result = FALSE;
    }
  }
  for (CVnRecord* each : DeflectionCombinations(span, combination, all)) {
    CForskyFeltKBRec* summary = nullptr;
    // Looks for a summary by its combination, so a run for one combination finds the record made
    // earlier and adds no second one.
    for (POSITION p = summaries->GetHeadPosition(); p && !summary;) {
      auto* record = dynamic_cast<CForskyFeltKBRec*>(summaries->GetNext(p));
      if (record && record->GetPointer(CGenForskyFeltRec::kColCombination) == each) summary = record;
    }
    if (!summary) {
      summary = dynamic_cast<CForskyFeltKBRec*>(summaries->GetAt(summaries->AddTail(nullptr, 0, nullptr)));
      if (!summary) {
        result = FALSE;
        continue;
      }
      summary->SetPointer(each, CGenForskyFeltRec::kColCombination);
      summary->Reset();
    }
    for (const SectionDisplacement& point : SectionDisplacements(span, each)) {
      if (!point.record || !summary->Update(point.record)) {
        result = FALSE;
        continue;
      }
      // Extremes and the overall summary span all combinations, so a run for a single one leaves
      // them as they are.
      if (all == 1) {
        auto* extremes = dynamic_cast<CTverrForskyExtKBRec*>(point.section->GetDisplacementExtremes());
        if (!extremes || !extremes->TakeExtremes(point.record)) result = FALSE;
        if (!overall || !overall->Update(point.record)) result = FALSE;
      }
    }
  }
  return result;
}

namespace {

CVnRecord* SpanNode(CStavVnElem* span, int column) { return span ? span->GetPointer(column) : nullptr; }

// Flag 8 wins over 0x10, and that over 0x20. The last two give half the node's width with opposite
// signs: for a width of 300, 0x10 gives -150 at the start and 150 at the end, outwards from the
// span, and 0x20 gives 150 and -150, inwards.
double NodeOffset(CVnRecord* node, int flags, BOOL atStart) {
  if (!node) return 0.0;
  if (flags & 8) return node->GetFloat(CKnuteOpplKBElem::kColDeviation);
  const double half = node->GetFloat(CKnuteOpplKBElem::kColWidth) / 2.0;
  if (flags & 0x10) return atStart ? -half : half;
  if (flags & 0x20) return atStart ? half : -half;
  return 0.0;
}

}  // namespace

// Measured from the start node, or with flag 2 as a position along the beam. For a start node at
// 4000 with a width of 300, flag 0x20 gives 150 and 0x22 gives 4150.
double CStatikkStavKB::GetStartOffset(CStavVnElem* span, int flags) {
  CVnRecord* node = SpanNode(span, CStavVnElem::kColStartNode);
  const double d = NodeOffset(node, flags, TRUE);
  return (flags & 2) && node ? node->GetFloat(CKnuteVnElem::kColX) + d : d;
}

// Also measured from the start node, so without flag 2 the distance between the nodes is included.
// With nodes at 4000 and 9000 and a width of 300, flag 0x20 gives 5000 - 150 = 4850 and 0x22 gives
// 8850. A missing node counts as lying at 0.
double CStatikkStavKB::GetEndOffset(CStavVnElem* span, int flags) {
  CVnRecord* start = SpanNode(span, CStavVnElem::kColStartNode);
  CVnRecord* end = SpanNode(span, CStavVnElem::kColEndNode);
  const double d = NodeOffset(end, flags, FALSE);
  const double xEnd = end ? end->GetFloat(CKnuteVnElem::kColX) : 0.0;
  if (flags & 2) return xEnd + d;
  return d + (xEnd - (start ? start->GetFloat(CKnuteVnElem::kColX) : 0.0));
}

// RotateCantilever runs passes 1 to 3 with a number of its own, so the two have to agree.
int CStatikkStavKB::GetPassCount() { return 3; }
