// Records: schema, typed values, the plain and the user-input setters, the
// reaction to a value change and the replacement by a record of another type.
#include "framework/data/VnRecord.h"

#include <cstring>
#include <limits>
#include <type_traits>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordInfoMap.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoChangeBool.h"
#include "framework/data/undo/VnUndoChangeByte.h"
#include "framework/data/undo/VnUndoChangeDouble.h"
#include "framework/data/undo/VnUndoChangeFloat.h"
#include "framework/data/undo/VnUndoChangeInt.h"
#include "framework/data/undo/VnUndoChangeLong.h"
#include "framework/data/undo/VnUndoChangePtr.h"
#include "framework/data/undo/VnUndoChangeString.h"
#include "framework/data/undo/VnUndoChangeTime.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/data/undo/VnUndoRecordValues.h"
#include "platform/base/Archive.h"
#include "platform/base/EventPump.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CVnRecord, CVnDataSource, VERSIONABLE_SCHEMA | 510)

CVnRecordInfo* CVnRecord::s_pClassRecordInfo = nullptr;

// The class handed to ReadObject is what justifies the static_cast.
void ReadRecordPointer(CArchive& ar, CVnRecord*& record) {
  record = static_cast<CVnRecord*>(ar.ReadObject(RUNTIME_CLASS(CVnRecord)));
}

CVnRecord::CVnRecord() = default;

// --- Overrides of the data source ----------------------------------------------------

BOOL CVnRecord::IsRecord() const { return TRUE; }
CVnRecord* CVnRecord::GetRecordAt(int) { return this; }
int CVnRecord::GetRecordCount() const { return 1; }
int CVnRecord::GetMaxRecordCount() const { return 1; }
BOOL CVnRecord::CanAddRecord(int) { return FALSE; }
BOOL CVnRecord::CanDeleteIndex(int) { return FALSE; }
// The record's own address serves as a position that is not null; GetNextRecord never reads it
// back and sets it to null, so a walk ends after this one record.
POSITION CVnRecord::GetNodePosition(int) { return reinterpret_cast<POSITION>(this); }

CVnRecord* CVnRecord::GetNextRecord(POSITION& position) {
  position = nullptr;
  return this;
}

LRESULT CVnRecord::NotifyChange(CVnRecord* record, DWORD flags, CObject* sender, int column, int row,
                                BOOL stopAfterSender) {
  // The list's answer is dropped; the result comes from the record's own registrations.
  if (m_pOwningList) m_pOwningList->NotifyChange(record, flags, sender, column, row, stopAfterSender);
  return CVnDataSource::NotifyChange(record, flags, sender, column, row, stopAfterSender);
}

CVnDataSource* CVnRecord::GetParent() const { return m_pOwningList; }

// --- Virtual operations of records -----------------------------------------------

void CVnRecord::SetRecordInfo(CVnRecordInfo* info) { s_pClassRecordInfo = info; }
// A subclass without DECLARE_VN_RECORDINFO inherits this pair of accessors and so shares the
// schema of its nearest base class that has one.
CVnRecordInfo* CVnRecord::GetRecordInfo() const { return s_pClassRecordInfo; }
void CVnRecord::DefineColumns(CVnDataExchange&) {}
void CVnRecord::OnRecordInfoCreated(CVnRecordInfo*) {}
void CVnRecord::InitNew() { m_bNew = FALSE; }
BOOL CVnRecord::OnPrepareColumns(int, DWORD, CObject*) { return TRUE; }
std::unique_ptr<CVnRecord> CVnRecord::CreateListRecord(CVnRecordList*, int, int) { return nullptr; }

// The same static list serves all records that do not override this, so the base never returns
// null. A record added to it would show up in all of them.
CVnRecordList* CVnRecord::GetChildList(int) {
  static CVnRecordList empty;  // never given records
  return &empty;
}

int CVnRecord::GetChildListId(CVnRecordList*) { return 0; }

