/*
 * Holds one span: its material, kind, length and end nodes as columns, and its section points,
 * segments, forces, other results and statics object in child lists. A newly attached span gets
 * records for the load cases and combinations that already exist; later changes to those arrive
 * through the Add and Remove methods, which pass them on to the section points. Generation places
 * the points, or reuses the old ones where nothing has moved, and then tells the statics object.
 * Stiffness, deflections and data checks are handed to that object, while combination work runs
 * point by point through ForEachSection.
 */
#include "beam/statics/model/StavVnElem.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/AppAdministrator.h"
#include "beam/statics/model/ColumnLimits.h"
#include "beam/statics/model/KSnittDelRec.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/SectionReset.h"
#include "beam/statics/model/SpanEndCodes.h"
#include "beam/statics/model/StatikkStav.h"
#include "beam/statics/model/StavAvsPrismRec.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnStivhetRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/statics/results/FeltKreftVnRec.h"
#include "beam/statics/results/GenForskyFeltRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/VnCountrySettings.h"

IMPLEMENT_SERIAL(CStavVnElem, CAdministeredVnElem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStavVnElem)

namespace {

// Flags of a user edit of a node column: the change reaches the record after
// it was stored, from a display or with a record's insertion or removal.
BOOL IsUserNodeEdit(DWORD flags) {
  return (flags & VNCF_REACT) && (flags & (VNCF_FROM_DISPLAY | VNCF_RECORD_INSERTED | VNCF_RECORD_REMOVED));
}

// The section points a generation makes: 3 to 21, always an odd number.
constexpr int kFewestSections = 3;
constexpr int kMostSections = 21;

}  // namespace

CStavVnElem::CStavVnElem() : CStavVnElem(0) {}
// Both kinds start equal. OnAttached later compares them to see whether the kind column was
// changed before the span entered its list.
CStavVnElem::CStavVnElem(int defaultKind)
    : CAdministeredVnElem(BeamListIds::kSpans), m_nDefaultKind(defaultKind), m_nKind(defaultKind) {}
CStavVnElem::~CStavVnElem() = default;

// --- Overrides of records ----------------------------------------------------------------------

void CStavVnElem::DefineColumns(CVnDataExchange& ex) {
  CAdministeredVnElem::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  DeclarePointerColumn(ex, &m_material, kColMaterial, 0);
  DeclareIntColumn(ex, &m_nKind, kColKind, CVnColInfo::kTypeColumn, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareFloatColumn(ex, &m_fLength, kColLength, CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     0.0f, 0.0f, 0.0f, 0.0f, 100000.0f);
  DeclareFloatColumn(ex, &m_fValue3, kColValue3, CVnColInfo::kDefaultUsed, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f,
                     0.0f);
  DeclareFloatColumn(ex, &m_fValue4, kColValue4, CVnColInfo::kDefaultUsed, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f,
                     0.0f);
  DeclareFloatColumn(ex, &m_fValue5, kColValue5, CVnColInfo::kDefaultUsed, 0, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f,
                     0.0f);
  DeclarePointerColumn(ex, &m_startNode, kColStartNode, 0);
  DeclarePointerColumn(ex, &m_endNode, kColEndNode, 0);
  if (m_pAdministrator) m_pAdministrator->DeclareColumns(this, ex);
}

// The lists are made here but stay without load case records, since those depend on the root,
// which is reached once the span is attached.
void CStavVnElem::InitNew() {
  CAdministeredVnElem::InitNew();
  m_pSections = MakeList(kSections);
  m_pSegments = MakeList(kSegments);
  m_pStiffness = MakeList(kStiffness);
  m_pEndForces = MakeList(kEndForces);
  m_pSpanForces = MakeList(kSpanForces);
  m_pDisplacements = MakeList(kDisplacements);
  m_pDivision = MakeList(kDivision);
  m_pStatics = MakeList(kStatics);
}

// Filling is for new spans only: a span that is loaded or brought back by undo must not get a
// second set of records. A span being replaced also keeps its kind column as it is.
void CStavVnElem::OnAttached(BOOL loadingOrUndoing) {
  if (!loadingOrUndoing && !HasState(kStateReplacing) && m_nKind != m_nDefaultKind)
    SetInt(m_nDefaultKind, kColKind);
  if (m_pAdministrator) m_pAdministrator->OnRecordAttached(this, loadingOrUndoing);
  CVnRecordList* loadCases = GetBeamList(this, BeamListIds::kLoadCases);
  if (!loadingOrUndoing && loadCases) {
    if (m_pStiffness) m_pStiffness->AddTail(nullptr, 0, nullptr);
    // These two extremes records must come before the combinations, because the code below counts
    // on combination i standing at record i + 2.
    FillList(m_pSpanForces, 2);
    for (POSITION p = loadCases->GetHeadPosition(); p;) AddLoadCase(loadCases->GetNext(p), -1);
    if (CVnRecordList* combinations = GetBeamList(this, BeamListIds::kCombinations)) {
      for (POSITION p = combinations->GetHeadPosition(); p;) AddCombination(combinations->GetNext(p), -1);
    }
    if (m_pDisplacements) m_pDisplacements->AddTail(nullptr, 0, nullptr);
  }
  CAdministeredVnElem::OnAttached(loadingOrUndoing);
}

// There is no case for the statics list, so this class makes no statics record of its own and
// answers null for it, as for an unknown id.
std::unique_ptr<CVnRecord> CStavVnElem::CreateElementRecord(int dataId) {
  switch (dataId) {
    case kSections:
      return std::make_unique<CVnTverrElem>();
    case kSegments:
      return std::make_unique<CStavAvsPrismRec>();
    case kStiffness:
      return std::make_unique<CVnStivhetRec>();
    case kEndForces:
      return std::make_unique<CVnEndKreftRec>();
    case kSpanForces:
      return std::make_unique<CFeltKreftVnRec>();
    case kDisplacements:
      return std::make_unique<CGenForskyFeltRec>();
    case kDivision:
      return std::make_unique<CKSnittDelRec>();
    default:
      return nullptr;
  }
}

// Returns the address of the member, not the list, so that a caller can also set it. An id that is
// not listed gives null, which CopyFrom avoids by passing only the eight known ids.
CVnRecordList** CStavVnElem::GetListMember(int dataId) {
  switch (dataId) {
    case kSections:
      return &m_pSections;
    case kSegments:
      return &m_pSegments;
    case kStiffness:
      return &m_pStiffness;
    case kEndForces:
      return &m_pEndForces;
    case kSpanForces:
      return &m_pSpanForces;
    case kDisplacements:
      return &m_pDisplacements;
    case kDivision:
      return &m_pDivision;
    case kStatics:
      return &m_pStatics;
    default:
      return nullptr;
  }
}

int CStavVnElem::GetChildListId(CVnRecordList* list) {
  return FindChildListId(
      list, {kSections, kSegments, kStiffness, kEndForces, kSpanForces, kDisplacements, kDivision, kStatics});
}

BOOL CStavVnElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  // A span length outside the column's limits (a negative one from a paste)
  // is refused as a typed one is.
  if (column == kColLength && (flags & VNCF_VALIDATE) && value &&
      !CColumnLimits::Accept(this, column, *static_cast<float*>(value)))
    return FALSE;
  BOOL accepted = FALSE;
  // The limit check above comes first, so the administrator cannot let through a length outside
  // the limits. Its own decision, when it takes one, ends the edit here and the length is then not
  // updated from the nodes.
  if (AdministratorDecidesEdit(value, flags, sender, column, accepted)) return accepted;
  if ((column == kColStartNode || column == kColEndNode) && IsUserNodeEdit(flags)) UpdateLengthFromNodes();
  return TRUE;
}

