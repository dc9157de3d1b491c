#pragma once
// The test doubles of the document tests: small record classes for the file
// fixtures (an item with a value, a name and a pointer; a run record with two
// lists of items), a run record on the base run record with one list of
// items, documents over them whose calculation a test scripts, a program
// context whose values and answers a test sets, a message sink that answers
// as told, and a fixture that gives each test its own settings folder and
// file folder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "platform/base/MessageSink.h"

using Bytes = std::vector<BYTE>;

// An item of the file fixtures: value (column 0, int), name (1, text),
// target (2, pointer), and a time stamp (3) and a float (4) that only the
// larger tests fill.
class CFileItem : public CVnRecord {
  DECLARE_SERIAL(CFileItem)
  DECLARE_VN_RECORDINFO()

 public:
  CFileItem() { ++s_nInstances; }
  ~CFileItem() override;
  void DefineColumns(CVnDataExchange& exchange) override;
  void Serialize(CArchive& ar) override;

  int m_nValue = 0;
  std::string m_strName;
  CVnRecordPtr m_target;
  CTime m_time;
  float m_fAmount = 0.0f;

  // A store of an item with this value fails (the archive's exception).
  static int s_nFailOnStoreValue;
  static int s_nInstances;
};

// The run record of the file fixtures: a count (column 0) and two owned
// lists of items, first and second.
class CFileRoot : public CVnRecord {
  DECLARE_SERIAL(CFileRoot)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;

  int m_nCount = 0;
  CVnRecordList* m_pFirst = nullptr;
  CVnRecordList* m_pSecond = nullptr;
};

// A program's run record on the base run record: one list of items.
class CTestRunRecord : public CKjoringRecord {
  DECLARE_SERIAL(CTestRunRecord)

 public:
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* m_pItems = nullptr;
};

// A document whose calculation runs a script of the test.
class CScriptedDocument : public CZebDocument {
 public:
  DWORD RunCalculation() override { return m_run ? m_run(*this) : 0; }
  void OnCalculated(DWORD result) override { m_results.push_back(result); }
  BOOL ShowCalculationDialog() override { return m_bConfirm; }
  LRESULT SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) override;
  void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject) override;

  std::function<DWORD(CScriptedDocument&)> m_run;
  BOOL m_bConfirm = TRUE;
  std::vector<DWORD> m_results;
  std::vector<UINT> m_messages;
  std::vector<LPARAM> m_hints;
};

// The document of the file fixtures, with a CFileRoot.
class CFileDocument : public CScriptedDocument {
  DECLARE_DYNCREATE(CFileDocument)

 public:
  CFileDocument();
  CFileRoot* Root() const { return static_cast<CFileRoot*>(GetRunRecord()); }
  // Appends an item to a list and answers it.
  CFileItem* Add(CVnRecordList* list, int value, const std::string& name);
};

// A document with the test run record.
class CRunDocument : public CScriptedDocument {
  DECLARE_DYNCREATE(CRunDocument)

 public:
  CRunDocument();
  CTestRunRecord* Root() const { return static_cast<CTestRunRecord*>(GetRunRecord()); }
};

// The program's values as a test sets them; it records what the documents
// ask of the screen.
class CTestAppContext : public CVnAppContext {
 public:
  CTestAppContext() {
    SetModuleNumber(15);
    SetUserInitials("CD");
    InstallAppContext(this);
  }
  ~CTestAppContext() override { ReleaseAppContext(this); }
  BOOL IsOwnModule(int module) const override {
    return CVnAppContext::IsOwnModule(module) || (m_bAcceptProfiles && module == 72);
  }
  BOOL StartModule(int module, const std::string& path) override {
    if (m_bStartFails) return FALSE;
    m_started.push_back({module, path});
    return TRUE;
  }
  std::unique_ptr<CVnCalcProgress> CreateCalcProgress(BOOL cancellable) override;
  LRESULT SetMessageText(UINT id, LPARAM, BOOL) override {
    m_statusTexts.push_back(id);
    return 0;
  }
  void OnDocumentStateChanged(CZebDocument* document) override { m_stateChanges.push_back(document); }

  struct Start {
    int module;
    std::string path;
  };
  BOOL m_bAcceptProfiles = FALSE;
  std::vector<Start> m_started;
  BOOL m_bStartFails = FALSE;  // StartModule answers as when the program could not be started
  std::vector<UINT> m_statusTexts;
  std::vector<CZebDocument*> m_stateChanges;  // each document whose state changed, as told
  std::vector<BOOL> m_progressWindows;        // cancellable flag of each one made
};

// A message sink that records each message and answers from a queue of
// answers (then the default button).
class CAnsweringSink : public CMessageSink {
 public:
  struct Message {
    std::string text;
    UINT type;
  };
  CAnsweringSink() { SetMessageSink(this); }
  ~CAnsweringSink() override { SetMessageSink(nullptr); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override;
  std::vector<std::string> Texts() const;

  std::vector<int> m_answers;
  std::vector<Message> m_messages;
};

// Each test gets its own settings folder, a folder for its files, the
// program's context and an answering sink.
class DocumentTest : public SettingsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string PathOf(const std::string& name) const { return Root() + "/" + name; }
  static Bytes ReadBytes(const std::string& path);
  static void WriteFile(const std::string& path, const Bytes& bytes);
  // The bytes of the document as its save would write them (saved stamp
  // included).
  static Bytes SaveToBytes(CZebDocument& document);
  // A document of the class read from the bytes through the template (none
  // when the open failed).
  CVnDocument* OpenBytes(CVnMultiDocTemplate& docTemplate, const Bytes& bytes, const std::string& name);
  // Destroys a document its template holds (nothing for none).
  static void Discard(CVnDocument* document);

  CTestAppContext m_app;
  CAnsweringSink m_sink;
};

// Little-endian pieces of hand-written fixtures.
Bytes Le16(unsigned value);
Bytes Le32(unsigned long value);
Bytes Text(const std::string& text);
Bytes NewClassTag(const std::string& name, unsigned schema);
Bytes Concat(std::initializer_list<Bytes> parts);
