/*
 * Keeps records in a doubly linked list that owns them, and carries insertions, removals and
 * replacements on to undo, the document, the bound grids and the owner record. A POSITION stands
 * for a node, and a cursor pairs the last node looked up with its index, so that the next lookup
 * nearby takes few steps. An insertion links the node, records undo, attaches the record and then
 * notifies. A removal asks the record first, unlinks it, hands it to undo or destroys it, and
 * leaves the row notification to the caller. Calls that work by index leave a hint while they run,
 * which spares the inner steps a count.
 */
#include "framework/data/VnRecordList.h"

#include <clocale>
#include <cstring>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnDeletedRecords.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/VnSelectRange.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoInsertRecord.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/data/undo/VnUndoRemoveRecord.h"
#include "framework/data/undo/VnUndoReplaceRecord.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CVnRecordList, CVnDataSource, VERSIONABLE_SCHEMA | 510)

BOOL CVnRecordList::TrackChanges = TRUE;

namespace {

// The name text of a list whose names must be unique.
constexpr UINT kNameInUse = 27459;  // "Dette navnet er allerede i bruk"

// Null means that nothing is to be recorded: the list is being destroyed, there is no document or
// undo list, or the undo list does not record this list. Callers test the result before they build
// an undo item, because an item may take a record over.
CVnUndoList* RecordingUndoList(const CVnRecordList* list) {
  if (list->IsBeingDestroyed()) return nullptr;
  CZebDocument* document = list->GetZebDocument();
  CVnUndoList* undo = document ? document->GetUndoList() : nullptr;
  return undo && undo->Records(*list) ? undo : nullptr;
}

}  // namespace

CVnRecordList::CVnRecordList() = default;

CVnRecordList::~CVnRecordList() {
  // The state is set before anything else, so that code reached from the steps below can see that
  // the list is going away.
  m_dwState |= kStateDestroying;
  ForgetUndoReferences();
  // The records go with the list: no undo is recorded for them, and neither
  // the parents (the owner record may itself be going away) nor grids and
  // views are asked or told about each one; a record that would refuse its
  // removal goes all the same. The document learns of it only while the
  // list is part of it: the lists of a record that undo or a calculation
  // took out go without an edit.
  const BOOL inDocument = IsInDocumentTree();
  while (m_pHead) {
    // The head is taken each time, and Unlink moves m_pHead on, so the loop ends with an empty
    // list.
    std::unique_ptr<CVnRecord> record = Unlink(m_pHead);
    // In a destructor this call runs the version of this class, even if a derived list overrides
    // it.
    if (inDocument) OnRecordEdited(record.get(), FALSE, 0, nullptr);
    record->PrepareDelete();
    // Cleared before the record is destroyed at the end of this turn, so that it does not point
    // back to a list half taken apart.
    record->m_pOwningList = nullptr;
  }
  // Unlink leaves the cursor alone, so after the loop it may still name a deleted node.
  m_pCursor = nullptr;
  DetachSpreadInfos();
  RemoveAllDestinations();
  if (m_pOwnerRecord) m_pOwnerRecord->ForgetChildList(this);
  m_pOwnerRecord = nullptr;
}

// Climbs from owner record to owner record until one is in no list, and asks whether that one is
// the document's run record. For a list in record A, which sits in a list of run record R, the
// climb goes from A to R and gives TRUE. Once A is taken out of its list, the climb stops at A and
// gives FALSE.
BOOL CVnRecordList::IsInDocumentTree() const {
  CZebDocument* document = GetZebDocument();
  if (!document) return FALSE;
  const CVnRecord* record = m_pOwnerRecord;
  while (record && record->GetOwnerList()) record = record->GetOwnerList()->GetOwnerRecord();
  return record && record == document->GetRunRecord();
}

// --- Nodes ---------------------------------------------------------------------------

CVnRecordList::Node* CVnRecordList::LinkNew(Node* before, std::unique_ptr<CVnRecord> record) {
  // A null `before` appends: the old tail becomes the previous node and the new node the tail. The
  // cursor is not adjusted here, so a caller that inserts ahead of it must set node and index
  // anew.
  Node* node = new Node;
  node->record = std::move(record);
  node->next = before;
  node->prev = before ? before->prev : m_pTail;
  if (node->prev)
    node->prev->next = node;
  else
    m_pHead = node;
  if (before)
    before->prev = node;
  else
    m_pTail = node;
  ++m_nCount;
  return node;
}

// Gives the record back to the caller and deletes the node. A cursor on this node would dangle
// afterwards, so callers move or clear it.
std::unique_ptr<CVnRecord> CVnRecordList::Unlink(Node* node) {
  if (node->prev)
    node->prev->next = node->next;
  else
    m_pHead = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    m_pTail = node->prev;
  --m_nCount;
  std::unique_ptr<CVnRecord> record = std::move(node->record);
  delete node;
  return record;
}

// --- Overrides of the data source ------------------------------------------------------

BOOL CVnRecordList::IsList() const { return TRUE; }

