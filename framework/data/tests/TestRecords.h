#pragma once
// Small record classes, a document that records what it tells its views, a
// destination and a message sink that record what they are told: the test
// doubles of the data-model tests.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/data/VnDataDestination.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"

// Column ids of CTestItem.
enum TestColumn : int {
  kColByte = 0,
  kColBool = 1,
  kColInt = 2,
  kColLong = 3,
  kColFloat = 4,
  kColDouble = 5,
  kColText = 6,
  kColTime = 7,
  kColPointer = 8,
  kColType = 9,       // type code: 0 CTestItem, 1 CTestItemB
  kColNegated = 10,   // int shown with the opposite sign
  kColResult = 11,    // float result needing calculation flag 2, utilisation
  kColStringId = 12,  // int holding a string id
  kColCount = 13,
};

// Data ids of the lists.
enum TestList : int { kItemsList = 100, kOthersList = 101, kLeavesList = 200 };

// What the records and lists were told, in order.
std::vector<std::string>& TestLog();

// A list whose kept calculation flags a test sets.
class CTestItemList : public CVnRecordList {
  DECLARE_SERIAL(CTestItemList)

 public:
  DWORD GetKeptCalcFlags(int column) override { return m_dwKept; }
  void OnUndo(CVnUndoItem* item, int kind) override;
  DWORD m_dwKept = 0;
};

// A record with a column of every type, a child list and a pointer column.
// Its parents validate its edits; the validators refuse or adjust some
// values, as the tests describe.
class CTestItem : public CVnRecord {
  DECLARE_SERIAL(CTestItem)
  DECLARE_VN_RECORDINFO()

 public:
  CTestItem() { ++s_nInstances; }
  ~CTestItem() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  BOOL OnPrepareColumns(int index, DWORD flags, CObject* sender) override;
  void OnUndo(CVnUndoItem* item, int kind) override;
  void OnAttached(BOOL loadingOrUndoing) override;

  BYTE m_byte = 0;
  BOOL m_bool = FALSE;
  int m_int = 0;
  LONG m_long = 0;
  float m_float = 0.0f;
  double m_double = 0.0;
  std::string m_text;
  CTime m_time;
  CVnRecordPtr m_ptr;
  int m_type = 0;
  int m_negated = 0;
  float m_result = 0.0f;
  int m_stringId = 0;
  CVnRecordList* m_pLeaves = nullptr;  // owned child list, made by InitNew

  BOOL m_bRefuseRemoval = FALSE;
  static int s_nInstances;
};

// Another type for the type column: its third column is a float where
// CTestItem has an int.
class CTestItemB : public CVnRecord {
  DECLARE_SERIAL(CTestItemB)
  DECLARE_VN_RECORDINFO()

 public:
  CTestItemB() { ++s_nInstances; }
  ~CTestItemB() override;
  void DefineColumns(CVnDataExchange& exchange) override;

  BYTE m_byte = 0;
  BOOL m_bool = FALSE;
  float m_float = 0.0f;
  int m_type = 1;
  CVnRecordPtr m_ptr;  // column 8, as in CTestItem

  static int s_nInstances;
};

// A record of the child lists: a number and a name.
class CTestLeaf : public CVnRecord {
  DECLARE_SERIAL(CTestLeaf)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  int m_value = 0;
  std::string m_name;
};

// The run record: the items list (owned, from InitNew) and an embedded list
// of others. It refuses the int 666 in a child's column 2.
class CTestRoot : public CVnRecord {
  DECLARE_SERIAL(CTestRoot)
  DECLARE_VN_RECORDINFO()

 public:
  CTestRoot();
  ~CTestRoot() override;
  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;

  int m_count = 0;
  CTestItemList* m_pItems = nullptr;
  CVnRecordList m_others;
  BOOL m_bNoFactory = FALSE;
};

// A calculation document that records what it sends to its views.
class CTestDocument : public CZebDocument {
 public:
  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Message&, const Message&) = default;
  };

  // A document with a run record of its own.
  CTestDocument();

  LRESULT SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) override;
  void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject) override;

  CTestRoot* Root() const { return static_cast<CTestRoot*>(GetRunRecord()); }
  CTestItemList* Items() const { return Root()->m_pItems; }
  // Appends a new item (type 0) and answers it.
  CTestItem* AddItem();

  std::vector<Message> m_messages;
  std::vector<LPARAM> m_hints;
};

// A destination that writes what it is told into the test log.
class CTestDestination : public CVnDataDestination {
 public:
  explicit CTestDestination(std::string name, CObject* target = nullptr)
      : m_strName(std::move(name)), m_pTarget(target) {}
  CObject* GetTarget() override { return m_pTarget; }
  void OnCellChanged(CVnDataCell& cell) override;
  void OnRecordChanged(CVnRecordRow& row) override;
  void OnRowsChanged(CVnRecordRange& range) override;
  void OnSelectRange(CVnSelectRange& range) override;
  void OnReload(int reason) override;

  std::string m_strName;
  CObject* m_pTarget;
};

// A message sink that records the texts and answers as told.
class CRecordingSink : public CMessageSink {
 public:
  CRecordingSink() { SetMessageSink(this); }
  ~CRecordingSink() override { SetMessageSink(nullptr); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    m_texts.push_back(text);
    return DefaultAnswer(type);
  }
  std::vector<std::string> m_texts;
};