// With required 0x6 and present 0x4 the masked value is 0x4, so the answer is FALSE; required 0 is
// met by anything.
BOOL CVnRecord::HasAllFlags(int, DWORD required, DWORD present) { return (present & required) == required; }

// Without an owning list no flag is kept, so a change makes OnValueChanged drop them all.
DWORD CVnRecord::GetKeptCalcFlags(int column) {
  return m_pOwningList ? m_pOwningList->GetKeptCalcFlags(column) : 0;
}

CVnRecord* CVnRecord::ResolvePointer(int, int) { return nullptr; }
BOOL CVnRecord::ValidateEdit(void*, DWORD, CObject*, int) { return TRUE; }
void CVnRecord::CopyFrom(CVnRecord*) {}

// --- Schema and column facts ----------------------------------------------------------

CVnRecordInfo* CVnRecord::EnsureRecordInfo() {
  // The schema is looked up in two steps: the pointer kept in this record, then the one shared by
  // the class. Only when both are null does this record build it.
  if (!m_pRecordInfo) {
    CVnRecordInfo* info = GetRecordInfo();
    if (!info) {
      info = new CVnRecordInfo(GetRuntimeClass());  // the global map owns it
      CVnDataExchange exchange(info);
      // Offsets are measured on this object's members and then used for other records of the
      // class. DefineColumns must not ask for the schema (GetColumnType and the like): nothing is
      // published yet, so that would start building it again without end.
      DefineColumns(exchange);
      info->LoadColumnLimits();
      // Published before the hook runs, so that a hook asking for the schema finds this one
      // instead of building a second.
      SetRecordInfo(info);
      OnRecordInfoCreated(info);
    }
    m_pRecordInfo = info;
  }
  return m_pRecordInfo;
}

int CVnRecord::GetColumnCount() { return EnsureRecordInfo()->GetColumnCount(); }

// Columns that are not calculated: 12 columns with 4 calculated ones give 8.
int CVnRecord::GetPlainColumnCount() {
  CVnRecordInfo* info = EnsureRecordInfo();
  return info->GetColumnCount() - info->GetCalcColumnCount();
}

WORD CVnRecord::GetClassChangeFlags() { return EnsureRecordInfo()->GetClassChangeFlags(); }

CVnColInfo* CVnRecord::GetColInfo(int column) { return EnsureRecordInfo()->FindColumn(column); }

int CVnRecord::GetColumnType(int column) {
  const CVnColInfo* info = GetColInfo(column);
  return info ? info->m_wType : -1;
}

BOOL CVnRecord::IsPointerColumn(int column) { return GetColumnType(column) == CVnColInfo::kPointer; }

BOOL CVnRecord::IsWeakPointerColumn(int column) {
  const CVnColInfo* info = GetColInfo(column);
  return info && info->m_wType == CVnColInfo::kPointer && (info->m_wFlags & CVnColInfo::kWeakPointer);
}

BOOL CVnRecord::IsUtilisationColumn(int column) {
  return (GetColumnFlags(column) & CVnColInfo::kUtilisation) != 0;
}

WORD CVnRecord::GetColumnFlags(int column) {
  const CVnColInfo* info = GetColInfo(column);
  return info ? info->m_wFlags : 0;
}

// A nonzero value marks a calculated result: IsColumnValid requires these flags, and
// OnValueChanged leaves the document's calculation flags alone when such a column is stored.
WORD CVnRecord::GetColumnCalcFlags(int column) {
  const CVnColInfo* info = GetColInfo(column);
  return info ? info->m_wCalcFlags : 0;
}

std::string CVnRecord::GetColumnFormat(int column) {
  const CVnColInfo* info = GetColInfo(column);
  return info ? info->m_strText : std::string();
}

float CVnRecord::GetColumnDefaultFloat(int column) {
  const CVnColInfo* info = GetColInfo(column);
  return info ? info->GetFloatDefault() : 0.0f;
}