CVnRecord* CVnRecordList::GetRecordAt(int index) {
  // The lookup moves the cursor to the index, so reading rows one after the other takes one step
  // per row at most.
  POSITION position = GetPosition(index);
  return position ? ToNode(position)->record.get() : nullptr;
}

int CVnRecordList::GetRecordCount() const { return m_nCount; }
int CVnRecordList::GetMaxRecordCount() const { return m_nMaxCount; }
// Both limits are exclusive: with a maximum of 3, a record may be added at a count of 2 but not at
// 3. The index plays no part.
BOOL CVnRecordList::CanAddRecord(int) { return m_nCount < m_nMaxCount && m_nCount < kNoLimit; }
BOOL CVnRecordList::CanDeleteIndex(int) { return m_nCount > 0; }

BOOL CVnRecordList::CanEditIndex(int index) {
  CVnRecord* record = GetRecordAt(index);
  return record ? CanEditRecord(record) : FALSE;
}

// Editing follows the rule for deleting, which in this class asks no more than whether the list
// holds records.
BOOL CVnRecordList::CanEditRecord(CVnRecord* record) { return CanDeleteIndex(IndexOf(record)); }

POSITION CVnRecordList::GetNodePosition(int index) { return GetPosition(index); }

CVnRecord* CVnRecordList::GetNextRecord(POSITION& position) { return GetNext(position); }

POSITION CVnRecordList::InsertRecord(int index, BOOL before, DWORD flags, CObject* sender) {
  // The null record makes Insert create one through CreateRecord. An index outside the list
  // inserts nothing and gives null.
  return before ? InsertBeforeIndex(index, nullptr, flags, sender)
                : InsertAfterIndex(index, nullptr, flags, sender);
}

POSITION CVnRecordList::AddRecord(BOOL atTail, DWORD flags, CObject* sender) {
  return atTail ? AddTail(nullptr, flags, sender) : AddHead(nullptr, flags, sender);
}

void CVnRecordList::SendToViews(UINT message, WPARAM wParam, LPARAM lParam) {
  if (CVnDocument* document = GetDocument()) document->SendMessageToViews(message, wParam, lParam);
}

void CVnRecordList::DeleteRecordAt(int index, DWORD flags, CObject* sender) {
  // The begin and end messages frame the removal as a pair. The end message is sent too when the
  // index is out of range or the record refuses, since RemoveRecordAt does not report either.
  SendToViews(VNM_BEGINCHANGE, 1, CUserAction::kTreeViews);
  RemoveRecordAt(index, flags, sender);
  SendToViews(VNM_ENDCHANGE, 1, CUserAction::kTreeViews);
}

void CVnRecordList::DeleteRecordsAt(int index, int count, DWORD flags, CObject* sender) {
  SendToViews(VNM_BEGINCHANGE, 1, CUserAction::kTreeViews);
  RemoveRecordsAt(index, count, flags, sender);
  SendToViews(VNM_ENDCHANGE, 1, CUserAction::kTreeViews);
}

void CVnRecordList::NotifySelection(int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch,
                                    CVnSpreadInfo* skip) {
  if (!GetSpreadInfos()) return;
  CVnSelectRange range(this, first, count, adding, firstOfBatch, lastOfBatch);
  // The loop runs over a copy, because a notified grid may attach or detach descriptions and so
  // change the vector behind GetSpreadInfos.
  const std::vector<CVnSpreadInfo*> infos = *GetSpreadInfos();
  for (CVnSpreadInfo* info : infos) {
    if (info != skip) info->NotifyChanged(range);
  }
}

void CVnRecordList::PrepareDeleteChildren() {
  // The records are prepared but stay linked and owned; taking them out is a separate step.
  for (Node* node = m_pHead; node; node = node->next) node->record->PrepareDelete();
}

void CVnRecordList::RemoveChild(CVnDataSource* child) {
  if (!child || !child->IsRecord()) return;
  const int index = IndexOf(static_cast<CVnRecord*>(child));
  // GetPosition puts the cursor on the record, so RemoveRecord gets its index from the cursor
  // without a second walk. A child that is not in the list has index -1 and is ignored.
  if (index >= 0) RemoveRecord(GetPosition(index), 0, nullptr);
}

CVnDataSource* CVnRecordList::GetParent() const { return m_pOwnerRecord; }

// --- Virtual operations of lists ----------------------------------------------------

