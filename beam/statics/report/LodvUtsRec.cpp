/*
 * Holds the choices for the statics report and keeps two selection lists in step with the model.
 * InitNew makes both lists, and OnAttached fills the combination list for files that lack it. Span
 * changes go to this record's own rows and on to the rows inside each combination selection,
 * always by span index. Combination changes add or remove whole selections, found by index or by
 * the combination they point to.
 */
#include "beam/statics/report/LodvUtsRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/KombValgRec.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"

IMPLEMENT_SERIAL(CLodvUtsRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLodvUtsRec)

CLodvUtsRec::CLodvUtsRec() = default;
CLodvUtsRec::~CLodvUtsRec() = default;

void CLodvUtsRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  for (int column = 0; column < kChoiceCount; ++column) {
    if (column == kColCombination) {
      DeclarePointerColumn(ex, &m_combination, column, 0);
      continue;
    }
    // Columns 6 and 11 start unchosen and the other flags chosen. Column 12 is the pointer, so 17
    // of the 18 columns are flags and 15 of them start as TRUE; m_choices[12] is not tied to a
    // column.
    const BOOL chosen = column != 6 && column != 11;
    DeclareBoolColumn(ex, &m_choices[column], column, CVnColInfo::kDefaultUsed, 0, chosen);
  }
}

CVnRecord* CLodvUtsRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

// Both selection lists are made here. The run record is asked first for a list of the data id,
// with a plain list as the fallback.
CVnRecordList* CLodvUtsRec::MakeList(int dataId) {
  CTekKjoringRec* root = GetBeamRunRecord(this);
  std::unique_ptr<CVnRecordList> list = root ? root->CreateList(dataId) : nullptr;
  if (!list) list = std::make_unique<CVnRecordList>();
  list->SetOwned(TRUE);
  CVnRecordList* made = list.release();  // owned through the child lists from here
  AddChildList(made);
  return made;
}

void CLodvUtsRec::InitNew() {
  CVnRecord::InitNew();
  m_pSpanRows = MakeList(kSpanRows);
  m_pCombinationRows = MakeList(kCombinationRows);
}

CVnRecordList* CLodvUtsRec::GetChildList(int dataId) {
  // While a member is still null its id falls through to the base class, so callers before InitNew
  // get the base class's answer.
  if (dataId == kSpanRows && m_pSpanRows) return m_pSpanRows;
  if (dataId == kCombinationRows && m_pCombinationRows) return m_pCombinationRows;
  return CVnRecord::GetChildList(dataId);
}

int CLodvUtsRec::GetChildListId(CVnRecordList* list) {
  if (list && list == m_pSpanRows) return kSpanRows;
  if (list && list == m_pCombinationRows) return kCombinationRows;
  return CVnRecord::GetChildListId(list);
}

std::unique_ptr<CVnRecord> CLodvUtsRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  // The list that asks decides the class of the row. The null test keeps a null list from matching
  // a member that is not yet set.
  if (list && list == m_pSpanRows) return std::make_unique<CFeltValgRec>();
  if (list && list == m_pCombinationRows) return std::make_unique<CKombValgRec>();
  return CVnRecord::CreateListRecord(list, type, column);
}

BOOL CLodvUtsRec::GetLoadFlags(DWORD& flags) {
  if (!CVnRecord::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kLastVersionWithoutCombinations + 1);
}

BOOL CLodvUtsRec::IsListInFile(CVnRecordList* list) {
  // The limit passed is 611, so format 610 still counts as having no combination list. OnAttached
  // uses the same limit to decide when to build the rows; the two must change together.
  if (list && list == m_pCombinationRows && IsFileOlderThan(this, kLastVersionWithoutCombinations + 1))
    return FALSE;
  return CVnRecord::IsListInFile(list);
}

void CLodvUtsRec::OnAttached(BOOL loadingOrUndoing) {
  // The base class goes first. The rows are made only while the list is empty, so attaching again
  // cannot double them.
  CVnRecord::OnAttached(loadingOrUndoing);
  // A file without combination selections gets one per combination.
  if (loadingOrUndoing && CurrentSerializeMode == kSerializeOpen &&
      IsFileOlderThan(this, kLastVersionWithoutCombinations + 1) && m_pCombinationRows &&
      m_pCombinationRows->GetRecordCount() == 0) {
    CVnRecordList* combinations = GetBeamList(this, BeamListIds::kCombinations);
    // Appending with -1 gives the selections the order of the combination list. GetNext returns
    // the current combination and moves the position on.
    for (POSITION p = combinations ? combinations->GetHeadPosition() : nullptr; p;)
      AddCombinationSelection(combinations->GetNext(p), -1);
  }
}

CKombValgRec* CLodvUtsRec::GetCombinationSelection(int index) const {
  // The result is null without a list or when the record is of another class, so callers must test
  // it.
  return m_pCombinationRows ? dynamic_cast<CKombValgRec*>(m_pCombinationRows->GetRecordAt(index)) : nullptr;
}

// --- Selections ------------------------------------------------------------------------------