std::string CVnRecord::GetColumnDefaultText(int column) {
  const CVnColInfo* info = GetColInfo(column);
  return info ? info->GetDefaultString() : std::string();
}

void* CVnRecord::GetColumnAddress(int column) { return ::GetColumnAddress(this, EnsureRecordInfo(), column); }

// --- Reading values ---------------------------------------------------------------------

BYTE CVnRecord::GetByte(int column) {
  const BYTE* value = ValueOf<BYTE>(column, CVnColInfo::kByte);
  return value ? *value : 0;
}

// Bool and long members are read through an int pointer, which relies on BOOL, int and LONG having
// the same size. SetBool, SetInt and SetLong rely on it too.
int CVnRecord::GetInt(int column) {
  const int* value = ValueOf<int>(column, CVnColInfo::kBool, CVnColInfo::kInt, CVnColInfo::kLong);
  return value ? *value : 0;
}

float CVnRecord::GetFloat(int column) {
  const float* value = ValueOf<float>(column, CVnColInfo::kFloat);
  return value ? *value : 0.0f;
}

double CVnRecord::GetDouble(int column) {
  const double* value = ValueOf<double>(column, CVnColInfo::kDouble);
  return value ? *value : 0.0;
}

CTime CVnRecord::GetTime(int column) {
  const CTime* value = ValueOf<CTime>(column, CVnColInfo::kTime);
  return value ? *value : CTime();
}

std::string CVnRecord::GetString(int column) {
  // The branch is chosen at compile time for each kind of column. An int column holding 61700
  // gives string 61700 of the string table, while bool and long columns give empty text.
  return VisitColumnType(GetColumnType(column), [this, column](auto kind) -> std::string {
    using Kind = decltype(kind);
    if constexpr (Kind::kType == CVnColInfo::kString)
      return Kind::At(GetColumnAddress(column));
    else if constexpr (Kind::kType == CVnColInfo::kByte || Kind::kType == CVnColInfo::kInt)
      return LoadString(static_cast<UINT>(Kind::Read(this, column)));
    else
      return std::string();
  });
}

CVnRecord* CVnRecord::GetPointer(int column) {
  CVnRecordPtr* ptr = ValueOf<CVnRecordPtr>(column, CVnColInfo::kPointer);
  if (!ptr) return nullptr;
  if (!ptr->m_pTarget) {
    CVnRecord* found = ResolvePointer(column, ptr->m_nStoredIndex);
    // Goes through the full setter, which adds the back reference and forgets the stored index;
    // later calls then find the target directly. This first read therefore has the setter's
    // effects on undo and the modified flag as well.
    if (found && !IsWeakPointerColumn(column)) SetPointer(found, column);
  }
  return ptr->m_pTarget;
}

// --- Plain setters ---------------------------------------------------------------------

CVnUndoList* CVnRecord::GetRecordingUndoList() const {
  // Asked before anything else, so that no undo item is made that names a record about to vanish.
  if (IsBeingDestroyed()) return nullptr;
  CZebDocument* document = GetZebDocument();
  CVnUndoList* undo = document ? document->GetUndoList() : nullptr;
  return undo && undo->Records(*this) ? undo : nullptr;
}