void CVnRecordList::OnRecordChanged(CVnRecord* record, POSITION position, int kind, DWORD flags,
                                    CObject* sender) {
  // The edit is reported whatever TrackChanges says; the switch silences the grids and the tree
  // below, but not the validation in the parents at the end.
  OnRecordEdited(record, TRUE, flags, sender);
  if (TrackChanges) {
    if (GetSpreadInfos()) {
      if (position != ToPosition(m_pCursor)) {
        // The index must be worked out before the cursor moves: IndexOf trusts the cursor pair,
        // and with the new node already in place it would return the old cursor's index.
        m_nCursorIndex = IndexOf(record);
        m_pCursor = ToNode(position);
      }
      CVnRecordRow row(record, ToPosition(m_pCursor), m_nCursorIndex, kind);
      const std::vector<CVnSpreadInfo*> infos = *GetSpreadInfos();
      for (CVnSpreadInfo* info : infos) info->NotifyInserted(row);
    }
    CVnSpreadInfo::NotifyListChangedInAll(GetDocument(), this, TRUE);
    if (CVnDocument* document = GetDocument()) document->NotifyTreeItemsChanged();
  }
  if (record->GetClassChangeFlags() & CVnRecordInfo::kParentsValidate)
    CVnRecord::ValidateInParents(m_pOwnerRecord, nullptr, flags | VNCF_RECORD_INSERTED, sender, -1);
}

void CVnRecordList::NotifyAllColumns(CVnRecord* record, POSITION, DWORD flags, CObject* sender) {
  // The row is looked up once and then serves for the notifications of all columns.
  const int row = IndexOf(record);
  const int count = record->GetColumnCount();
  for (int column = 0; column < count; ++column)
    record->NotifyChange(record, flags, sender, column, row, FALSE);
}

void CVnRecordList::NotifyRowsChanged(int first, int count) {
  if (!TrackChanges) return;
  if (GetSpreadInfos()) {
    // The row numbers are those from before the removal; the records themselves have already left
    // the list when this range is built.
    CVnRecordRange range(this, first, count);
    const std::vector<CVnSpreadInfo*> infos = *GetSpreadInfos();
    for (CVnSpreadInfo* info : infos) info->NotifyRemoved(range);
  }
  CVnSpreadInfo::NotifyListChangedInAll(GetDocument(), this, FALSE);
  if (CVnDocument* document = GetDocument()) document->NotifyTreeItemsChanged();
}

void CVnRecordList::OnRecordsRemoved(int first, int count, DWORD, CObject*) {
  NotifyRowsChanged(first, count);
}

void CVnRecordList::OnRecordEdited(CVnRecord* record, BOOL, DWORD, CObject*) {
  CVnDocument* document = GetDocument();
  // The document is marked as modified only while TrackChanges is on, but the calc flags below are
  // passed on in either case.
  if (TrackChanges && document) document->SetModifiedFlag(TRUE);
  if (record->GetPlainColumnCount() > 0 &&
      !(record->GetClassChangeFlags() & CVnRecordInfo::kKeepsCalcFlags)) {
    if (CZebDocument* zeb = GetZebDocument()) zeb->KeepCalcFlags(record->GetKeptCalcFlags(-1));
  }
}

void CVnRecordList::OnAttachedToRecord(BOOL) {}

std::unique_ptr<CVnRecord> CVnRecordList::CreateRecord(int type, int column) {
  // Without an owner record there is nobody to create one, and an Insert that was given no record
  // then returns null and changes nothing.
  return m_pOwnerRecord ? m_pOwnerRecord->CreateListRecord(this, type, column) : nullptr;
}

DWORD CVnRecordList::GetKeptCalcFlags(int) { return 0; }

// --- Construction and ownership ------------------------------------------------------

void CVnRecordList::AttachToRecord(CVnRecord* record) {
  m_pOwnerRecord = record;
  m_pDocument = record ? record->GetDocument() : nullptr;
  // Called after owner and document are set, so that an override can use both. The argument tells
  // whether the list is attached while a file is being opened.
  OnAttachedToRecord(CurrentSerializeMode == kSerializeOpen);
}

// --- Insertion -------------------------------------------------------------------------

void CVnRecordList::RecordInsertUndo(int index) {
  if (CVnUndoList* undo = RecordingUndoList(this))
    undo->AddItem(std::make_unique<CVnUndoInsertRecord>(this, index));
}

POSITION CVnRecordList::Insert(Node* before, Node* after, std::unique_ptr<CVnRecord> record, int kind,
                               DWORD flags, CObject* sender) {
  // Lives until the insertion returns, so that insertions set off by creating or attaching the
  // record are nested in it and do not count as the user's own.
  const CVnUserInputs::Change change;
  if (!record) record = CreateRecord(-1, -1);
  if (!record) return nullptr;
  // The plain pointer is kept because the ownership moves into the node on the next line.
  CVnRecord* inserted = record.get();
  // `after` decides if it is given; otherwise the record goes before `before`, and with both null
  // it goes to the end. AddHead on an empty list passes a null head and so takes that last way
  // too.
  Node* node = LinkNew(after ? after->next : before, std::move(record));
  switch (kind) {
    case CVnRecordRow::kHead:
      m_nCursorIndex = 0;
      m_pCursor = node;
      break;
    case CVnRecordRow::kTail:
      m_nCursorIndex = m_nCount - 1;
      m_pCursor = node;
      break;
    default:
      if (m_nIndexHint >= 0) {
        // The hint is the index of the neighbour. With hint 4, a record inserted before it gets
        // index 4 and one inserted after it gets 5.
        m_nCursorIndex = kind == CVnRecordRow::kBefore ? m_nIndexHint : m_nIndexHint + 1;
        m_pCursor = node;
      } else {
        // The new record's index is not known here, so the cursor goes to the head, whose index is
        // certain. Keeping the old pair could be wrong by one if the insertion was ahead of it.
        m_nCursorIndex = 0;
        m_pCursor = m_pHead;
      }
      break;
  }
  // The undo list is asked here first, so that IndexOf, which may walk the list, runs only when an
  // item will be recorded. The item goes in before the record is attached, so anything that
  // attaching records comes after it.
  if (RecordingUndoList(this)) RecordInsertUndo(m_pCursor == node ? m_nCursorIndex : IndexOf(inserted));
  inserted->AttachToList(this);
  // A row the user made through a window himself.
  if (change.IsOutermost() && (flags & VNCF_FROM_USER)) {
    if (CZebDocument* document = GetZebDocument())
      if (CVnUndoList* undo = document->GetUndoList()) undo->GetUserInputs().Note(*inserted, -1);
  }
  OnRecordChanged(inserted, ToPosition(node), kind, flags, sender);
  return ToPosition(node);
}

