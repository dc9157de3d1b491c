// Records: column declarations, references between records, child lists,
// attaching and detaching, copying and comparing.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRef.h"
#include "framework/data/VnRecordWatch.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoChangePtr.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/data/undo/VnUndoReferenceOrder.h"
#include "framework/data/undo/VnUndoReplaceRecordList.h"

// --- Destruction -------------------------------------------------------------------------

CVnRecord::~CVnRecord() { Teardown(); }

void CVnRecord::Teardown() {
  m_dwState |= kStateDestroying;
  // DeleteChildLists returns at once while the replacing state is set, so the state must go first
  // or the owned child lists would outlive the record.
  m_dwState &= ~kStateReplacing;
  // Nothing a record that goes away changes may be recorded for undo: an item
  // would refer to the record after it is gone.
  CZebDocument* document = GetZebDocument();
  CVnUndoSuspend suspend(document ? document->GetUndoList() : nullptr);
  DetachSpreadInfos();
  RemoveAllDestinations();
  ForgetUndoReferences();
  // Also while an undo is replayed: the record is gone for good.
  DeleteChildLists();
  ClearPointerColumns();
  ClearBackReferences();
  m_pOwningList = nullptr;
  // Whoever keeps the record's address learns that it is no more.
  CVnRecordWatch::TellEnded(this);
}

// --- Overrides --------------------------------------------------------------------------

void CVnRecord::PrepareDeleteChildren() {
  if (!m_childLists) return;
  // The walk goes over a copy, so that a list leaving m_childLists during PrepareDelete cannot
  // invalidate the iteration.
  const std::vector<CVnRecordList*> lists = *m_childLists;
  for (CVnRecordList* list : lists) list->PrepareDelete();
}

void CVnRecord::RemoveChild(CVnDataSource* child) {
  // Children that are not lists are ignored; for a list, DeleteChildList decides by its owned flag
  // whether it is deleted or only parted from the record.
  if (child && child->IsList()) DeleteChildList(static_cast<CVnRecordList*>(child));
}

// --- Declarations ------------------------------------------------------------------------

void CVnRecord::SetClassChangeFlags(CVnDataExchange& exchange, WORD flags) {
  exchange.GetRecordInfo()->SetClassChangeFlags(flags);
}

void CVnRecord::DeclareByteColumn(CVnDataExchange& exchange, BYTE* member, int id, WORD flags, WORD calcFlags,
                                  const char* format, BYTE defaultValue, BYTE fixedMin, BYTE fixedMax,
                                  BYTE userMin, BYTE userMax) {
  // The column is described by the member's offset, not its address, so the description is not
  // tied to this one instance. The other declarations that take a member work the same way.
  exchange.GetRecordInfo()->AddByteColumn(id, MemberOffset(member), flags, calcFlags, format, defaultValue,
                                          fixedMin, fixedMax, userMin, userMax);
}

void CVnRecord::DeclareIntColumn(CVnDataExchange& exchange, int* member, int id, WORD flags, WORD calcFlags,
                                 const char* format, int defaultValue, int fixedMin, int fixedMax,
                                 int userMin, int userMax) {
  exchange.GetRecordInfo()->AddIntColumn(id, MemberOffset(member), flags, calcFlags, format, defaultValue,
                                         fixedMin, fixedMax, userMin, userMax);
}

void CVnRecord::DeclareLongColumn(CVnDataExchange& exchange, LONG* member, int id, WORD flags, WORD calcFlags,
                                  const char* format, LONG defaultValue, LONG fixedMin, LONG fixedMax,
                                  LONG userMin, LONG userMax) {
  exchange.GetRecordInfo()->AddLongColumn(id, MemberOffset(member), flags, calcFlags, format, defaultValue,
                                          fixedMin, fixedMax, userMin, userMax);
}

void CVnRecord::DeclareFloatColumn(CVnDataExchange& exchange, float* member, int id, WORD flags,
                                   WORD calcFlags, const char* format, float defaultValue, float fixedMin,
                                   float fixedMax, float userMin, float userMax) {
  exchange.GetRecordInfo()->AddFloatColumn(id, MemberOffset(member), flags, calcFlags, format, defaultValue,
                                           fixedMin, fixedMax, userMin, userMax);
}

