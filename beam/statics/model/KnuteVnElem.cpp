/*
 * Keeps a beam node's coordinates and result lists, and passes the solution's arithmetic on to the
 * result records. Attaching a new node fills the lists from the beam's load cases and
 * combinations; the later passes then find a record by the load case or combination it belongs to.
 * A pass checks the class of the records it found and leaves the sum or the extremes to the record
 * itself; a missing record, or one of another class, ends it with FALSE or without effect. The
 * searches use places remembered in the node, so even a lookup can change its state.
 */
#include "beam/statics/model/KnuteVnElem.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/AppAdministrator.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/KnutExtForskyRec.h"
#include "beam/statics/results/KnutKForskyRec.h"
#include "beam/statics/results/KnutLForskyRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CKnuteVnElem, CAdministeredVnElem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnuteVnElem)

CKnuteVnElem::CKnuteVnElem() : CAdministeredVnElem(BeamListIds::kNodes) {}
CKnuteVnElem::~CKnuteVnElem() = default;

// The base columns are declared first and the administrator's last, after the three coordinates.
// The format %.0f shows no decimals: 1234.6 reads 1235, though the float keeps the fraction.
void CKnuteVnElem::DefineColumns(CVnDataExchange& ex) {
  CAdministeredVnElem::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  DeclareFloatColumn(ex, &m_fX, kColX, CVnColInfo::kDefaultUsed, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fY, kColY, CVnColInfo::kDefaultUsed, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fZ, kColZ, CVnColInfo::kDefaultUsed, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  if (m_pAdministrator) m_pAdministrator->DeclareColumns(this, ex);
}

// OnAttached puts records into three of these lists; m_pStatics gets none there, and
// CreateElementRecord makes none for it.
void CKnuteVnElem::InitNew() {
  CAdministeredVnElem::InitNew();
  m_pLoadCases = MakeList(kLoadCaseResults);
  m_pCombinations = MakeList(kCombinationResults);
  m_pExtremes = MakeList(kExtremes);
  m_pStatics = MakeList(kStatics);
}

// A new node gets a record per load case and per combination, plus two extremes: 3 load cases and
// 2 combinations give 3, 2 and 2 records. On loading or undo nothing is added here. Without a
// load-case list the combinations are not visited either.
void CKnuteVnElem::OnAttached(BOOL loadingOrUndoing) {
  if (m_pAdministrator) m_pAdministrator->OnRecordAttached(this, loadingOrUndoing);
  CVnRecordList* loadCases = GetBeamList(this, BeamListIds::kLoadCases);
  if (!loadingOrUndoing && loadCases) {
    FillList(m_pExtremes, 2);
    for (POSITION p = loadCases->GetHeadPosition(); p;) AddLoadCase(loadCases->GetNext(p), -1);
    if (CVnRecordList* combinations = GetBeamList(this, BeamListIds::kCombinations)) {
      for (POSITION p = combinations->GetHeadPosition(); p;) AddCombination(combinations->GetNext(p), -1);
    }
  }
  CAdministeredVnElem::OnAttached(loadingOrUndoing);
}

std::unique_ptr<CVnRecord> CKnuteVnElem::CreateElementRecord(int dataId) {
  switch (dataId) {
    case kLoadCaseResults:
      return std::make_unique<CKnutLForskyRec>();
    case kCombinationResults:
      return std::make_unique<CKnutKForskyRec>();
    case kExtremes:
      return std::make_unique<CKnutExtForskyRec>();
    default:
      return nullptr;
  }
}

// Gives the address of the member, not the list, so a caller can also set the pointer. A further
// list needs its id here, in GetChildListId and, if it is to hold records, in CreateElementRecord.
CVnRecordList** CKnuteVnElem::GetListMember(int dataId) {
  switch (dataId) {
    case kLoadCaseResults:
      return &m_pLoadCases;
    case kCombinationResults:
      return &m_pCombinations;
    case kExtremes:
      return &m_pExtremes;
    case kStatics:
      return &m_pStatics;
    default:
      return nullptr;
  }
}

int CKnuteVnElem::GetChildListId(CVnRecordList* list) {
  return FindChildListId(list, {kLoadCaseResults, kCombinationResults, kExtremes, kStatics});
}

// The administrator is asked first; when it decides, its answer stands and no span is touched
// here. Otherwise a user's edit of x, y or z re-measures the spans that start or end at this node:
// an edit of the node between two spans updates both. A change without both flags leaves the
// lengths alone, and is accepted just the same.
BOOL CKnuteVnElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  BOOL accepted = FALSE;
  if (AdministratorDecidesEdit(value, flags, sender, column, accepted)) return accepted;
  const BOOL userEdit = (flags & VNCF_REACT) && (flags & VNCF_FROM_USER);
  if (userEdit && column >= kColX && column <= kColZ) {
    CVnRecordList* bars = GetBeamList(this, BeamListIds::kSpans);
    for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
      auto* span = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
      if (span && (span->GetPointer(CStavVnElem::kColStartNode) == this ||
                   span->GetPointer(CStavVnElem::kColEndNode) == this))
        span->UpdateLengthFromNodes();
    }
  }
  return TRUE;
}

