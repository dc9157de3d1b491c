#pragma once
// A strategy object that a run record creates for the element records of a
// data id and that those records consult first: attach and detach hooks,
// extra columns, the records and lists of their sub-lists, edit checks,
// stored-form questions, view links, tree nodes and view flags. So one
// element class (the span, the section point) serves several programs. Each
// hook receives the asking record first; the base answers neutrally.

#include <memory>

#include "platform/base/Object.h"

class CVnChangeView;
class CVnDataExchange;
class CVnDataSource;
class CVnRecord;
class CVnRecordList;
class CZebTreeNode;

class CAppAdministrator : public CObject {
  DECLARE_DYNAMIC(CAppAdministrator)

 public:
  // Answers of ValidateEdit.
  static constexpr int kNoAnswer = 0;
  static constexpr int kAccept = 1;
  static constexpr int kRefuse = -1;

  CAppAdministrator();
  ~CAppAdministrator() override;

  // The record was attached to its list: it becomes the owner.
  virtual void OnRecordAttached(CVnRecord* record, BOOL loading);
  // The record is being deleted.
  virtual void OnRecordDeleted(CVnRecord* record, BOOL closing);
  // A query of the program layers about a record; none in the base.
  virtual CObject* QueryRecord(CVnRecord* record, int what);
  // Column declarations after the record's own.
  virtual void DeclareColumns(CVnRecord* record, CVnDataExchange& exchange);
  // A new record for a sub-list of the record, or none.
  virtual std::unique_ptr<CVnRecord> CreateSubRecord(CVnRecord* record, int listId);
  // A new sub-list of the record, or none.
  virtual std::unique_ptr<CVnRecordList> CreateList(CVnRecord* record, int listId);
  // kNoAnswer leaves the edit to the record; kAccept or kRefuse decide it.
  virtual int ValidateEdit(CVnRecord* record, void* value, DWORD flags, CObject* sender, int column);
  virtual BOOL GetLoadFlags(CVnRecord* record, DWORD& flags);
  virtual BOOL IsColumnInFile(CVnRecord* record, int column);
  virtual BOOL IsListInFile(CVnRecord* record, CVnRecordList* list);
  // May fill in a view link of the record.
  virtual void OnChangeView(CVnRecord* record, CVnChangeView* link, int index, BOOL existingOnly);
  // A tree node for the link, or none.
  virtual std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnRecord* record, CVnChangeView* link);
  // The view calculation flags of the source.
  virtual DWORD GetCalcFlags(CVnDataSource* source);
  virtual CVnRecord* GetRunRecord();

  CVnRecord* GetOwner() const { return m_pOwner; }

 protected:
  CVnRecord* m_pOwner = nullptr;
};
