/*
 * Keeps the results of one section point of a span in child lists whose records refer to load
 * cases and combinations, and adds or removes records as those come and go. Calculation calls name
 * a load case or combination; the point finds its own record for it and passes the work on. The
 * lookups remember their last place, so walking the load cases or combinations in order needs no
 * full search. ResetForNewSolution reuses a point whose lists already match what a new one would
 * hold, and lists its references in the order CollectReferences uses.
 */
#include "beam/statics/model/VnTverrElem.h"

#include <cstring>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/AppAdministrator.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/RecordReference.h"
#include "beam/statics/model/SectionReset.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/results/GenForskyRec.h"
#include "beam/statics/results/TExtrBDSnittRec.h"
#include "beam/statics/results/TKapSnittRec.h"
#include "beam/statics/results/TKombSnittRec.h"
#include "beam/statics/results/TLastSnittRec.h"
#include "beam/statics/results/TRisSnittRec.h"
#include "beam/statics/results/TverrForskyExtKBRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CVnTverrElem, CAdministeredVnElem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVnTverrElem)

// --- Helpers of the reference lists ----------------------------------------------------------

CVnRecord* FindRecordByReference(CVnRecordList* list, const CVnRecord* target, int hint) {
  if (!list || !target) return nullptr;
  // The hint is only a guess: the record there must refer to the target, otherwise the list is
  // searched from its head. A stale or negative hint costs time but never gives a wrong record.
  if (hint >= 0 && hint < list->GetRecordCount()) {
    CVnRecord* record = list->GetRecordAt(hint);
    if (record && ReferenceOf(record) == target) return record;
  }
  POSITION position = list->GetHeadPosition();
  while (position) {
    CVnRecord* record = list->GetNext(position);
    if (ReferenceOf(record) == target) return record;
  }
  return nullptr;
}

CVnRecord* FindRecordNearPlace(CVnRecordList* list, const CVnRecord* target, int& place) {
  if (!list || !target) return nullptr;
  const int count = list->GetRecordCount();
  // Callers mostly ask for the same target again or for the one after it. With place 4 and the
  // target at 5, the second probe hits and place becomes 5; a place of -1 still tries index 0.
  for (int index : {place, place + 1}) {
    if (index < 0 || index >= count) continue;
    CVnRecord* record = list->GetRecordAt(index);
    if (record && ReferenceOf(record) == target) {
      place = index;
      return record;
    }
  }
  // After a jump the whole list is searched once and the place follows the hit. When nothing is
  // found, the place keeps its old value.
  int index = 0;
  for (POSITION position = list->GetHeadPosition(); position; ++index) {
    CVnRecord* record = list->GetNext(position);
    if (ReferenceOf(record) == target) {
      place = index;
      return record;
    }
  }
  return nullptr;
}

CVnRecord* InsertReferenceRecord(CVnRecordList* list, CVnRecord* target, int index) {
  if (!list) return nullptr;
  // An index outside the list means append: with three records, 1 inserts before the second, while
  // 3 and -1 both add at the end. A record already referring to the target is not looked for, so
  // the caller must prevent duplicates where they matter.
  POSITION position = index >= 0 && index < list->GetRecordCount()
                          ? list->InsertBeforeIndex(index, nullptr, 0, nullptr)
                          : list->AddTail(nullptr, 0, nullptr);
  CVnRecord* record = list->GetAt(position);
  if (record) record->SetPointer(target, 0);
  return record;
}

void RemoveReferenceRecord(CVnRecordList* list, const CVnRecord* target, int index) {
  if (!list) return;
  // A negative index removes the first record that refers to the target. A given index is taken as
  // it stands, without comparing the record there with the target.
  if (index < 0) {
    CVnRecord* record = FindRecordByReference(list, target, -1);
    if (record) list->RemoveRecordAt(list->IndexOf(record), 0, nullptr);
  } else if (index < list->GetRecordCount()) {
    list->RemoveRecordAt(index, 0, nullptr);
  }
}

void FillList(CVnRecordList* list, int count) {
  if (!list) return;
  while (list->GetRecordCount() < count) {
    // Without this exit a list that refuses a new record would keep the loop running forever.
    if (!list->AddTail(nullptr, 0, nullptr)) break;
  }
}

