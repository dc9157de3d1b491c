#pragma once
// The base of every data record. A record class declares its columns once
// (DefineColumns); the record base then offers for any column id typed
// reading and writing, an undoable setter that keeps the document's modified
// flag and calculation flags right, a setter for values typed by the user that
// validates in the record and its parent records before storing and then
// tells every display, the text of a value, and the replacement of the record
// by a record of another class when its type column changes.
//
// Structure: a record belongs to at most one list (its owning list) and
// through it to the record that owns the list; it owns the child lists whose
// owned flag is set. Pointer columns point to records anywhere in the
// document, and each target keeps a back reference per pointer, so that a
// record that goes away can clear every pointer to it and a record that
// replaces another can take every pointer over.
//
// Column values live in members of the subclasses, at the offsets the schema
// recorded. A record whose values are set belongs to a document (setters
// consult its undo list, modified flag and calculation flags); a record
// without one still stores values, but records no undo and marks nothing.

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordPtr.h"
#include "framework/data/VnRecordRef.h"
#include "platform/base/Time.h"

class CVnBackReferences;
class CVnDataExchange;
class CVnRecordList;
class CVnRecordRef;
class CVnUndoList;
class CWnd;

// Each record class with columns has its own class-wide schema.
#define DECLARE_VN_RECORDINFO()                     \
 public:                                            \
  CVnRecordInfo* GetRecordInfo() const override;    \
  void SetRecordInfo(CVnRecordInfo* info) override; \
                                                    \
 private:                                           \
  static CVnRecordInfo* s_pClassRecordInfo;         \
                                                    \
 public:

#define IMPLEMENT_VN_RECORDINFO(class_name)                                       \
  CVnRecordInfo* class_name::s_pClassRecordInfo = nullptr;                        \
  CVnRecordInfo* class_name::GetRecordInfo() const { return s_pClassRecordInfo; } \
  void class_name::SetRecordInfo(CVnRecordInfo* info) { s_pClassRecordInfo = info; }

class CVnRecord : public CVnDataSource {
  DECLARE_SERIAL(CVnRecord)

 public:
  CVnRecord();
  // Detaches the record from everything: grid descriptions, child lists,
  // pointer targets and the records that point to it (no undo is recorded
  // for a record that is going away).
  ~CVnRecord() override;

  // --- Overrides of the data source -------------------------------------------
  // The stored form: the column values, what the record keeps besides its
  // columns (SerializeAfterColumns), the back references (no object, or the
  // platform's object list of them), then every child list's own form.
  // Reading a new record first runs InitNew, which makes its child lists.
  // Record trees from files are read inside a CVnArchiveSession, which
  // checks the tree and deletes what no owner took (VnArchiveSession.h).
  void Serialize(CArchive& ar) override;
  // What a record stores right after its columns besides them (the statics'
  // matrices); nothing in the base.
  virtual void SerializeAfterColumns(CArchive& ar);
  BOOL IsRecord() const override;
  CVnRecord* GetRecordAt(int index) override;
  int GetRecordCount() const override;
  int GetMaxRecordCount() const override;
  BOOL CanAddRecord(int index) override;
  BOOL CanDeleteIndex(int index) override;
  POSITION GetNodePosition(int index) override;
  CVnRecord* GetNextRecord(POSITION& position) override;
  // The owning list is told first, then the record's own registrations.
  LRESULT NotifyChange(CVnRecord* record, DWORD flags, CObject* sender, int column, int row,
                       BOOL stopAfterSender) override;
  void PrepareDeleteChildren() override;
  void RemoveChild(CVnDataSource* child) override;
  CVnDataSource* GetParent() const override;