void CVnRecord::DeclareBoolColumn(CVnDataExchange& exchange, BOOL* member, int id, WORD flags, WORD calcFlags,
                                  BOOL defaultValue) {
  exchange.GetRecordInfo()->AddBoolColumn(id, MemberOffset(member), flags, calcFlags, defaultValue);
}

void CVnRecord::DeclareStringColumn(CVnDataExchange& exchange, std::string* member, int id, WORD flags,
                                    WORD calcFlags, const char* defaultText) {
  exchange.GetRecordInfo()->AddStringColumn(id, MemberOffset(member), flags, calcFlags, defaultText);
}

void CVnRecord::DeclarePointerColumn(CVnDataExchange& exchange, CVnRecordPtr* member, int id, WORD flags) {
  exchange.GetRecordInfo()->AddPointerColumn(id, MemberOffset(member), flags);
}

void CVnRecord::DeclareIntColumnById(CVnDataExchange& exchange, int id, WORD flags, WORD calcFlags,
                                     const char* format, int defaultValue, int fixedMin, int fixedMax,
                                     int userMin, int userMax) {
  // The offset comes from the column id instead of a member's address, so the caller needs no
  // member at hand. It is looked up before the Add call runs, that is, from the info as it stood
  // before this declaration.
  CVnRecordInfo* info = exchange.GetRecordInfo();
  info->AddIntColumn(id, GetColumnOffset(info, id), flags, calcFlags, format, defaultValue, fixedMin,
                     fixedMax, userMin, userMax);
}

void CVnRecord::DeclareFloatColumnById(CVnDataExchange& exchange, int id, WORD flags, WORD calcFlags,
                                       const char* format, float defaultValue, float fixedMin, float fixedMax,
                                       float userMin, float userMax) {
  CVnRecordInfo* info = exchange.GetRecordInfo();
  info->AddFloatColumn(id, GetColumnOffset(info, id), flags, calcFlags, format, defaultValue, fixedMin,
                       fixedMax, userMin, userMax);
}

void CVnRecord::DeclareStringColumnById(CVnDataExchange& exchange, int id, WORD flags, WORD calcFlags,
                                        const char* defaultText) {
  CVnRecordInfo* info = exchange.GetRecordInfo();
  info->AddStringColumn(id, GetColumnOffset(info, id), flags, calcFlags, defaultText);
}

// --- References --------------------------------------------------------------------------

void CVnRecord::AddBackReference(CVnRecord* referrer, int column) {
  // The container is made with the first reference. It stays when its last entry is removed, so
  // code that reads it must accept both no container and an empty one.
  if (!m_backReferences) m_backReferences = std::make_unique<CVnBackReferences>();
  m_backReferences->Add(referrer, column);
}

void CVnRecord::RemoveBackReference(CVnRecord* referrer, int column) {
  if (m_backReferences) m_backReferences->Remove(referrer, column);
}

CVnRecordRef* CVnRecord::FindBackReference(CVnRecord* referrer, int column) const {
  return m_backReferences ? m_backReferences->Find(referrer, column) : nullptr;
}

// Records the present order of the back references at most once per undo action. If the current
// action has serial 7, the first call adds an item and notes 7, and later calls during that action
// find 7 and return. It has to run before the order changes, since an item made afterwards would
// come too late for the old order.
void CVnRecord::KeepReferenceOrderForUndo() {
  CVnUndoList* undo = GetRecordingUndoList();
  const CVnUndoAction* action = undo ? undo->GetCurrentAction() : nullptr;
  // One reference has no order to lose: the undo of its pointer puts it
  // back in its place.
  if (!action || !m_backReferences || m_backReferences->size() < 2 ||
      m_backReferences->m_nOrderKeptFor == action->GetSerial())
    return;
  // The serial is noted only when the item was accepted; after a refusal the next change tries
  // again.
  if (undo->AddItem(std::make_unique<CVnUndoReferenceOrder>(this)))
    m_backReferences->m_nOrderKeptFor = action->GetSerial();
}