namespace {}  // namespace

// --- CVnTverrElem -------------------------------------------------------------------------------

CVnTverrElem::CVnTverrElem() : CAdministeredVnElem(BeamListIds::kSections) {}
CVnTverrElem::~CVnTverrElem() = default;

void CVnTverrElem::DefineColumns(CVnDataExchange& ex) {
  CAdministeredVnElem::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  DeclareFloatColumn(ex, &m_fPosition, kColPosition, 0, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareBoolColumn(ex, &m_bShown, kColShown, 0, 0, FALSE);
  DeclareIntColumn(ex, &m_nKind, kColKind, CVnColInfo::kTypeColumn, 0, nullptr, 0, 0, 0, 0, 0);
  DeclarePointerColumn(ex, &m_geometry, kColGeometry, 0);
  // The administrator can add columns of its own behind these four. StandsAt relies on that: it
  // answers yes only when the record has exactly four columns.
  if (m_pAdministrator) m_pAdministrator->DeclareColumns(this, ex);
}

void CVnTverrElem::InitNew() {
  CAdministeredVnElem::InitNew();
  m_pCapacity = MakeList(kCapacity, FALSE);
  m_pFurther = MakeList(kFurtherResults, FALSE);
  m_pLoadCases = MakeList(kLoadCaseResults);
  m_pCombinations = MakeList(kCombinationResults);
  m_pExtremes = MakeList(kExtremes);
  m_pDisplacements = MakeList(kDisplacements);
  m_pDisplacementExtremes = MakeList(kDisplacementExtremes);
  m_pStatics = MakeList(kStatics);
}

void CVnTverrElem::OnAttached(BOOL loadingOrUndoing) {
  // A new point takes the default kind, while a loaded or restored one keeps the kind it was
  // stored with.
  if (!loadingOrUndoing && m_nKind != m_nDefaultKind) m_nKind = m_nDefaultKind;
  if (m_pAdministrator) m_pAdministrator->OnRecordAttached(this, loadingOrUndoing);
  CVnRecordList* loadCases = GetBeamList(this, BeamListIds::kLoadCases);
  // Only a new point gets its records here. When loading or undoing, adding them again would
  // double them, since InsertReferenceRecord does not look for an existing one.
  if (!loadingOrUndoing && loadCases) {
    for (POSITION p = loadCases->GetHeadPosition(); p;) AddLoadCase(loadCases->GetNext(p), -1);
    if (CVnRecordList* combinations = GetBeamList(this, BeamListIds::kCombinations)) {
      for (POSITION p = combinations->GetHeadPosition(); p;) AddCombination(combinations->GetNext(p), -1);
    }
    // ResetForNewSolution expects exactly these counts, two extremes and one displacement extreme.
    // Change them in both places or no point will be reused.
    FillList(m_pExtremes, 2);
    FillList(m_pDisplacementExtremes, 1);
  }
  CAdministeredVnElem::OnAttached(loadingOrUndoing);
}

// Decides the class of the records for each list; the displacements and their extremes share one
// class. The statics list gets no record from here, because its records belong to the
// administrator.
std::unique_ptr<CVnRecord> CVnTverrElem::CreateElementRecord(int dataId) {
  switch (dataId) {
    case kCapacity:
      return std::make_unique<CTKapSnittRec>();
    case kFurtherResults:
      return std::make_unique<CTRisSnittRec>();
    case kLoadCaseResults:
      return std::make_unique<CTLastSnittRec>();
    case kCombinationResults:
      return std::make_unique<CTKombSnittRec>();
    case kExtremes:
      return std::make_unique<CTExtrBDSnittRec>();
    case kDisplacements:
    case kDisplacementExtremes:
      return std::make_unique<CGenForskyRec>();
    default:
      return nullptr;
  }
}

CVnRecordList** CVnTverrElem::GetListMember(int dataId) {
  switch (dataId) {
    case kCapacity:
      return &m_pCapacity;
    case kFurtherResults:
      return &m_pFurther;
    case kLoadCaseResults:
      return &m_pLoadCases;
    case kCombinationResults:
      return &m_pCombinations;
    case kExtremes:
      return &m_pExtremes;
    case kDisplacements:
      return &m_pDisplacements;
    case kDisplacementExtremes:
      return &m_pDisplacementExtremes;
    case kStatics:
      return &m_pStatics;
    default:
      return nullptr;
  }
}

// An id must be listed here and in GetListMember. CopySubList gives up when the id of a list is 0,
// and without the member it cannot clear the other record's pointer after the exchange.
int CVnTverrElem::GetChildListId(CVnRecordList* list) {
  // The lists that take a record for every load case and combination come
  // first: they are asked for most.
  return FindChildListId(list, {kLoadCaseResults, kCombinationResults, kCapacity, kFurtherResults, kExtremes,
                                kDisplacements, kDisplacementExtremes, kStatics});
}

// The values are copied, but the child lists change hands: the other record is left with this
// point's old lists or with none. The capacity and further results are not taken over.
void CVnTverrElem::CopyFrom(CVnRecord* other) {
  CAdministeredVnElem::CopyFrom(other);
  CopyValues(other, -1, FALSE);
  CopySubList(other, m_pLoadCases);
  CopySubList(other, m_pCombinations);
  CopySubList(other, m_pExtremes);
  CopySubList(other, m_pDisplacements);
  CopySubList(other, m_pDisplacementExtremes);
  CopySubList(other, m_pStatics);
}

CVnRecord* CVnTverrElem::ResolvePointer(int column, int storedIndex) {
  // A negative stored index is read as 0, so such a point refers to the first geometry instead of
  // to none.
  if (column == kColGeometry)
    return ResolveRootListIndex(this, BeamListIds::kGeometries, storedIndex < 0 ? 0 : storedIndex);
  return CAdministeredVnElem::ResolvePointer(column, storedIndex);
}

DWORD CVnTverrElem::GetViewCalcFlags(CVnChangeView* link) {
  // An administrator's flags replace those of the base class; they are not combined.
  return m_pAdministrator ? m_pAdministrator->GetCalcFlags(this)
                          : CAdministeredVnElem::GetViewCalcFlags(link);
}

// --- Operations of section points ------------------------------------------------------------

CStavVnElem* CVnTverrElem::GetSpan() { return RecordOfKind<CStavVnElem>(GetParentRecord()); }

double CVnTverrElem::GetLocalValue() { return 0.0; }

void CVnTverrElem::AddLoadCase(CVnRecord* loadCase, int index) {
  InsertReferenceRecord(m_pLoadCases, loadCase, index);
}

void CVnTverrElem::RemoveLoadCase(CVnRecord* loadCase, int index) {
  RemoveReferenceRecord(m_pLoadCases, loadCase, index);
}

void CVnTverrElem::RemoveAllLoadCases() {
  if (m_pLoadCases && m_pLoadCases->GetRecordCount()) m_pLoadCases->RemoveAll(0, nullptr);
}

void CVnTverrElem::AddCombination(CVnRecord* combination, int index) {
  if (!combination) return;
  const CombinationKind kind = CKombVnRec::KindOfRecord(combination);
  // A combination that is not calculated gets no record, so m_pCombinations can be shorter than
  // the list of combinations. An index passed here is a place in m_pCombinations.
  if (!IsCalculated(kind)) return;
  InsertReferenceRecord(m_pCombinations, combination, index);
  // A displacement record exists only for combinations that give deflections, and at most one is
  // added per combination. It goes to the end of its list, whatever the index of the combination
  // record.
  if (GivesDeflections(kind) && !FindRecordByReference(m_pDisplacements, combination))
    InsertReferenceRecord(m_pDisplacements, combination, -1);
}

void CVnTverrElem::CombinationTypeChanged(CVnRecord* combination, int type, int index) {
  // The caller may give only the index; the combination is then read from the reference of the
  // result record at that place.
  if (!combination && m_pCombinations) {
    CVnRecord* record = m_pCombinations->GetRecordAt(index);
    combination = record ? record->GetPointer(CTKombSnittRec::kColReference) : nullptr;
  }
  if (!combination) return;
  // The new type comes from the argument, not from the combination. Only the displacement list
  // follows it: a change to a type with deflections adds a record if none is there, any other type
  // removes it, and the combination's result record stays.
  if (GivesDeflections(KindOf(type))) {
    if (!FindRecordByReference(m_pDisplacements, combination))
      InsertReferenceRecord(m_pDisplacements, combination, -1);
  } else {
    RemoveReferenceRecord(m_pDisplacements, combination, -1);
  }
}

void CVnTverrElem::RemoveCombination(CVnRecord* combination, int index) {
  // The reference must be read before the result record is removed, because the displacement
  // record can be found only through the combination.
  if (!combination && m_pCombinations && index >= 0) {
    CVnRecord* record = m_pCombinations->GetRecordAt(index);
    combination = record ? record->GetPointer(CTKombSnittRec::kColReference) : nullptr;
  }
  // Once the combination is known it decides which record goes, and the index serves only when no
  // combination could be found. With neither, the search for a null target finds nothing and the
  // list stays as it is.
  RemoveReferenceRecord(m_pCombinations, combination, combination ? -1 : index);
  // The displacement record goes whatever the combination's type now is.
  if (combination) RemoveReferenceRecord(m_pDisplacements, combination, -1);
}

// Both lists refer to combinations, so they are emptied together; leaving the displacements would
// keep references to combinations the point no longer follows.
void CVnTverrElem::RemoveAllCombinations() {
  if (m_pCombinations && m_pCombinations->GetRecordCount()) m_pCombinations->RemoveAll(0, nullptr);
  if (m_pDisplacements && m_pDisplacements->GetRecordCount()) m_pDisplacements->RemoveAll(0, nullptr);
}

CVnRecord* CVnTverrElem::FindCombinationRecord(CVnRecord* combination) {
  return FindRecordNearPlace(m_pCombinations, combination, m_nCombinationPlace);
}

CVnRecord* CVnTverrElem::FindLoadCaseRecord(CVnRecord* loadCase) {
  return FindRecordNearPlace(m_pLoadCases, loadCase, m_nLoadCasePlace);
}

// A negative index gives none, as does a point without the list.
CVnRecord* CVnTverrElem::GetExtremesRecord(int index) {
  return m_pExtremes && index >= 0 ? m_pExtremes->GetRecordAt(index) : nullptr;
}

CVnRecord* CVnTverrElem::GetDisplacementExtremes() {
  return m_pDisplacementExtremes ? m_pDisplacementExtremes->GetRecordAt(0) : nullptr;
}

BOOL CVnTverrElem::AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) {
  // Target and source are looked up in the same list but with separate remembered places. With one
  // shared place, a loop that adds many sources to one target would throw it back and forth and
  // search the list on nearly every call.
  auto* mine = RecordOfKind<CTKombSnittRec>(FindCombinationRecord(target));
  auto* theirs =
      RecordOfKind<CTKombSnittRec>(FindRecordNearPlace(m_pCombinations, source, m_nOtherCombinationPlace));
  return mine && theirs ? mine->AddCombinationResults(theirs, factor) : 0;
}