POSITION CVnRecordList::AddHead(std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender) {
  return Insert(m_pHead, nullptr, std::move(record), CVnRecordRow::kHead, flags, sender);
}

POSITION CVnRecordList::AddTail(std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender) {
  return Insert(nullptr, nullptr, std::move(record), CVnRecordRow::kTail, flags, sender);
}

POSITION CVnRecordList::NewRecordCommand(DWORD flags, CObject* sender) {
  // The action object lives until the insertion has returned, so that its undo items and
  // notifications fall within one user action.
  CUserAction action(GetDocument(), CUserAction::kInsertName);
  return AddTail(nullptr, flags, sender);
}

void CVnRecordList::DeleteRecordCommand(int index, DWORD flags, CObject* sender) {
  CUserAction action(GetDocument(), CUserAction::kDeleteName);
  DeleteRecordAt(index, flags, sender);
}

POSITION CVnRecordList::InsertBefore(POSITION position, std::unique_ptr<CVnRecord> record, DWORD flags,
                                     CObject* sender) {
  // No position means the head here, whereas InsertAfter takes it to mean the tail.
  if (!position) return AddHead(std::move(record), flags, sender);
  return Insert(ToNode(position), nullptr, std::move(record), CVnRecordRow::kBefore, flags, sender);
}

POSITION CVnRecordList::InsertAfter(POSITION position, std::unique_ptr<CVnRecord> record, DWORD flags,
                                    CObject* sender) {
  if (!position) return AddTail(std::move(record), flags, sender);
  return Insert(nullptr, ToNode(position), std::move(record), CVnRecordRow::kAfter, flags, sender);
}

POSITION CVnRecordList::InsertBeforeIndex(int index, std::unique_ptr<CVnRecord> record, DWORD flags,
                                          CObject* sender) {
  POSITION position = GetPosition(index);
  if (!position) return nullptr;
  // Insert reads the hint to place the cursor without counting. It must be cleared afterwards, or
  // a later insertion by position would give its record a wrong index.
  m_nIndexHint = index;
  POSITION result = InsertBefore(position, std::move(record), flags, sender);
  m_nIndexHint = -1;
  return result;
}

POSITION CVnRecordList::InsertAfterIndex(int index, std::unique_ptr<CVnRecord> record, DWORD flags,
                                         CObject* sender) {
  POSITION position = GetPosition(index);
  if (!position) return nullptr;
  // The hint is the index of the record in front, not of the new one; Insert adds the one for
  // kAfter.
  m_nIndexHint = index;
  POSITION result = InsertAfter(position, std::move(record), flags, sender);
  m_nIndexHint = -1;
  return result;
}

POSITION CVnRecordList::InsertRecordAt(int index, std::unique_ptr<CVnRecord> record, DWORD flags,
                                       CObject* sender) {
  // Unlike Insert, this creates no record of its own and notes no user input. An index outside the
  // list appends: with three records, index 1 puts the new one second, while 7 or -1 puts it last,
  // at index 3.
  if (!record) return nullptr;
  CVnRecord* inserted = record.get();
  Node* node = nullptr;
  int kind = CVnRecordRow::kTail;
  if (index >= 0 && index < m_nCount) {
    Node* before = ToNode(GetPosition(index));
    node = LinkNew(before, std::move(record));
    m_nCursorIndex = index;
    kind = CVnRecordRow::kBefore;
  } else {
    node = LinkNew(nullptr, std::move(record));
    // LinkNew has already counted the new record, so the last index is the count less one.
    m_nCursorIndex = m_nCount - 1;
  }
  m_pCursor = node;
  RecordInsertUndo(m_nCursorIndex);
  // The owner is set before OnAttached, so that the record can already reach its list. The
  // argument tells the record whether it comes back through undo.
  inserted->m_pOwningList = this;
  inserted->OnAttached(CurrentSerializeMode == kSerializeUndo);
  OnRecordChanged(inserted, ToPosition(node), kind, flags, sender);
  return ToPosition(node);
}

