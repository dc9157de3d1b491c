/*
 * Checks a section point of a timber member for its load combinations. Each force record in
 * m_pCapacity goes with a result in m_pSectionResults. PrepareStresses fills that result's
 * stresses; the checks then divide them by the strengths in the member's result, store the
 * utilisation at the point and raise the member's largest value. So stresses and strengths must be
 * ready before a check. Old pairs can serve again: RetireCapacityRecords opens the reuse,
 * TakeCapacityRecord hands pairs out in order and RemoveStaleCapacityRecords closes it, with
 * m_nReused as the shared count (-1 when closed).
 */
#include "timber/checks/Pelmora.h"

#include <cmath>

#include "beam/statics/BeamModel.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/AppAdministrator.h"
#include "beam/statics/model/CapacityReuse.h"
#include "beam/statics/model/RecordOfKind.h"
#include "framework/data/VnRecordList.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/profiles/TreGeomVnRec.h"

IMPLEMENT_SERIAL(CPelmora, CVnTverrElem, VERSIONABLE_SCHEMA | 510)

namespace {

// Forces and stresses smaller than this count as zero. It only tells load from no load and is far
// too small to absorb rounding errors.
constexpr float kEps = 1e-19f;

using R = CTreKapStavResult;
using S = CTreKapTverrResult;

// The force record's combination is ultimate, or it has none.
BOOL IsUltimateForces(CTreKapTverrRec* forces) {
  CVnRecord* combination = forces->GetCombination();
  return !combination || CKombVnRec::KindOfRecord(combination) == CombinationKind::kUltimate;
}

// The moment terms about y and z, the one of the lateral-torsional axis
// divided by kLT.
void MomentTerms(CTreKapTverrResult* s, CTreKapStavResult* r, float& mY, float& mZ) {
  mY = s->GetValue(S::kColSigmaMy) / r->GetValue(R::kColFmdy);
  mZ = s->GetValue(S::kColSigmaMz) / r->GetValue(R::kColFmdz);
  const float klt = r->GetValue(R::kColKlt);
  // Axis 2 is y and 3 is z; with another value both terms stay undivided. A term of 0.6 about y
  // with a kLT of 0.8 becomes 0.75.
  if (r->GetLtAxis() == 2)
    mY /= klt;
  else if (r->GetLtAxis() == 3)
    mZ /= klt;
}

}  // namespace

CPelmora::CPelmora() { m_nDefaultKind = kTimberSectionKind; }
CPelmora::~CPelmora() = default;

// --- Overrides of records and section points ----------------------------------------------------

void CPelmora::InitNew() {
  CVnTverrElem::InitNew();
  auto* root = dynamic_cast<CTekKjoringRec*>(GetRunRecord());
  for (int dataId : {kCapacity, kSectionResults}) {
    CVnRecordList** member = GetListMember(dataId);
    // A list that the base has already made is kept; only a missing one is created, by the run
    // record if it supplies one and as a plain list otherwise.
    if (*member) continue;
    std::unique_ptr<CVnRecordList> list = root ? root->CreateList(dataId) : nullptr;
    if (!list) list = std::make_unique<CVnRecordList>();
    list->SetOwned(TRUE);
    *member = list.release();  // owned through the child lists
    AddChildList(*member);
  }
}

std::unique_ptr<CVnRecord> CPelmora::CreateListRecord(CVnRecordList* list, int type, int column) {
  const int dataId = GetChildListId(list);
  // The administrator is asked first and may supply its own record class; the classes below serve
  // only when it returns none.
  if (m_pAdministrator) {
    if (std::unique_ptr<CVnRecord> record = m_pAdministrator->CreateSubRecord(this, dataId)) return record;
  }
  if (dataId == kSectionResults) return std::make_unique<CTreKapTverrResult>();
  return CVnTverrElem::CreateListRecord(list, type, column);
}

CVnRecordList** CPelmora::GetListMember(int dataId) {
  if (dataId == kSectionResults) return &m_pSectionResults;
  return CVnTverrElem::GetListMember(dataId);
}

