#pragma once
// Base of the undo items: each knows how to put back one change.

#include "platform/base/Object.h"

class CVnDataSource;
class CVnRecord;

class CVnUndoItem : public CObject {
  DECLARE_DYNAMIC(CVnUndoItem)

 public:
  // Item kinds: the code a replay passes to CVnDataSource::OnUndo.
  static constexpr int kChangeBool = 0;
  static constexpr int kChangeByte = 1;
  static constexpr int kChangeDouble = 2;
  static constexpr int kChangeFloat = 3;
  static constexpr int kChangeInt = 4;
  static constexpr int kChangeLong = 5;
  static constexpr int kChangePtr = 6;
  static constexpr int kChangeString = 7;
  static constexpr int kChangeTime = 8;
  static constexpr int kInsertRecord = 9;
  static constexpr int kRemoveRecord = 10;
  static constexpr int kReplaceRecord = 11;
  static constexpr int kReplaceRecordList = 12;
  static constexpr int kRecordValues = 13;
  static constexpr int kReferenceOrder = 14;

  // Puts back what the item recorded.
  virtual void Undo() = 0;
  // The run-time class of the object the item changes.
  virtual const CRuntimeClass* GetTargetClass();
  // Forgets an object the item owns, so that deleting the item leaves it
  // alive.
  virtual void Detach();
  // The column of a value item; -1 for the list items.
  virtual int GetColumnId() const;
  // The record held by a removal or replacement item.
  virtual CVnRecord* GetKeptRecord() const;

  // The records and lists the item refers to without owning them count it
  // (CVnDataSource::AddUndoReference) until it is deleted or lets them go.
  ~CVnUndoItem() override;
  void ReleaseReferences();
  BOOL RefersTo(const CVnDataSource* source) const;
  // The sources the item refers to.
  int GetReferenceCount() const { return m_nReferences; }
  const CVnDataSource* GetReference(int index) const { return m_apReferences[index]; }

 protected:
  // Counts the item with the source (none is ignored).
  void Refer(CVnDataSource* source);

 private:
  static constexpr int kMaxReferences = 4;
  CVnDataSource* m_apReferences[kMaxReferences] = {};
  int m_nReferences = 0;
};
