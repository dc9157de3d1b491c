/*
 * Takes a snapshot of a record tree when a run begins and compares it with the tree after the run,
 * reporting each difference that the journal's items do not account for. StateOf turns a record
 * into comparable bytes and pointers, and it serves both snapshots, so the two always have the
 * same layout. Birth numbers separate what existed at the start from what the run made.
 * FindChangesPastJournal first gathers what the items cover per source, then checks records, then
 * lists. It must run while the journal still holds its items and their references.
 */
#include "framework/data/undo/VnJournalAudit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoChangeData.h"
#include "framework/data/undo/VnUndoItem.h"
#include "framework/data/undo/VnUndoRecordValues.h"
#include "framework/data/undo/VnUndoReferenceOrder.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace {

void Append(std::vector<BYTE>& bytes, const void* data, size_t size) {
  const auto* from = static_cast<const BYTE*>(data);
  bytes.insert(bytes.end(), from, from + size);
}

std::string Describe(const CObject* object, const char* what) {
  return std::string(object->GetRuntimeClass()->m_lpszClassName) + ": " + what;
}

}  // namespace

// The birth limit is set before any state is taken, because StateOf filters by it. With no root
// both maps stay empty, and the later comparison finds nothing to report.
CVnJournalAudit::CVnJournalAudit(CVnRecord* root) : m_nBorn(CVnDataSource::NextBirth()) {
  if (!root) return;
  std::vector<CVnRecord*> records;
  std::vector<CVnRecordList*> lists;
  CollectRecordTree(root, records, &lists);
  for (CVnRecord* record : records) m_records.emplace(record, StateOf(record, m_nBorn));
  for (CVnRecordList* list : lists) m_lists.emplace(list, RecordsOf(list));
}

CVnJournalAudit::~CVnJournalAudit() = default;

CVnJournalAudit::RecordState CVnJournalAudit::StateOf(CVnRecord* record, unsigned long long born) {
  RecordState state;
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  for (WORD column : info->GetDeclarationOrder()) {
    // Each declared column gets an entry, an empty one when it has no address, so that index i
    // means the same column in both snapshots.
    std::vector<BYTE>& bytes = state.columns.emplace_back();
    const CVnColInfo* col = info->FindColumn(column);
    const void* address = col ? ::GetColumnAddress(record, info, column) : nullptr;
    if (!address) continue;
    VisitColumn(*col, [&](auto kind) {
      using Kind = decltype(kind);
      if constexpr (Kind::kType == CVnColInfo::kPointer) {
        // The target's address is kept, not its contents: a change inside the target belongs to
        // the target's own state.
        const CVnRecord* target = Kind::At(address).m_pTarget;
        Append(bytes, &target, sizeof target);
      } else if constexpr (Kind::kType == CVnColInfo::kString) {
        // The characters are compared, not the string object, whose internal pointers may change
        // while the text stays the same.
        const std::string& text = Kind::At(address);
        Append(bytes, text.data(), text.size());
      } else {
        // Raw bytes are compared, so 0.0 and -0.0 count as different values.
        Append(bytes, address, sizeof(typename Kind::Value));
      }
    });
  }
  // What the record keeps besides its columns, as it stores it.
  CMemFile file;
  {
    CSerializeModeScope mode(kSerializeSave);
    CArchive ar(&file, CArchive::store);
    record->SerializeAfterColumns(ar);
    // The archive is closed before the bytes are taken, so that nothing is left in its buffer.
    ar.Close();
  }
  state.afterColumns = file.Data();
  if (const CVnBackReferences* refs = record->GetBackReferences()) {
    for (const auto& ref : *refs) {
      // Referrers made during the run are left out, or each new pointer to an old record would
      // look like a change. With a limit of 100, a referrer of birth 99 is kept and one of birth
      // 100 is not.
      if (!ref->m_pReferrer || ref->m_pReferrer->GetBirth() >= born) continue;
      state.references.push_back(ref->m_pReferrer);
      // The column is stored as a pointer-sized number, so each reference takes two neighbouring
      // entries: referrer, then column.
      state.references.push_back(
          reinterpret_cast<const void*>(static_cast<uintptr_t>(ref->m_nColumn & 0xFFFF)));
    }
  }
  return state;
}

std::vector<const CVnRecord*> CVnJournalAudit::RecordsOf(CVnRecordList* list) {
  std::vector<const CVnRecord*> records;
  for (POSITION pos = list->GetHeadPosition(); pos;) records.push_back(list->GetNext(pos));
  return records;
}

