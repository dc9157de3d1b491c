/*
 * Keeps the print choices of one combination together with a list of span rows. InitNew makes the
 * empty list, OnAttached fills it to the number of spans, and the three row operations then follow
 * changes to the spans by index. Row i stands for span i, so each change to the spans must be
 * passed on with the same index.
 */
#include "beam/statics/report/KombValgRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/report/FeltValgRec.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"

IMPLEMENT_SERIAL(CKombValgRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKombValgRec)

CKombValgRec::CKombValgRec() = default;
CKombValgRec::~CKombValgRec() = default;

void CKombValgRec::OnAttached(BOOL loadingOrUndoing) {
  // Loading a file from format 611 on, or undoing, adds no rows here.
  const BOOL readWithoutRows = loadingOrUndoing && CurrentSerializeMode == kSerializeOpen &&
                               IsFileOlderThan(this, kLastVersionWithoutRows + 1);
  if (!loadingOrUndoing || readWithoutRows) {
    CVnRecordList* spans = GetBeamList(this, BeamListIds::kSpans);
    // Only the shortfall is added: with three spans and one row present, two rows follow. Without
    // a span list the count is 0 and nothing is added.
    const int count = spans ? spans->GetRecordCount() : 0;
    while (m_pSpanRows && m_pSpanRows->GetRecordCount() < count) AddSpanRow();
  }
  CVnRecord::OnAttached(loadingOrUndoing);
}

BOOL CKombValgRec::GetLoadFlags(DWORD& flags) {
  if (!CVnRecord::GetLoadFlags(flags)) return FALSE;
  // A file newer than the program is refused.
  if (IsNewerThanProgram(GetFileVersion())) return FALSE;
  if (IsFileOlderThan(this, kLastVersionWithoutRows + 1)) flags |= kLoadWithoutRows;
  return TRUE;
}

void CKombValgRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclarePointerColumn(ex, &m_combination, kColCombination, 0);
  // The column id is also the index into m_choices, so element 0 stays unused: column 0 is the
  // pointer.
  for (int column = kColSpanForces; column <= kColDisplacementCurve; ++column)
    DeclareBoolColumn(ex, &m_choices[column], column, CVnColInfo::kDefaultUsed, 0, FALSE);
}

void CKombValgRec::InitNew() {
  CVnRecord::InitNew();
  CTekKjoringRec* root = GetBeamRunRecord(this);
  std::unique_ptr<CVnRecordList> list = root ? root->CreateList(kSpanRows) : nullptr;
  // A plain list serves when there is no run record or it supplies no list.
  if (!list) list = std::make_unique<CVnRecordList>();
  list->SetOwned(TRUE);
  m_pSpanRows = list.release();  // owned through the child lists from here
  AddChildList(m_pSpanRows);
}

std::unique_ptr<CVnRecord> CKombValgRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  if (list && list == m_pSpanRows) return std::make_unique<CFeltValgRec>();
  return CVnRecord::CreateListRecord(list, type, column);
}

CVnRecordList* CKombValgRec::GetChildList(int dataId) {
  return dataId == kSpanRows && m_pSpanRows ? m_pSpanRows : CVnRecord::GetChildList(dataId);
}

int CKombValgRec::GetChildListId(CVnRecordList* list) {
  // The null test matters before InitNew, when m_pSpanRows is null and would match a null list.
  return list && list == m_pSpanRows ? kSpanRows : CVnRecord::GetChildListId(list);
}

BOOL CKombValgRec::IsListInFile(CVnRecordList* list) {
  if (list && list == m_pSpanRows && IsFileOlderThan(this, kLastVersionWithoutRows + 1)) return FALSE;
  return CVnRecord::IsListInFile(list);
}

CVnRecord* CKombValgRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

// The span count is not consulted here, so a call for a span that OnAttached already counted would
// leave one row too many.
BOOL CKombValgRec::AddSpanRow() {
  if (!m_pSpanRows) return FALSE;
  POSITION position = m_pSpanRows->AddTail(nullptr, 0, nullptr);
  if (CVnRecord* row = m_pSpanRows->GetAt(position)) row->SetBool(FALSE, CFeltValgRec::kColSelected);
  return TRUE;
}

BOOL CKombValgRec::InsertSpanRow(int index) {
  if (!m_pSpanRows) return FALSE;
  // With three rows, index 1 inserts before the second row, while 3 or -1 appends.
  POSITION position = index >= 0 && index < m_pSpanRows->GetRecordCount()
                          ? m_pSpanRows->InsertBeforeIndex(index, nullptr, 0, nullptr)
                          : m_pSpanRows->AddTail(nullptr, 0, nullptr);
  if (CVnRecord* row = m_pSpanRows->GetAt(position)) row->SetBool(TRUE, CFeltValgRec::kColSelected);
  return TRUE;
}

BOOL CKombValgRec::RemoveSpanRow(int index) {
  if (m_pSpanRows && index >= 0 && index < m_pSpanRows->GetRecordCount())
    m_pSpanRows->RemoveRecordAt(index, 0, nullptr);
  // TRUE is also the answer when the index is out of range and nothing was removed.
  return TRUE;
}