// --- Removal ---------------------------------------------------------------------------

BOOL CVnRecordList::RemoveRecordQuiet(POSITION position, int index, DWORD flags, CObject* sender) {
  // What the removal makes the records do in turn is the program's.
  const CVnUserInputs::Change change;
  Node* node = ToNode(position);
  if (!node) return FALSE;
  CVnRecord* record = node->record.get();
  // A negative index asks for a lookup, which has to happen while the node is still linked.
  if (index < 0) index = IndexOfPosition(position);
  // The record may refuse here, before the list has changed, so a FALSE result leaves it in its
  // place.
  if (!record->OnPrepareColumns(index, flags, sender)) return FALSE;
  // Read now because the record may be destroyed by the time the parents are validated.
  const BOOL parents = (record->GetClassChangeFlags() & CVnRecordInfo::kParentsValidate) != 0;
  OnRecordEdited(record, FALSE, flags, sender);

  // Out of the list: the cursor first, so that it never names a dead node.
  if (m_pCursor == node) {
    m_pCursor = nullptr;
    m_nCursorIndex = 0;
  } else if (m_pCursor && index < m_nCursorIndex) {
    // A removal ahead of the cursor shifts it down: with the cursor at 5, removing index 2 leaves
    // the same node at index 4.
    --m_nCursorIndex;
  }
  std::unique_ptr<CVnRecord> owned = Unlink(node);
  // The cursor is brought back to a valid pair: none with index 0 for an empty list, else the head
  // if the removed node was the cursor.
  if (!m_pHead) {
    m_nCursorIndex = 0;
    m_pCursor = nullptr;
  } else if (!m_pCursor) {
    m_nCursorIndex = 0;
    m_pCursor = m_pHead;
  }

  BOOL kept = FALSE;
  if (CVnUndoList* undo = RecordingUndoList(this)) {
    // The item takes the ownership, and `owned` is empty from here on. The index is the one from
    // before the removal, where undo has to put the record back.
    kept = undo->AddItem(std::make_unique<CVnUndoRemoveRecord>(this, std::move(owned), index));
    if (!kept) owned.reset(record);  // the item gave the record back
  }
  // The plain pointer is still good in both cases: either the undo item or `owned` holds the
  // record.
  record->PrepareDelete();
  record->m_pOwningList = nullptr;
  // A kept record lives on in the undo item, so its views are closed and its back references
  // cleared explicitly. Otherwise it is destroyed at this point, before the parents validate.
  if (kept) {
    record->CloseAllChangeViews(TRUE);
    record->ClearBackReferences();
  } else {
    owned.reset();
  }
  // Comes last, so that the parents validate against a list which no longer holds the record.
  if (parents) CVnRecord::ValidateInParents(m_pOwnerRecord, nullptr, flags | VNCF_RECORD_REMOVED, sender, -1);
  return TRUE;
}

void CVnRecordList::RemoveRecord(POSITION position, DWORD flags, CObject* sender) {
  if (!position) return;
  // The index is taken before the removal, since the position is dead afterwards. Grids hear of
  // the row only if the record did go.
  const int index = IndexOfPosition(position);
  if (RemoveRecordQuiet(position, index, flags, sender)) OnRecordsRemoved(index, 1, flags, sender);
}

void CVnRecordList::RemoveRecordAt(int index, DWORD flags, CObject* sender) {
  POSITION position = GetPosition(index);
  if (!position) return;
  m_nIndexHint = index;
  RemoveRecord(position, flags, sender);
  m_nIndexHint = -1;
}

void CVnRecordList::RemoveAll(DWORD flags, CObject* sender) {
  // The count is saved because m_nCount shrinks during the pass, while the notification needs the
  // number of rows there were.
  const int count = m_nCount;
  RemovePass(m_pHead, 0, count, flags, sender);
  OnRecordsRemoved(0, count, flags, sender);
}

// `index` is the place of the current record in the shrinking list. Starting at 2 with three
// records of which the second refuses, the first goes at 2, the second is asked at 2 and stays,
// and the third goes at 3.
void CVnRecordList::RemovePass(Node* node, int index, int count, DWORD flags, CObject* sender) {
  // One pass over the records: one that refuses its removal stays, and the
  // pass goes on with the next one. The list hears of the pass around it,
  // on every way out.
  OnRemovalsStarting();
  try {
    for (int i = 0; i < count && node; ++i) {
      // Read before the removal, which deletes the node.
      Node* next = node->next;
      // Tells the receivers of the flags that another record follows in this pass; the last one
      // goes without it.
      const DWORD more = i + 1 < count && next ? VNCF_MORE_REMOVALS : 0;
      if (!RemoveRecordQuiet(ToPosition(node), index, flags | more, sender)) ++index;
      node = next;
    }
  } catch (...) {
    OnRemovalsEnded(flags);
    throw;
  }
  OnRemovalsEnded(flags);
}

