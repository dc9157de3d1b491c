/*
 * Gathers the undo items of one action and remembers the document's modified state and calculation
 * flags from when the action was made. Undo replays the items from the newest to the oldest, so
 * that each finds the state it was recorded in.
 */
#include "framework/data/VnUndoAction.h"

#include <new>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnUndoItem.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_DYNAMIC(CVnUndoAction, CObject)

CVnUndoAction::CVnUndoAction(CZebDocument* document, UINT nameId) : m_nNameId(nameId) {
  if (document) {
    m_bModified = document->IsModified();
    m_dwCalcFlags = document->GetCalcFlags();
  }
}

CVnUndoAction::~CVnUndoAction() {
  // Newest first, the reverse of how the items were made.
  while (!m_items.empty()) m_items.pop_back();
}

// On success the action owns the item. If the list cannot grow, the caller's pointer still holds
// it.
BOOL CVnUndoAction::AddItem(std::unique_ptr<CVnUndoItem>& item) {
  try {
    m_items.push_back(std::move(item));
    return TRUE;
  } catch (const std::bad_alloc&) {
  } catch (const CMemoryException&) {
  }
  MessageBox("Kan ikke angre denne delhandlingen", MB_OK);
  return FALSE;
}

void CVnUndoAction::Undo(CZebDocument* document) {
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
    CSerializeModeScope mode(kSerializeUndo);
    (*it)->Undo();
  }
  // Put back last, so that changes the replays make to them do not remain.
  if (document) {
    document->SetCalcFlags(m_dwCalcFlags);
    document->SetModifiedFlag(m_bModified);
  }
}
