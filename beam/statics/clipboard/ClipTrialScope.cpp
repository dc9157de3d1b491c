/*
 * Switches change tracking and undo recording off for as long as the scope lives, and sets up
 * listless records for a stream to be read into.
 */
#include "beam/statics/clipboard/ClipTrialScope.h"

#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"

CClipTrialScope::CClipTrialScope(CVnDataSource* context)
    : m_pContext(context), m_bTracked(CVnRecordList::TrackChanges) {
  CZebDocument* document = context ? context->GetZebDocument() : nullptr;
  m_pSuspend = std::make_unique<CVnUndoSuspend>(document ? document->GetUndoList() : nullptr);
  CVnRecordList::TrackChanges = FALSE;
}

CClipTrialScope::~CClipTrialScope() {
  // Puts back the saved value rather than TRUE, so a scope inside another leaves tracking off
  // until the outer one ends.
  CVnRecordList::TrackChanges = m_bTracked;
  m_pSuspend.reset();
}

std::unique_ptr<CVnRecord> CClipTrialScope::Prepare(std::unique_ptr<CVnRecord> record) {
  if (!record) return record;
  // The document gives the record its run record, whose declarations the
  // schema takes.
  record->SetDocument(m_pContext ? m_pContext->GetDocument() : nullptr);
  record->AttachToList(nullptr);
  return record;
}