BOOL CVnTverrElem::AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) {
  auto* mine = RecordOfKind<CTKombSnittRec>(FindCombinationRecord(combination));
  auto* load = RecordOfKind<CTLastSnittRec>(FindLoadCaseRecord(loadCase));
  // A point that lacks either record answers 0 and adds nothing. The sum itself is made by the
  // combination's record.
  return mine && load ? mine->AddLoadCaseResults(load, mode, factor) : 0;
}

BOOL CVnTverrElem::CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                             int) {
  // As in AddCombinationResults, the working combination uses the second remembered place, so the
  // place of the receiving combination is not lost.
  auto* mine = RecordOfKind<CTKombSnittRec>(FindCombinationRecord(combination));
  auto* theirs =
      RecordOfKind<CTKombSnittRec>(FindRecordNearPlace(m_pCombinations, working, m_nOtherCombinationPlace));
  return mine && theirs ? mine->CombineWorkingCombination(theirs, row) : 0;
}

BOOL CVnTverrElem::CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int) {
  auto* mine = RecordOfKind<CTKombSnittRec>(FindCombinationRecord(combination));
  auto* load = RecordOfKind<CTLastSnittRec>(FindLoadCaseRecord(loadCase));
  return mine && load ? mine->CombineLoadCase(load, row) : 0;
}

