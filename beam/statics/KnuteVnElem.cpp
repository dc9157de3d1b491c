/*
 * Represents a node of the beam model with its coordinates and four child lists: load case
 * results, combination results, extremes and statics. InitNew fetches the administrator and makes
 * the lists, and OnAttached fills them from the load cases and combinations of the run record. The
 * calculation methods then find this node's own result records by the load case or combination
 * they refer to and leave the arithmetic to those records. Where an administrator exists it takes
 * part in creation, editing and file decisions, with the base class or a default behind it.
 */
#include "beam/statics/KnuteVnElem.h"

#include "beam/statics/AppAdministrator.h"
#include "beam/statics/KnutExtForskyRec.h"
#include "beam/statics/KnutKForskyRec.h"
#include "beam/statics/KnutLForskyRec.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/StavVnElem.h"
#include "beam/statics/VnTverrElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/binding/ZebTreeNode.h"

IMPLEMENT_SERIAL(CKnuteVnElem, CVnElemData, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnuteVnElem)

CKnuteVnElem::CKnuteVnElem() = default;
CKnuteVnElem::~CKnuteVnElem() = default;

void CKnuteVnElem::DefineColumns(CVnDataExchange& ex) {
  CVnElemData::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  DeclareFloatColumn(ex, &m_fX, kColX, 0x01, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fY, kColY, 0x01, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fZ, kColZ, 0x01, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  if (m_pAdministrator) m_pAdministrator->DeclareColumns(this, ex);
}

// The administrator is asked first and the run record only if it made no list. The result is null
// when neither makes one, so the list members may stay null and their users have to allow for
// that.
CVnRecordList* CKnuteVnElem::MakeList(int dataId) {
  std::unique_ptr<CVnRecordList> list;
  if (m_pAdministrator) list = m_pAdministrator->CreateList(this, dataId);
  if (!list) {
    if (CLodviVnRec* root = GetLodviRunRecord(this)) list = root->CreateList(dataId);
  }
  if (!list) return nullptr;
  // The list is marked as owned before the unique_ptr lets go of it; from AddChildList on, the
  // pointer kept in the member is only a reference.
  list->SetOwned(TRUE);
  CVnRecordList* made = list.release();  // owned through the child lists
  AddChildList(made);
  return made;
}

void CKnuteVnElem::InitNew() {
  CVnElemData::InitNew();
  // The administrator has to be in place before the first MakeList call, since MakeList asks it
  // before the run record.
  if (CLodviVnRec* root = GetLodviRunRecord(this))
    m_pAdministrator = root->CreateAdministrator(CLodviVnRec::kNodes);
  m_pLoadCases = MakeList(kLoadCaseResults);
  m_pCombinations = MakeList(kCombinationResults);
  m_pExtremes = MakeList(kExtremes);
  m_pStatics = MakeList(kStatics);
}

void CKnuteVnElem::OnAttached(BOOL loadingOrUndoing) {
  if (m_pAdministrator) m_pAdministrator->OnRecordAttached(this, loadingOrUndoing);
  CLodviVnRec* root = GetLodviRunRecord(this);
  // Only a newly attached node is filled here. Combinations are added only when the run record
  // also has a load case list, even if that list is empty.
  if (!loadingOrUndoing && root && root->GetLoadCases()) {
    FillList(m_pExtremes, 2);
    CVnRecordList* loadCases = root->GetLoadCases();
    for (POSITION p = loadCases->GetHeadPosition(); p;) AddLoadCase(loadCases->GetNext(p), -1);
    if (CVnRecordList* combinations = root->GetCombinations()) {
      for (POSITION p = combinations->GetHeadPosition(); p;) AddCombination(combinations->GetNext(p), -1);
    }
  }
  CVnElemData::OnAttached(loadingOrUndoing);
}

void CKnuteVnElem::OnDelete(BOOL closingOrUndoing) {
  if (m_pAdministrator) m_pAdministrator->OnRecordDeleted(this, closingOrUndoing);
  CVnElemData::OnDelete(closingOrUndoing);
}

std::unique_ptr<CVnRecord> CKnuteVnElem::CreateListRecord(CVnRecordList* list, int type, int column) {
  const int dataId = GetChildListId(list);
  if (m_pAdministrator) {
    // A record from the administrator wins over the types below. The statics list has no case of
    // its own, so without such a record it falls through to the base class.
    if (std::unique_ptr<CVnRecord> record = m_pAdministrator->CreateSubRecord(this, dataId)) return record;
  }
  switch (dataId) {
    case kLoadCaseResults:
      return std::make_unique<CKnutLForskyRec>();
    case kCombinationResults:
      return std::make_unique<CKnutKForskyRec>();
    case kExtremes:
      return std::make_unique<CKnutExtForskyRec>();
    default:
      break;
  }
  return CVnElemData::CreateListRecord(list, type, column);
}

// Returns the address of the member, not the list, so one table serves the lookup by id and the
// lookup by list. An unknown id gives null.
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

CVnRecordList* CKnuteVnElem::GetChildList(int dataId) {
  CVnRecordList** member = GetListMember(dataId);
  // A known id whose list was not made also goes on to the base class.
  return member && *member ? *member : CVnElemData::GetChildList(dataId);
}

int CKnuteVnElem::GetChildListId(CVnRecordList* list) {
  for (int id : {kLoadCaseResults, kCombinationResults, kExtremes, kStatics}) {
    // GetListMember is dereferenced without a test, so each id in this loop needs a case there. A
    // null list matches none of the members, even when one of them is null too.
    if (list && *GetListMember(id) == list) return id;
  }
  return CVnElemData::GetChildListId(list);
}

// An answer from the administrator ends the check at once, and the bar lengths are then not
// updated here. Without an answer the edit is accepted, whatever the column.
BOOL CKnuteVnElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  if (m_pAdministrator) {
    const int answer = m_pAdministrator->ValidateEdit(this, value, flags, sender, column);
    if (answer != CAppAdministrator::kNoAnswer) return answer == CAppAdministrator::kAccept;
  }
  // VNCF_REACT must be set together with at least one of the two bits in the mask; either bit
  // alone is not enough.
  const BOOL userEdit = (flags & VNCF_REACT) && (flags & 0x8002000);
  if (userEdit && column >= kColX && column <= kColZ) {
    CLodviVnRec* root = GetLodviRunRecord(this);
    CVnRecordList* bars = root ? root->GetBars() : nullptr;
    for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
      auto* span = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
      // Bars refer to their nodes by pointer, so a moved node finds the affected bars by comparing
      // both ends with itself.
      if (span && (span->GetPointer(CStavVnElem::kColStartNode) == this ||
                   span->GetPointer(CStavVnElem::kColEndNode) == this))
        span->UpdateLengthFromNodes();
    }
  }
  return TRUE;
}