  // --- Virtual operations of records ------------------------------------------
  virtual void SetRecordInfo(CVnRecordInfo* info);
  virtual CVnRecordInfo* GetRecordInfo() const;
  // Declares the class's columns; a subclass calls its base class's first.
  virtual void DefineColumns(CVnDataExchange& exchange);
  virtual void OnRecordInfoCreated(CVnRecordInfo* info);
  // First-time initialisation (subclasses create their child lists here).
  virtual void InitNew();
  // Asked by a list before it removes the record; FALSE keeps it.
  virtual BOOL OnPrepareColumns(int index, DWORD flags, CObject* sender);
  // A new record for one of this record's child lists, or none.
  virtual std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column);
  virtual CVnRecordList* GetChildList(int dataId);
  virtual int GetChildListId(CVnRecordList* list);
  virtual BOOL HasAllFlags(int column, DWORD required, DWORD present);
  // The document calculation flags that stay valid when the column changes
  // (-1: a whole record).
  virtual DWORD GetKeptCalcFlags(int column);
  // The target of a pointer column known only by its stored index.
  virtual CVnRecord* ResolvePointer(int column, int storedIndex);
  // Accepts, refuses or adjusts an edited value (the value's address; for a
  // pointer column the target record itself).
  virtual BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column);
  // Copies class-specific contents when this record replaces another.
  virtual void CopyFrom(CVnRecord* other);
  // The display text of a column's value; empty for a result that is not
  // valid (IsColumnValid), whatever is stored.
  virtual void GetColumnText(std::string& text, int column, DWORD textFlags, UINT baseId);

  // --- Schema and column facts --------------------------------------------------
  CVnRecordInfo* EnsureRecordInfo();
  int GetColumnCount();
  int GetPlainColumnCount();
  WORD GetClassChangeFlags();
  CVnColInfo* GetColInfo(int column);
  // The type code, or -1 when the class has no such column.
  int GetColumnType(int column);
  BOOL IsPointerColumn(int column);
  BOOL IsWeakPointerColumn(int column);
  BOOL IsUtilisationColumn(int column);
  WORD GetColumnFlags(int column);
  WORD GetColumnCalcFlags(int column);
  std::string GetColumnFormat(int column);
  float GetColumnDefaultFloat(int column);
  std::string GetColumnDefaultText(int column);
  // Where the column's value lives in this record, or null.
  void* GetColumnAddress(int column);

  // --- Reading values (a column of another type answers 0 or empty) ------------
  BYTE GetByte(int column);
  int GetInt(int column);  // int, bool and long columns
  float GetFloat(int column);
  double GetDouble(int column);
  CTime GetTime(int column);
  // Text columns: the text; byte and int columns: the string-table text whose
  // id is the value.
  std::string GetString(int column);
  // The target, resolved from the stored index on first use.
  CVnRecord* GetPointer(int column);

  // --- Plain setters: undo item, modified flag, calculation flags -------------
  // No validation, no display notification; a column of another type is left
  // alone.
  void SetByte(BYTE value, int column);
  void SetBool(BOOL value, int column);
  void SetInt(int value, int column);
  void SetLong(LONG value, int column);
  void SetFloat(float value, int column);
  void SetDouble(double value, int column);
  void SetString(const std::string& value, int column);
  void SetString(const char* value, int column);  // null stores the empty text
  void SetTime(CTime value, int column);
  // Moves the back reference from the old target to the new one.
  void SetPointer(CVnRecord* target, int column);

  // --- User-input setters: validate, store, react, notify ---------------------
  // TRUE when the value was stored and the displays were told.
  BOOL EditByte(BYTE value, DWORD flags, CObject* sender, int column);
  BOOL EditIntOrBool(int value, DWORD flags, CObject* sender, int column);
  BOOL EditLong(LONG value, DWORD flags, CObject* sender, int column);
  BOOL EditFloat(float value, DWORD flags, CObject* sender, int column);
  BOOL EditDouble(double value, DWORD flags, CObject* sender, int column);
  BOOL EditString(const std::string& value, DWORD flags, CObject* sender, int column);
  BOOL EditTime(CTime value, DWORD flags, CObject* sender, int column);
  BOOL EditPointer(CVnRecord* value, DWORD flags, CObject* sender, int column);

  // --- Validity and text ----------------------------------------------------------
  BOOL IsColumnValid(int column);
  BOOL IsOverLimit(int column);
  void GetByteText(BYTE value, std::string& text, int column, BOOL thousands);
  void GetIntText(int value, std::string& text, int column, BOOL thousands);
  void GetLongText(LONG value, std::string& text, int column, BOOL thousands);
  void GetFloatText(float value, std::string& text, int column, BOOL thousands);
  void GetDoubleText(double value, std::string& text, int column, BOOL thousands);
  void FormatByteValue(BYTE value, std::string& text, int column, const std::string& format, BOOL thousands);
  void FormatIntValue(int value, std::string& text, int column, const std::string& format, BOOL thousands);
  void FormatLongValue(LONG value, std::string& text, int column, const std::string& format, BOOL thousands);
  void FormatFloatValue(float value, std::string& text, int column, const std::string& format,
                        BOOL thousands);
  void FormatDoubleValue(double value, std::string& text, int column, const std::string& format,
                         BOOL thousands);
  void FormatTimeValue(CTime value, std::string& text, int column, DWORD textFlags);
  void FormatPointerValue(CVnRecord* target, std::string& text, int column, DWORD textFlags);

  // --- Retype and defaults ----------------------------------------------------------
  // Every column gets its effective default (no undo, no notification).
  void ApplyDefaults();
  // Stores a new value in the type column; when the class depends on it the
  // record is replaced by one of the new type. Returns the record that now
  // stands in the list.
  CVnRecord* ChangeType(int newType, int column);

  // The undo list that records items for this record now, or none (no
  // document, suspended, nothing being recorded, or the record going away).
  CVnUndoList* GetRecordingUndoList() const;

  // --- References ---------------------------------------------------------------------
  void AddBackReference(CVnRecord* referrer, int column);
  void RemoveBackReference(CVnRecord* referrer, int column);
  CVnRecordRef* FindBackReference(CVnRecord* referrer, int column) const;
  // The referring record that is the object or whose owning list is it.
  CVnRecord* FindReferrer(const CObject* object) const;
  int GetReferenceCount() const;
  // The back references in their order, or none (VnBackReferences.h).
  const CVnBackReferences* GetBackReferences() const { return m_backReferences.get(); }
  // Moves the back references of the referrers and columns behind every
  // other, in the order given. The order they stood in is kept for the undo
  // action or the run's journal (once per action): it is part of the stored
  // form.
  void MoveBackReferencesToEnd(const std::vector<std::pair<CVnRecord*, int>>& references);
  // Puts the back references in the order given, as far as they are there
  // (the others follow as they stand); the present order is kept for undo.
  void RestoreBackReferenceOrder(const std::vector<std::pair<const CVnRecord*, unsigned short>>& order);
  // Every record pointing here is made to point to none (undoable).
  void ClearBackReferences();
  // Every pointer column of this record is emptied (undoable; no change
  // notice).
  void ClearPointerColumns();
  // Resolves every pointer column here and in every record below.
  void ResolvePointerColumns();
  // The pass after a file was read, from here down: OnAttached (TRUE) of the
  // record, then per child list the list's OnAttached (TRUE), the pass of
  // each of its records and, with load flag 0x40, OnListLoaded.
  void FinishLoading();
  // Every record pointing to the other record is made to point here.
  void TakeOverReferences(CVnRecord* other);

  // --- Tree and lists -----------------------------------------------------------------
  CVnRecordList* GetOwnerList() const { return m_pOwningList; }
  void SetOwnerList(CVnRecordList* list) { m_pOwningList = list; }
  CVnRecord* GetParentRecord() const;
  // Index in the owning list; 0 without a list.
  int GetIndex() const;
  BOOL IsNew() const { return m_bNew; }
  // Takes the list's document, initialises a new record, gets the schema, the
  // defaults (unless an undo is replayed) and OnAttached.
  void AttachToList(CVnRecordList* list);
  void AddChildList(CVnRecordList* list);
  void DeleteChildList(CVnRecordList* list);
  // Puts a new list in the place of an old child list (with an undo item);
  // with another record the two swap lists. TRUE when undo took the old list.
  BOOL ReplaceChildList(CVnRecordList* oldList, CVnRecordList* newList, CVnRecordList** newOut,
                        CVnRecord* other, CVnRecordList** oldOut);
  void DeleteChildLists();
  const std::vector<CVnRecordList*>* GetChildLists() const { return m_childLists.get(); }
  // Child lists, pointers and back references go (nothing while an undo is
  // replayed).
  void Detach();

  // --- Copy and compare by declaration position ----------------------------------
  void CopyValues(CVnRecord* other, int count, BOOL notify);
  BOOL HasEqualValues(CVnRecord* other, int count);

  // --- Other --------------------------------------------------------------------------
  // Asks the parent and, while each parent's class asks its own parents, the
  // parents above; FALSE as soon as one refuses.
  static BOOL ValidateInParents(CVnRecord* parent, void* value, DWORD flags, CObject* sender, int column);

 protected:
  // --- Column declarations (only from DefineColumns) -------------------------------
  void SetClassChangeFlags(CVnDataExchange& exchange, WORD flags);
  void DeclareByteColumn(CVnDataExchange& exchange, BYTE* member, int id, WORD flags, WORD calcFlags,
                         const char* format, BYTE defaultValue, BYTE fixedMin, BYTE fixedMax, BYTE userMin,
                         BYTE userMax);
  void DeclareIntColumn(CVnDataExchange& exchange, int* member, int id, WORD flags, WORD calcFlags,
                        const char* format, int defaultValue, int fixedMin, int fixedMax, int userMin,
                        int userMax);
  void DeclareLongColumn(CVnDataExchange& exchange, LONG* member, int id, WORD flags, WORD calcFlags,
                         const char* format, LONG defaultValue, LONG fixedMin, LONG fixedMax, LONG userMin,
                         LONG userMax);
  void DeclareFloatColumn(CVnDataExchange& exchange, float* member, int id, WORD flags, WORD calcFlags,
                          const char* format, float defaultValue, float fixedMin, float fixedMax,
                          float userMin, float userMax);
  void DeclareBoolColumn(CVnDataExchange& exchange, BOOL* member, int id, WORD flags, WORD calcFlags,
                         BOOL defaultValue);
  void DeclareStringColumn(CVnDataExchange& exchange, std::string* member, int id, WORD flags, WORD calcFlags,
                           const char* defaultText);
  void DeclarePointerColumn(CVnDataExchange& exchange, CVnRecordPtr* member, int id, WORD flags);
  // Re-declare a column a base class declared, at its recorded offset.
  void DeclareIntColumnById(CVnDataExchange& exchange, int id, WORD flags, WORD calcFlags, const char* format,
                            int defaultValue, int fixedMin, int fixedMax, int userMin, int userMax);
  void DeclareFloatColumnById(CVnDataExchange& exchange, int id, WORD flags, WORD calcFlags,
                              const char* format, float defaultValue, float fixedMin, float fixedMax,
                              float userMin, float userMax);
  void DeclareStringColumnById(CVnDataExchange& exchange, int id, WORD flags, WORD calcFlags,
                               const char* defaultText);
  // Offset of a member of this record.
  int MemberOffset(const void* member) const {
    return static_cast<int>(static_cast<const BYTE*>(member) - reinterpret_cast<const BYTE*>(this));
  }

 private:
  // Value members written by the record's own code instead of a setter go
  // through a CVnValueWrite, which calls these two around the writes.
  //
  // Before the first write: while the record's changes are recorded, its
  // number, yes/no and time values are kept for the undo action or the
  // calculation's journal, once per action, so that the writes can be taken
  // back.
  void KeepValuesForUndo();
  // After every value stored: pumps the calculation's window, marks the
  // document modified and, when the value changed (not when the present
  // value was stored again), clears the calculation flags the column does
  // not keep.
  void OnValueChanged(int column, BOOL changed = TRUE);
  template <typename T>
  T* ValueOf(int column, int type1, int type2 = -1, int type3 = -1);
  template <typename T, typename Store>
  BOOL EditValue(T value, DWORD flags, CObject* sender, int column, DWORD kindBit, BOOL negatable,
                 Store store);
  // Keeps the values for the undo list's current action (once); FALSE when
  // no copy could be kept.
  BOOL KeepValuesFor(CVnUndoList* undo);
  // Keeps the order of the back references for the undo list's current
  // action (once).
  void KeepReferenceOrderForUndo();
  // Records the old value of a column the setter is about to change.
  template <class Item, typename T>
  void BeforeValueChange(int column, const T& old);
  void ForgetChildList(CVnRecordList* list);
  void ReplaceInChildLists(CVnRecordList* oldList, CVnRecordList* newList);
  void Teardown();

  // Forgets every pointer target and back reference without telling
  // anyone: for a tree whose read failed, whose links may be wrong.
  void DropReferencesUnchecked();

  friend class CVnRecordList;
  friend class CVnArchiveSession;
  friend class CVnValueWrite;

  BOOL m_bNew = TRUE;
  // The serial of the undo action that keeps a copy of this record's
  // values (CVnUndoAction::GetSerial), 0 for none.
  unsigned long long m_nValuesKeptFor = 0;
  CVnRecordList* m_pOwningList = nullptr;
  CVnRecordInfo* m_pRecordInfo = nullptr;
  std::unique_ptr<std::vector<CVnRecordList*>> m_childLists;  // owned when their owned flag is set
  std::unique_ptr<CVnBackReferences> m_backReferences;

  static CVnRecordInfo* s_pClassRecordInfo;
};

// Reads an object reference that must be a record (or none).
void ReadRecordPointer(CArchive& ar, CVnRecord*& record);
// Every record below the top, the top included, and, when asked, the
// lists on the way.
void CollectRecordTree(CVnRecord* top, std::vector<CVnRecord*>& records,
                       std::vector<CVnRecordList*>* lists = nullptr);

template <typename T>
T* CVnRecord::ValueOf(int column, int type1, int type2, int type3) {
  CVnRecordInfo* info = m_pRecordInfo ? m_pRecordInfo : EnsureRecordInfo();
  const CVnColInfo* col = info ? info->FindColumn(column) : nullptr;
  if (!col) return nullptr;
  const int type = col->m_wType;
  if (type != type1 && type != type2 && type != type3) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(this) + col->m_nOffset);
}