BOOL CVnTverrElem::UpdateExtremes(int index, CVnRecord* combination) {
  auto* extremes = RecordOfKind<CTExtrBDSnittRec>(GetExtremesRecord(index));
  auto* mine = RecordOfKind<CTKombSnittRec>(FindCombinationRecord(combination));
  // The extremes record compares itself with the combination's results; if either is missing, the
  // answer is 0 and the extremes keep their values.
  return extremes && mine ? extremes->TakeExtremes(mine) : 0;
}

BOOL CVnTverrElem::PrepareCombination(CVnRecord* combination, int reset) {
  auto* mine = RecordOfKind<CTKombSnittRec>(FindCombinationRecord(combination));
  return mine ? mine->PrepareResults(reset) : 0;
}

BOOL CVnTverrElem::FinishCombination(CVnRecord* combination, int argument) {
  auto* mine = RecordOfKind<CTKombSnittRec>(FindCombinationRecord(combination));
  return mine ? mine->FinishResults(argument) : 0;
}

BOOL CVnTverrElem::QueryCombination(CVnRecord* combination, int) {
  // Answers only whether the point holds a record for the combination, which is not so for one
  // that is not calculated.
  return FindCombinationRecord(combination) ? TRUE : 0;
}

BOOL CVnTverrElem::PrepareStresses(CVnRecord*, CVnRecord*) { return TRUE; }
BOOL CVnTverrElem::CheckSection(CVnRecord*, CVnRecord*) { return TRUE; }
BOOL CVnTverrElem::CapacityQuery(int) { return TRUE; }

