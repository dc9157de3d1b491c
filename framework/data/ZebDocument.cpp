#include "framework/data/ZebDocument.h"

#include "framework/data/VnDeletedRecords.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnUndoList.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CZebDocument, CVnDocument, VERSIONABLE_SCHEMA | 510)

CZebDocument::CZebDocument() { InitDocument(); }

CZebDocument::CZebDocument(int) { InitDocument(); }

CZebDocument::~CZebDocument() {
  // Replaced records of this document that wait for the idle time go first:
  // they refer to the document.
  GetDeletedRecords().PurgeDocument(this);
  m_pRunRecord.reset();
  m_pUndoList.reset();
}

void CZebDocument::InitDocument() {
  m_dwCalcFlags = 0;
  m_shownMessages.clear();
  m_bMessagesOnce = TRUE;
  static_cast<void>(m_pRunRecord.release());
  m_pUndoList = std::make_unique<CVnUndoList>();
  m_pUndoList->SetDocument(this);
}

void CZebDocument::SetRunRecord(CVnRecord* record) {
  static_cast<void>(m_pRunRecord.release());
  m_pRunRecord.reset(record);
  if (record) record->SetDocument(this);
}

void CZebDocument::SetCalcFlags(DWORD flags) {
  if (flags == m_dwCalcFlags) return;
  m_dwCalcFlags = flags;
  SendMessageToViews(VNM_CALCFLAGS_CHANGED, flags, 0);
  SendMessageToViews(VNM_DATA_CHANGED, 1, 0);
}

void CZebDocument::RunUndoCommand(BOOL redo) {
  SendMessageToViews(VNM_BEGIN_UPDATE, 0, 0);
  if (redo)
    m_pUndoList->Redo();
  else
    m_pUndoList->Undo();
  UpdateAllViews(nullptr, VN_HINT_UNDO_REDO, nullptr);
  SendMessageToViews(VNM_DATA_CHANGED, 1, 0);
  SendMessageToViews(VNM_END_UPDATE, 0, 0);
}

void CZebDocument::OnEditUndo() { RunUndoCommand(FALSE); }

void CZebDocument::OnEditRedo() { RunUndoCommand(TRUE); }

int CZebDocument::GetMessageId(DWORD, int) { return 0; }

void CZebDocument::ShowMessageOnce(DWORD flag, BOOL error, int index) {
  if (!m_bMessagesOnce || index < 0) return;
  if (m_shownMessages.size() < static_cast<size_t>(index) + 1)
    m_shownMessages.resize(static_cast<size_t>(index) + 1, 0);
  DWORD& shown = m_shownMessages[static_cast<size_t>(index)];
  if (shown & flag) return;
  const int id = GetMessageId(flag, index);
  if (id <= 0) return;
  MessageBox(static_cast<UINT>(id), MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
  shown |= flag;
}