namespace {

// Accepts a null list, so setters can pass the result of GetRecordingUndoList straight on. The old
// value is moved into the item, which spares text a second copy.
template <class Item, typename T>
void RecordValueUndo(CVnRecord* record, CVnUndoList* undo, int column, T old) {
  if (undo) undo->AddItem(std::make_unique<Item>(record, column, std::move(old)));
}

// Whether two numbers are stored alike, to the bit: 0 and -0 compare equal
// but are not, and a put-back document must be the same to the byte.
template <typename T>
bool SameBits(T a, T b) {
  // For 0.0f and -0.0f the sign bit differs, so the answer is false although == says they are
  // equal. A NaN with the same bits counts as the same although == says it differs.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void CVnRecord::KeepValuesForUndo() {
  if (CVnUndoList* undo = GetRecordingUndoList()) KeepValuesFor(undo);
}

// Must run before the member is overwritten, since the copy takes the record's present values.
// FALSE tells BeforeValueChange to fall back to an item for the single column.
BOOL CVnRecord::KeepValuesFor(CVnUndoList* undo) {
  const CVnUndoAction* action = undo->GetCurrentAction();
  if (!action) return FALSE;
  if (m_nValuesKeptFor == action->GetSerial()) return TRUE;
  if (!undo->AddItem(std::make_unique<CVnUndoRecordValues>(this))) return FALSE;
  // Noted only after the list took the copy. Noted earlier, a refused copy would make later
  // setters skip their items although no old value is held anywhere.
  m_nValuesKeptFor = action->GetSerial();
  return TRUE;
}

template <class Item, typename T>
void CVnRecord::BeforeValueChange(int column, const T& old) {
  CVnUndoList* undo = GetRecordingUndoList();
  if (!undo) return;
  // A copy of the record's values kept for this action holds the value
  // already; a run's journal keeps such a copy instead of an item per
  // change.
  const CVnUndoAction* action = undo->GetCurrentAction();
  // In a journal under serial 7, the first change keeps a copy and sets m_nValuesKeptFor to 7, so
  // the second change stops here. An action with serial 8 no longer matches, and recording starts
  // afresh.
  if (action && m_nValuesKeptFor == action->GetSerial()) return;
  if (undo->IsJournalOpen() && KeepValuesFor(undo)) return;
  RecordValueUndo<Item>(this, undo, column, old);
}

void CVnRecord::SetByte(BYTE value, int column) {
  BYTE* member = ValueOf<BYTE>(column, CVnColInfo::kByte);
  if (!member) return;
  const BYTE old = *member;
  // The old value is recorded before the store because BeforeValueChange may copy the whole
  // record; after the store that copy would hold the new value. The other number and time setters
  // keep the same order.
  if (old != value) BeforeValueChange<CVnUndoChangeByte>(column, old);
  *member = value;
  OnValueChanged(column, old != value);
}

// The value is stored as given, not reduced to 0 or 1: 5 stays 5.
void CVnRecord::SetBool(BOOL value, int column) {
  BOOL* member = ValueOf<BOOL>(column, CVnColInfo::kBool, CVnColInfo::kInt, CVnColInfo::kLong);
  if (!member) return;
  const BOOL old = *member;
  if (old != value) BeforeValueChange<CVnUndoChangeBool>(column, old);
  *member = value;
  OnValueChanged(column, old != value);
}

void CVnRecord::SetInt(int value, int column) {
  int* member = ValueOf<int>(column, CVnColInfo::kBool, CVnColInfo::kInt, CVnColInfo::kLong);
  if (!member) return;
  const int old = *member;
  if (old != value) BeforeValueChange<CVnUndoChangeInt>(column, old);
  *member = value;
  OnValueChanged(column, old != value);
}

void CVnRecord::SetLong(LONG value, int column) {
  LONG* member = ValueOf<LONG>(column, CVnColInfo::kBool, CVnColInfo::kInt, CVnColInfo::kLong);
  if (!member) return;
  const LONG old = *member;
  if (old != value) BeforeValueChange<CVnUndoChangeLong>(column, old);
  *member = value;
  OnValueChanged(column, old != value);
}

void CVnRecord::SetFloat(float value, int column) {
  float* member = ValueOf<float>(column, CVnColInfo::kFloat);
  if (!member) return;
  const float old = *member;
  if (!SameBits(old, value)) BeforeValueChange<CVnUndoChangeFloat>(column, old);
  *member = value;
  // Compares by value, unlike the undo test above. Storing -0 over 0 records an undo item but
  // keeps the calculation flags, since results computed from either are taken as equal.
  OnValueChanged(column, old != value);
}

void CVnRecord::SetDouble(double value, int column) {
  double* member = ValueOf<double>(column, CVnColInfo::kDouble);
  if (!member) return;
  const double old = *member;
  if (!SameBits(old, value)) BeforeValueChange<CVnUndoChangeDouble>(column, old);
  *member = value;
  // As in SetFloat, the bits decide about the undo item and the comparison about the calculation
  // flags.
  OnValueChanged(column, old != value);
}

void CVnRecord::SetString(const std::string& value, int column) {
  std::string* member = ValueOf<std::string>(column, CVnColInfo::kString);
  if (!member) return;
  const BOOL changed = *member != value;
  if (changed) {
    // The new text is copied before the member is touched, so a failed allocation leaves the
    // stored text intact. The swap then puts the new text in and brings the old one out for the
    // undo item.
    std::string old = value;
    old.swap(*member);
    // Does not go through BeforeValueChange: the kept copy covers numbers, yes/no and time values,
    // not text, so a text change needs its own item even in a journal.
    RecordValueUndo<CVnUndoChangeString>(this, GetRecordingUndoList(), column, std::move(old));
  }
  OnValueChanged(column, changed);
}

void CVnRecord::SetString(const char* value, int column) {
  SetString(std::string(value ? value : ""), column);
}

void CVnRecord::SetTime(CTime value, int column) {
  CTime* member = ValueOf<CTime>(column, CVnColInfo::kTime);
  if (!member) return;
  const CTime old = *member;
  if (old != value) BeforeValueChange<CVnUndoChangeTime>(column, old);
  *member = value;
  OnValueChanged(column, old != value);
}

// Strong pointers keep the target's back references in step with the member; weak ones only store
// the target. Setting a strong pointer again to its present target is not a no-op: with back
// references A, B, C, setting A again leaves B, C, A.
void CVnRecord::SetPointer(CVnRecord* target, int column) {
  CVnRecordPtr* member = ValueOf<CVnRecordPtr>(column, CVnColInfo::kPointer);
  if (!member) return;
  const BOOL weak = IsWeakPointerColumn(column);
  CVnRecord* old = member->m_pTarget;
  if (old && !weak) {
    // The old target's order of back references is part of the stored
    // form: an undo that points here again puts this one back in its place,
    // and so does the undo of a pointer set again to its target (which moves
    // its reference behind the others).
    if (GetRecordingUndoList()) old->KeepReferenceOrderForUndo();
    old->RemoveBackReference(this, column);
  }
  // A leftover index would let GetPointer resolve the old target again after the pointer was set
  // to none.
  member->m_nStoredIndex = -1;
  member->m_pTarget = target;
  if (target && !weak) target->AddBackReference(this, column);
  // Like text, a pointer always gets its own item, because the kept copy of values does not hold
  // it. Setting the same target again changes only the order, which was kept above.
  if (old != target) RecordValueUndo<CVnUndoChangePtr>(this, GetRecordingUndoList(), column, old);
  OnValueChanged(column, old != target);
}

// The setters call this last, also when the value stayed the same: the document then still counts
// as modified, but its calculation flags stay.
void CVnRecord::OnValueChanged(int column, BOOL changed) {
  // A calculation under a progress window: the window's Cancel ends it.
  const CVnAppContext& app = GetAppContext();
  if (app.GetCalcProgressWindow()) {
    // Handling a message here means that other window code can run in the middle of a setter. The
    // value is already stored when a cancel throws, and the setter itself takes nothing back.
    PumpOnePendingMessage();
    if (app.IsCalcCancelled()) ThrowUserException();
  }
  // This switch holds back only the modified and calculation flags; whether an undo item was made
  // was settled before the store.
  if (!CVnRecordList::TrackChanges) return;
  CVnDocument* document = GetDocument();
  if (!document) return;
  document->SetModifiedFlag(TRUE);
  // The present value stored again leaves the results as valid as they
  // were: they were computed from this very value.
  if (!changed) return;
  // Storing a result must not clear the flags that declare it valid, or a calculation would make
  // its own output stale. Classes with kKeepsCalcFlags are exempt altogether.
  if (GetColumnCalcFlags(column) != 0 || (GetClassChangeFlags() & CVnRecordInfo::kKeepsCalcFlags)) return;
  // The mask names what survives: with 0x7 set and 0x3 kept, 0x4 is cleared.
  if (CZebDocument* zeb = GetZebDocument()) zeb->KeepCalcFlags(GetKeptCalcFlags(column));
}

// --- User-input setters -----------------------------------------------------------------

BOOL CVnRecord::ValidateInParents(CVnRecord* parent, void* value, DWORD flags, CObject* sender, int column) {
  // The first parent is asked in any case; each further one only if the class of the parent below
  // it has kParentsValidate. Running out of parents counts as accepted.
  while (parent) {
    if (!parent->ValidateEdit(value, flags | VNCF_FOR_CHILD, sender, column)) return FALSE;
    if (!(parent->GetClassChangeFlags() & CVnRecordInfo::kParentsValidate)) return TRUE;
    parent = parent->GetParentRecord();
  }
  return TRUE;
}

// Shared path of the user-input setters: validate, store, react, notify. ValidateEdit runs in up
// to two passes, before the store with VNCF_VALIDATE and after it with VNCF_REACT; each pass has
// the other flag removed so that an override can tell them apart.
template <typename T, typename Store>
BOOL CVnRecord::EditValue(T value, DWORD flags, CObject* sender, int column, DWORD kindBit, BOOL negatable,
                          Store store) {
  // Only validators see the kind bit, which tells them what the untyped address points to;
  // NotifyChange gets the caller's flags unchanged.
  const DWORD withKind = flags | kindBit;
  // Read once from the class of the record being edited. If the store replaces the record by one
  // of another class, this answer still decides whether the parents are asked in the second pass.
  const BOOL parents = (GetClassChangeFlags() & CVnRecordInfo::kParentsValidate) != 0;
  // Stands before the first ValidateEdit and lives to the end of the call, so that an edit made
  // inside a validator or a reaction is not taken for the outermost one.
  const CVnUserInputs::Change change;
  if constexpr (std::is_arithmetic_v<T>) {
    // For a column shown with reversed sign, a typed 5 becomes -5 here, before validation, so
    // validators and the store work with the stored sign.
    if (negatable && (flags & VNCF_FROM_DISPLAY) && (GetColumnFlags(column) & CVnColInfo::kNegated))
      value = static_cast<T>(-value);
  }
  // Validators get the address of the local copy, so an adjustment they make is what gets stored.
  // For a pointer column they can inspect the target but not exchange it.
  auto address = [&value]() -> void* {
    if constexpr (std::is_pointer_v<T>)
      return value;  // a pointer column's validators get the target itself
    else
      return &value;
  };
  if (flags & VNCF_VALIDATE) {
    const DWORD check = withKind & ~VNCF_REACT;
    BOOL accepted = ValidateEdit(address(), check, sender, column);
    // Parents are asked only after the record itself accepted, and they see the value as the
    // record adjusted it.
    if (accepted && parents)
      accepted = ValidateInParents(GetParentRecord(), address(), check, sender, column);
    if (!accepted) {
      // Shows the stored value again in the sender only.
      NotifyChange(this, flags, sender, column, -1, TRUE);
      return FALSE;
    }
  }
  // The store may put another record in this one's place. From here on the code must use this
  // variable and not the object itself, which may already have left its list.
  CVnRecord* record = this;
  store(record, value);
  // A value the user gave through a window himself, not one that a
  // record's reaction to his passes on.
  if (change.IsOutermost() && (flags & VNCF_VALIDATE) && (flags & VNCF_FROM_USER)) {
    if (CZebDocument* document = record->GetZebDocument())
      if (CVnUndoList* undo = document->GetUndoList()) undo->GetUserInputs().Note(*record, column);
  }
  if (flags & VNCF_REACT) {
    const DWORD react = withKind & ~VNCF_VALIDATE;
    BOOL accepted = record->ValidateEdit(address(), react, sender, column);
    if (accepted && parents)
      accepted = record->ValidateInParents(record->GetParentRecord(), address(), react, sender, column);
    // A refusal at this point does not take the value back: it stays stored, and the general
    // notification below is skipped.
    if (!accepted) return FALSE;
  }
  record->NotifyChange(record, flags, sender, column, -1, FALSE);
  return TRUE;
}

namespace {

// Turns a type code into its flag bit, so the kind bits must follow the order of the type codes:
// code 3 gives 8. An unknown column (-1) gives 0 instead of a shift by a negative count.
DWORD KindBit(int type) { return type >= 0 && type <= CVnColInfo::kPointer ? 1u << type : 0u; }

}  // namespace

BOOL CVnRecord::EditByte(BYTE value, DWORD flags, CObject* sender, int column) {
  // A column of another type is refused before anything happens: no validation and no
  // notification.
  if (GetColumnType(column) != CVnColInfo::kByte) return FALSE;
  return EditValue(value, flags, sender, column, VNCF_BYTE, TRUE,
                   [column](CVnRecord*& record, BYTE v) { record->SetByte(v, column); });
}

BOOL CVnRecord::EditIntOrBool(int value, DWORD flags, CObject* sender, int column) {
  const int type = GetColumnType(column);
  if (type != CVnColInfo::kBool && type != CVnColInfo::kInt && type != CVnColInfo::kLong) return FALSE;
  return EditValue(
      value, flags, sender, column, KindBit(type), TRUE, [column, type](CVnRecord*& record, int v) {
        // A bool column is never a type column here. For an int type column, ChangeType returns
        // the record that now stands in the list, and assigning it to the reference lets EditValue
        // go on with that one.
        if (type == CVnColInfo::kBool)
          record->SetBool(v, column);
        else if (type == CVnColInfo::kInt && (record->GetColumnFlags(column) & CVnColInfo::kTypeColumn))
          record = record->ChangeType(v, column);
        else
          record->SetInt(v, column);
      });
}

// Stores just the number, even in a type column; an edit that should replace the record has to
// come through EditIntOrBool.
BOOL CVnRecord::EditLong(LONG value, DWORD flags, CObject* sender, int column) {
  const int type = GetColumnType(column);
  if (type != CVnColInfo::kBool && type != CVnColInfo::kInt && type != CVnColInfo::kLong) return FALSE;
  return EditValue(value, flags, sender, column, KindBit(type), TRUE,
                   [column](CVnRecord*& record, LONG v) { record->SetLong(v, column); });
}

BOOL CVnRecord::EditFloat(float value, DWORD flags, CObject* sender, int column) {
  if (GetColumnType(column) != CVnColInfo::kFloat) return FALSE;
  return EditValue(value, flags, sender, column, VNCF_FLOAT, TRUE,
                   [column](CVnRecord*& record, float v) { record->SetFloat(v, column); });
}

BOOL CVnRecord::EditDouble(double value, DWORD flags, CObject* sender, int column) {
  if (GetColumnType(column) != CVnColInfo::kDouble) return FALSE;
  return EditValue(value, flags, sender, column, VNCF_DOUBLE, TRUE,
                   [column](CVnRecord*& record, double v) { record->SetDouble(v, column); });
}

BOOL CVnRecord::EditString(const std::string& value, DWORD flags, CObject* sender, int column) {
  if (GetColumnType(column) != CVnColInfo::kString) return FALSE;
  // The copy gives validators a text they may change, since the caller's is const.
  return EditValue(std::string(value), flags, sender, column, VNCF_STRING, FALSE,
                   [column](CVnRecord*& record, const std::string& v) { record->SetString(v, column); });
}

BOOL CVnRecord::EditTime(CTime value, DWORD flags, CObject* sender, int column) {
  if (GetColumnType(column) != CVnColInfo::kTime) return FALSE;
  return EditValue(value, flags, sender, column, VNCF_TIME, FALSE,
                   [column](CVnRecord*& record, CTime v) { record->SetTime(v, column); });
}

BOOL CVnRecord::EditPointer(CVnRecord* value, DWORD flags, CObject* sender, int column) {
  if (GetColumnType(column) != CVnColInfo::kPointer) return FALSE;
  // Emptying the pointer hands the validators a null address, so an override for a pointer column
  // must expect one.
  return EditValue(value, flags, sender, column, VNCF_POINTER, FALSE,
                   [column](CVnRecord*& record, CVnRecord* v) { record->SetPointer(v, column); });
}

// --- Validity ---------------------------------------------------------------------------

BOOL CVnRecord::IsColumnValid(int column) {
  // A column without calculation flags is a plain input and always valid. A result that requires
  // 0x3 is not valid while the document has only 0x1, unless the class overrides HasAllFlags.
  const WORD required = GetColumnCalcFlags(column);
  if (required == 0) return TRUE;
  return HasAllFlags(column, required, GetCalcFlags());
}

BOOL CVnRecord::IsOverLimit(int column) {
  // A stale result is never reported as over its limit, whatever number is still stored.
  if (!IsUtilisationColumn(column) || !IsColumnValid(column)) return FALSE;
  return VisitColumnType(GetColumnType(column), [this, column](auto kind) -> BOOL {
    using Kind = decltype(kind);
    using Value = typename Kind::Value;
    constexpr WORD type = Kind::kType;
    if constexpr (type == CVnColInfo::kInt || type == CVnColInfo::kFloat || type == CVnColInfo::kDouble) {
      const Value value = Kind::Read(this, column);
      // Exactly 1 is still within the limit, 1.05 is over it. The largest value of the type is
      // left out, so a column holding it does not count as exceeded.
      return value > 1 && value != std::numeric_limits<Value>::max();
    } else {
      return FALSE;
    }
  });
}

// --- Retype and defaults -----------------------------------------------------------------

void CVnRecord::ApplyDefaults() { EnsureRecordInfo()->ApplyDefaults(this); }

// Replaces the record only if it stands in a list and the code differs; without a list only the
// new code is stored. Views get VNM_BEGINCHANGE first, and both ways out send VNM_ENDCHANGE, which
// an added return must do too.
CVnRecord* CVnRecord::ChangeType(int newType, int column) {
  // Fetched before the replacement, because this record may no longer reach the document through a
  // list when the closing message is due.
  CVnDocument* document = GetDocument();
  auto tellViews = [document](UINT message) {
    if (document) document->SendMessageToViews(message, 0, CUserAction::kTreeViews);
  };
  tellViews(VNM_BEGINCHANGE);
  CVnRecord* result = this;
  const int oldType = GetInt(column);
  if (newType != oldType) {
    if (CVnRecordList* list = m_pOwningList) {
      std::unique_ptr<CVnRecord> created = list->CreateRecord(newType, column);
      // Keeps this record, and its old type code, when the list made nothing or handed back this
      // very record. In the second case the unique_ptr must let go, or it would delete the record
      // while the list still holds it.
      if (!created || created.get() == this) {
        static_cast<void>(created.release());  // never this record's owner
        tellViews(VNM_ENDCHANGE);
        return this;
      }
      // The plain pointer is taken before ownership moves into the list; created is empty
      // afterwards.
      result = created.get();
      // This record now belongs to the undo item, or waits among the deleted
      // records until the application is idle.
      list->ReplaceRecord(this, std::move(created), newType, oldType, column);
    }
    // Writes to the record now in the list, through the undoable setter. If that record already
    // carries the code, SetInt sees no change and leaves the calculation flags, which is why the
    // next step reports one.
    result->SetInt(newType, column);
    // A record of another kind stands in the list now, also when it was made
    // with the new type code already: the results are as stale as after any
    // other edit.
    if (result != this) result->OnValueChanged(column, TRUE);
  }
  tellViews(VNM_ENDCHANGE);
  return result;
}
