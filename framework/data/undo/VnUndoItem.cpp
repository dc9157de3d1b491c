/*
 * Keeps up to four counted references from an undo item to its sources, and gives the defaults for
 * items without a column or kept record.
 */
#include "framework/data/undo/VnUndoItem.h"

#include "framework/data/VnDataSource.h"

IMPLEMENT_DYNAMIC(CVnUndoItem, CObject)

const CRuntimeClass* CVnUndoItem::GetTargetClass() { return nullptr; }
void CVnUndoItem::Detach() {}
int CVnUndoItem::GetColumnId() const { return -1; }
CVnRecord* CVnUndoItem::GetKeptRecord() const { return nullptr; }

CVnUndoItem::~CVnUndoItem() { ReleaseReferences(); }

void CVnUndoItem::Refer(CVnDataSource* source) {
  // A source passed twice is counted twice, and released twice.
  if (!source || m_nReferences >= kMaxReferences) return;
  source->AddUndoReference();
  m_apReferences[m_nReferences++] = source;
}

// The count drops before each release, so a repeated call, such as the destructor's, does nothing.
void CVnUndoItem::ReleaseReferences() {
  while (m_nReferences > 0) m_apReferences[--m_nReferences]->ReleaseUndoReference();
}

BOOL CVnUndoItem::RefersTo(const CVnDataSource* source) const {
  for (int i = 0; i < m_nReferences; ++i) {
    if (m_apReferences[i] == source) return TRUE;
  }
  return FALSE;
}