std::vector<std::string> CVnJournalAudit::FindChangesPastJournal(CVnRecord* root,
                                                                 const CVnUndoAction& journal) const {
  // What the journal takes back of each record and list, and the records
  // it keeps out of the tree.
  std::unordered_map<const CVnDataSource*, Coverage> covered;
  std::vector<CVnRecord*> records;
  std::vector<CVnRecordList*> lists;
  for (const auto& item : journal.GetItems()) {
    if (!item) continue;
    for (int i = 0; i < item->GetReferenceCount(); ++i) {
      Coverage& coverage = covered[item->GetReference(i)];
      if (item->IsKindOf(RUNTIME_CLASS(CVnUndoRecordValues))) {
        // Items come oldest first, and only the first copy counts. With an item for column 3, then
        // the copy, then an item for column 5, columnsBefore is {3} and columns is {3, 5}.
        if (!coverage.values) {
          coverage.values = static_cast<const CVnUndoRecordValues*>(item.get());
          coverage.columnsBefore = coverage.columns;
        }
      } else if (item->IsKindOf(RUNTIME_CLASS(CVnUndoReferenceOrder)))
        coverage.references = true;
      else if (item->IsKindOf(RUNTIME_CLASS(CVnUndoChangeData)))
        coverage.columns.push_back(item->GetColumnId());
      else
        coverage.afterColumns = true;  // a list's item, or what a record keeps besides its columns
    }
    // A record the run removed is no longer below the root, but a rollback brings it back, so its
    // subtree is compared too.
    if (CVnRecord* kept = item->GetKeptRecord()) CollectRecordTree(kept, records, &lists);
  }
  if (root) CollectRecordTree(root, records, &lists);

  std::vector<std::string> changes;
  std::unordered_set<const void*> seen;
  static const Coverage kNone;
  for (CVnRecord* record : records) {
    // A record reached both ways is checked once. The birth test also matters because a new record
    // may lie at the address of a deleted old one and would match its snapshot.
    if (!seen.insert(record).second || record->GetBirth() >= m_nBorn) continue;
    const auto before = m_records.find(record);
    if (before == m_records.end()) continue;
    const auto found = covered.find(record);
    const Coverage& coverage = found == covered.end() ? kNone : found->second;
    const RecordState now = StateOf(record, m_nBorn);
    const CVnRecordInfo* info = record->EnsureRecordInfo();
    const std::vector<WORD>& order = info->GetDeclarationOrder();
    auto has = [](const std::vector<int>& columns, int column) {
      return std::find(columns.begin(), columns.end(), column) != columns.end();
    };
    for (size_t i = 0; i < order.size() && i < now.columns.size(); ++i) {
      const std::vector<BYTE>& old = before->second.columns[i];
      const CVnColInfo* col = info->FindColumn(order[i]);
      // An item for the column is enough only while no copy of the values covers its type;
      // otherwise the test below replaces this answer.
      bool recorded = has(coverage.columns, order[i]);
      // The copy of the values takes the column back to what it held when
      // the copy was made: what the run began with, unless something
      // changed the column before past the journal.
      if (coverage.values && col && CVnUndoRecordValues::Covers(col->m_wType))
        recorded = has(coverage.columnsBefore, order[i]) ||
                   coverage.values->Holds(col->m_nOffset, old.data(), old.size());
      if (now.columns[i] == old || recorded) continue;
      changes.push_back(
          Describe(record, ("column " + std::to_string(order[i]) + " changed past the journal").c_str()));
    }
    if (now.afterColumns != before->second.afterColumns && !coverage.afterColumns)
      changes.push_back(Describe(record, "what it keeps besides its columns changed past the journal"));
    // References of older records that only came after the others are
    // taken away again with the pointers that made them; a single one has
    // no order to lose.
    const auto& old = before->second.references;
    // Sizes count entries, so more than 2 means at least two references. Old {A, 3, B, 5} matches
    // {A, 3, B, 5, C, 7} but not {B, 5, A, 3}. The size test comes first because std::equal reads
    // as many new entries as there are old ones.
    if (!coverage.references && old.size() > 2 &&
        (now.references.size() < old.size() || !std::equal(old.begin(), old.end(), now.references.begin())))
      changes.push_back(Describe(record, "the order of its back references changed past the journal"));
  }
  for (CVnRecordList* list : lists) {
    if (!seen.insert(list).second || list->GetBirth() >= m_nBorn) continue;
    const auto before = m_lists.find(list);
    // One item of whatever kind that refers to the list covers it whole.
    if (before == m_lists.end() || covered.count(list)) continue;
    // Both membership and order count: the same records in another sequence are a change.
    if (RecordsOf(list) != before->second)
      changes.push_back(Describe(list, "its records changed past the journal"));
  }
  return changes;
}