// The administrator can add flags but not clear those of the base class: 0x1 from the base and 0x4
// from the administrator give 0x5. If it refuses, its flags are dropped and the result is FALSE.
BOOL CKnuteVnElem::GetLoadFlags(DWORD& flags) {
  if (!CVnElemData::GetLoadFlags(flags)) return FALSE;
  if (!m_pAdministrator) return TRUE;
  DWORD extra = 0;
  if (!m_pAdministrator->GetLoadFlags(this, extra)) return FALSE;
  flags |= extra;
  return TRUE;
}

BOOL CKnuteVnElem::IsColumnInFile(int column) {
  // Both must agree, so the administrator can keep a column out of the file but cannot bring in
  // one that the base class leaves out.
  return CVnElemData::IsColumnInFile(column) &&
         (!m_pAdministrator || m_pAdministrator->IsColumnInFile(this, column));
}

BOOL CKnuteVnElem::IsListInFile(CVnRecordList* list) {
  return CVnElemData::IsListInFile(list) && (!m_pAdministrator || m_pAdministrator->IsListInFile(this, list));
}

CVnChangeView* CKnuteVnElem::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CVnElemData::GetChangeView(index, existingOnly);
  if (m_pAdministrator && link) m_pAdministrator->OnChangeView(this, link, index, existingOnly);
  return link;
}