CVnRecordList* CPelmora::GetChildList(int dataId) {
  if (dataId == kSectionResults && m_pSectionResults) return m_pSectionResults;
  return CVnTverrElem::GetChildList(dataId);
}

int CPelmora::GetChildListId(CVnRecordList* list) {
  // The null test matters while m_pSectionResults is itself null: without it a null list would
  // match and be given the id of the section results.
  if (list && list == m_pSectionResults) return kSectionResults;
  return CVnTverrElem::GetChildListId(list);
}

void CPelmora::CopyFrom(CVnRecord* other) {
  CopySubList(other, m_pSectionResults);
  CVnTverrElem::CopyFrom(other);
}

void CPelmora::EmptyCapacityLists() {
  CVnTverrElem::EmptyCapacityLists();
  if (m_pSectionResults && m_pSectionResults->GetRecordCount() > 0) m_pSectionResults->RemoveAll(0, nullptr);
}

void CPelmora::RetireCapacityRecords() {
  CBeamModel* model = GetBeamModel(this);
  // Reuse needs a model that offers it and at least one old record. Otherwise the lists are
  // emptied now, and -1 tells TakeCapacityRecord that nothing waits.
  if (!model || !model->GetCapacityReuse() || !m_pCapacity || m_pCapacity->GetRecordCount() == 0) {
    m_nReused = -1;
    EmptyCapacityLists();
    return;
  }
  // These records are not part of the reused pairs, so they go even when the pairs stay.
  if (m_pFurther && m_pFurther->GetRecordCount()) m_pFurther->RemoveAll(0, nullptr);
  // The old pairs stay in their lists and all of them wait, starting at index 0.
  m_nReused = 0;
}

// Decides whether an old pair can pass for a new one: both records have the classes the run would
// create now, they point at each other, and the single reference each may have is the one from its
// partner. Any doubt gives FALSE, and the pair is then replaced.
BOOL CPelmora::StandsAsNewPair(CVnRecord* forces, int index) {
  CBeamModel* model = GetBeamModel(this);
  CCapacityReuse* reuse = model ? model->GetCapacityReuse() : nullptr;
  if (!reuse || !forces || !m_pSectionResults) return FALSE;
  if (forces->GetRuntimeClass() != reuse->RecordClass(this, m_pCapacity, kCapacity)) return FALSE;
  auto* own = RecordOfKind<CTreKapTverrRec>(forces);
  CVnRecord* result = own ? own->GetResultTarget() : nullptr;
  if (!result || result->GetRuntimeClass() != reuse->RecordClass(this, m_pSectionResults, kSectionResults))
    return FALSE;
  auto* ownResult = RecordOfKind<CTreKapTverrResult>(result);
  // Both halves must stand at the same index, because RemoveCapacityRecordsFrom cuts the two lists
  // at one index; a shifted pair could lose one half and keep the other.
  if (!ownResult || ownResult->GetForcesTarget() != forces || m_pSectionResults->GetRecordAt(index) != result)
    return FALSE;
  // Nothing else refers to either, and neither points anywhere but the
  // columns the run writes again.
  if (forces->GetReferenceCount() != 1 || result->GetReferenceCount() != 1) return FALSE;
  for (WORD column : forces->EnsureRecordInfo()->GetPointerColumns()) {
    const bool written = column == CTreKapTverrRec::kColCombination ||
                         column == CTreKapTverrRec::kColResult ||
                         column == CTreKapTverrRec::kColMemberCapacity;
    if (!written && forces->GetPointer(column)) return FALSE;
  }
  for (WORD column : result->EnsureRecordInfo()->GetPointerColumns()) {
    if (column != CTreKapTverrResult::kColForces && result->GetPointer(column)) return FALSE;
  }
  return TRUE;
}

// Removes from the end, so the indexes of the records that stay do not move. With index 2 and five
// records in each list, 4, 3 and 2 go while 0 and 1 stay.
void CPelmora::RemoveCapacityRecordsFrom(int index) {
  for (CVnRecordList* list : {m_pCapacity, m_pSectionResults}) {
    while (list && list->GetRecordCount() > index)
      list->RemoveRecordAt(list->GetRecordCount() - 1, 0, nullptr);
  }
}

