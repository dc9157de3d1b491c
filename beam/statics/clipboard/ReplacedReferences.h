#pragma once
// The references into a list whose records a paste replaces. The paste
// deletes every record of the list and appends its own; the clipboard
// streams name a record by its place in its list, so the pasted record at
// an index stands for the record that stood there, and what pointed to the
// old one points to it afterwards. As each old record goes, what still
// names it in the document is noted by the record's index, just before its
// removal clears the references (the results that go with the record are
// gone by then: a result record of a replaced load case, whose pasted case
// makes its own); afterwards each noted holder that still stands in the
// document and points to none takes the list's record of that index. A
// reference to a record beyond the pasted ones is left as the removal left
// it.

#include <functional>
#include <utility>
#include <vector>

#include "framework/data/VnRecordWatch.h"

class CVnRecord;
class CVnRecordList;

class CReplacedReferences : private CVnRecordWatch {
 public:
  // Which references are noted: the holder and its pointer column.
  using Filter = std::function<bool(CVnRecord* holder, int column)>;

  // Watches the records of the list as they go (the references the filter
  // takes; without one, all).
  explicit CReplacedReferences(CVnRecordList* list, Filter filter = {});
  ~CReplacedReferences() override;
  CReplacedReferences(const CReplacedReferences&) = delete;
  CReplacedReferences& operator=(const CReplacedReferences&) = delete;

  // After the replacement: the references point to the list's records of
  // their indexes, each an edit shown to its displays (undoable, not
  // validated).
  void TakeOver();

 private:
  struct Reference {
    CVnRecord* holder;
    int column;
    int index;
    bool ended;  // the holder ended since it was noted
  };

  void OnRecordEnded(const CVnRecord* record) override;
  void OnReferencesClearing(CVnRecord* record, const CVnBackReferences& references) override;

  CVnRecordList* m_pList;
  Filter m_filter;
  // The document's run record, under which a holder stands.
  const CVnRecord* m_pRoot = nullptr;
  // The list's records with their indexes, by address.
  std::vector<std::pair<const CVnRecord*, int>> m_replaced;
  std::vector<Reference> m_references;
  // The references by holder, while the holder lives: sorted up to the
  // count, those noted since after them.
  std::vector<std::pair<const CVnRecord*, size_t>> m_byHolder;
  size_t m_nSortedHolders = 0;
};
