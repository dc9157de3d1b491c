#pragma once
// The check that a calculation changes nothing past its journal: the state
// of every record and list of the document as the run begins (values,
// what a record keeps besides its columns, the order of its back references
// from records that existed then, a list's records), compared after the run
// with what the journal recorded. A record or list whose state changed
// while no item of the journal refers to it was changed past the journal:
// a failed run could not put it back. Values written after the record kept
// them (through a CVnValueWrite) are recorded; back references that
// only came after the others need no item (taking back the pointer that
// made them removes them again), nor does a record's only one.
//
// The check costs as much as storing the document; the debug builds (and
// with them the tests) make it at every run (CZebDocument::OnCalculate).

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Types.h"

class CVnDataSource;
class CVnRecord;
class CVnRecordList;
class CVnUndoAction;
class CVnUndoRecordValues;

class CVnJournalAudit {
 public:
  // The state of the tree below the root as a run that records into a
  // journal begun now finds it.
  explicit CVnJournalAudit(CVnRecord* root);
  ~CVnJournalAudit();

  // After the run, before its journal ends: a description of every record
  // and list below the root (or kept by the journal) that changed while no
  // item of the journal refers to it; empty when there is none.
  std::vector<std::string> FindChangesPastJournal(CVnRecord* root, const CVnUndoAction& journal) const;

 private:
  struct RecordState {
    std::vector<std::vector<BYTE>> columns;  // each column's value, in declaration order
    std::vector<BYTE> afterColumns;          // what follows the columns in the stored form
    std::vector<const void*> references;     // back references of the older records: referrer, column
  };
  // What the journal's items of one record take back.
  struct Coverage {
    const CVnUndoRecordValues* values = nullptr;  // the first copy of the record's values
    std::vector<int> columnsBefore;               // the columns with items before that copy
    std::vector<int> columns;                     // the columns with items
    bool afterColumns = false;
    bool references = false;
  };

  static RecordState StateOf(CVnRecord* record, unsigned long long born);
  static std::vector<const CVnRecord*> RecordsOf(CVnRecordList* list);

  unsigned long long m_nBorn;  // the first birth number of a source made during the run
  std::unordered_map<const CVnRecord*, RecordState> m_records;
  std::unordered_map<const CVnRecordList*, std::vector<const CVnRecord*>> m_lists;
};