// The copy takes over the child lists but ends with no section points; they have to be generated
// again for the new span.
void CStavVnElem::CopyFrom(CVnRecord* other) {
  CAdministeredVnElem::CopyFrom(other);
  CopyValues(other, -1, FALSE);
  for (int id :
       {kSections, kSegments, kStiffness, kEndForces, kSpanForces, kDisplacements, kDivision, kStatics}) {
    CVnRecordList** member = GetListMember(id);
    if (*member) CopySubList(other, *member);
  }
  if (m_pSections && m_pSections->GetRecordCount()) m_pSections->RemoveAll(0, nullptr);
}

CVnRecord* CStavVnElem::ResolvePointer(int column, int storedIndex) {
  switch (column) {
    case kColMaterial:
      // A negative index falls back to the first material, so a span without a stored choice still
      // gets one. The nodes have no such fallback, since a wrong support would change the length.
      return ResolveRootListIndex(this, BeamListIds::kMaterial, storedIndex < 0 ? 0 : storedIndex);
    case kColStartNode:
    case kColEndNode:
      return ResolveRootListIndex(this, BeamListIds::kNodes, storedIndex);
    default:
      return CAdministeredVnElem::ResolvePointer(column, storedIndex);
  }
}

CVnChangeView* CStavVnElem::GetChangeView(int index, BOOL existingOnly) {
  // Looking for an existing view first means the administrator is told only about a view that was
  // just made. Both lookups go straight to CVnElemData, past the class in between.
  CVnChangeView* existing = CVnElemData::GetChangeView(index, TRUE);
  if (existing || existingOnly) return existing;
  CVnChangeView* link = CVnElemData::GetChangeView(index, FALSE);
  if (m_pAdministrator && link) m_pAdministrator->OnChangeView(this, link, index, FALSE);
  return link;
}

DWORD CStavVnElem::GetViewCalcFlags(CVnChangeView* link) {
  return m_pAdministrator ? m_pAdministrator->GetCalcFlags(this)
                          : CAdministeredVnElem::GetViewCalcFlags(link);
}

// --- Length and sections -------------------------------------------------------------------------

BOOL CStavVnElem::UpdateLengthFromEnds() {
  // The ends can come from the statics object, so this length may differ from the plain node
  // distance that UpdateLengthFromNodes takes.
  double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
  if (!GetStartPoint(x0, y0, z0) || !GetEndPoint(x1, y1, z1)) return FALSE;
  const double length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0));
  // Written as a negated comparison so that a NaN is refused along with zero.
  if (!(length > 0)) return FALSE;
  return EditFloat(static_cast<float>(length), VNCF_REACT | VNCF_FROM_DISPLAY, nullptr, kColLength);
}