void CVnRecord::MoveBackReferencesToEnd(const std::vector<std::pair<CVnRecord*, int>>& references) {
  if (!m_backReferences || references.empty()) return;
  KeepReferenceOrderForUndo();
  // Each pair is taken out and added again in the order given, so A B C D with the pairs B, A
  // becomes C D B A. A pair that is not among the references is skipped, not added.
  for (const auto& [referrer, column] : references) {
    if (m_backReferences->Remove(referrer, column)) m_backReferences->Add(referrer, column);
  }
}

void CVnRecord::RestoreBackReferenceOrder(
    const std::vector<std::pair<const CVnRecord*, unsigned short>>& order) {
  if (!m_backReferences) return;
  // The order about to be replaced is recorded as well while undo is recording, so that the
  // restoring can itself be reversed.
  KeepReferenceOrderForUndo();
  m_backReferences->Reorder(order);
}

int CVnRecord::GetReferenceCount() const {
  return static_cast<int>(m_backReferences ? m_backReferences->size() : 0);
}

// The object may be a referring record or a list: a referrer matches when it is the object or when
// its owning list is. The first match in reference order is returned, and an entry without a
// referrer never matches because a null object was turned away above.
CVnRecord* CVnRecord::FindReferrer(const CObject* object) const {
  if (!m_backReferences || !object) return nullptr;
  for (const auto& ref : *m_backReferences) {
    CVnRecord* referrer = ref->m_pReferrer;
    if (referrer == object || (referrer && referrer->m_pOwningList == object)) return referrer;
  }
  return nullptr;
}

void CVnRecord::ClearBackReferences() {
  // Their order is part of the stored form: undo puts them back in it.
  KeepReferenceOrderForUndo();
  // The referrers' setters remove their entries from this list: take it first.
  std::unique_ptr<CVnBackReferences> refs = std::move(m_backReferences);
  if (!refs) return;
  // The watchers are told while the referrers still point here; after the loop below those links
  // are gone.
  CVnRecordWatch::TellReferencesClearing(this, *refs);
  for (const auto& ref : *refs) {
    if (ref->m_pReferrer) ref->m_pReferrer->SetPointer(nullptr, ref->m_nColumn);
  }
}

// Clears this record's own pointers and takes its entry out of each target, the opposite direction
// to ClearBackReferences. The members are written directly and not through SetPointer, so the back
// reference, the stored index and the undo item are all handled here.
void CVnRecord::ClearPointerColumns() {
  CVnRecordInfo* info = m_pRecordInfo ? m_pRecordInfo : GetRecordInfo();
  if (!info) return;
  CVnUndoList* undo = GetRecordingUndoList();
  for (WORD column : info->GetPointerColumns()) {
    auto* member = static_cast<CVnRecordPtr*>(::GetColumnAddress(this, info, column));
    CVnRecord* old = member ? member->m_pTarget : nullptr;
    if (!old) continue;
    const CVnColInfo* col = info->FindColumn(column);
    // A weak pointer has no entry among its target's back references, so there is none to remove
    // and no order to keep.
    if (!(col->m_wFlags & CVnColInfo::kWeakPointer)) {
      // The target's order must be kept before the entry leaves it.
      if (undo) old->KeepReferenceOrderForUndo();
      old->RemoveBackReference(this, column);
    }
    member->m_pTarget = nullptr;
    // With the old index left in place, the cleared pointer could be resolved from it again.
    member->m_nStoredIndex = -1;
    if (undo) undo->AddItem(std::make_unique<CVnUndoChangePtr>(this, column, old));
  }
}

void CVnRecord::ResolvePointerColumns() {
  CVnRecordInfo* info = EnsureRecordInfo();
  // GetPointer is called for its effect of resolving a target from the stored index; the result is
  // not needed.
  for (WORD column : info->GetPointerColumns()) GetPointer(column);
  if (!m_childLists) return;
  // The child lists are walked without a copy, so resolving a pointer must not add or remove lists
  // of this record.
  for (CVnRecordList* list : *m_childLists) {
    for (POSITION pos = list->GetHeadPosition(); pos;) list->GetNext(pos)->ResolvePointerColumns();
  }
}