CVnRecord* CPelmora::TakeCapacityRecord() {
  if (m_nReused >= 0 && m_pCapacity && m_nReused < m_pCapacity->GetRecordCount()) {
    CVnRecord* forces = m_pCapacity->GetRecordAt(m_nReused);
    // The first unfit pair ends the reuse. Of three old pairs with an unfit second one, the first
    // is handed out again, the second and third are removed, and new records follow, so the order
    // stays that of the calls.
    if (StandsAsNewPair(forces, m_nReused)) {
      // The model and its reuse need no test here, since StandsAsNewPair returns TRUE only when
      // both exist.
      CCapacityReuse* reuse = GetBeamModel(this)->GetCapacityReuse();
      // Both halves still hold the values of the last run, so the defaults are applied to each
      // before the pair goes out.
      reuse->defaults.Apply(forces);
      reuse->defaults.Apply(static_cast<CTreKapTverrRec*>(forces)->GetResultTarget());
      ++m_nReused;
      return forces;
    }
  }
  // Nothing waits any more (what did not stand as a new pair goes): what
  // follows is new.
  RemoveStaleCapacityRecords();
  return CVnTverrElem::TakeCapacityRecord();
}

void CPelmora::RemoveStaleCapacityRecords() {
  if (m_nReused < 0) return;
  const int from = m_nReused;
  // Reset before the removal, so the reuse is closed and a second call does nothing.
  m_nReused = -1;
  RemoveCapacityRecordsFrom(from);
}

// Works on the narrowest target given: the force record, else the record of the combination, else
// the ultimate records of the point. A combination without forces here gives FALSE, while a point
// without a capacity list gives TRUE.
BOOL CPelmora::PrepareStresses(CVnRecord* combination, CVnRecord* sectionRecord) {
  CTreGeomVnRec* geometry = GetTreGeometry();
  auto prepare = [geometry, this](CTreKapTverrRec* forces) {
    CTreKapTverrResult* result = FindResult(forces);
    return geometry && result && geometry->ComputeStresses(forces, result);
  };
  if (auto* forces = dynamic_cast<CTreKapTverrRec*>(sectionRecord)) return prepare(forces);
  if (combination) {
    CTreKapTverrRec* forces = FindForceRecord(combination);
    return forces ? prepare(forces) : FALSE;
  }
  if (!m_pCapacity) return TRUE;
  BOOL ok = TRUE;
  for (POSITION p = m_pCapacity->GetHeadPosition(); p;) {
    auto* forces = dynamic_cast<CTreKapTverrRec*>(m_pCapacity->GetNext(p));
    // The call stands to the left of && so that each ultimate record gets its stresses even after
    // one has failed; the other way round, the rest would be skipped.
    if (forces && IsUltimateForces(forces)) ok = prepare(forces) && ok;
  }
  return ok;
}

BOOL CPelmora::CapacityQuery(int) { return TRUE; }

// A NaN fails every comparison, so a NaN stress would make TensionBending return 0 as if the point
// were unloaded. This query finds such forces, and infinite ones, before they reach the checks.
BOOL CPelmora::HasFiniteForces() {
  if (!m_pCapacity) return TRUE;
  for (POSITION p = m_pCapacity->GetHeadPosition(); p;) {
    auto* forces = dynamic_cast<CTreKapTverrRec*>(m_pCapacity->GetNext(p));
    if (!forces || !IsUltimateForces(forces)) continue;
    for (float value : {forces->GetN(), forces->GetMz(), forces->GetMy(), forces->GetVz(), forces->GetVy()}) {
      if (!std::isfinite(value)) return FALSE;
    }
  }
  return TRUE;
}

// --- The five section checks --------------------------------------------------------------------