void CVnRecordList::OnRemovalsStarting() {}
void CVnRecordList::OnRemovalsEnded(DWORD) {}

void CVnRecordList::RemoveRecords(POSITION position, int count, DWORD flags, CObject* sender) {
  if (!position || count <= 0) return;
  if (count == 1) {
    RemoveRecord(position, flags, sender);
    return;
  }
  if (ToNode(position) == m_pHead) {
    // A count that reaches or passes the end from the head is the same as emptying the list.
    if (count >= m_nCount) {
      RemoveAll(flags, sender);
      return;
    }
    RemovePass(m_pHead, 0, count, flags, sender);
    OnRecordsRemoved(0, count, flags, sender);
    return;
  }
  // Whether grids are bound and where the range starts are both settled before the pass, because
  // the first position may be gone after it.
  const BOOL bound = GetSpreadInfos() != nullptr;
  const int first = m_nIndexHint >= 0 ? m_nIndexHint : IndexOfPosition(position);
  RemovePass(ToNode(position), first, count, flags, sender);
  if (bound) OnRecordsRemoved(first, count, flags, sender);
}

void CVnRecordList::RemoveRecordsAt(int index, int count, DWORD flags, CObject* sender) {
  POSITION position = GetPosition(index);
  if (!position) return;
  // RemoveRecords takes its first index from the hint instead of looking it up. The hint is
  // cleared afterwards so that it does not reach later calls.
  m_nIndexHint = index;
  RemoveRecords(position, count, flags, sender);
  m_nIndexHint = -1;
}

// --- Replacement -----------------------------------------------------------------------

BOOL CVnRecordList::ReplaceRecord(CVnRecord* oldRecord, std::unique_ptr<CVnRecord> newRecord, int newType,
                                  int oldType, int column) {
  // TRUE means that an undo item has taken the old record over. FALSE comes back when the old
  // record is not in the list or no new one is given, but also after a replacement made without
  // undo, so it is no sign of failure by itself.
  Node* node = m_pHead;
  while (node && node->record.get() != oldRecord) node = node->next;
  if (!node || !newRecord) return FALSE;
  CVnRecord* replacing = newRecord.get();

  // 1. The new record takes the old one's place.
  oldRecord->SetState(kStateReplacing);
  // Both records carry the state until the exchange is complete, so that code called in between
  // can tell a replacement from a removal.
  replacing->SetState(kStateReplacing);
  // Only the record in the node changes. The node, the count, the cursor and positions held by
  // callers stay valid.
  std::unique_ptr<CVnRecord> old = std::move(node->record);
  node->record = std::move(newRecord);

  // 2. The undo item takes the old record over when an action is recorded.
  BOOL kept = FALSE;
  if (CVnUndoList* undo = RecordingUndoList(this)) {
    // `old` is empty after this, but oldRecord stays usable below, since the item or `old` keeps
    // the record alive.
    kept = undo->AddItem(
        std::make_unique<CVnUndoReplaceRecord>(this, std::move(old), replacing, newType, oldType, column));
    if (!kept) old.reset(oldRecord);  // the item gave the record back
  }

  // 3.-5. Attach the new record, move the grid descriptions, take over.
  replacing->AttachToList(this);
  CVnSpreadInfo::ReplaceMainSourceInAll(GetDocument(), oldRecord, replacing, newType);
  const BOOL replay = GetDocument() && CurrentSerializeMode == kSerializeUndo;
  DWORD flags = VNCF_REPLAY;
  // In an undo replay the new record keeps the values it came with. Otherwise it first takes over
  // the references to the old record and then copies its columns.
  if (!replay) {
    replacing->TakeOverReferences(oldRecord);
    replacing->CopyFrom(oldRecord);
    flags = 0;
  }

  // 6. The old record leaves everything behind (its child lists stay with it
  // while it takes part in the replacement).
  oldRecord->MoveChangeViewsTo(replacing);
  // The tie to the list is cut before Detach runs, as the new record already holds the place.
  oldRecord->m_pOwningList = nullptr;
  oldRecord->DetachSpreadInfos();
  oldRecord->RemoveAllDestinations();
  oldRecord->Detach();

  // 7.
  oldRecord->ClearState(kStateReplacing);
  replacing->ClearState(kStateReplacing);
  // Sent after the replacing state is cleared on both records, so that receivers see the new
  // record in its normal state.
  NotifyAllColumns(replacing, ToPosition(node), flags, nullptr);

  // Without an undo item the old record may still be referred to during the
  // current message: it waits for the idle time.
  if (!kept) GetDeletedRecords().AddRecord(old.release());
  return kept;
}

// --- Walking and lookup -------------------------------------------------------------------

POSITION CVnRecordList::GetHeadPosition() const { return ToPosition(m_pHead); }
POSITION CVnRecordList::GetTailPosition() const { return ToPosition(m_pTail); }

CVnRecord* CVnRecordList::GetAt(POSITION position) const {
  return position ? ToNode(position)->record.get() : nullptr;
}