BOOL CStavVnElem::UpdateLengthFromNodes() {
  CVnRecord* start = GetPointer(kColStartNode);
  CVnRecord* end = GetPointer(kColEndNode);
  // While an end is missing, or both columns name the same node, there is no distance to take and
  // the old length stays.
  if (!start || !end || start == end) return FALSE;
  const double dx = end->GetFloat(CKnuteVnElem::kColX) - start->GetFloat(CKnuteVnElem::kColX);
  const double dy = end->GetFloat(CKnuteVnElem::kColY) - start->GetFloat(CKnuteVnElem::kColY);
  const double dz = end->GetFloat(CKnuteVnElem::kColZ) - start->GetFloat(CKnuteVnElem::kColZ);
  // Stored and shown; the nodes already stand where the length says.
  return EditFloat(static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz)), VNCF_REACT, nullptr,
                   kColLength);
}

BOOL CStavVnElem::GenerateSections(double spacing) { return Generate(spacing, false); }

// Spacing 0 has Generate derive the spacing from the cross-section. The flag makes a reuse hold on
// to the references and records that the reset hands back.
BOOL CStavVnElem::GenerateSectionsForSolution() { return Generate(0.0, true); }

// Without a positive spacing, 0.7 times the height of the geometry at the span's start is used: a
// height of 500 gives 350. With no geometry it stays 0, and PlaceSections then uses the largest
// number of points.
BOOL CStavVnElem::Generate(double spacing, bool forSolution) {
  if (!(spacing > 0)) {
    CTGeomVnRec* geometry = GetSegmentGeometry(0.0, TRUE);
    spacing = geometry ? 0.7 * geometry->GetHeight() : 0.0;
  }
  if (!m_pSections) return FALSE;
  // Points that stand where new ones would and can be put back as new ones
  // are are kept: making and deleting every point's records is most of what
  // a solution would otherwise spend.
  m_keptReferences.clear();
  m_keptRecords.Clear();
  m_bReused = ReuseSections(spacing, forSolution);
  if (!m_bReused) {
    m_keptReferences.clear();
    m_keptRecords.Clear();
    if (m_pSections->GetRecordCount()) m_pSections->RemoveAll(0, nullptr);
    // AddSection appends each point it makes to this local vector, in the order of making and not
    // of position. The member pointer has to be cleared again before the vector goes out of scope.
    // The casts below hold because AddSection adds only records it has already found to be section
    // points.
    std::vector<CVnRecord*> made;
    m_pPlannedOrder = &made;
    PlaceSections(spacing);
    m_pPlannedOrder = nullptr;
    m_generated.clear();
    for (CVnRecord* record : made) m_generated.push_back(static_cast<CVnTverrElem*>(record));
    // Remembered so that the next reuse check can compare classes without making a probe record.
    if (!m_generated.empty()) {
      m_pNewSectionClass = m_generated.front()->GetRuntimeClass();
      m_nNewSectionKind = m_generated.front()->GetDefaultKind();
    }
  }
  // Told last and in both cases, since the statics object must see the final points whether they
  // are new or reused.
  if (CStatikkStav* statics = GetStatikkObject()) statics->OnSectionsGenerated(this);
  return TRUE;
}

// Runs in two modes with the same arithmetic: with m_pPlan set, the points are only noted as
// values; without it, records are made. Any rule added here must work in both, or the reuse check
// compares against a layout that would never be made.
void CStavVnElem::PlaceSections(double spacing) {
  const float length = m_fLength;
  int n = kMostSections;
  if (spacing > 0) {
    // For a length of 6000 and a spacing of 700 this gives floor(8.57) + 1 = 9. The limits are
    // applied while the count is still a double, so a tiny spacing cannot overflow the int.
    const double count = std::floor(length / spacing) + 1;
    n = count < kFewestSections ? kFewestSections
        : count > kMostSections ? kMostSections
                                : static_cast<int>(count);
  }
  // The number of intervals is made even, which makes the number of points odd. A count of 9 gives
  // 8 intervals of 750 and 9 points; a count of 18 gives 18 intervals and 19 points.
  const int intervals = n % 2 == 0 ? n : n - 1;
  const float step = length / static_cast<float>(intervals);
  float x = 0.0f;
  // Section points 0, d, ..., L; an empty span gets none.
  while (step > 0.0f && x < length + step / 2.0f) {
    AddSection(x, GetSegmentGeometry(x, FALSE));
    x += step;
  }
  // Done before the loads add their points, so that the division counts the evenly spaced points
  // only. A plan has no records to apply it to, so each planned value is asked about by its index
  // and the count.
  if (auto* division = dynamic_cast<CKSnittDelRec*>(GetSectionDivision())) {
    if (m_pPlan) {
      const int count = static_cast<int>(m_pPlan->size());
      for (int i = 0; i < count; ++i) {
        PlannedSection& point = (*m_pPlan)[static_cast<size_t>(i)];
        point.shown = division->IsShownAt(i, count, point.shown);
      }
    } else {
      division->Apply(this);
    }
  }
  // Loads come last because they fit their points in among the even ones. The distance handed to
  // them is a seventh of the step, 50 for a step of 350.
  if (CVnRecordList* loadCases = GetBeamList(this, BeamListIds::kLoadCases)) {
    for (POSITION p = loadCases->GetHeadPosition(); p;) {
      if (auto* loadCase = dynamic_cast<CLastVnRec*>(loadCases->GetNext(p)))
        loadCase->AddLoadSections(this, step / 7.0, nullptr);
    }
  }
}