float CPelmora::TensionBending(CTreKapTverrResult* s, CTreKapStavResult* r) {
  // Applies under tension only, and the bending terms are not divided by kLT here. Ratios of 0.2,
  // 0.3 and 0.1 give 0.6; bending without tension gives 0 and is left to the other bending checks.
  const float t = s->GetValue(S::kColSigmaN) / r->GetValue(R::kColFt0d);
  return t > kEps ? t + s->GetValue(S::kColSigmaMy) / r->GetValue(R::kColFmdy) +
                        s->GetValue(S::kColSigmaMz) / r->GetValue(R::kColFmdz)
                  : 0.0f;
}

void CPelmora::AxisUtilisations(CTreKapTverrResult* s, CTreKapStavResult* r, float* values) {
  const float sigma = s->GetValue(S::kColSigmaN);
  float uNy = 0.0f;
  float uNz = 0.0f;
  // Compression is negative and uses the factor of each axis: a stress of -2 with a strength of 10
  // and factors of 0.8 and 0.4 gives 0.25 and 0.5. In tension the factors play no part and both
  // axes get the same value.
  if (sigma < -kEps) {
    uNy = -sigma / (r->GetValue(R::kColKy) * r->GetValue(R::kColFc0d));
    uNz = -sigma / (r->GetValue(R::kColKz) * r->GetValue(R::kColFc0d));
  } else {
    uNy = uNz = sigma / r->GetValue(R::kColFt0d);
  }
  float uMy = 0.0f;
  float uMz = 0.0f;
  MomentTerms(s, r, uMy, uMz);
  // This order must match the columns that start at kColAxialY, because Store writes the values
  // side by side.
  values[0] = uNy;
  values[1] = uNz;
  values[2] = uMy;
  values[3] = uMz;
}

float CPelmora::BendingMinusTension(CTreKapTverrResult* s, CTreKapStavResult* r) {
  const float sigma = s->GetValue(S::kColSigmaN);
  float u = 0.0f;
  // Tension counts as relief: bending terms of 0.7 and 0.1 with a tension ratio of 0.3 give 0.5,
  // and strong tension can make the result negative. Compression, or no bending, gives 0.
  if (sigma > -kEps && s->GetValue(S::kColSigmaMy) + s->GetValue(S::kColSigmaMz) > 2.0f * kEps) {
    float mY = 0.0f;
    float mZ = 0.0f;
    MomentTerms(s, r, mY, mZ);
    u = mY + mZ - sigma / r->GetValue(R::kColFt0d);
  }
  return u;
}

float CPelmora::CompressionBending(CTreKapTverrResult* s, CTreKapStavResult* r) {
  const float sigma = s->GetValue(S::kColSigmaN);
  float u = 0.0f;
  // An axial stress of zero passes too. Then l is 0 and w is 1, so the result is the plain sum of
  // the moment terms.
  if (sigma < kEps) {
    const float fc0d = r->GetValue(R::kColFc0d);
    const float lY = -sigma / (r->GetValue(R::kColKy) * fc0d);
    const float lZ = -sigma / (r->GetValue(R::kColKz) * fc0d);
    // The axis with the larger axial utilisation supplies both the factor and the critical value,
    // so the two are not mixed; a tie goes to y.
    const BOOL yGoverns = lY >= lZ;
    const float l = yGoverns ? lY : lZ;
    const float k = yGoverns ? r->GetValue(R::kColKy) : r->GetValue(R::kColKz);
    const float critical = yGoverns ? r->GetValue(R::kColCriticalY) : r->GetValue(R::kColCriticalZ);
    // The moment amplification (below 1 under compression); double keeps the
    // product of a factor and a not-applicable K finite.
    const double w = 1.0 + static_cast<double>(sigma) * k / (static_cast<double>(fc0d) * critical);
    float mY = 0.0f;
    float mZ = 0.0f;
    MomentTerms(s, r, mY, mZ);
    const double moments = static_cast<double>(mY) + mZ;
    // With sigma -2, k 0.5, fc0d 10 and a critical value of 0.5, l is 0.4 and w is 1 - 1/5 = 0.8;
    // moments of 0.4 then give 0.4/0.8 + 0.4 = 0.9.
    if (w > 0.0) {
      u = static_cast<float>(moments / w + l);
    } else {
      // At or beyond the critical load the amplification has no bound, and
      // dividing by w <= 0 would turn the moment into relief: an overloaded
      // column with a moment would pass. The moment is added unamplified to
      // the axial term, which exceeds 1 there already.
      u = static_cast<float>(l + moments);
    }
  }
  return u;
}

