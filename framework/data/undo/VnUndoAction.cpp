#include "framework/data/undo/VnUndoAction.h"

#include <new>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoItem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_DYNAMIC(CVnUndoAction, CObject)

namespace {

unsigned long long g_nActions = 0;

}  // namespace

CVnUndoAction::CVnUndoAction(CZebDocument* document, UINT nameId)
    : m_nNameId(nameId), m_nSerial(++g_nActions) {
  if (document) {
    m_bModified = document->IsModified();
    m_dwCalcFlags = document->GetCalcFlags();
  }
}

CVnUndoAction::~CVnUndoAction() {
  // Records held by the items may go with them: the other items must not
  // count on them any more.
  ReleaseReferences();
  // Newest first, the reverse of how the items were made.
  while (!m_items.empty()) m_items.pop_back();
}

void CVnUndoAction::ReleaseReferences() {
  for (auto& item : m_items) {
    if (item) item->ReleaseReferences();
  }
}

void CVnUndoAction::DropItemsReferringTo(const CVnDataSource* source) {
  for (auto& item : m_items) {
    if (item && item->RefersTo(source)) {
      std::unique_ptr<CVnUndoItem> dropped = std::move(item);
      dropped->ReleaseReferences();
    }
  }
}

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
  // The replay's own changes of the calculation flags are not told: the
  // views learn the flags of the action's start.
  CCalcFlagsHold hold(document);
  // By index: a replay may drop items of this very action (when a record
  // they refer to goes away).
  for (size_t i = m_items.size(); i-- > 0;) {
    if (!m_items[i]) continue;
    CSerializeModeScope mode(kSerializeUndo);
    m_items[i]->Undo();
  }
  if (document) {
    document->SetCalcFlags(m_dwCalcFlags);
    document->SetModifiedFlag(m_bModified);
  }
}
