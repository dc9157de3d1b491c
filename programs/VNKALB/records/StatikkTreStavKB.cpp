/*
 * Runs the section part of the timber design for one bar and keeps the bar's largest utilisations.
 * Old capacity records are cleared or retired first, BuildSectionResults then makes the forces at
 * each section point for the ultimate combinations, and stale records are removed after that. Once
 * results exist, CollectMaxUtilisation reduces them for the bar and for its points. The bar is the
 * parent record, and most steps do nothing without it.
 */
#include "programs/VNKALB/records/StatikkTreStavKB.h"

#include <algorithm>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/StatikkPelmoKB.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/profiles/ProLibGeomVnRec.h"

IMPLEMENT_SERIAL(CStatikkTreStavKB, CStatikkStavKB, VERSIONABLE_SCHEMA | 622)

namespace {

CStatikkPelmoKB* GetPointStatics(CVnRecord* point) {
  CVnRecordList* statics = point ? point->GetChildList(CVnTverrElem::kStatics) : nullptr;
  // A point's statics object is the first record of its statics list. Null is returned for a
  // missing point, list or record and for another class, and callers pass it on.
  return statics ? dynamic_cast<CStatikkPelmoKB*>(statics->GetRecordAt(0)) : nullptr;
}

BOOL IsUltimateCombination(CVnRecord* combination) {
  return combination && CKombVnRec::KindOfRecord(combination) == CombinationKind::kUltimate;
}

}  // namespace

CStatikkTreStavKB::CStatikkTreStavKB() = default;
CStatikkTreStavKB::~CStatikkTreStavKB() = default;

void CStatikkTreStavKB::InitNew() {
  CStatikkStavKB::InitNew();
  m_maxima.Create(this);
}

void CStatikkTreStavKB::OnAttached(BOOL loadingOrUndoing) {
  m_maxima.Attach(loadingOrUndoing);
  CStatikkStavKB::OnAttached(loadingOrUndoing);
}

std::unique_ptr<CVnRecord> CStatikkTreStavKB::CreateListRecord(CVnRecordList* list, int type, int column) {
  // GetMaxima casts to this class, so the maxima list must be filled with it and not with a record
  // of the base.
  if (m_maxima.Holds(list)) return std::make_unique<CTreKapStavResult>();
  return CStatikkStavKB::CreateListRecord(list, type, column);
}

CVnRecordList* CStatikkTreStavKB::GetChildList(int dataId) {
  CVnRecordList* maxima = m_maxima.Find(dataId);
  return maxima ? maxima : CStatikkStavKB::GetChildList(dataId);
}

int CStatikkTreStavKB::GetChildListId(CVnRecordList* list) {
  return m_maxima.Holds(list) ? kMaxima : CStatikkStavKB::GetChildListId(list);
}

CTreKapStavResult* CStatikkTreStavKB::GetMaxima() {
  return dynamic_cast<CTreKapStavResult*>(m_maxima.GetRecord());
}

CStavVnElem* CStatikkTreStavKB::GetBar() { return dynamic_cast<CStavVnElem*>(GetParentRecord()); }

void CStatikkTreStavKB::ClearSectionResults() {
  CStavVnElem* bar = GetBar();
  CVnRecordList* points = bar ? bar->GetSectionList() : nullptr;
  CBeamModel* model = GetBeamModel(this);
  // With reuse on, the records are retired instead of deleted, so that the build can take them
  // again. This requires a later call of RemoveStaleSectionResults to drop those that were not
  // taken.
  const bool reuse = model && model->GetCapacityReuse();
  for (POSITION p = points ? points->GetHeadPosition() : nullptr; p;) {
    CVnRecord* point = points->GetNext(p);
    auto* section = dynamic_cast<CVnTverrElem*>(point);
    if (reuse && section) {
      section->RetireCapacityRecords();
      continue;
    }
    CVnRecordList* forces = point->GetChildList(CVnTverrElem::kCapacity);
    // Without reuse the list is emptied at once, and the build starts from nothing.
    if (forces && forces->GetRecordCount() > 0) forces->RemoveAll(0, nullptr);
  }
}