float CPelmora::Shear(CTreKapTverrResult* s, CTreKapStavResult* r) {
  const float fvd = r->GetValue(R::kColFvd);
  // The two directions combine as the root of the sum of squares, so signs do not matter: 0.3 and
  // 0.4 give 0.5.
  return std::hypot(s->GetValue(S::kColTauZ) / fvd, s->GetValue(S::kColTauY) / fvd);
}

// The utilisation at the point and the member's largest value.
void CPelmora::Store(CTreKapTverrResult* s, CTreKapStavResult* r, int sectionColumn, int memberColumn,
                     const float* values, int count) {
  // Each column argument names the first of count adjacent columns, so the values must be in
  // column order for both records.
  s->StoreValues(sectionColumn, values, count);
  r->RaiseAllTo(memberColumn, values, count);
}

// Returns 0 and stores nothing when the point has no forces for this capacity record.
float CPelmora::CheckTensionBending(CTreKapStavRec* capacity, CTreKapStavResult* result) {
  CTreKapTverrResult* s = FindResultOf(capacity);
  if (!s || !result) return 0.0f;
  const float u = TensionBending(s, result);
  Store(s, result, S::kColTensionBending, R::kColTensionBending, &u, 1);
  return u;
}

void CPelmora::ComputeAxisUtilisations(CTreKapStavRec* capacity, CTreKapStavResult* result) {
  CTreKapTverrResult* s = FindResultOf(capacity);
  if (!s || !result) return;
  float values[4];
  AxisUtilisations(s, result, values);
  Store(s, result, S::kColAxialY, R::kColAxialY, values, 4);
}

float CPelmora::CheckBendingMinusTension(CTreKapStavRec* capacity, CTreKapStavResult* result) {
  CTreKapTverrResult* s = FindResultOf(capacity);
  if (!s || !result) return 0.0f;
  const float u = BendingMinusTension(s, result);
  Store(s, result, S::kColBendingMinusTension, R::kColBendingMinusTension, &u, 1);
  return u;
}

float CPelmora::CheckCompressionBending(CTreKapStavRec* capacity, CTreKapStavResult* result) {
  CTreKapTverrResult* s = FindResultOf(capacity);
  if (!s || !result) return 0.0f;
  const float u = CompressionBending(s, result);
  Store(s, result, S::kColCompressionBending, R::kColCompressionBending, &u, 1);
  return u;
}

float CPelmora::CheckShear(CTreKapStavRec* capacity, CTreKapStavResult* result) {
  CTreKapTverrResult* s = FindResultOf(capacity);
  if (!s || !result) return 0.0f;
  const float u = Shear(s, result);
  Store(s, result, S::kColShear, R::kColShear, &u, 1);
  return u;
}

BOOL CPelmora::RunChecks(CTreKapStavRec* capacity, CTreKapStavResult* result) {
  // Looked up once for all the checks, where each single check would search again.
  CTreKapTverrResult* s = FindResultOf(capacity);
  if (!s || !result) return FALSE;
  // The utilisations read only the point's stresses and the member's
  // strengths and stability values: they are computed first and stored
  // together, in the order of their columns (tension and bending, bending
  // minus tension, compression and bending, shear, the axis utilisations).
  float values[8];
  values[0] = TensionBending(s, result);
  // The axis values fill places 4 to 7, behind the four checks in 0 to 3.
  AxisUtilisations(s, result, values + 4);
  values[1] = BendingMinusTension(s, result);
  values[2] = CompressionBending(s, result);
  values[3] = Shear(s, result);
  // One call covers eight columns, so in both result classes the axis columns have to follow
  // directly on the four checks.
  Store(s, result, S::kColTensionBending, R::kColTensionBending, values, 8);
  return TRUE;
}

