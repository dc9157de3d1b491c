#pragma once
// Shared by the form and control tests: a record with a column of each kind
// the controls bind to, in a document with an undo list; Norwegian country
// settings (decimal comma); a message sink that notes the boxes and answers
// as told; a settings folder of its own for the saved limits; and test
// dialog templates.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/forms/VnDialog.h"
#include "platform/base/MessageSink.h"
#include "platform/base/WinProfile.h"
#include "platform/base/tests/TempConfigHome.h"

// Column ids of CFormRecord.
enum FormColumn : int {
  kFcInt = 1,      // int, fixed limits 0..10
  kFcLong = 2,     // long, no limits
  kFcFloat = 3,    // float "%.2f", fixed limits 0..100
  kFcBool = 4,     // bool
  kFcText = 5,     // string
  kFcPointer = 6,  // pointer into the targets list
  kFcUtil = 7,     // float utilisation (0x400), "%.2f"
  kFcFree = 8,     // int without limits
  kFcChoice = 9,   // int without limits, for value-mode choices
};

// A record of the targets list: a name.
class CFormTarget : public CVnRecord {
  DECLARE_SERIAL(CFormTarget)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  std::string m_name;
};

// The record the forms show. It notes the change flags of every edit it is
// asked to validate and react to.
class CFormRecord : public CVnRecord {
  DECLARE_SERIAL(CFormRecord)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;

  int m_int = 0;
  LONG m_long = 0;
  float m_float = 0.0f;
  BOOL m_bool = FALSE;
  std::string m_text;
  CVnRecordPtr m_ptr;
  float m_util = 0.0f;
  int m_free = 0;
  int m_choice = 0;
  CVnRecordList m_targets;

  // (column, flags without the kind bits) of every edit, both passes.
  std::vector<std::pair<int, DWORD>> m_edits;
};

// A document whose run record is a CFormRecord.
class CFormDocument : public CZebDocument {
 public:
  CFormDocument();
  CFormRecord* Record() const { return static_cast<CFormRecord*>(GetRunRecord()); }
  // Adds a target named so.
  CFormTarget* AddTarget(const std::string& name);
  void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject) override;
  std::vector<LPARAM> m_hints;
};

// A grid description over the document's record: grid column n shows record
// column n (the pointer column as the 1-based position of its target).
class CFormSpreadInfo : public CVnSpreadInfo {
 public:
  explicit CFormSpreadInfo(CFormDocument& document);
};

// Notes every message box and answers from the queue, else by default.
class CScriptedSink : public CMessageSink {
 public:
  // Takes the message boxes until Remove (the one before gets them back).
  void Install() {
    m_pPrevious = GetMessageSink();
    SetMessageSink(this);
  }
  void Remove() { SetMessageSink(m_pPrevious); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    texts.push_back(text);
    types.push_back(type);
    if (answers.empty()) return DefaultAnswer(type);
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<std::string> texts;
  std::vector<UINT> types;
  std::deque<int> answers;

 private:
  CMessageSink* m_pPrevious = nullptr;
};

class NorwegianIntl final : public CWindowsProfileSource {
 public:
  bool Read(std::string_view section, std::string_view key, std::string& value) override;
};

void RestoreFormLimits();

// The platform, Norwegian numbers, a settings folder with the application
// profile, and the test templates.
class FormFixture : public TempConfigHome {
 protected:
  void SetUp() override;
  void TearDown() override;

  NorwegianIntl m_intl;
  CScriptedSink m_sink;
};

// Ids of the test templates.
inline constexpr UINT kEveryControlForm = 31001;
inline constexpr UINT kStretchForm = 31002;
inline constexpr UINT kGridOnlyForm = 31003;
// An edit above a grid and a button below it.
inline constexpr UINT kListWithButtonForm = 31004;

// A modeless dialog of the every-control template that notes refused input.
class CEveryControlDialog : public CVnDialog {
 public:
  CEveryControlDialog() : CVnDialog(kEveryControlForm) {}
  // Made, shown and active.
  BOOL Open();
  int beeps = 0;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