std::unique_ptr<CZebTreeNode> CKnuteVnElem::CreateTreeNode(CVnChangeView* link) {
  if (m_pAdministrator) {
    if (std::unique_ptr<CZebTreeNode> node = m_pAdministrator->CreateTreeNode(this, link)) return node;
  }
  return CVnElemData::CreateTreeNode(link);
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

void CKnuteVnElem::RemoveCombination(CVnRecord* combination, int index) {
  // The index counts only when no combination is given; otherwise -1 is passed and the combination
  // alone identifies the record.
  RemoveReferenceRecord(m_pCombinations, combination, combination ? -1 : index);
}

void CKnuteVnElem::RemoveAllCombinations() {
  if (m_pCombinations && m_pCombinations->GetRecordCount()) m_pCombinations->RemoveAll(0, nullptr);
}

CVnRecord* CKnuteVnElem::GetLoadCaseResult(CVnRecord* loadCase) {
  return FindRecordByReference(m_pLoadCases, loadCase, loadCase ? loadCase->GetIndex() : -1);
}

CVnRecord* CKnuteVnElem::GetCombinationResult(CVnRecord* combination) {
  return FindRecordByReference(m_pCombinations, combination, combination ? combination->GetIndex() : -1);
}

CVnRecord* CKnuteVnElem::GetExtremesResult(int index) {
  return m_pExtremes && index >= 0 ? m_pExtremes->GetRecordAt(index) : nullptr;
}

void CKnuteVnElem::PrepareLoadCase(CVnRecord* loadCase) {
  // The cast yields null for a missing record as well as for one of another type, and in both
  // cases nothing is reset.
  if (auto* record = dynamic_cast<CKnutLForskyRec*>(GetLoadCaseResult(loadCase))) record->Reset();
}

// A given combination takes precedence and the index is ignored; with a null combination the index
// picks an extremes record. That record is reset only if it is also a CKnutKForskyRec, otherwise
// the answer is FALSE.
BOOL CKnuteVnElem::ResetCombination(CVnRecord* combination, int index) {
  CVnRecord* record = combination ? GetCombinationResult(combination) : GetExtremesResult(index);
  auto* result = dynamic_cast<CKnutKForskyRec*>(record);
  if (!result) return FALSE;
  result->Reset();
  return TRUE;
}

// Target and source are both looked up in this node's combination results. If either record is
// missing, the result is FALSE and nothing is added.
BOOL CKnuteVnElem::AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) {
  auto* mine = dynamic_cast<CKnutKForskyRec*>(GetCombinationResult(target));
  auto* theirs = dynamic_cast<CKnutKForskyRec*>(GetCombinationResult(source));
  return mine && theirs ? mine->AddCombinationResults(theirs, factor) : FALSE;
}

BOOL CKnuteVnElem::AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) {
  auto* mine = dynamic_cast<CKnutKForskyRec*>(GetCombinationResult(combination));
  auto* load = dynamic_cast<CKnutLForskyRec*>(GetLoadCaseResult(loadCase));
  return mine && load ? mine->AddLoadCaseResults(load, mode, factor) : FALSE;
}

// The working combination is an ordinary entry in the combination results, found in the same way
// as the target. The last parameter is not used.
BOOL CKnuteVnElem::CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                             int) {
  auto* mine = dynamic_cast<CKnutKForskyRec*>(GetCombinationResult(combination));
  auto* theirs = dynamic_cast<CKnutKForskyRec*>(GetCombinationResult(working));
  return mine && theirs ? mine->CombineWorkingCombination(theirs, row) : FALSE;
}

BOOL CKnuteVnElem::CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int) {
  auto* mine = dynamic_cast<CKnutKForskyRec*>(GetCombinationResult(combination));
  auto* load = dynamic_cast<CKnutLForskyRec*>(GetLoadCaseResult(loadCase));
  return mine && load ? mine->CombineLoadCase(load, row) : FALSE;
}

// The index selects the extremes record and the combination selects the results merged into it, so
// one call covers one combination only.
BOOL CKnuteVnElem::UpdateExtremes(int index, CVnRecord* combination) {
  auto* extremes = dynamic_cast<CKnutExtForskyRec*>(GetExtremesResult(index));
  auto* mine = dynamic_cast<CKnutKForskyRec*>(GetCombinationResult(combination));
  return extremes && mine ? extremes->TakeExtremes(mine) : FALSE;
}

UINT CKnuteVnElem::CheckData() { return 0; }

void CKnuteVnElem::GetCoordinates(double& x, double& y, double& z) {
  x = m_fX;
  y = m_fY;
  z = m_fZ;
}
