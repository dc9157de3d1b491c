#pragma once
// The test doubles of the grid tests: an item record (a name, a value from 0
// to 100, a length, a utilisation, a kind), a list that notes the change
// flags of its inserts, a document that records what it tells its views and
// passes the change brackets on to the grids as a form view does, a form
// that answers the grid's questions as the framework's forms do, a grid
// description over the items, and a fixture that puts a grid on the fake
// sheet or on the real control.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/FakeSpreadSheet.h"
#include "platform/gui/Wnd.h"

// Columns of CGridItem.
enum GridColumn : int { kGridName = 0, kGridValue = 1, kGridLength = 2, kGridUse = 3, kGridKind = 4 };

class CGridItem : public CVnRecord {
  DECLARE_SERIAL(CGridItem)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  std::string m_name;
  int m_value = 0;
  float m_length = 0.0f;
  float m_use = 0.0f;
  int m_kind = 0;
};

// A list that notes the change flags of every insert.
class CGridList : public CVnRecordList {
  DECLARE_SERIAL(CGridList)

 public:
  POSITION InsertRecord(int index, BOOL before, DWORD flags, CObject* sender) override;
  POSITION AddRecord(BOOL atTail, DWORD flags, CObject* sender) override;
  std::vector<DWORD> m_insertFlags;
};

class CGridRoot : public CVnRecord {
  DECLARE_SERIAL(CGridRoot)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  int m_count = 0;
  CGridList* m_pItems = nullptr;
};

class CGridDocument : public CZebDocument {
 public:
  struct Message {
    UINT message;
    LPARAM lParam;
  };
  CGridDocument();
  LRESULT SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) override;
  void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject) override;
  CGridRoot* Root() const { return static_cast<CGridRoot*>(GetRunRecord()); }
  CGridList* Items() const { return Root()->m_pItems; }
  CGridItem* Item(int i) const { return static_cast<CGridItem*>(Items()->GetRecordAt(i)); }
  CGridItem* Add(const std::string& name, int value, float length = 0.0f, float use = 0.0f);
  int Count(UINT message) const;

  std::vector<Message> m_messages;
  std::vector<LPARAM> m_hints;
  // Windows that get the change brackets, as a form view's controls do.
  std::vector<CWnd*> m_controls;
};

// Grid columns 0-4 show the item columns of the same number; a row whose
// name is "låst" has its value locked.
class CGridInfo : public CVnSpreadInfo {
 public:
  void Init(CVnDataSource* owner) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
};

// A form as the grid sees it: validation round trip (0x800C), deferred
// store, quiet commit, refused characters (counted, answered as told),
// focus and calculation flags noted. It may also be the document window's
// panes (a pane frame), noting what it is asked to show.
class CGridForm : public CWnd, public CVnPaneFrame {
 public:
  BOOL m_bDeferred = FALSE;
  LRESULT m_rejectAnswer = 1;
  int m_nRejected = 0;
  std::vector<UINT> m_received;
  std::vector<CVnDataSource*> m_shown;
  std::vector<int> m_shownIndexes;

  LRESULT SendToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* exceptView) override;
  BOOL ShowSource(CVnDataSource* source, int viewIndex) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A message sink that notes the texts and answers as told (default: the
// box's default button).
class CGridSink : public CMessageSink {
 public:
  CGridSink() : m_pOld(GetMessageSink()) { SetMessageSink(this); }
  ~CGridSink() override { SetMessageSink(m_pOld); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    m_texts.push_back(text);
    return m_answer ? m_answer : DefaultAnswer(type);
  }
  std::vector<std::string> m_texts;
  int m_answer = 0;
  CMessageSink* m_pOld;
};

// A grid that counts the record updates it is sent.
class CCountingGrid : public CSpreadControl {
 public:
  int m_nUpdates = 0;
  int m_nSelections = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A grid over the items on the fake sheet (headless) or on the real control.
struct GridRig {
  CGridForm* form = nullptr;
  // In this order, so that the grid goes first.
  std::unique_ptr<CGridInfo> info;
  std::unique_ptr<CFakeSpreadSheet> sheet;
  std::unique_ptr<CSpreadControl> grid;

  // control columns show the grid columns given, with the cell types given.
  void Build(CGridForm& owner, CGridDocument& document, const std::vector<int>& columns,
             const std::vector<long>& types, std::unique_ptr<CSpreadControl> control = nullptr,
             bool real = false, UINT id = 23235);
  std::string Text(int col, int row);
  CSpreadDispatch& Sheet() { return *grid->GetSheet(); }
};

void EnsureGridPlatform();