namespace {

using References = std::vector<std::pair<CVnRecord*, int>>;

// Notes each set pointer as a pair of record and column. Empty pointers and weak columns are left
// out.
void CollectPointers(CVnRecord* record, References& references) {
  for (WORD column : record->EnsureRecordInfo()->GetPointerColumns()) {
    if (record->GetPointer(column) && !record->IsWeakPointerColumn(column))
      references.emplace_back(record, column);
  }
}

void CollectPointersOfAll(CVnRecordList* list, References& references) {
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;)
    CollectPointers(list->GetNext(p), references);
}

// TRUE when the list holds one record per target, in order, each of the
// class the point makes for the list; the records go to out.
BOOL HoldsRecordsFor(CVnTverrElem* point, CVnRecordList* list, int dataId,
                     const std::vector<CVnRecord*>& targets, CSectionReset& reset, CVnRecord** out) {
  // A missing list is right only when nothing is expected in it.
  if (!list) return targets.empty();
  if (list->GetRecordCount() != static_cast<int>(targets.size())) return FALSE;
  if (targets.empty()) return TRUE;
  const CRuntimeClass* kind = reset.RecordClass(point, list, dataId);
  size_t i = 0;
  for (POSITION p = list->GetHeadPosition(); p; ++i) {
    CVnRecord* record = list->GetNext(p);
    // The class must match exactly, since a derived record would not be what a new point creates.
    // The order matters too: the same targets in another order are refused. On refusal out may be
    // partly filled, and the caller discards it.
    if (record->GetRuntimeClass() != kind || ReferenceOf(record) != targets[i]) return FALSE;
    out[i] = record;
  }
  return TRUE;
}

// TRUE when the list holds the count of records, each of the class the
// point makes for the list and referring to nothing; the records go to out.
BOOL HoldsRecords(CVnTverrElem* point, CVnRecordList* list, int dataId, int count, CSectionReset& reset,
                  CVnRecord** out) {
  if (!list) return count == 0;
  if (list->GetRecordCount() != count) return FALSE;
  if (count == 0) return TRUE;
  const CRuntimeClass* kind = reset.RecordClass(point, list, dataId);
  for (POSITION p = list->GetHeadPosition(); p;) {
    CVnRecord* record = list->GetNext(p);
    if (record->GetRuntimeClass() != kind) return FALSE;
    for (WORD column : record->EnsureRecordInfo()->GetPointerColumns()) {
      // Any set pointer rules the record out, weak ones included, because a new record refers to
      // nothing.
      if (record->GetPointer(column)) return FALSE;
    }
    if (out) *out++ = record;
  }
  return TRUE;
}