// --- Operations of nodes ------------------------------------------------------------------------

int CKnuteVnElem::GetDofCode() { return 0; }

void CKnuteVnElem::AddLoadCase(CVnRecord* loadCase, int index) {
  InsertReferenceRecord(m_pLoadCases, loadCase, index);
}

void CKnuteVnElem::RemoveLoadCase(CVnRecord* loadCase, int index) {
  RemoveReferenceRecord(m_pLoadCases, loadCase, index);
}

void CKnuteVnElem::RemoveAllLoadCases() {
  if (m_pLoadCases && m_pLoadCases->GetRecordCount()) m_pLoadCases->RemoveAll(0, nullptr);
}

void CKnuteVnElem::AddCombination(CVnRecord* combination, int index) {
  InsertReferenceRecord(m_pCombinations, combination, index);
}

// The index counts only without a combination: (c, 4) is passed on as (c, -1), but (null, 4) as it
// is. RemoveLoadCase passes its index on unchanged.
void CKnuteVnElem::RemoveCombination(CVnRecord* combination, int index) {
  RemoveReferenceRecord(m_pCombinations, combination, combination ? -1 : index);
}

void CKnuteVnElem::RemoveAllCombinations() {
  if (m_pCombinations && m_pCombinations->GetRecordCount()) m_pCombinations->RemoveAll(0, nullptr);
}

CVnRecord* CKnuteVnElem::GetLoadCaseResult(CVnRecord* loadCase) {
  return FindRecordNearPlace(m_pLoadCases, loadCase, m_nLoadCasePlace);
}

CVnRecord* CKnuteVnElem::GetCombinationResult(CVnRecord* combination) {
  return FindRecordNearPlace(m_pCombinations, combination, m_nCombinationPlace);
}

// Has a place of its own, so that a pass over two combinations does not disturb the first search:
// with the target at 5 and the sources at 0, 1 and 2, m_nCombinationPlace can stay at 5.
CVnRecord* CKnuteVnElem::GetOtherCombinationResult(CVnRecord* combination) {
  return FindRecordNearPlace(m_pCombinations, combination, m_nOtherCombinationPlace);
}

CVnRecord* CKnuteVnElem::GetExtremesResult(int index) {
  return m_pExtremes && index >= 0 ? m_pExtremes->GetRecordAt(index) : nullptr;
}

void CKnuteVnElem::PrepareLoadCase(CVnRecord* loadCase) {
  if (auto* record = RecordOfKind<CKnutLForskyRec>(GetLoadCaseResult(loadCase))) record->Reset();
}

// Without a combination the index picks an extremes record, which is reset only if its class is
// CKnutKForskyRec or derives from it. FALSE means that no fitting record was found.
BOOL CKnuteVnElem::ResetCombination(CVnRecord* combination, int index) {
  CVnRecord* record = combination ? GetCombinationResult(combination) : GetExtremesResult(index);
  auto* result = RecordOfKind<CKnutKForskyRec>(record);
  if (!result) return FALSE;
  result->Reset();
  return TRUE;
}

BOOL CKnuteVnElem::AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) {
  auto* mine = RecordOfKind<CKnutKForskyRec>(GetCombinationResult(target));
  auto* theirs = RecordOfKind<CKnutKForskyRec>(GetOtherCombinationResult(source));
  return mine && theirs ? mine->AddCombinationResults(theirs, factor) : FALSE;
}

BOOL CKnuteVnElem::AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) {
  auto* mine = RecordOfKind<CKnutKForskyRec>(GetCombinationResult(combination));
  auto* load = RecordOfKind<CKnutLForskyRec>(GetLoadCaseResult(loadCase));
  return mine && load ? mine->AddLoadCaseResults(load, mode, factor) : FALSE;
}

BOOL CKnuteVnElem::CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                             int) {
  auto* mine = RecordOfKind<CKnutKForskyRec>(GetCombinationResult(combination));
  auto* theirs = RecordOfKind<CKnutKForskyRec>(GetOtherCombinationResult(working));
  return mine && theirs ? mine->CombineWorkingCombination(theirs, row) : FALSE;
}

BOOL CKnuteVnElem::CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int) {
  auto* mine = RecordOfKind<CKnutKForskyRec>(GetCombinationResult(combination));
  auto* load = RecordOfKind<CKnutLForskyRec>(GetLoadCaseResult(loadCase));
  return mine && load ? mine->CombineLoadCase(load, row) : FALSE;
}

// The index picks the extremes record to update; a negative one gives FALSE, as GetExtremesResult
// then finds none.
BOOL CKnuteVnElem::UpdateExtremes(int index, CVnRecord* combination) {
  auto* extremes = RecordOfKind<CKnutExtForskyRec>(GetExtremesResult(index));
  auto* mine = RecordOfKind<CKnutKForskyRec>(GetCombinationResult(combination));
  return extremes && mine ? extremes->TakeExtremes(mine) : FALSE;
}

UINT CKnuteVnElem::CheckData() { return 0; }

void CKnuteVnElem::GetCoordinates(double& x, double& y, double& z) {
  x = m_fX;
  y = m_fY;
  z = m_fZ;
}