void CVnRecord::TakeOverReferences(CVnRecord* other) {
  // For the record itself there is nothing to move.
  if (!other || other == this) return;
  other->KeepReferenceOrderForUndo();
  // The container is taken out first, as in ClearBackReferences, because redirecting a referrer
  // removes its entry from the old target and would disturb the loop. The referrers are redirected
  // in the order the other record held them.
  std::unique_ptr<CVnBackReferences> refs = std::move(other->m_backReferences);
  if (!refs) return;
  for (const auto& ref : *refs) {
    if (ref->m_pReferrer) ref->m_pReferrer->SetPointer(this, ref->m_nColumn);
  }
}

// --- Tree and lists ---------------------------------------------------------------------

void CollectRecordTree(CVnRecord* top, std::vector<CVnRecord*>& records, std::vector<CVnRecordList*>* lists) {
  // An explicit stack replaces recursion, so a deep tree does not use up the call stack. A record
  // comes before its descendants, but siblings come out last first: a top record with one list of
  // A, B, C gives top, C and all below it, B, then A. The top record must not be null.
  std::vector<CVnRecord*> stack{top};
  while (!stack.empty()) {
    CVnRecord* record = stack.back();
    stack.pop_back();
    records.push_back(record);
    if (const auto* children = record->GetChildLists()) {
      for (CVnRecordList* list : *children) {
        if (lists) lists->push_back(list);
        for (POSITION pos = list->GetHeadPosition(); pos;) stack.push_back(list->GetNext(pos));
      }
    }
  }
}

CVnRecord* CVnRecord::GetParentRecord() const {
  return m_pOwningList ? m_pOwningList->GetOwnerRecord() : nullptr;
}

// A record in no list answers 0, which is also the index of a list's first record.
int CVnRecord::GetIndex() const { return m_pOwningList ? m_pOwningList->IndexOf(this) : 0; }

void CVnRecord::AttachToList(CVnRecordList* list) {
  // The document is set first so that the initialisation, the defaults and OnAttached run with it
  // in place.
  if (list) m_pDocument = list->GetDocument();
  if (m_bNew) InitNew();
  m_pOwningList = list;
  EnsureRecordInfo();
  // A record put back by undo keeps the values it had; defaults would overwrite them. While a file
  // is opened the defaults are applied, yet OnAttached still gets TRUE, as it does for undo. In
  // the other modes it gets FALSE.
  if (CurrentSerializeMode != kSerializeUndo) ApplyDefaults();
  OnAttached(CurrentSerializeMode == kSerializeOpen || CurrentSerializeMode == kSerializeUndo);
}

void CVnRecord::AddChildList(CVnRecordList* list) {
  if (!list) return;
  if (!m_childLists) m_childLists = std::make_unique<std::vector<CVnRecordList*>>();
  // The container is not searched for the list, so a caller adds each list once.
  m_childLists->push_back(list);
  // A list that already has an owner only changes its owner pointer. One without an owner is
  // attached in full, which also gives it the document and calls OnAttachedToRecord.
  if (list->GetOwnerRecord())
    list->SetOwnerRecord(this);
  else
    list->AttachToRecord(this);
}

// Only the entry goes: the list is not deleted and keeps its owner pointer, which the callers deal
// with. A list that is not among the children is ignored.
void CVnRecord::ForgetChildList(CVnRecordList* list) {
  if (!m_childLists) return;
  auto it = std::find(m_childLists->begin(), m_childLists->end(), list);
  if (it != m_childLists->end()) m_childLists->erase(it);
}

// The place matters because Serialize writes and reads the child lists in this order. Replacing L2
// by N in L1 L2 L3 gives L1 N L3; an old list that is null or not found makes the new one go last.
// Owner pointers are left to the caller.
void CVnRecord::ReplaceInChildLists(CVnRecordList* oldList, CVnRecordList* newList) {
  if (!m_childLists) m_childLists = std::make_unique<std::vector<CVnRecordList*>>();
  auto it = std::find(m_childLists->begin(), m_childLists->end(), oldList);
  if (it != m_childLists->end())
    *it = newList;
  else
    m_childLists->push_back(newList);
}

void CVnRecord::DeleteChildList(CVnRecordList* list) {
  if (!m_childLists || std::find(m_childLists->begin(), m_childLists->end(), list) == m_childLists->end())
    return;
  // The entry is removed before the deletion, so that a call coming back here for the same list
  // finds nothing and returns at the check above.
  ForgetChildList(list);
  if (list->IsOwned()) {
    list->PrepareDelete();
    delete list;
  } else {
    // A list that is not owned may be a member of its record and must never be deleted through it;
    // it only loses its owner.
    list->SetOwnerRecord(nullptr);
  }
}