// Every record of the list at its defaults, and with children the records of
// their lists too.
void ApplyDefaultsToAll(CVnRecordList* list, CDefaultValues& defaults, bool children = false) {
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
    CVnRecord* record = list->GetNext(p);
    defaults.Apply(record);
    // The nested call passes true, so lists below lists are reached at any depth.
    if (!children || !record->GetChildLists()) continue;
    for (CVnRecordList* child : *record->GetChildLists()) ApplyDefaultsToAll(child, defaults, true);
  }
}

// The reference of a result record whose column 0 points to the target (a
// record of a list the point was found to hold), as CollectPointers takes
// it.
void CollectReferenceTo(CVnRecord* record, CVnRecord* target, References& references, CSectionReset& reset) {
  // A record known to refer only by column 0 needs no walk over its columns: the target has
  // already been matched, so the pair can be written directly.
  if (!reset.RefersByColumnZero(record)) {
    CollectPointers(record, references);
    return;
  }
  if (target) references.emplace_back(record, 0);
}

}  // namespace

// Empties both lists but keeps the list objects, so that TakeCapacityRecord can fill the capacity
// list again.
void CVnTverrElem::EmptyCapacityLists() {
  for (CVnRecordList* list : {m_pCapacity, m_pFurther}) {
    if (list && list->GetRecordCount()) list->RemoveAll(0, nullptr);
  }
}

void CVnTverrElem::RetireCapacityRecords() { EmptyCapacityLists(); }

CVnRecord* CVnTverrElem::TakeCapacityRecord() {
  // The list makes the record through AddTail, and it is then fetched by its position. A point
  // without a capacity list answers none.
  return m_pCapacity ? m_pCapacity->GetAt(m_pCapacity->AddTail(nullptr, 0, nullptr)) : nullptr;
}

