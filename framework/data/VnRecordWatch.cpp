#include "framework/data/VnRecordWatch.h"

CVnRecordWatch* CVnRecordWatch::s_pInnermost = nullptr;

CVnRecordWatch::CVnRecordWatch() : m_pOuter(s_pInnermost) { s_pInnermost = this; }

CVnRecordWatch::~CVnRecordWatch() {
  // Watches end in the reverse order of their start; one that ends out of
  // turn leaves the chain all the same.
  for (CVnRecordWatch** link = &s_pInnermost; *link; link = &(*link)->m_pOuter) {
    if (*link == this) {
      *link = m_pOuter;
      break;
    }
  }
}

void CVnRecordWatch::OnRecordEnded(const CVnRecord*) {}
void CVnRecordWatch::OnReferencesClearing(CVnRecord*, const CVnBackReferences&) {}

void CVnRecordWatch::TellEndedToAll(const CVnRecord* record) {
  for (CVnRecordWatch* watch = s_pInnermost; watch; watch = watch->m_pOuter) watch->OnRecordEnded(record);
}

void CVnRecordWatch::TellClearingToAll(CVnRecord* record, const CVnBackReferences& references) {
  for (CVnRecordWatch* watch = s_pInnermost; watch; watch = watch->m_pOuter)
    watch->OnReferencesClearing(record, references);
}