void CVnRecord::DeleteChildLists() {
  if (m_dwState & kStateReplacing) return;
  // A list that is deleted would remove itself from the container: take it.
  std::unique_ptr<std::vector<CVnRecordList*>> lists = std::move(m_childLists);
  if (!lists) return;
  for (CVnRecordList* list : *lists) {
    // Only owned lists are deleted; storage of a list that is a member goes with the record that
    // contains it.
    if (list->IsOwned()) {
      list->PrepareDelete();
      delete list;
    }
  }
}

// Puts a new list in the old one's place and answers whether undo recorded it, which decides what
// becomes of the old list. When recorded, the old list lives on, either with the other record or,
// if owned, in the undo item. When not recorded, an owned old list is deleted. The other record,
// if given, is the one the new list is taken from.
BOOL CVnRecord::ReplaceChildList(CVnRecordList* oldList, CVnRecordList* newList, CVnRecordList** newOut,
                                 CVnRecord* other, CVnRecordList** oldOut) {
  // Nothing is changed in this case, and neither out pointer is written.
  if (!newList || newList == oldList) return FALSE;
  BOOL recorded = FALSE;
  CVnUndoReplaceRecordList* item = nullptr;
  if (CVnUndoList* undo = GetRecordingUndoList()) {
    auto made = std::make_unique<CVnUndoReplaceRecordList>(this, oldList, newList, newOut, other, oldOut);
    // The address is taken before the item moves into the undo list, because the old list may be
    // handed to it further down. After a refusal the item can no longer be relied on, so the
    // pointer is reset.
    item = made.get();
    recorded = undo->AddItem(std::move(made));
    if (!recorded) item = nullptr;
  }
  // The new list takes the old one's place among this record's child lists.
  ReplaceInChildLists(oldList, newList);
  if (other) {
    // When recorded, the two records trade lists: the old list takes the new one's former place at
    // the other record. With no old list, the other record just gives the new one up. When not
    // recorded it also only gives it up, and the old list is disposed of further down.
    if (recorded) {
      if (oldList) {
        other->ReplaceInChildLists(newList, oldList);
        oldList->SetOwnerRecord(other);
      } else {
        other->ForgetChildList(newList);
      }
      if (oldOut) *oldOut = oldList;
    } else {
      other->ForgetChildList(newList);
    }
    // A list coming from another record only changes owner, while a list without one is attached
    // in full, as in AddChildList.
    newList->SetOwnerRecord(this);
  } else {
    newList->AttachToRecord(this);
    if (recorded && oldList) {
      oldList->SetOwnerRecord(nullptr);
      // The item holds an owned replaced list now.
      if (oldList->IsOwned()) item->HoldReplacedList(std::unique_ptr<CVnRecordList>(oldList));
    }
  }
  if (!recorded && oldList) {
    // The owner is cleared first, so the list has no owner record to go back to while it is being
    // deleted.
    oldList->SetOwnerRecord(nullptr);
    if (oldList->IsOwned()) {
      oldList->PrepareDelete();
      delete oldList;
    }
  }
  if (newOut) *newOut = newList;
  return recorded;
}

void CVnRecord::Detach() {
  // While undo is replayed, a record that has a document keeps its lists and references; Teardown
  // makes no such exception.
  if (m_pDocument && CurrentSerializeMode == kSerializeUndo) return;
  // The child lists go first, as in Teardown: records deleted with them clear their own pointers,
  // so entries they had among this record's back references are gone before the rest are cleared.
  DeleteChildLists();
  ClearPointerColumns();
  ClearBackReferences();
}

// --- Copy and compare ------------------------------------------------------------------

namespace {

// Limits a requested count to the columns both records have. With 5 and 8 columns, a count of 3
// gives 3 and 0 gives 0, while 7 and -1 both give 5.
int PositionCount(CVnRecordInfo* mine, CVnRecordInfo* theirs, int count) {
  const int least = std::min(mine->GetColumnCount(), theirs->GetColumnCount());
  return count != -1 && count >= 0 && count <= least ? count : least;
}

}  // namespace