// Returns the record at the position and moves the position on, to null after the last record. A
// loop therefore tests the position, not the record. The cursor does not move.
CVnRecord* CVnRecordList::GetNext(POSITION& position) const {
  if (!position) return nullptr;
  Node* node = ToNode(position);
  position = ToPosition(node->next);
  return node->record.get();
}

// The mirror of GetNext: the position becomes null after the head has been returned.
CVnRecord* CVnRecordList::GetPrev(POSITION& position) const {
  if (!position) return nullptr;
  Node* node = ToNode(position);
  position = ToPosition(node->prev);
  return node->record.get();
}

int CVnRecordList::IndexOf(const CVnRecord* record) const {
  if (!record) return -1;
  // The cursor answers at once for the record looked up last; otherwise the list is counted from
  // the head. The cursor itself is left where it is, and a record of another list gives -1.
  if (m_pCursor && m_pCursor->record.get() == record) return m_nCursorIndex;
  int index = 0;
  for (Node* node = m_pHead; node; node = node->next, ++index) {
    if (node->record.get() == record) return index;
  }
  return -1;
}

int CVnRecordList::IndexOfPosition(POSITION position) const {
  if (!position) return -1;
  if (ToNode(position) == m_pCursor) return m_nCursorIndex;
  return IndexOf(ToNode(position)->record.get());
}

POSITION CVnRecordList::GetPosition(int index) {
  if (!m_pCursor && m_pHead) m_pCursor = m_pHead;  // the cursor index stays
  if (index < 0 || index >= m_nCount) return nullptr;
  // The cursor is already there, as it is when the same row is read column by column.
  if (index == m_nCursorIndex) return ToPosition(m_pCursor);
  const int c = m_nCursorIndex;
  const int n = m_nCount;
  Node* node = nullptr;
  // Walks from the nearer of the cursor and the end on that side. With 10 records and the cursor
  // at 6, index 7 is one step from the cursor, and index 8 one step back from the tail. Index 4 is
  // two steps back from the cursor, and index 2 two steps from the head.
  if (index > c) {
    if (index - c < n - index - 1) {
      node = m_pCursor;
      for (int i = c; i < index; ++i) node = node->next;
    } else {
      node = m_pTail;
      for (int i = n - 1; i > index; --i) node = node->prev;
    }
  } else {
    if (c - index < index) {
      node = m_pCursor;
      for (int i = c; i > index; --i) node = node->prev;
    } else {
      node = m_pHead;
      for (int i = 0; i < index; ++i) node = node->next;
    }
  }
  // Node and index are set together; IndexOf and the next lookup rely on the pair matching.
  m_nCursorIndex = index;
  m_pCursor = node;
  return ToPosition(node);
}

// --- Search --------------------------------------------------------------------------------

POSITION CVnRecordList::FindPositionByInt(int column, int value, POSITION after) {
  // The search starts behind `after`, so passing the last match finds the next one; null starts at
  // the head.
  for (Node* node = after ? ToNode(after)->next : m_pHead; node; node = node->next) {
    if (node->record->GetInt(column) == value) return ToPosition(node);
  }
  return nullptr;
}

POSITION CVnRecordList::FindPositionByText(int column, const std::string& text, POSITION after, BOOL exact) {
  for (Node* node = after ? ToNode(after)->next : m_pHead; node; node = node->next) {
    const std::string value = node->record->GetString(column);
    // An exact match compares the characters. Otherwise the collation of the current C locale
    // decides, which may treat different spellings as equal.
    if (exact ? value == text : std::strcoll(value.c_str(), text.c_str()) == 0) return ToPosition(node);
  }
  return nullptr;
}

POSITION CVnRecordList::FindPositionByPointer(int column, const CVnRecord* target, POSITION after) {
  for (Node* node = after ? ToNode(after)->next : m_pHead; node; node = node->next) {
    // A null target finds records whose pointer column is empty.
    if (node->record->GetPointer(column) == target) return ToPosition(node);
  }
  return nullptr;
}

CVnRecord* CVnRecordList::FindRecordByInt(int column, int value, POSITION& position) {
  // The position is both start and result: calling again with it goes on to the next match. When
  // nothing is found it keeps its value.
  POSITION found = FindPositionByInt(column, value, position);
  if (!found) return nullptr;
  position = found;
  return GetAt(found);
}

CVnRecord* CVnRecordList::FindRecordByText(int column, const std::string& text, POSITION& position) {
  POSITION found = FindPositionByText(column, text, position, TRUE);
  if (!found) return nullptr;
  position = found;
  return GetAt(found);
}

CVnRecord* CVnRecordList::FindRecordByPointer(int column, const CVnRecord* target, POSITION& position) {
  POSITION found = FindPositionByPointer(column, target, position);
  if (!found) return nullptr;
  position = found;
  return GetAt(found);
}