// When no generation has filled the cache yet, a record is made just to read its class and default
// kind and is then thrown away.
const CRuntimeClass* CStavVnElem::GetNewSectionClass(int& kind) {
  if (!m_pNewSectionClass) {
    const std::unique_ptr<CVnRecord> probe = CreateListRecord(m_pSections, -1, -1);
    m_pNewSectionClass = probe ? probe->GetRuntimeClass() : nullptr;
    if (auto* point = dynamic_cast<CVnTverrElem*>(probe.get())) m_nNewSectionKind = point->GetDefaultKind();
  }
  kind = m_nNewSectionKind;
  return m_pNewSectionClass;
}

// Decides by a dry run whether the old points can stay. FALSE sends Generate on to remove all
// points and make new ones, so leaving early is allowed at any stage here, even after some points
// have been reset.
BOOL CStavVnElem::ReuseSections(double spacing, bool forSolution) {
  m_generated.clear();
  if (!m_pSections || m_pSections->GetRecordCount() == 0) return FALSE;
  // The points a generation would make, as values.
  std::vector<PlannedSection> plan;
  // While m_pPlan is set, AddSection and AddSectionPair write to the local plan and leave the
  // records alone. It must be cleared again before real points are made.
  m_pPlan = &plan;
  PlaceSections(spacing);
  m_pPlan = nullptr;
  CVnRecordList* kept = m_pSections;
  if (static_cast<int>(plan.size()) != kept->GetRecordCount()) return FALSE;
  int kind = 0;
  const CRuntimeClass* newClass = GetNewSectionClass(kind);
  std::vector<CVnTverrElem*> order(plan.size(), nullptr);
  size_t i = 0;
  for (POSITION p = kept->GetHeadPosition(); p; ++i) {
    auto* section = RecordOfKind<CVnTverrElem>(kept->GetNext(p));
    // Plan and list are both in position order, so they are compared pair by pair; one point that
    // differs in class, place, shown flag or geometry ends the reuse.
    const PlannedSection& planned = plan[i];
    if (!section || section->GetRuntimeClass() != newClass ||
        !section->StandsAt(planned.x, planned.shown, kind, planned.geometry))
      return FALSE;
    // Sorted back into the order of making, so that m_generated reads the same after a reuse as
    // after a fresh generation. A point at the end of the list may have been made before one in
    // the middle that a load added.
    order[static_cast<size_t>(planned.made)] = section;
  }

  // Gathered once for the whole span, since every point needs the same two lists for its reset.
  std::vector<CVnRecord*> loadCases;
  std::vector<CVnRecord*> combinations;
  for (int id : {BeamListIds::kLoadCases, BeamListIds::kCombinations}) {
    CVnRecordList* list = GetBeamList(this, id);
    for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;)
      (id == BeamListIds::kLoadCases ? loadCases : combinations).push_back(list->GetNext(p));
  }
  CSectionReset reset;
  reset.forSolution = forSolution;
  for (CVnTverrElem* section : order) {
    if (!section || !section->ResetForNewSolution(loadCases, combinations, reset)) return FALSE;
  }
  // What taking out the old points and putting in new ones tells the
  // document: it is modified and its results are no longer valid. (The
  // order of the points' references is the run record's to put right.)
  if (CVnDocument* document = GetDocument(); document && CVnRecordList::TrackChanges)
    document->SetModifiedFlag(TRUE);
  if (CZebDocument* document = GetZebDocument()) document->KeepCalcFlags(kept->GetKeptCalcFlags(-1));
  m_generated = std::move(order);
  // Other generations let these go with the local reset object, leaving both members empty as
  // Generate cleared them.
  if (forSolution) {
    m_keptReferences = std::move(reset.references);
    m_keptRecords = std::move(reset.kept);
  }
  return TRUE;
}

// Inserts a point in position order, or plans one and returns null, so callers cannot rely on
// getting a record. The caller's geometry wins; without one, the segment's geometry at x is used.
CVnTverrElem* CStavVnElem::AddSection(double x, CTGeomVnRec* geometry) {
  if (m_pPlan) {
    // A planned point, kept in position order.
    auto before = m_pPlan->begin();
    while (before != m_pPlan->end() && !(before->x > x)) ++before;
    PlannedSection point;
    point.x = static_cast<float>(x);
    point.geometry = geometry ? geometry : GetSegmentGeometry(x, FALSE);
    // The size before the insertion numbers the points in the order of making: the first gets 0,
    // wherever it ends up standing.
    point.made = static_cast<int>(m_pPlan->size());
    m_pPlan->insert(before, point);
    return nullptr;
  }
  CVnRecordList* sections = m_pSections;
  if (!sections) return nullptr;
  POSITION position = sections->GetHeadPosition();
  POSITION before = nullptr;
  while (position) {
    POSITION here = position;
    CVnRecord* section = sections->GetNext(position);
    // Strictly greater, as in the plan above: a point at an equal position goes behind those
    // already there, so both modes arrive at the same order.
    if (section->GetFloat(CVnTverrElem::kColPosition) > x) {
      before = here;
      break;
    }
  }
  std::unique_ptr<CVnRecord> made = CreateListRecord(m_pSections, -1, -1);
  POSITION inserted = before ? sections->InsertBefore(before, std::move(made), 0, nullptr)
                             : sections->AddTail(std::move(made), 0, nullptr);
  auto* section = inserted ? dynamic_cast<CVnTverrElem*>(sections->GetAt(inserted)) : nullptr;
  if (!section) return nullptr;
  if (m_pPlannedOrder) m_pPlannedOrder->push_back(section);
  // The values are set after the insertion, on the record fetched back from the list, because
  // ownership of the new record has passed to the list.
  section->SetFloat(static_cast<float>(x), CVnTverrElem::kColPosition);
  section->SetBool(TRUE, CVnTverrElem::kColShown);
  section->EditPointer(geometry ? geometry : GetSegmentGeometry(x, FALSE), VNCF_REACT, nullptr,
                       CVnTverrElem::kColGeometry);
  return section;
}