void CStatikkTreStavKB::RemoveStaleSectionResults() {
  CStavVnElem* bar = GetBar();
  CVnRecordList* points = bar ? bar->GetSectionList() : nullptr;
  // Goes through the points from last to first, the reverse of the order in which they are built.
  for (POSITION p = points ? points->GetTailPosition() : nullptr; p;) {
    if (auto* section = dynamic_cast<CVnTverrElem*>(points->GetPrev(p)))
      section->RemoveStaleCapacityRecords();
  }
}

BOOL CStatikkTreStavKB::BuildSectionResults(CVnRecord* combination, int index) {
  auto* bar = dynamic_cast<CTreStavVnElem*>(GetBar());
  CVnRecordList* combinations = GetBeamList(this, BeamListIds::kCombinations);
  if (!bar || !combinations) return TRUE;
  // The geometry at the bar's start supplies the rotation for all its points. Geometry that does
  // not come from the profile library counts as rotation 0, so forces keep their axes.
  CTGeomVnRec* geometry = bar->GetSegmentGeometry(0.0, TRUE);
  const int rotation =
      dynamic_cast<CProLibGeomVnRec*>(geometry) ? geometry->GetInt(CProLibGeomVnRec::kColSectionNumber) : 0;
  std::vector<CVnRecord*> chosen;
  // Index -1 means just the given combination; with another index the argument is not used and the
  // whole combination list is run.
  if (index == -1) {
    chosen.push_back(combination);
  } else {
    for (POSITION p = combinations->GetHeadPosition(); p;) chosen.push_back(combinations->GetNext(p));
  }
  CVnRecordList* points = bar->GetSectionList();
  for (CVnRecord* k : chosen) {
    // Combinations of other kinds get neither section forces nor a load-duration class.
    if (!IsUltimateCombination(k)) continue;
    // May be null. The section forces are then still made, with an empty pointer to the bar's
    // capacity, and only the class below is left out.
    CTreKapStavRec* capacity = bar->FindCapacityRecord(k);
    for (POSITION p = points ? points->GetHeadPosition() : nullptr; p;) {
      auto* point = dynamic_cast<CVnTverrElem*>(points->GetNext(p));
      if (point) AddSectionDesignForces(GetPointStatics(point), point, k, capacity, rotation);
    }
    // The class is set once per combination, after the points, since it belongs to the bar's
    // record. Rows with classes 2 and 4 give 4.
    if (capacity) capacity->SetInt(CKombKalbrRec::GetLoadDurationClass(k), CTreKapStavRec::kColLoadClass);
  }
  return TRUE;
}

void CStatikkTreStavKB::CollectMaxUtilisation() {
  CStavVnElem* bar = GetBar();
  if (CTreKapStavResult* target = GetMaxima()) {
    // The zero start means that a bar without ultimate results gets zeros and not the values of an
    // earlier run.
    float maxima[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    CVnRecordList* results = bar ? bar->GetChildList(CTreStavVnElem::kResults) : nullptr;
    for (POSITION p = results ? results->GetHeadPosition() : nullptr; p;) {
      auto* result = dynamic_cast<CTreKapStavResult*>(results->GetNext(p));
      // The bar's results are filtered by their combination here, whereas the section results are
      // taken as they are in CollectSectionMaxUtilisation.
      if (!result || !IsUltimateCombination(result->GetCombinationRecord())) continue;
      for (int n = 0; n < 4; ++n)
        maxima[n] = std::max(maxima[n], result->GetFloat(CTreKapStavResult::kColTensionBending + n));
    }
    for (int n = 0; n < 4; ++n) target->SetFloat(maxima[n], CTreKapStavResult::kColTensionBending + n);
  }
  // The points are handled even if the bar has no maxima record of its own. A point without
  // statics is skipped inside the called function.
  CVnRecordList* points = bar ? bar->GetSectionList() : nullptr;
  for (POSITION p = points ? points->GetHeadPosition() : nullptr; p;) {
    auto* point = dynamic_cast<CVnTverrElem*>(points->GetNext(p));
    CollectSectionMaxUtilisation(GetPointStatics(point), point);
  }
}