BOOL CVnRecordList::IsNameTaken(const CVnRecord* besides, int column, const std::string& text) const {
  for (Node* node = m_pHead; node; node = node->next) {
    // The record being named is left out, so that keeping its own name is no conflict. The
    // comparison is exact, so names that differ in case are different.
    if (node->record.get() != besides && node->record->GetString(column) == text) return TRUE;
  }
  return FALSE;
}

BOOL CVnRecordList::IsNameUnique(CVnRecord* record, int column, const std::string& text) {
  // A taken name is reported to the user from here, so callers need no message of their own.
  if (!IsNameTaken(record, column, text)) return TRUE;
  MessageBox(kNameInUse, MB_OK);
  return FALSE;
}

// --- Sorting -----------------------------------------------------------------------------

int CompareRecordColumns(CVnRecord* a, CVnRecord* b, int column) {
  auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  // The type is taken from the first record alone, so both records must have the same type in this
  // column.
  return VisitColumnType(a->GetColumnType(column), [&](auto kind) -> int {
    using Kind = decltype(kind);
    constexpr WORD type = Kind::kType;
    if constexpr (type == CVnColInfo::kFloat || type == CVnColInfo::kDouble) {
      // The sign of the difference decides; a difference that is not a number counts as equal.
      const auto d = Kind::Read(a, column) - Kind::Read(b, column);
      return d < 0 ? -1 : (d > 0 ? 1 : 0);
    } else if constexpr (type == CVnColInfo::kString) {
      // Compares by character value and not by locale, unlike the inexact text search above.
      const int c = Kind::Read(a, column).compare(Kind::Read(b, column));
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else if constexpr (type == CVnColInfo::kPointer) {
      CVnRecord* x = Kind::Read(a, column);
      CVnRecord* y = Kind::Read(b, column);
      // Pointers are ordered by the index of their target, not by its contents, and an empty
      // pointer comes before a set one.
      if (x == y) return 0;
      if (!x) return -1;
      if (!y) return 1;
      return sign(x->GetIndex(), y->GetIndex());
    } else {
      return sign(Kind::Read(a, column), Kind::Read(b, column));  // byte, bool, int, long, time
    }
  });
}

void CVnRecordList::SortRun(int column, BOOL ascending, Node* first, int length) {
  // A stable insertion sort: each record goes before the first placed record
  // it must precede, else at the end. The nodes stay where they are; only the
  // records move between them.
  std::vector<std::unique_ptr<CVnRecord>> placed;
  placed.reserve(static_cast<size_t>(length));
  Node* node = first;
  for (int i = 0; i < length; ++i, node = node->next) {
    CVnRecord* record = node->record.get();
    size_t at = placed.size();
    for (size_t j = 0; j < placed.size(); ++j) {
      const int c = CompareRecordColumns(placed[j].get(), record, column);
      // The strict comparison keeps equal records in their old order. Ascending, with 3 and 5
      // placed, another 3 passes the equal 3 and stops at the 5, so it lands between them.
      if (ascending ? c > 0 : c < 0) {
        at = j;
        break;
      }
    }
    placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at), std::move(node->record));
  }
  node = first;
  for (auto& record : placed) {
    // The nodes of the run have been empty since their records moved to `placed`; here they are
    // filled again in sorted order.
    node->record = std::move(record);
    node = node->next;
  }
}

void CVnRecordList::SortRecords(const std::vector<DWORD>& columns, const std::vector<DWORD>& ascending) {
  // A column without a matching direction, or the reverse, is ignored.
  const size_t levels = std::min(columns.size(), ascending.size());
  if (levels == 0) return;
  if (m_pHead) SortRun(static_cast<int>(columns[0]), ascending[0] != 0, m_pHead, m_nCount);
  // Each further column sorts only within runs that are equal in all earlier columns. Rows (A,2),
  // (B,1), (A,1) become (A,2), (A,1), (B,1) by the first column, and the second then turns the A
  // run into (A,1), (A,2).
  for (size_t level = 1; level < levels; ++level) {
    Node* start = m_pHead;
    while (start) {
      Node* end = start->next;
      int length = 1;
      for (; end; end = end->next, ++length) {
        BOOL equal = TRUE;
        for (size_t k = 0; k < level && equal; ++k)
          equal =
              CompareRecordColumns(start->record.get(), end->record.get(), static_cast<int>(columns[k])) == 0;
        if (!equal) break;
      }
      if (length >= 2) SortRun(static_cast<int>(columns[level]), ascending[level] != 0, start, length);
      // `end` still names the first node behind the run, because SortRun moves records and not
      // nodes.
      start = end;
    }
  }
  // The cursor needs no repair, since its node keeps its index. A position held from before the
  // sort, however, may now give another record.
  RefreshSpreadInfos();
}

void CVnRecordList::RefreshSpreadInfos() {
  if (!GetSpreadInfos()) return;
  // Copied for the same reason as in the other notifications: a grid may change the vector while
  // it is told.
  const std::vector<CVnSpreadInfo*> infos = *GetSpreadInfos();
  for (CVnSpreadInfo* info : infos) info->NotifyListSorted();
}