// Gives x one point 0.3 before it and one 0.3 after it, moving a point that is already within the
// tolerance instead of crowding in another. Take x = 2000 and tolerance 100. Neighbours 1750 and
// 2500 stay, and two points are added. With 1750 and 2050, the right one moves to 2000.3 and
// 1999.7 is added. With 1950 and 2500, the left one moves to 1999.7 and 2000.3 is added.
void CStavVnElem::AddSectionPair(double x, double tolerance, CTGeomVnRec* geometry) {
  // The points around x, as records or planned values: the last at or
  // before x and the first after it (else the last).
  double leftX = -1000.0;
  double rightX = -1000.0;
  bool hasLeft = false;
  bool hasRight = false;
  // The movers hide whether a neighbour is a record or a planned value, so the choice below is
  // written once and falls out the same in both modes.
  std::function<void(float)> moveLeft;
  std::function<void(float)> moveRight;
  if (m_pPlan) {
    long left = -1;
    long right = -1;
    for (size_t i = 0; i < m_pPlan->size(); ++i) {
      if ((*m_pPlan)[i].x <= x) {
        left = static_cast<long>(i);
      } else {
        right = static_cast<long>(i);
        break;
      }
    }
    // With no point after x, the last one stands in as the right neighbour and can then be the
    // left one too.
    if (right < 0 && !m_pPlan->empty()) right = static_cast<long>(m_pPlan->size()) - 1;
    hasLeft = left >= 0;
    hasRight = right >= 0;
    if (hasLeft) leftX = (*m_pPlan)[static_cast<size_t>(left)].x;
    if (hasRight) rightX = (*m_pPlan)[static_cast<size_t>(right)].x;
    moveLeft = [this, left](float to) { (*m_pPlan)[static_cast<size_t>(left)].x = to; };
    moveRight = [this, right](float to) { (*m_pPlan)[static_cast<size_t>(right)].x = to; };
  } else {
    CVnRecordList* sections = m_pSections;
    if (!sections) return;
    CVnRecord* left = nullptr;
    CVnRecord* right = nullptr;
    CVnRecord* last = nullptr;
    for (POSITION p = sections->GetHeadPosition(); p;) {
      CVnRecord* section = sections->GetNext(p);
      last = section;
      if (section->GetFloat(CVnTverrElem::kColPosition) <= x) {
        left = section;
      } else {
        right = section;
        break;
      }
    }
    if (!right) right = last;
    hasLeft = left != nullptr;
    hasRight = right != nullptr;
    if (left) leftX = left->GetFloat(CVnTverrElem::kColPosition);
    if (right) rightX = right->GetFloat(CVnTverrElem::kColPosition);
    moveLeft = [left](float to) { left->SetFloat(to, CVnTverrElem::kColPosition); };
    moveRight = [right](float to) { right->SetFloat(to, CVnTverrElem::kColPosition); };
  }
  // A pair made earlier lies 0.3 to each side, so 0.4 recognises it despite float rounding, and a
  // second load at the same x adds nothing. A last point exactly at x counts as both neighbours
  // and also returns here.
  if (leftX >= x - 0.4 && rightX <= x + 0.4) return;
  if (leftX < x - tolerance && rightX > x + tolerance) {
    AddSection(x - 0.3, geometry);
    AddSection(x + 0.3, geometry);
  } else if (hasRight && rightX <= x + tolerance) {
    // The move has to come before AddSection: in a plan the movers hold indexes, and an insertion
    // further forward would shift them to another point.
    moveRight(static_cast<float>(x + 0.3));
    AddSection(x - 0.3, geometry);
  } else if (hasLeft) {
    moveLeft(static_cast<float>(x - 0.3));
    AddSection(x + 0.3, geometry);
  }
}

// Here, as in the two solve methods and CheckData below, the span passes itself to its statics
// object, and without one the answer is 0.
int CStavVnElem::BuildStiffness(int flag) {
  CStatikkStav* statics = GetStatikkObject();
  return statics ? statics->BuildStiffness(this, m_pStiffness, flag) : 0;
}