// Pairs the columns by their place in declaration order and not by id, so records of different
// classes can exchange the leading columns they have in common.
void CVnRecord::CopyValues(CVnRecord* other, int count, BOOL notify) {
  if (!other || other == this) return;
  CVnRecordInfo* mine = EnsureRecordInfo();
  CVnRecordInfo* theirs = other->EnsureRecordInfo();
  const int n = PositionCount(mine, theirs, count);
  for (int i = 0; i < n; ++i) {
    const WORD to = mine->GetDeclarationOrder()[static_cast<size_t>(i)];
    const WORD from = theirs->GetDeclarationOrder()[static_cast<size_t>(i)];
    const CVnColInfo* target = mine->FindColumn(to);
    const CVnColInfo* source = theirs->FindColumn(from);
    // The first pair of different types ends the copy; the columns before it stay copied.
    if (target->m_wType != source->m_wType) break;
    // A type column keeps its own value, since it is skipped if either side marks it as one.
    if ((target->m_wFlags | source->m_wFlags) & CVnColInfo::kTypeColumn) continue;
    void* dst = ::GetColumnAddress(this, mine, to);
    void* src = ::GetColumnAddress(other, theirs, from);
    const bool copied = VisitColumn(*target, [&](auto kind) {
      using Kind = decltype(kind);
      using Value = typename Kind::Value;
      // A pointer goes through SetPointer so that the back references of the old and the new
      // target follow; a plain copy of the member would leave them out of step.
      if constexpr (Kind::kType == CVnColInfo::kPointer)
        SetPointer(Kind::At(src).m_pTarget, to);
      else if constexpr (std::is_trivially_copyable_v<Value>)
        std::memcpy(dst, src, sizeof(Value));  // bit for bit
      else
        Kind::At(dst) = Kind::At(src);
      return true;
    });
    // Each column is told right after its own copy, so whoever reacts still sees the old values in
    // the columns that follow.
    if (copied && notify) NotifyChange(this, 0, nullptr, to, -1, FALSE);
  }
}

BOOL CVnRecord::HasEqualValues(CVnRecord* other, int count) {
  if (!other) return FALSE;
  CVnRecordInfo* mine = EnsureRecordInfo();
  CVnRecordInfo* theirs = other->EnsureRecordInfo();
  int n = 0;
  // A count of -1 asks for whole records, so different column counts already make them unequal.
  // With 5 and 8 columns, -1 gives FALSE, while a count of 7 compares the 5 shared ones.
  if (count == -1) {
    if (mine->GetColumnCount() != theirs->GetColumnCount()) return FALSE;
    n = mine->GetColumnCount();
  } else {
    n = PositionCount(mine, theirs, count);
  }
  for (int i = 0; i < n; ++i) {
    const WORD a = mine->GetDeclarationOrder()[static_cast<size_t>(i)];
    const WORD b = theirs->GetDeclarationOrder()[static_cast<size_t>(i)];
    const CVnColInfo* left = mine->FindColumn(a);
    const CVnColInfo* right = theirs->FindColumn(b);
    // Different types mean unequal here, where CopyValues would merely stop.
    if (left->m_wType != right->m_wType) return FALSE;
    // Type columns and types beyond the pointer type are passed over, so a difference in them does
    // not make the records unequal.
    if (((left->m_wFlags | right->m_wFlags) & CVnColInfo::kTypeColumn) ||
        left->m_wType > CVnColInfo::kPointer)
      continue;
    const void* x = ::GetColumnAddress(this, mine, a);
    const void* y = ::GetColumnAddress(other, theirs, b);
    const BOOL equal = VisitColumn(*left, [x, y](auto kind) -> BOOL {
      using Kind = decltype(kind);
      // Pointers are equal when they lead to the same record; the contents of the targets and the
      // stored indexes are not compared. The targets are read as they stand, without resolving
      // them first.
      if constexpr (Kind::kType == CVnColInfo::kPointer)
        return Kind::At(x).m_pTarget == Kind::At(y).m_pTarget;
      else
        return Kind::At(x) == Kind::At(y);
    });
    if (!equal) return FALSE;
  }
  return TRUE;
}
