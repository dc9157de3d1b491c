/*
 * Opens an undo action in the constructor and closes it in the destructor, so the object's scope
 * decides which changes undo together.
 */
#include "framework/ui/controls/VnWriteAction.h"

#include "framework/data/VnDocument.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"

CVnWriteAction::CVnWriteAction(CVnControlSource* source) {
  CVnSpreadInfo* info = source ? source->GetSpreadInfo() : nullptr;
  auto* document = dynamic_cast<CZebDocument*>(info ? info->GetDocument() : nullptr);
  // Without a source, a CZebDocument or an undo list, the bracket does nothing.
  m_pUndo = document ? document->GetUndoList() : nullptr;
  if (m_pUndo && m_pUndo->GetState() == CVnUndoList::kIdle && !m_pUndo->GetCurrentAction())
    m_bOwn = m_pUndo->BeginAction(kNameId);
}

CVnWriteAction::~CVnWriteAction() {
  // An action opened by a caller stays open for that caller to end.
  if (m_bOwn) m_pUndo->EndAction();
}