void CStavVnElem::SetGeometry(CTGeomVnRec* geometry, BOOL) {
  if (!m_pSegments) return;
  // Any other number of segments is reduced to a single fresh one, so that the geometry holds for
  // the whole span.
  if (m_pSegments->GetRecordCount() != 1) {
    if (m_pSegments->GetRecordCount()) m_pSegments->RemoveAll(0, nullptr);
    m_pSegments->AddTail(nullptr, 0, nullptr);
  }
  if (auto* segment = dynamic_cast<CStavAvsnittRec*>(m_pSegments->GetRecordAt(0)))
    segment->SetGeometry(geometry);
}

// --- Load cases and combinations ---------------------------------------------------------------

template <typename Op>
BOOL CStavVnElem::ForEachSection(Op op) {
  // Stops at the first point whose operation answers FALSE and passes that on; a span without
  // points counts as success. The cast is unchecked, so the section list must hold nothing but
  // section points.
  if (!m_pSections) return TRUE;
  for (POSITION p = m_pSections->GetHeadPosition(); p;) {
    auto* section = static_cast<CVnTverrElem*>(m_pSections->GetNext(p));
    if (!op(section)) return FALSE;
  }
  return TRUE;
}

// The end forces and the section points get the load case at the same index, which keeps their
// order equal to that of the load case list. The lambda answers TRUE so that every point is
// reached.
void CStavVnElem::AddLoadCase(CVnRecord* loadCase, int index) {
  InsertReferenceRecord(m_pEndForces, loadCase, index);
  ForEachSection([&](CVnTverrElem* section) {
    section->AddLoadCase(loadCase, index);
    return TRUE;
  });
}

void CStavVnElem::RemoveLoadCase(CVnRecord* loadCase, int index) {
  RemoveReferenceRecord(m_pEndForces, loadCase, index);
  ForEachSection([&](CVnTverrElem* section) {
    section->RemoveLoadCase(loadCase, index);
    return TRUE;
  });
}

void CStavVnElem::RemoveAllLoadCases() {
  if (m_pEndForces && m_pEndForces->GetRecordCount()) m_pEndForces->RemoveAll(0, nullptr);
  ForEachSection([](CVnTverrElem* section) {
    section->RemoveAllLoadCases();
    return TRUE;
  });
}

// The points take the index as it is, but the span forces begin with two extremes records:
// combination 0 goes to record 2, while a negative index is passed as -1.
void CStavVnElem::AddCombination(CVnRecord* combination, int index) {
  ForEachSection([&](CVnTverrElem* section) {
    section->AddCombination(combination, index);
    return TRUE;
  });
  // After the two extremes records.
  InsertReferenceRecord(m_pSpanForces, combination, index < 0 ? -1 : index + 2);
}

void CStavVnElem::CombinationTypeChanged(CVnRecord* combination, int type, int index) {
  ForEachSection([&](CVnTverrElem* section) {
    section->CombinationTypeChanged(combination, type, index);
    return TRUE;
  });
}

void CStavVnElem::RemoveCombination(CVnRecord* combination, int index) {
  ForEachSection([&](CVnTverrElem* section) {
    section->RemoveCombination(combination, index);
    return TRUE;
  });
  // With a combination given, its record is found by that key alone; the index, moved past the two
  // extremes records, counts only when there is none.
  RemoveReferenceRecord(m_pSpanForces, combination, combination ? -1 : (index < 0 ? -1 : index + 2));
}

void CStavVnElem::RemoveAllCombinations() {
  ForEachSection([](CVnTverrElem* section) {
    section->RemoveAllCombinations();
    return TRUE;
  });
  // The two extremes records stay.
  while (m_pSpanForces && m_pSpanForces->GetRecordCount() > 2) m_pSpanForces->RemoveRecordAt(2, 0, nullptr);
}

// Unlike the Add and Remove methods above, this and the following operations return the point's
// own answer, so a failure leaves the remaining points untouched.
BOOL CStavVnElem::AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) {
  return ForEachSection([&](CVnTverrElem* s) { return s->AddCombinationResults(target, source, factor); });
}

BOOL CStavVnElem::AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) {
  return ForEachSection(
      [&](CVnTverrElem* s) { return s->AddLoadCaseResults(combination, loadCase, mode, factor); });
}

BOOL CStavVnElem::CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                            int mode) {
  return ForEachSection(
      [&](CVnTverrElem* s) { return s->CombineWorkingCombination(combination, working, row, mode); });
}

BOOL CStavVnElem::CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode) {
  return ForEachSection(
      [&](CVnTverrElem* s) { return s->CombineLoadCase(combination, loadCase, row, mode); });
}

BOOL CStavVnElem::UpdateExtremes(int index, CVnRecord* combination) {
  return ForEachSection([&](CVnTverrElem* s) { return s->UpdateExtremes(index, combination); });
}

BOOL CStavVnElem::PrepareCombination(CVnRecord* combination, int reset) {
  return ForEachSection([&](CVnTverrElem* s) { return s->PrepareCombination(combination, reset); });
}

BOOL CStavVnElem::FinishCombination(CVnRecord* combination, int argument) {
  return ForEachSection([&](CVnTverrElem* s) { return s->FinishCombination(combination, argument); });
}

BOOL CStavVnElem::QueryCombination(CVnRecord* combination, int argument) {
  return ForEachSection([&](CVnTverrElem* s) { return s->QueryCombination(combination, argument); });
}

