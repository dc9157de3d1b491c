/*
 * Forms a load combination's results from its rows and tells the beam when a combination comes or
 * goes. AddResults and CombineRows reset the results, walk the row list and pass each row through
 * a virtual step to the run record that GetBeamRunRecord finds. A step that finds no run record
 * returns 0, which ends the walk. InitNew makes the row list, so until it has run m_pRows is null
 * and the walks treat that as no rows.
 */
#include "beam/statics/combinations/KombVnRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKombVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKombVnRec)

CKombVnRec::CKombVnRec() = default;
CKombVnRec::~CKombVnRec() = default;

CombinationKind CKombVnRec::KindOfRecord(const CVnRecord* combination) {
  // GetInt is not const: the column is read through a record that stays as it is.
  auto* record = const_cast<CVnRecord*>(combination);
  return record ? KindOf(record->GetInt(kColType)) : CombinationKind::kNotCalculated;
}

void CKombVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclareIntColumn(ex, &m_nType, kColType, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_strName, kColName, 0, 0, nullptr);
}

void CKombVnRec::OnAttached(BOOL loadingOrUndoing) {
  // A combination read into no list (a trial read of the clipboard) is no
  // combination of the beam.
  if (!loadingOrUndoing && !HasState(kStateReplacing) && GetOwnerList()) {
    if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->BroadcastCombinationAdded(this, -1);
  }
  CVnRecord::OnAttached(loadingOrUndoing);
}

// Like the announcement on attaching, the removal is broadcast before the base class does its
// part, and closing, undoing and replacing stay silent.
void CKombVnRec::OnDelete(BOOL closingOrUndoing) {
  if (!closingOrUndoing && !HasState(kStateReplacing)) {
    if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->BroadcastCombinationRemoved(this, -1);
  }
  CVnRecord::OnDelete(closingOrUndoing);
}

void CKombVnRec::InitNew() {
  CVnRecord::InitNew();
  std::unique_ptr<CVnRecordList> list;
  if (CTekKjoringRec* root = GetBeamRunRecord(this)) list = root->CreateList(kRows);
  // When no run record is reachable, or it makes no list, a plain one stands in, so m_pRows is set
  // after InitNew in either case.
  if (!list) list = std::make_unique<CVnRecordList>();
  list->SetOwned(TRUE);
  m_pRows = list.release();  // owned through the child lists from here
  AddChildList(m_pRows);
}

std::unique_ptr<CVnRecord> CKombVnRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  // The test for a null list matters: before InitNew m_pRows is null too, and a null argument
  // would otherwise match it and get a row record.
  if (list && list == m_pRows) return std::make_unique<CEnkKombVnRec>();
  return CVnRecord::CreateListRecord(list, type, column);
}

CVnRecordList* CKombVnRec::GetChildList(int dataId) {
  if (dataId == kRows && m_pRows) return m_pRows;
  return CVnRecord::GetChildList(dataId);
}

int CKombVnRec::GetChildListId(CVnRecordList* list) {
  if (list && list == m_pRows) return kRows;
  return CVnRecord::GetChildListId(list);
}

CEnkKombVnRec* CKombVnRec::GetRowAt(int index) const {
  return m_pRows ? dynamic_cast<CEnkKombVnRec*>(m_pRows->GetRecordAt(index)) : nullptr;
}

// --- Results --------------------------------------------------------------------------------

namespace {

// The working combination of a span-wise row's load case, or none.
CVnRecord* WorkingCombinationOf(CVnRecord* loadCase, int criterion) {
  // Null sends the caller down the load case path. That covers a missing load case, every other
  // criterion and a span-wise load case without a working combination.
  if (!loadCase || criterion != CEnkKombVnRec::kVariableBySpan) return nullptr;
  return loadCase->GetPointer(CLastVnRec::kColCombination);
}

}  // namespace

int CKombVnRec::AddResults(int mode) {
  ResetResults();
  for (POSITION p = m_pRows ? m_pRows->GetHeadPosition() : nullptr; p;) {
    auto* row = dynamic_cast<CEnkKombVnRec*>(m_pRows->GetNext(p));
    if (!row) continue;
    double factor = 0.0;
    int criterion = 0;
    CVnRecord* loadCase = row->GetRow(factor, criterion);
    const int result = WorkingCombinationOf(loadCase, criterion)
                           ? AddCombination(WorkingCombinationOf(loadCase, criterion), factor, mode)
                           : AddLoadCase(loadCase, criterion, factor, mode);
    // Nothing is rolled back. If the second of three rows fails, the first row's share stays in
    // the results and the third is not reached; the next call starts with a reset.
    if (!result) return 0;
  }
  return 1;
}

int CKombVnRec::CombineRows(int mode) {
  ResetResults();
  for (POSITION p = m_pRows ? m_pRows->GetHeadPosition() : nullptr; p;) {
    auto* row = dynamic_cast<CEnkKombVnRec*>(m_pRows->GetNext(p));
    if (!row) continue;
    double factor = 0.0;
    int criterion = 0;
    // GetRow has to fill factor and criterion, but only the criterion is used here: the row itself
    // goes to the combining step, which takes the factors from it.
    CVnRecord* loadCase = row->GetRow(factor, criterion);
    CVnRecord* working = WorkingCombinationOf(loadCase, criterion);
    const int result =
        working ? CombineWorkingCombination(working, row, mode) : CombineLoadCase(loadCase, row, mode);
    if (!result) return 0;
  }
  return 1;
}

int CKombVnRec::ResetResults() {
  if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->ResetCombinationResults(this, -1);
  // Success even without a run record; that lack shows only when the first row is handled, so a
  // combination without rows still returns 1.
  return 1;
}

int CKombVnRec::AddCombination(CVnRecord* other, double factor, int) {
  CTekKjoringRec* root = GetBeamRunRecord(this);
  return root ? root->AddCombinationResults(this, other, factor) : 0;
}

int CKombVnRec::AddLoadCase(CVnRecord* loadCase, int, double factor, int mode) {
  CTekKjoringRec* root = GetBeamRunRecord(this);
  // The run record takes mode before factor, the reverse of this method's order. Swapped arguments
  // would still compile, since int and double convert into each other.
  return root ? root->AddLoadCaseResults(this, loadCase, mode, factor) : 0;
}

int CKombVnRec::CombineWorkingCombination(CVnRecord* working, CVnRecord* row, int mode) {
  CTekKjoringRec* root = GetBeamRunRecord(this);
  return root ? root->CombineWorkingCombination(this, working, row, mode) : 0;
}

int CKombVnRec::CombineLoadCase(CVnRecord* loadCase, CVnRecord* row, int mode) {
  CTekKjoringRec* root = GetBeamRunRecord(this);
  return root ? root->CombineLoadCase(this, loadCase, row, mode) : 0;
}

int CKombVnRec::CrackingHook1(int) { return 1; }
int CKombVnRec::CrackingHook2(int) { return 1; }
int CKombVnRec::CrackingHook3(int) { return 1; }

int CKombVnRec::CheckRows() {
  for (POSITION p = m_pRows ? m_pRows->GetHeadPosition() : nullptr; p;) {
    auto* row = dynamic_cast<CEnkKombVnRec*>(m_pRows->GetNext(p));
    // A record of another class counts as 0 and is passed over.
    if (int result = row ? row->CheckRow() : 0) return result;
  }
  return 0;
}
