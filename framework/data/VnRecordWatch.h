#pragma once
// An observer of the records of every document while it lives: it is told
// of each record that ends, and of the references to a record just before
// they are cleared (the record leaves its list or ends: every record that
// points to it is made to point to none). A caller that keeps what named a
// record across changes learns there which records named it at that moment,
// each still there to be asked, and which of the records it keeps ended
// since (their addresses may be another record's now). Watches nest; while
// none lives, an end or a clearing costs a test.

#include "framework/data/VnBackReferences.h"

class CVnRecord;

class CVnRecordWatch {
 public:
  CVnRecordWatch();
  virtual ~CVnRecordWatch();
  CVnRecordWatch(const CVnRecordWatch&) = delete;
  CVnRecordWatch& operator=(const CVnRecordWatch&) = delete;

  // A record ends.
  virtual void OnRecordEnded(const CVnRecord* record);
  // The references to the record are cleared next; each referrer still
  // points to it.
  virtual void OnReferencesClearing(CVnRecord* record, const CVnBackReferences& references);

  // Every watch that lives is told, the innermost first.
  static void TellEnded(const CVnRecord* record) {
    if (s_pInnermost) TellEndedToAll(record);
  }
  static void TellReferencesClearing(CVnRecord* record, const CVnBackReferences& references) {
    if (s_pInnermost) TellClearingToAll(record, references);
  }

 private:
  static void TellEndedToAll(const CVnRecord* record);
  static void TellClearingToAll(CVnRecord* record, const CVnBackReferences& references);

  static CVnRecordWatch* s_pInnermost;
  CVnRecordWatch* m_pOuter;
};