// A plain span has no capacity to check, so these three answer TRUE without looking at their
// arguments.
BOOL CStavVnElem::CheckCapacity(CVnRecord*, CVnRecord*) { return TRUE; }
BOOL CStavVnElem::CheckAllCombinations(CVnRecord*, CVnRecord*) { return TRUE; }
BOOL CStavVnElem::CapacityQuery(int) { return TRUE; }

int CStavVnElem::SolveSpanDeflections(CVnRecord* combination, int all) {
  CStatikkStav* statics = GetStatikkObject();
  return statics ? statics->SolveSpanDeflections(this, combination, all) : 0;
}

int CStavVnElem::SolveSpanDisplacements(CVnRecord* combination, int all) {
  CStatikkStav* statics = GetStatikkObject();
  return statics ? statics->SolveSpanDisplacements(this, combination, all) : 0;
}

UINT CStavVnElem::CheckData() {
  CStatikkStav* statics = GetStatikkObject();
  return statics ? statics->CheckData(this) : 0;
}

BOOL CStavVnElem::AlignDerivedLengths(BOOL) { return FALSE; }

int CStavVnElem::StaticsHook(int) { return 0; }

// --- Other operations ------------------------------------------------------------------------------

BOOL CStavVnElem::ShowsNoLength() {
  const float length = GetFloat(kColLength);
  // The negated comparison catches a negative length and a NaN as well as 0.
  if (!(length > 0.0f)) return TRUE;
  // The length as the spans table shows it: without a digit other than 0,
  // it is no length (a length the user cannot tell from 0).
  const CVnColInfo* column = GetColInfo(kColLength);
  const std::string format = column ? column->GetFormat() : std::string();
  if (format.empty()) return FALSE;
  std::string shown;
  CVnCountrySettings::Instance().FormatDouble(length, shown, format);
  // With the column's "%.0f" format, 0.4 is shown as 0 and counts as no length, while 10 has the
  // digit 1 and counts as one.
  return shown.find_first_of("123456789") == std::string::npos;
}

CStatikkStav* CStavVnElem::GetStatikkObject() {
  return m_pStatics ? dynamic_cast<CStatikkStav*>(m_pStatics->GetRecordAt(0)) : nullptr;
}

// Lists the records that carry the span's settings: the span, its statics object, its section
// division and its printout rows. The rows are found by the span's index in its owner list, so a
// span outside a list gives none of them. The entries are plain pointers and do not keep the
// records alive.
void CStavVnElem::CollectSettingRecords(std::vector<SettingRecord>& records) {
  records.push_back({kRecordType, nullptr, this});
  if (CVnRecord* statics = m_pStatics ? m_pStatics->GetRecordAt(0) : nullptr)
    records.push_back({kStatics, nullptr, statics});
  if (CVnRecord* division = GetSectionDivision()) records.push_back({kDivision, nullptr, division});
  CVnRecordList* printouts = GetBeamList(this, BeamListIds::kPrintout);
  auto* printout = dynamic_cast<CLodvUtsRec*>(printouts ? printouts->GetRecordAt(0) : nullptr);
  CVnRecordList* spans = GetOwnerList();
  if (printout && spans) {
    for (const auto& [key, row] : printout->GetSpanRowsOf(spans->IndexOf(this)))
      records.push_back({CLodvUtsRec::kSpanRows, key, row});
  }
}

bool CStavVnElem::IsPlaceColumn(int column) {
  return column == kColLength || column == kColStartNode || column == kColEndNode;
}

BOOL CStavVnElem::FollowSpanLength() { return FALSE; }

CVnRecord* CStavVnElem::GetSectionDivision() const {
  return m_pDivision ? m_pDivision->GetRecordAt(0) : nullptr;
}

CTGeomVnRec* CStavVnElem::GetSegmentGeometry(double x, BOOL preferNext) {
  if (!m_pSegments) return nullptr;
  CTGeomVnRec* found = nullptr;
  POSITION p = m_pSegments->GetHeadPosition();
  while (p) {
    auto* segment = dynamic_cast<CStavAvsnittRec*>(m_pSegments->GetNext(p));
    found = segment ? segment->GetGeometry(x) : nullptr;
    if (found) break;
  }
  // GetNext has already moved p on, so it points at the segment behind the one found. With
  // preferNext that segment's geometry wins, and the found one remains the answer when there is no
  // next segment or it has no geometry.
  if (found && preferNext && p) {
    auto* next = dynamic_cast<CStavAvsnittRec*>(m_pSegments->GetAt(p));
    if (CTGeomVnRec* geometry = next ? next->GetGeometry(x) : nullptr) return geometry;
  }
  return found;
}

// A missing node counts as code 0 at its end.
int CStavVnElem::GetEndCodes() {
  auto* start = RecordOfKind<CKnuteVnElem>(GetPointer(kColStartNode));
  auto* end = RecordOfKind<CKnuteVnElem>(GetPointer(kColEndNode));
  return MakeEndCodes(start ? start->GetDofCode() : 0, end ? end->GetDofCode() : 0);
}

CVnMatrise* CStavVnElem::GetStiffnessMatrix() {
  auto* stiffness = m_pStiffness ? dynamic_cast<CVnStivhetRec*>(m_pStiffness->GetRecordAt(0)) : nullptr;
  return stiffness ? stiffness->GetStiffness() : nullptr;
}