BOOL CVnTverrElem::ResetForNewSolution(const std::vector<CVnRecord*>& loadCases,
                                       const std::vector<CVnRecord*>& combinations, CSectionReset& reset) {
  const CKeptResultRecords& targets = reset.Targets(loadCases, combinations);
  const size_t loadCaseCount = targets.loadCases.size();
  const size_t calculatedCount = targets.calculated.size();
  const size_t serviceabilityCount = targets.serviceability.size();
  // The point's block of the kept records, taken back when the point does
  // not hold what a new one would.
  std::vector<CVnRecord*>& kept = reset.kept.records;
  const size_t block = kept.size();
  // Each point takes one block in a fixed order. With 3 load cases, 2 calculated combinations and
  // 1 with displacements, places 0 to 2 hold the load cases, 3 and 4 the combinations, 5 the
  // displacement, 6 and 7 the extremes and 8 the displacement extreme.
  kept.resize(block + targets.PerPoint(), nullptr);
  // These pointers lead into the vector and are taken after the resize, which may move its
  // storage. Nothing may grow the vector while they are in use.
  CVnRecord** loadCaseRecords = kept.data() + block;
  CVnRecord** combinationRecords = loadCaseRecords + loadCaseCount;
  CVnRecord** displacementRecords = combinationRecords + calculatedCount;
  CVnRecord** extremes = displacementRecords + serviceabilityCount;
  // The number of statics records is the administrator's affair, so the list is tested against its
  // own count; only the classes and the empty references can fail.
  const int statics = m_pStatics ? m_pStatics->GetRecordCount() : 0;
  // All tests run before any record of the point is changed. A refused point is therefore left as
  // it was, and the caller can deal with it as a whole.
  if (!HoldsRecordsFor(this, m_pLoadCases, kLoadCaseResults, targets.loadCases, reset, loadCaseRecords) ||
      !HoldsRecordsFor(this, m_pCombinations, kCombinationResults, targets.calculated, reset,
                       combinationRecords) ||
      !HoldsRecordsFor(this, m_pDisplacements, kDisplacements, targets.serviceability, reset,
                       displacementRecords) ||
      !HoldsRecords(this, m_pExtremes, kExtremes, 2, reset, extremes) ||
      !HoldsRecords(this, m_pDisplacementExtremes, kDisplacementExtremes, 1, reset, extremes + 2) ||
      !HoldsRecords(this, m_pStatics, kStatics, statics, reset, nullptr)) {
    // Drops this point's block, so the kept records hold blocks of accepted points only.
    kept.resize(block);
    return FALSE;
  }
  // The points, their combination classes and their blocks grow together, so entry n of each
  // belongs to the same point.
  reset.kept.points.push_back(this);
  reset.kept.combinationClasses.push_back(m_pCombinations && calculatedCount
                                              ? reset.RecordClass(this, m_pCombinations, kCombinationResults)
                                              : nullptr);
  // A new point has no capacity records, and OnAttached adds none, so the old ones must go before
  // the point can pass for new.
  RetireCapacityRecords();
  // A solution writes every value of its results itself.
  if (!reset.forSolution) {
    for (CVnRecordList* list : {m_pLoadCases, m_pCombinations, m_pExtremes})
      ApplyDefaultsToAll(list, reset.defaults);
  }
  // Displacement records and the displacement extreme go back to their defaults in both modes,
  // unlike the three lists above, which a solution skips.
  for (size_t i = 0; i < serviceabilityCount; ++i) reset.defaults.Apply(displacementRecords[i]);
  reset.defaults.Apply(extremes[2]);
  // The statics records can have child lists of their own, so the defaults go down through them.
  ApplyDefaultsToAll(m_pStatics, reset.defaults, true);
  // The references are gathered for a solution only; any other reset ends here.
  if (!reset.forSolution) return TRUE;

  // The references as CollectReferences takes them: a combination's
  // displacement record follows its record.
  References& references = reset.references;
  CollectPointersOfAll(m_pStatics, references);
  for (size_t i = 0; i < loadCaseCount; ++i)
    CollectReferenceTo(loadCaseRecords[i], targets.loadCases[i], references, reset);
  size_t displacement = 0;
  for (size_t i = 0; i < calculatedCount; ++i) {
    CollectReferenceTo(combinationRecords[i], targets.calculated[i], references, reset);
    // Both target lists run in the same order, so one index is enough. With calculated A, B, C and
    // displacements for A and C, the references come as A, its displacement, B, C, its
    // displacement. The index stays put at B, which has none.
    if (displacement < serviceabilityCount && targets.serviceability[displacement] == targets.calculated[i]) {
      CollectReferenceTo(displacementRecords[displacement], targets.serviceability[displacement], references,
                         reset);
      ++displacement;
    }
  }
  CollectPointers(extremes[0], references);
  CollectPointers(extremes[1], references);
  CollectPointers(extremes[2], references);
  // The point's own references, such as its geometry, come last, as they do in CollectReferences.
  CollectPointers(this, references);
  return TRUE;
}

// The order must stay the same as in ResetForNewSolution, so that a reused point and a new one
// give the same sequence.
void CVnTverrElem::CollectReferences(std::vector<std::pair<CVnRecord*, int>>& references) {
  // A new point: the administrator's records, one record per load case,
  // per combination its record and then its displacement record, the
  // extremes; then the point's own columns.
  CollectPointersOfAll(m_pStatics, references);
  CollectPointersOfAll(m_pLoadCases, references);
  POSITION displacement = m_pDisplacements ? m_pDisplacements->GetHeadPosition() : nullptr;
  for (POSITION p = m_pCombinations ? m_pCombinations->GetHeadPosition() : nullptr; p;) {
    CVnRecord* record = m_pCombinations->GetNext(p);
    CollectPointers(record, references);
    // The displacement list is walked once beside the combinations and moves on only when both
    // records refer to the same combination. It must therefore keep the order of the combinations.
    if (displacement && m_pDisplacements->GetAt(displacement)->GetPointer(0) == record->GetPointer(0))
      CollectPointers(m_pDisplacements->GetNext(displacement), references);
  }
  CollectPointersOfAll(m_pExtremes, references);
  CollectPointersOfAll(m_pDisplacementExtremes, references);
  CollectPointers(this, references);
}

