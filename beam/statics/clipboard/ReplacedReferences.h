#pragma once
// The references into a list whose records a paste replaces. The paste
// deletes every record of the list and appends its own; the clipboard
// streams name a record by its place in its list, so the pasted record at
// an index stands for the record that stood there, and what pointed to the
// old one points to it afterwards. The references are noted, by the index
// of their target, before the records go (their removal clears them);
// afterwards each one whose holder is still in the document and points to
// none takes the list's record of that index. A reference to a record
// beyond the pasted ones is left as the removal left it, and so is one
// whose holder went with the replaced records (a result record of a
// replaced load case: the pasted one has its own).

#include <functional>
#include <vector>

class CVnRecord;
class CVnRecordList;

class CReplacedReferences {
 public:
  // Which references are noted: the holder and its pointer column.
  using Filter = std::function<bool(CVnRecord* holder, int column)>;

  // Notes the references to every record of the list (those the filter
  // takes; without one, all).
  explicit CReplacedReferences(CVnRecordList* list, Filter filter = {});
  ~CReplacedReferences();
  CReplacedReferences(const CReplacedReferences&) = delete;
  CReplacedReferences& operator=(const CReplacedReferences&) = delete;

  // After the replacement: the references point to the list's records of
  // their indexes, each an edit shown to its displays (undoable, not
  // validated).
  void TakeOver();

 private:
  struct Reference {
    CVnRecord* holder;
    unsigned long long birth;  // the holder's, should another record take its address
    int column;
    int index;
  };

  CVnRecordList* m_pList;
  std::vector<Reference> m_references;
};