// Length and end codes are filled in even when no record is found for the load case, so callers
// must test the returned pointer and not the values.
CVnEndKreftRec* CStavVnElem::GetEndForceRecord(double& length, int& codes, CVnRecord* key) {
  length = m_fLength;
  codes = GetEndCodes();
  return RecordOfKind<CVnEndKreftRec>(FindRecordNearPlace(m_pEndForces, key, m_nEndForcePlace));
}

CVnMatrise* CStavVnElem::GetEndForceMatrix(double& length, int& codes, CVnRecord* key, int kind) {
  CVnEndKreftRec* record = GetEndForceRecord(length, codes, key);
  return record ? record->GetMatrix(kind) : nullptr;
}

int CStavVnElem::GetSectionCount(double& length, int& codes) {
  length = m_fLength;
  codes = GetEndCodes();
  return m_pSections ? m_pSections->GetRecordCount() : 0;
}

CVnRecord* CStavVnElem::GetSectionLoadCaseResult(double& x, CVnRecord* loadCase, int index) {
  auto* section = m_pSections ? dynamic_cast<CVnTverrElem*>(m_pSections->GetRecordAt(index)) : nullptr;
  // x is left as the caller set it when there is no section point at the index.
  if (!section) return nullptr;
  return section->GetLoadCaseResult(x, loadCase);
}

BOOL CStavVnElem::GetStartPoint(double& x, double& y, double& z) {
  // A statics object has the say over where the span starts, and its answer is final even when it
  // is FALSE; the node is read only when there is no such object. GetEndPoint follows the same
  // rule.
  if (CStatikkStav* statics = GetStatikkObject()) return statics->GetStartPoint(x, y, z);
  CVnRecord* node = GetPointer(kColStartNode);
  if (!node) return FALSE;
  x = node->GetFloat(CKnuteVnElem::kColX);
  y = node->GetFloat(CKnuteVnElem::kColY);
  z = node->GetFloat(CKnuteVnElem::kColZ);
  return TRUE;
}

BOOL CStavVnElem::GetEndPoint(double& x, double& y, double& z) {
  if (CStatikkStav* statics = GetStatikkObject()) return statics->GetEndPoint(x, y, z);
  CVnRecord* node = GetPointer(kColEndNode);
  if (!node) return FALSE;
  x = node->GetFloat(CKnuteVnElem::kColX);
  y = node->GetFloat(CKnuteVnElem::kColY);
  z = node->GetFloat(CKnuteVnElem::kColZ);
  return TRUE;
}

void CStavVnElem::ApplyEndForcesToSections(CVnRecord* loadCase) {
  double length = 0;
  int codes = 0;
  // Looked up once for the whole span; every point gets the same record, or null when the load
  // case has none.
  CVnEndKreftRec* endForces = GetEndForceRecord(length, codes, loadCase);
  ForEachSection([&](CVnTverrElem* section) {
    section->ApplyEndForces(endForces, loadCase);
    return TRUE;
  });
}

void CStavVnElem::ResetEndForces(CVnRecord* loadCase) {
  double length = 0;
  int codes = 0;
  if (CVnEndKreftRec* endForces = GetEndForceRecord(length, codes, loadCase)) endForces->Reset();
}

void CStavVnElem::PrepareSectionLoadCase(CVnRecord* loadCase) {
  ForEachSection([&](CVnTverrElem* section) {
    section->PrepareLoadCase(loadCase);
    return TRUE;
  });
}

void CStavVnElem::ResetCombinationResults(CVnRecord* combination, int index) {
  ForEachSection([&](CVnTverrElem* section) {
    section->ResetCombination(combination, index);
    return TRUE;
  });
}

CVnRecord* CStavVnElem::GetSpanForceRecord(CVnRecord* combination, int index) {
  if (!m_pSpanForces) return nullptr;
  // An index picks the record by place, 0 and 1 being the extremes; a negative one means the
  // lookup goes by combination.
  if (index >= 0) return m_pSpanForces->GetRecordAt(index);
  return FindRecordNearPlace(m_pSpanForces, combination, m_nSpanForcePlace);
}

// Rebuilds one summary from the section points. The record is emptied before the kind is checked,
// so a combination that is not calculated ends with a blank record and TRUE, not with old figures.
BOOL CStavVnElem::UpdateSpanForces(CVnRecord* combination, int index) {
  auto* record = dynamic_cast<CFeltKreftVnRec*>(GetSpanForceRecord(index < 0 ? combination : nullptr, index));
  if (!record) return FALSE;
  record->Reset();
  if (combination && !IsCalculated(CKombVnRec::KindOfRecord(combination))) return TRUE;
  const int count = m_pSections ? m_pSections->GetRecordCount() : 0;
  int i = 0;
  BOOL ok = TRUE;
  ForEachSection([&](CVnTverrElem* section) {
    double x = 0;
    CVnRecord* result = section->GetResult(x, combination, index);
    // GetResult fills x, so it has to run before the record takes the point in. The record also
    // gets the running index and the total, which is why the count is read before the loop. The
    // first refusal ends the walk and becomes the result.
    ok = record->AddSection(result, i++, count, x) && ok;
    return ok;
  });
  return ok;
}