// --- Other operations ----------------------------------------------------------------------------

BOOL CVnTverrElem::StandsAs(CVnTverrElem* other) {
  // The class must be the same, not merely related.
  if (!other || other->GetRuntimeClass() != GetRuntimeClass()) return FALSE;
  // Bit for bit: a point at -0 is not one at 0.
  if (std::memcmp(&m_fPosition, &other->m_fPosition, sizeof m_fPosition) != 0) return FALSE;
  if (m_bShown != other->m_bShown || m_nKind != other->m_nKind) return FALSE;
  // The geometries are compared by identity: two separate records with equal values do not count
  // as the same.
  if (m_geometry.GetTarget() != other->m_geometry.GetTarget()) return FALSE;
  return HasEqualValues(other, -1);
}

// Tests the point against loose values, so a caller need not create a second point to compare
// with. The answer is no when further columns exist, even if these four values agree.
BOOL CVnTverrElem::StandsAt(float x, BOOL shown, int kind, CVnRecord* geometry) {
  if (std::memcmp(&m_fPosition, &x, sizeof x) != 0) return FALSE;
  if (m_bShown != shown || m_nKind != kind || m_geometry.GetTarget() != geometry) return FALSE;
  // A column of another kind would have to stand at its default.
  return EnsureRecordInfo()->GetColumns().GetCount() == 4;
}

CVnRecord* CVnTverrElem::GetStatikkObject() { return m_pStatics ? m_pStatics->GetRecordAt(0) : nullptr; }

CVnRecord* CVnTverrElem::GetResult(double& x, CVnRecord* combination, int index) {
  // The position is set even when no result is found. A negative index asks for the combination's
  // record; from 0 up it asks for the extremes and the combination is ignored.
  x = m_fPosition;
  return index < 0 ? FindCombinationRecord(combination) : GetExtremesRecord(index);
}

CVnRecord* CVnTverrElem::GetLoadCaseResult(double& x, CVnRecord* loadCase) {
  x = m_fPosition;
  return FindLoadCaseRecord(loadCase);
}

void CVnTverrElem::ApplyEndForces(CVnEndKreftRec* endForces, CVnRecord* loadCase) {
  // A point without a record for the load case skips the call; otherwise the record works out the
  // effect from the end forces and the point's position.
  if (auto* record = RecordOfKind<CTLastSnittRec>(FindLoadCaseRecord(loadCase)))
    record->AddEndForceEffect(endForces, m_fPosition);
}

void CVnTverrElem::PrepareLoadCase(CVnRecord* loadCase) {
  if (auto* record = RecordOfKind<CTLastSnittRec>(FindLoadCaseRecord(loadCase))) record->Reset();
}

void CVnTverrElem::ResetCombination(CVnRecord* combination, int index) {
  // Without a combination the index picks an extremes record. It is reset only if it is of the
  // combination record's kind, otherwise nothing happens.
  CVnRecord* record = combination ? FindCombinationRecord(combination) : GetExtremesRecord(index);
  if (auto* result = RecordOfKind<CTKombSnittRec>(record)) result->Reset();
}

BOOL CVnTverrElem::GetNextPosition(double& x, double& next) {
  x = m_fPosition;
  CVnRecordList* list = GetOwnerList();
  const int index = list ? list->IndexOf(this) : -1;
  // With points at 0, 500 and 1000, the one at 500 gives x = 500 and next = 1000. The last point,
  // or one outside any list, answers FALSE with x set and next untouched.
  CVnRecord* following = list && index >= 0 ? list->GetRecordAt(index + 1) : nullptr;
  if (!following) return FALSE;
  next = following->GetFloat(kColPosition);
  return TRUE;
}

CVnRecord* CVnTverrElem::GetDisplacementRecord(CVnRecord* combination) {
  // This list holds only combinations with deflections, so a combination's place here can differ
  // from its place in m_pCombinations; hence the separate remembered place.
  return FindRecordNearPlace(m_pDisplacements, combination, m_nDisplacementPlace);
}
