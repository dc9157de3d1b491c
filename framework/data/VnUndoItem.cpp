/*
 * Default answers for undo items that have no target class, column or kept record to report.
 */
#include "framework/data/VnUndoItem.h"

IMPLEMENT_DYNAMIC(CVnUndoItem, CObject)

const CRuntimeClass* CVnUndoItem::GetTargetClass() { return nullptr; }
void CVnUndoItem::Detach() {}
int CVnUndoItem::GetColumnId() const { return -1; }
CVnRecord* CVnUndoItem::GetKeptRecord() const { return nullptr; }