// --- Lookups ----------------------------------------------------------------------------------------

CTreKapTverrRec* CPelmora::FindForceRecord(CVnRecord* combination) {
  return dynamic_cast<CTreKapTverrRec*>(FindRecordByReference(m_pCapacity, combination));
}

CTreKapTverrRec* CPelmora::FindForceRecordOf(CTreKapStavRec* capacity) {
  if (!m_pCapacity || !capacity) return nullptr;
  auto matches = [capacity](CVnRecord* record) {
    auto* forces = RecordOfKind<CTreKapTverrRec>(record);
    return forces && forces->GetMemberCapacityTarget() == capacity ? forces : nullptr;
  };
  // The checks ask for the same combination several times in a row and then
  // for the next one: the last place found, and the one after it, first.
  const int count = m_pCapacity->GetRecordCount();
  for (int index : {m_nForceHint, m_nForceHint + 1}) {
    // The hint may be out of date after records are removed, so its index is checked against the
    // count and the record is matched again. With a hint of 3, places 3 and 4 are tried before the
    // search from the head.
    if (index < 0 || index >= count) continue;
    if (CTreKapTverrRec* forces = matches(m_pCapacity->GetRecordAt(index))) {
      m_nForceHint = index;
      return forces;
    }
  }
  int index = 0;
  for (POSITION p = m_pCapacity->GetHeadPosition(); p; ++index) {
    if (CTreKapTverrRec* forces = matches(m_pCapacity->GetNext(p))) {
      m_nForceHint = index;
      return forces;
    }
  }
  return nullptr;
}

CTreKapTverrResult* CPelmora::FindResult(CTreKapTverrRec* forces) {
  if (!forces) return nullptr;
  auto* linked = RecordOfKind<CTreKapTverrResult>(forces->GetResultTarget());
  // The link is used only when the result points back at these forces; otherwise the list is
  // searched for a result that refers to them.
  if (linked && linked->GetForcesTarget() == forces) return linked;
  return dynamic_cast<CTreKapTverrResult*>(FindRecordByReference(m_pSectionResults, forces));
}

CTreKapTverrResult* CPelmora::FindResultOf(CTreKapStavRec* capacity) {
  return FindResult(FindForceRecordOf(capacity));
}

// Reads the force and not the stress, so it can be asked before PrepareStresses has run; the two
// moment queries work the same way.
BOOL CPelmora::HasCompression(CTreKapStavRec* capacity) {
  CTreKapTverrRec* forces = FindForceRecordOf(capacity);
  return forces && forces->GetN() < -kEps;
}

BOOL CPelmora::HasMomentY(CTreKapStavRec* capacity) {
  CTreKapTverrRec* forces = FindForceRecordOf(capacity);
  return forces && std::fabs(forces->GetMy()) > kEps;
}

BOOL CPelmora::HasMomentZ(CTreKapStavRec* capacity) {
  CTreKapTverrRec* forces = FindForceRecordOf(capacity);
  return forces && std::fabs(forces->GetMz()) > kEps;
}

float CPelmora::GetCombinedStressY(CTreKapStavRec* capacity) {
  return GetCombinedStressOf(FindForceRecordOf(capacity), TRUE);
}

float CPelmora::GetCombinedStressZ(CTreKapStavRec* capacity) {
  return GetCombinedStressOf(FindForceRecordOf(capacity), FALSE);
}

// Works from the point's result record, unlike the queries on forces above; 0 also stands for a
// point without geometry or result.
float CPelmora::GetCombinedStressOf(CTreKapTverrRec* forces, BOOL aboutY) {
  CTreGeomVnRec* geometry = GetTreGeometry();
  CTreKapTverrResult* s = FindResult(forces);
  if (!geometry || !s) return 0.0f;
  return aboutY ? geometry->GetCombinedStressY(s) : geometry->GetCombinedStressZ(s);
}

// Null when no geometry is set or it is of another class, so callers must test it.
CTreGeomVnRec* CPelmora::GetTreGeometry() { return dynamic_cast<CTreGeomVnRec*>(GetPointer(kColGeometry)); }