namespace {

// Runs the operation on each combination selection in list order. A null list gives no calls, and
// the position has already moved on when the operation runs.
template <typename Op>
void ForEachSelection(CVnRecordList* rows, Op op) {
  for (POSITION p = rows ? rows->GetHeadPosition() : nullptr; p;) {
    if (auto* selection = dynamic_cast<CKombValgRec*>(rows->GetNext(p))) op(selection);
  }
}

}  // namespace

void CLodvUtsRec::OnSpanAdded() {
  if (m_pSpanRows) {
    POSITION position = m_pSpanRows->AddTail(nullptr, 0, nullptr);
    if (CVnRecord* row = m_pSpanRows->GetAt(position)) row->SetBool(TRUE, CFeltValgRec::kColSelected);
  }
  // The new span is printed under the extremes by default, but for a single combination only once
  // the user selects it.
  ForEachSelection(m_pCombinationRows, [](CKombValgRec* selection) { selection->AddSpanRow(); });
}

void CLodvUtsRec::OnSpanInserted(int spanIndex) {
  if (m_pSpanRows) {
    // An index at or past the end appends. With three rows, index 3 adds a fourth, and the
    // combination rows are then selected too, unlike those from OnSpanAdded.
    POSITION position = spanIndex >= 0 && spanIndex < m_pSpanRows->GetRecordCount()
                            ? m_pSpanRows->InsertBeforeIndex(spanIndex, nullptr, 0, nullptr)
                            : m_pSpanRows->AddTail(nullptr, 0, nullptr);
    if (CVnRecord* row = m_pSpanRows->GetAt(position)) row->SetBool(TRUE, CFeltValgRec::kColSelected);
  }
  ForEachSelection(m_pCombinationRows,
                   [spanIndex](CKombValgRec* selection) { selection->InsertSpanRow(spanIndex); });
}

// The same index is removed from every list, which keeps row i on span i. Each list checks the
// range for itself, so a shorter one is left as it is.
void CLodvUtsRec::OnSpanRemoved(int spanIndex) {
  if (m_pSpanRows && spanIndex >= 0 && spanIndex < m_pSpanRows->GetRecordCount())
    m_pSpanRows->RemoveRecordAt(spanIndex, 0, nullptr);
  ForEachSelection(m_pCombinationRows,
                   [spanIndex](CKombValgRec* selection) { selection->RemoveSpanRow(spanIndex); });
}

std::vector<std::pair<CVnRecord*, CVnRecord*>> CLodvUtsRec::GetSpanRowsOf(int spanIndex) {
  std::vector<std::pair<CVnRecord*, CVnRecord*>> rows;
  // A negative index gives an empty result before any list is asked.
  if (spanIndex < 0) return rows;
  if (CVnRecord* row = m_pSpanRows ? m_pSpanRows->GetRecordAt(spanIndex) : nullptr)
    rows.emplace_back(this, row);
  for (int i = 0; m_pCombinationRows && i < m_pCombinationRows->GetRecordCount(); ++i) {
    CKombValgRec* selection = GetCombinationSelection(i);
    CVnRecordList* spanRows = selection ? selection->GetSpanRows() : nullptr;
    // A selection without a row for the span is skipped. With two combinations the result has up
    // to three pairs, so a pair's place does not tell the combination's index; use its first
    // member.
    if (CVnRecord* row = spanRows ? spanRows->GetRecordAt(spanIndex) : nullptr)
      rows.emplace_back(selection->GetCombination(), row);
  }
  return rows;
}

void CLodvUtsRec::AddCombinationSelection(CVnRecord* combination, int index) {
  if (!m_pCombinationRows) return;
  POSITION position = index >= 0 && index < m_pCombinationRows->GetRecordCount()
                          ? m_pCombinationRows->InsertBeforeIndex(index, nullptr, 0, nullptr)
                          : m_pCombinationRows->AddTail(nullptr, 0, nullptr);
  // The row is created first and pointed at its combination afterwards, so it has no combination
  // yet while it is being added.
  if (CVnRecord* selection = m_pCombinationRows->GetAt(position))
    selection->SetPointer(combination, CKombValgRec::kColCombination);
}

void CLodvUtsRec::RemoveCombinationSelection(CVnRecord* combination, int index) {
  if (!m_pCombinationRows) return;
  // Only a negative index starts the search, which stops at the first match. With an index of 0 or
  // more the combination argument is ignored.
  if (index < 0) {
    for (int i = 0; i < m_pCombinationRows->GetRecordCount(); ++i) {
      if (m_pCombinationRows->GetRecordAt(i)->GetPointer(CKombValgRec::kColCombination) == combination) {
        index = i;
        break;
      }
    }
  }
  // If the search found nothing, the index is still negative and nothing is removed.
  if (index >= 0 && index < m_pCombinationRows->GetRecordCount())
    m_pCombinationRows->RemoveRecordAt(index, 0, nullptr);
}

void CLodvUtsRec::RemoveAllCombinationSelections() {
  if (m_pCombinationRows && m_pCombinationRows->GetRecordCount()) m_pCombinationRows->RemoveAll(0, nullptr);
}
