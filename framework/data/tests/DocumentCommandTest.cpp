// The document's life and commands: new, save, reopen, close, the question
// before closing, undo menu texts, the template, and the calculation command
// with the journal that puts a failed run back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnValueWrite.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/tests/DocumentTestSupport.h"
#include "framework/data/tests/TestRecords.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Exceptions.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"

namespace {

class DocumentCommands : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    m_app.SetFirstDocTemplate(&m_template);
  }
  void TearDown() override {
    m_app.SetFirstDocTemplate(nullptr);
    DocumentTest::TearDown();
  }

  // A new document of the template (which keeps it) with two items in the
  // first list, item 1 pointing to an item of the second list.
  CFileDocument* MakeDocument() {
    auto* document = static_cast<CFileDocument*>(m_template.OpenDocumentFile(nullptr));
    CFileRoot* root = document->Root();
    CFileItem* first = document->Add(root->m_pFirst, 1, "en");
    document->Add(root->m_pFirst, 2, "to");
    CFileItem* target = document->Add(root->m_pSecond, 3, "tre");
    first->SetPointer(target, 2);
    document->SetCalcFlags(0x02);
    return document;
  }

  static Bytes BodyOf(const Bytes& file) {
    // Everything after the saved stamp, which every save renews.
    return Bytes(file.begin() + 55, file.end());
  }

  CVnMultiDocTemplate m_template{1, RUNTIME_CLASS(CFileDocument), nullptr, nullptr};
};

TEST_F(DocumentCommands, ANewDocumentIsStampedFromTheProgram) {
  CFileDocument* document = MakeDocument();
  EXPECT_EQ(document->GetTitle(), "vndok1");
  EXPECT_EQ(document->GetFileKey(), 1234568512);
  EXPECT_EQ(document->GetMagicLine(), "<This is a Q-VINT document>");
  EXPECT_EQ(document->GetModule(), 15);
  EXPECT_EQ(document->GetDesignCode(), 1);
  EXPECT_EQ(document->GetLanguageId(), 1043);
  EXPECT_EQ(document->GetCreatedBy(), "CD");
  EXPECT_EQ(document->GetSaved(), document->GetCreated());
  EXPECT_FALSE(document->GetCreated().IsZero());
  EXPECT_EQ(document->GetModuleName(), "Kalbro");
  EXPECT_EQ(document->GetDesignCodeName(), "NS");
  EXPECT_EQ(document->GetLanguageText(), "1043");
  CVnDocument* second = m_template.OpenDocumentFile(nullptr);
  EXPECT_EQ(second->GetTitle(), "vndok2");
  EXPECT_EQ(m_template.GetDocumentCount(), 2) << "the template keeps its documents";
}

TEST_F(DocumentCommands, SavingTwiceChangesOnlyTheSavedStamp) {
  CFileDocument* document = MakeDocument();
  const std::string path = PathOf("twice.vnf");
  ASSERT_TRUE(document->DoSave(path.c_str()));
  const Bytes first = ReadBytes(path);
  ASSERT_TRUE(document->DoSave(path.c_str()));
  const Bytes second = ReadBytes(path);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 51), Bytes(second.begin(), second.begin() + 51));
  EXPECT_EQ(BodyOf(first), BodyOf(second));
  EXPECT_EQ(document->GetPathName(), path);
  EXPECT_EQ(document->GetTitle(), "twice.vnf");
  EXPECT_FALSE(document->IsModified());
  EXPECT_FALSE(document->GetFileTime().IsZero());
}

TEST_F(DocumentCommands, AReopenedDocumentHasItsDataAndNoUndoHistory) {
  CFileDocument* document = MakeDocument();
  CVnUndoList* undo = document->GetUndoList();
  undo->BeginAction(27426);
  static_cast<CFileItem*>(document->Root()->m_pFirst->GetRecordAt(0))->SetInt(41, 0);
  undo->EndAction();
  ASSERT_EQ(undo->GetUndoCount(), 1);
  const std::string path = PathOf("undo.vnf");
  // Without a path the save command asks for one; with no application to
  // ask, nothing is saved.
  EXPECT_TRUE(document->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(document->GetPathName().empty());
  EXPECT_TRUE(document->IsModified());
  document->SetPathName(path, FALSE);
  EXPECT_TRUE(document->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  ASSERT_EQ(document->GetPathName(), path);
  EXPECT_FALSE(document->IsModified());

  auto* reopened = static_cast<CFileDocument*>(m_template.OpenDocumentFile(path.c_str()));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetUndoList()->GetUndoCount(), 0);
  EXPECT_EQ(static_cast<CFileItem*>(reopened->Root()->m_pFirst->GetRecordAt(0))->m_nValue, 41);
  EXPECT_EQ(reopened->GetCalcFlags(), document->GetCalcFlags());
  std::string text;
  EXPECT_FALSE(reopened->GetUndoMenuText(text));
  EXPECT_EQ(text, "Kan ikke Angre\tCtrl+Z");
  reopened->OnEditUndo();
  EXPECT_EQ(static_cast<CFileItem*>(reopened->Root()->m_pFirst->GetRecordAt(0))->m_nValue, 41);
}

// The state a command's update handler gives a menu item.
class CMenuItemState : public CCmdUI {
 public:
  explicit CMenuItemState(UINT id) { m_nID = id; }
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    enabled = on;
  }
  void SetText(const std::string& value) override { text = value; }
  BOOL enabled = FALSE;
  std::string text;
};

CMenuItemState UpdateItem(CZebDocument& document, UINT id) {
  CMenuItemState item(id);
  item.DoUpdate(&document, TRUE);
  return item;
}

TEST_F(DocumentCommands, TheUndoMenuNamesTheAction) {
  CFileDocument* document = MakeDocument();
  CVnUndoList* undo = document->GetUndoList();
  undo->BeginAction(27426);
  document->Root()->m_pFirst->GetRecordAt(0)->SetInt(5, 0);
  undo->EndAction();
  CMenuItemState item = UpdateItem(*document, ID_EDIT_UNDO);
  EXPECT_TRUE(item.enabled);
  EXPECT_EQ(item.text, "Angre Grafisk endring av data\tCtrl+Z");
  item = UpdateItem(*document, ID_EDIT_REDO);
  EXPECT_FALSE(item.enabled);
  EXPECT_EQ(item.text, "Kan ikke Gjenopprett\tCtrl+Y");
  // The Edit menu's command undoes through the document's message map.
  EXPECT_TRUE(document->OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(document->Root()->m_pFirst->GetRecordAt(0)->GetInt(0), 1);
  item = UpdateItem(*document, ID_EDIT_REDO);
  EXPECT_TRUE(item.enabled);
  EXPECT_EQ(item.text, "Gjenopprett Grafisk endring av data\tCtrl+Y");
  EXPECT_FALSE(UpdateItem(*document, ID_EDIT_UNDO).enabled);
  // Save is enabled while the document is modified; the calculation while
  // the input allows one.
  document->SetModifiedFlag(TRUE);
  EXPECT_TRUE(UpdateItem(*document, ID_FILE_SAVE).enabled);
  document->SetModifiedFlag(FALSE);
  EXPECT_FALSE(UpdateItem(*document, ID_FILE_SAVE).enabled);
  EXPECT_TRUE(UpdateItem(*document, CZebDocument::kCalculateCommand).enabled);
}

TEST_F(DocumentCommands, ASaveThatFailsMidwayLeavesTheOldFileAsItWas) {
  CFileDocument* document = MakeDocument();
  const std::string path = PathOf("keep.vnf");
  ASSERT_TRUE(document->DoSave(path.c_str()));
  const Bytes before = ReadBytes(path);
  const CTime saved = document->GetSaved();

  // The second item fails while it is written (a full disk).
  CFileItem* second = static_cast<CFileItem*>(document->Root()->m_pFirst->GetRecordAt(1));
  second->SetInt(-12345, 0);
  document->SetModifiedFlag(TRUE);
  m_sink.m_messages.clear();
  EXPECT_FALSE(document->DoSave(path.c_str()));
  EXPECT_EQ(ReadBytes(path), before);
  ASSERT_EQ(m_sink.m_messages.size(), 1u);
  EXPECT_EQ(m_sink.m_messages[0].text.substr(0, 26), "Kan ikke lagre dokumentet.");
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(document->GetSaved(), saved);

  // No temporary file stays beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Root())) ++files;
  second->SetInt(2, 0);
  if (::geteuid() != 0) {
    // A folder that cannot be written: the file system refuses the new file.
    ASSERT_EQ(::chmod(Root().c_str(), 0500), 0);
    m_sink.m_messages.clear();
    EXPECT_FALSE(document->DoSave(path.c_str()));
    ::chmod(Root().c_str(), 0700);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(m_sink.m_messages.size(), 1u);
  }
  int after = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Root())) ++after;
  EXPECT_EQ(after, files);
}

struct CloseCase {
  const char* name;
  int answer;
  BOOL result;
  BOOL historyKept;
  BOOL saved;
};

class ClosingQuestion : public DocumentCommands, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingQuestion, DecidesWhetherTheDocumentCloses) {
  const CloseCase& c = GetParam();
  CFileDocument* document = MakeDocument();
  const std::string path = PathOf("close.vnf");
  ASSERT_TRUE(document->DoSave(path.c_str()));
  document->GetUndoList()->BeginAction(27426);
  document->Root()->m_pFirst->GetRecordAt(0)->SetInt(7, 0);
  document->GetUndoList()->EndAction();
  ASSERT_TRUE(document->IsModified());
  m_sink.m_answers = {c.answer};
  m_sink.m_messages.clear();
  EXPECT_EQ(document->SaveModified(), c.result);
  ASSERT_EQ(m_sink.m_messages.size(), 1u);
  EXPECT_EQ(m_sink.m_messages[0].text, "Vil du lagre endringene i " + path + "?");
  EXPECT_EQ(m_sink.m_messages[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), c.historyKept ? 1 : 0);
  EXPECT_EQ(document->IsModified(), !c.saved);

  // A document that is not modified closes without a question.
  document->SetModifiedFlag(FALSE);
  m_sink.m_messages.clear();
  EXPECT_TRUE(document->SaveModified());
  EXPECT_TRUE(m_sink.m_messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingQuestion,
                         ::testing::Values(CloseCase{"Yes", IDYES, TRUE, FALSE, TRUE},
                                           CloseCase{"No", IDNO, TRUE, FALSE, FALSE},
                                           CloseCase{"Cancel", IDCANCEL, FALSE, TRUE, FALSE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCommands, ClosingPreparesTheTreeAndDeletesTheDocument) {
  CVnDocument* document = m_template.OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  static_cast<CFileDocument*>(document)->Add(static_cast<CFileDocument*>(document)->Root()->m_pFirst, 1, "x");
  document->SetModifiedFlag(FALSE);
  const int before = CFileItem::s_nInstances;
  ASSERT_EQ(m_template.GetDocuments().size(), 1u);
  EXPECT_TRUE(document->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(CFileItem::s_nInstances, before - 1);
  EXPECT_TRUE(m_template.GetDocuments().empty());
  EXPECT_EQ(CurrentSerializeMode, kSerializeNone);
}

TEST_F(DocumentCommands, TheMainTemplateHandsOutTheProgramsDocumentStrings) {
  struct Row {
    int index;
    const char* text;
  };
  for (const Row& row :
       {Row{CVnMultiDocTemplate::docName, "vndok"}, Row{CVnMultiDocTemplate::filterExt, ".vnf"},
        Row{CVnMultiDocTemplate::regFileTypeId, "QvintModul15"}}) {
    std::string text;
    EXPECT_TRUE(m_template.GetDocString(text, static_cast<CDocTemplate::DocStringIndex>(row.index)));
    EXPECT_EQ(text, row.text);
  }
  std::string text;
  EXPECT_TRUE(m_template.GetDocString(text, CVnMultiDocTemplate::filterName));
  EXPECT_EQ(text, "Dokument (*.vnf)");
  CVnMultiDocTemplate other(2, RUNTIME_CLASS(CFileDocument), nullptr, nullptr);
  EXPECT_FALSE(other.GetDocString(text, CVnMultiDocTemplate::docName));
  EXPECT_EQ(BuildDocExtension(14), ".vne");
  EXPECT_EQ(BuildDocExtension(9), ".vn9");
  EXPECT_EQ(BuildDocExtension(35), ".vnz");
  EXPECT_EQ(BuildDocExtension(36), ".vn");
  EXPECT_EQ(BuildDocExtension(-1), ".vn");
  EXPECT_EQ(BuildDocExtension(10), ".vna");
  EXPECT_EQ(BuildDocExtension(0), ".vn0");
  const char* names[] = {"", "NS", "EU", "DIN", "BSI", "DS", "SBN", ""};
  for (int code = 0; code <= 7; ++code) EXPECT_EQ(GetNormAbbreviation(code), names[code]) << code;
}

TEST_F(DocumentCommands, AnUntitledDocumentWithoutADocumentNameIsUntitled) {
  CVnMultiDocTemplate other(2, RUNTIME_CLASS(CFileDocument), nullptr, nullptr);
  CVnDocument* document = other.OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetTitle(), "Uten navn");
}

// --- Calculation ---------------------------------------------------------------------------

// The run changes values (through the setters, and two value members its
// record writes itself after keeping its values), adds and removes records
// and re-points a pointer, then ends in the way the case says.
enum class RunEnd { cancel, exception, noResult, success };

struct RunCase {
  const char* name;
  int cancelMode;
  RunEnd end;
};

class Calculation : public DocumentCommands, public ::testing::WithParamInterface<RunCase> {};

TEST_P(Calculation, AnUnsuccessfulRunLeavesTheDocumentAsItWas) {
  const RunCase& c = GetParam();
  m_app.SetCalcCancelMode(c.cancelMode);
  CFileDocument* document = MakeDocument();
  const std::string path = PathOf("calc.vnf");
  ASSERT_TRUE(document->DoSave(path.c_str()));
  // An edit before the run, which undo must still take back afterwards.
  CFileRoot* root = document->Root();
  ASSERT_TRUE(document->GetUndoList()->BeginAction(27426));
  root->m_pSecond->GetRecordAt(0)->SetInt(7, 0);
  document->GetUndoList()->EndAction();
  ASSERT_TRUE(document->IsModified());
  // Results of which an edit took a part.
  document->SetCalcFlags(0x06);
  document->KeepCalcFlags(0x02);
  ASSERT_EQ(document->GetCalcState(), CZebDocument::CalcState::inputChanged);
  m_app.m_statusTexts.clear();
  m_app.m_stateChanges.clear();
  const Bytes before = BodyOf(SaveToBytes(*document));
  const int instances = CFileItem::s_nInstances;
  const std::vector<CVnRecord*> records = {root->m_pFirst->GetRecordAt(0), root->m_pFirst->GetRecordAt(1),
                                           root->m_pSecond->GetRecordAt(0)};

  document->m_run = [&](CScriptedDocument& doc) -> DWORD {
    auto& self = static_cast<CFileDocument&>(doc);
    CFileRoot* run = self.Root();
    run->m_pFirst->GetRecordAt(0)->SetInt(100, 0);
    auto* second = static_cast<CFileItem*>(run->m_pFirst->GetRecordAt(1));
    {
      CVnValueWrite write(second);
      write.Store(second->m_nValue, 200, 0);
      write.Store(second->m_fAmount, -0.0f, 4);  // another number to the bit
    }
    CFileItem* added = self.Add(run->m_pSecond, 4, "fire");
    added->SetInt(44, 0);
    run->m_pFirst->GetRecordAt(0)->SetPointer(added, 2);
    run->m_pFirst->RemoveRecordAt(1, 0, nullptr);
    run->SetInt(9, 0);
    doc.SetCalcFlags(0x06);
    switch (c.end) {
      case RunEnd::cancel:
        GetAppContext().CancelCalculation();
        run->SetInt(10, 0);  // the next value change ends the run
        ADD_FAILURE() << "the run went on after the cancel";
        return 2;
      case RunEnd::exception:
        ThrowArchiveException(CArchiveException::genericException);
      case RunEnd::noResult:
        return 0;
      case RunEnd::success:
        return 0x06;
    }
    return 0;
  };
  document->m_messages.clear();
  EXPECT_TRUE(document->OnCmdMsg(CZebDocument::kCalculateCommand, CN_COMMAND, nullptr, nullptr));

  CVnUndoList* undo = document->GetUndoList();
  EXPECT_EQ(undo->GetSuspendCount(), 0);
  EXPECT_FALSE(undo->IsLocked());
  EXPECT_FALSE(undo->IsJournalOpen());
  EXPECT_FALSE(document->IsCalculating());
  ASSERT_EQ(document->m_results.size(), 1u);
  // "Beregning pågår...", then "Beregning ferdig!" for a run with results,
  // "Beregningen ble avbrutt." for a cancelled one and "Beregningen
  // mislyktes." for another without results, these two told at once,
  // before the report of the run without results, and again after it.
  const UINT endText = c.end == RunEnd::success ? 27457u : c.end == RunEnd::cancel ? 27472u : 27461u;
  const std::vector<UINT> texts = c.end == RunEnd::success ? std::vector<UINT>{27456, endText}
                                                           : std::vector<UINT>{27456, endText, endText};
  EXPECT_EQ(m_app.m_statusTexts, texts);
  // The run's own changes are no edits: the status text of its end stands.
  EXPECT_TRUE(m_app.m_stateChanges.empty());
  // Its results are all valid; without results, what the edit took is
  // still taken.
  EXPECT_EQ(document->GetCalcState(), c.end == RunEnd::success ? CZebDocument::CalcState::valid
                                                               : CZebDocument::CalcState::inputChanged);
  EXPECT_EQ(m_app.m_progressWindows,
            c.cancelMode == 0 ? std::vector<BOOL>{} : std::vector<BOOL>{c.cancelMode >= 2});
  EXPECT_EQ(document->m_messages.front(), VNM_BEGINUPDATE);
  EXPECT_NE(std::find(document->m_messages.begin(), document->m_messages.end(), VNM_ENDUPDATE),
            document->m_messages.end());
  EXPECT_EQ(document->m_messages.back(), VNM_REFRESH);
  // The lists the run changed are told to the views once, after the run
  // (a change of the calculation flags is told on its own).
  const auto& sent = document->m_messages;
  const auto end = std::find(sent.begin(), sent.end(), VNM_ENDUPDATE);
  const auto flagsTold = std::find(sent.begin(), end, VNM_CALCFLAGS);
  EXPECT_EQ(std::count(sent.begin(), flagsTold, VNM_TREEITEMCHANGED), 0);
  EXPECT_EQ(std::count(end, sent.end(), VNM_TREEITEMCHANGED), 1);
  // What was put back, the views follow as after an undo.
  EXPECT_EQ(
      std::find(document->m_hints.begin(), document->m_hints.end(), VNM_UNDONE) != document->m_hints.end(),
      c.end != RunEnd::success);
  for (const CAnsweringSink::Message& message : m_sink.m_messages)
    EXPECT_EQ(message.text.find("korrupt"), std::string::npos) << message.text;
  const BOOL replaced = std::find(document->m_hints.begin(), document->m_hints.end(), VNM_DATAREPLACED) !=
                        document->m_hints.end();

  if (c.end == RunEnd::success) {
    EXPECT_EQ(document->m_results[0], 0x06u);
    EXPECT_EQ(document->GetCalcFlags(), 0x06u);
    EXPECT_NE(BodyOf(SaveToBytes(*document)), before);
    // A run with results takes the history with it.
    EXPECT_EQ(undo->GetUndoCount(), 0);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(CFileItem::s_nInstances, instances);  // one made, one gone
    return;
  }
  EXPECT_EQ(document->m_results[0], 0u);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(CFileItem::s_nInstances, instances);
  // Put back in place: the same records, nothing for the views to rebuild.
  EXPECT_FALSE(replaced);
  root = document->Root();
  EXPECT_EQ(root->m_pFirst->GetRecordAt(0), records[0]);
  EXPECT_EQ(root->m_pFirst->GetRecordAt(1), records[1]);
  EXPECT_EQ(root->m_pSecond->GetRecordAt(0), records[2]);
  EXPECT_EQ(root->m_pSecond->GetRecordCount(), 1);
  EXPECT_EQ(document->GetCalcFlags(), 0x02u);
  EXPECT_EQ(BodyOf(SaveToBytes(*document)), before);
  // The history is as it was: the edit before the run is undone.
  ASSERT_EQ(undo->GetUndoCount(), 1);
  document->OnEditUndo();
  EXPECT_EQ(root->m_pSecond->GetRecordAt(0)->GetInt(0), 3);
  ASSERT_EQ(root->m_pFirst->GetRecordCount(), 2);
  EXPECT_EQ(root->m_pFirst->GetRecordAt(0)->GetPointer(2), root->m_pSecond->GetRecordAt(0));
  EXPECT_EQ(root->m_pSecond->GetRecordAt(0)->GetDocument(), document);
  // The document goes on working: an edit is undone as before.
  undo->BeginAction(27426);
  root->m_pFirst->GetRecordAt(0)->SetInt(55, 0);
  undo->EndAction();
  document->OnEditUndo();
  EXPECT_EQ(root->m_pFirst->GetRecordAt(0)->GetInt(0), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, Calculation,
                         ::testing::Values(RunCase{"CancelWithCancelButton", 2, RunEnd::cancel},
                                           RunCase{"CancelWithoutCancelButton", 1, RunEnd::cancel},
                                           RunCase{"ExceptionBehindProgress", 2, RunEnd::exception},
                                           RunCase{"ExceptionWithoutProgress", 0, RunEnd::exception},
                                           RunCase{"NoResult", 0, RunEnd::noResult},
                                           RunCase{"Success", 2, RunEnd::success}),
                         [](const auto& info) { return std::string(info.param.name); });

// A result record's own code writes its value members only through a value
// write (CVnValueWrite): the record offers neither the keep for undo nor the
// notice after the write on its own, so that no write can forget either.
template <typename R>
concept KeepsValuesByHand = requires(R& record) {
  record.KeepValuesForUndo();
};
template <typename R>
concept TellsChangesByHand = requires(R& record) {
  record.OnValueChanged(0);
};
static_assert(!KeepsValuesByHand<CVnRecord> && !TellsChangesByHand<CVnRecord>);

// A document of the record tests' items whose calculation a test scripts.
class CResultRunDocument : public CTestDocument {
 public:
  DWORD RunCalculation() override { return m_run ? m_run() : 0; }
  BOOL ShowCalculationDialog() override { return TRUE; }
  std::function<DWORD()> m_run;
};

class ResultWrite : public DocumentCommands, public ::testing::WithParamInterface<RunCase> {};

// The run writes two items' members itself, each as one value write: a
// result (calculation flag 2) and, on the first item, an input number and a
// time, whose change takes the flags that said the results were valid. A
// run that fails puts every value back to the bit, the flags and the
// modified flag as they were, so the results show as valid again, and the
// grid showing the results is told of each value put back. Every build
// puts it back so; the debug build's own checks of the stored form are no
// part of it.
TEST_P(ResultWrite, ARunThatFailsPutsBackWhatItWroteWithTheFlagsThatSayItIsValid) {
  const RunCase& c = GetParam();
  m_app.SetCalcCancelMode(c.cancelMode);
  CResultRunDocument document;
  CTestItem* item = document.AddItem();
  CTestItem* other = document.AddItem();
  item->SetFloat(0.75f, kColResult);
  other->SetFloat(1.25f, kColResult);
  item->SetFloat(3.0f, kColFloat);
  document.SetCalcFlags(0x02);
  document.SetModifiedFlag(FALSE);
  const Bytes before = BodyOf(SaveToBytes(document));
  const CTime time = item->m_time;
  CVnSpreadInfo grid;
  grid.SetSource(document.Items());
  grid.SetColumn(0, kColResult, -1, nullptr);
  grid.SetColumnDestination(0, std::make_unique<CTestDestination>("grid"));

  document.m_run = [&]() -> DWORD {
    {
      CVnValueWrite write(item);
      write.Store(item->m_result, 0.5f, kColResult);
      write.Store(item->m_float, 4.0f, kColFloat);
      write.Store(item->m_time, CTime(86400), kColTime);
    }
    // An input changed: the results the flags spoke of are gone.
    EXPECT_EQ(document.GetCalcFlags(), 0u);
    EXPECT_TRUE(document.IsModified());
    auto writeOther = [&] {
      CVnValueWrite write(other);
      write.Store(other->m_result, -0.0f, kColResult);
    };
    switch (c.end) {
      case RunEnd::cancel:
        GetAppContext().CancelCalculation();
        writeOther();  // the end of the write ends the run
        ADD_FAILURE() << "the run went on after the cancel";
        return 0x02;
      case RunEnd::exception: {
        // The write ends while the exception unwinds the run, the user's
        // cancel waiting besides: the exception ends the run, and nothing
        // ends the program.
        CVnValueWrite write(other);
        write.Store(other->m_result, -0.0f, kColResult);
        GetAppContext().CancelCalculation();
        ThrowArchiveException(CArchiveException::genericException);
      }
      case RunEnd::noResult:
        writeOther();
        return 0;
      case RunEnd::success:
        writeOther();
        document.SetCalcFlags(0x02);
        return 0x02;
    }
    return 0;
  };
  TestLog().clear();
  EXPECT_TRUE(document.OnCmdMsg(CZebDocument::kCalculateCommand, CN_COMMAND, nullptr, nullptr));

  EXPECT_FALSE(document.GetUndoList()->IsJournalOpen());
  EXPECT_FALSE(GetAppContext().IsCalcCancelled());
  if (c.end == RunEnd::success) {
    EXPECT_EQ(item->m_result, 0.5f);
    EXPECT_TRUE(std::signbit(other->m_result));
    EXPECT_EQ(item->m_time, CTime(86400));
    EXPECT_EQ(document.GetCalcFlags(), 0x02u);
    EXPECT_TRUE(document.IsModified());
    return;
  }
  EXPECT_EQ(BodyOf(SaveToBytes(document)), before);
  EXPECT_EQ(item->m_result, 0.75f);
  EXPECT_EQ(other->m_result, 1.25f);
  EXPECT_EQ(item->m_float, 3.0f);
  EXPECT_EQ(item->m_time, time);
  EXPECT_EQ(document.GetCalcFlags(), 0x02u);
  EXPECT_TRUE(item->IsColumnValid(kColResult));
  EXPECT_FALSE(document.IsModified());
  // The views follow what was put back: the grid each result, the others
  // as after an undo.
  std::vector<std::string> told;
  for (const std::string& entry : TestLog()) {
    if (entry.rfind("grid ", 0) == 0) told.push_back(entry);
  }
  EXPECT_EQ(told, (std::vector<std::string>{"grid cell " + std::to_string(kColResult),
                                            "grid cell " + std::to_string(kColResult)}));
  EXPECT_NE(std::find(document.m_hints.begin(), document.m_hints.end(), VNM_UNDONE), document.m_hints.end());
}

INSTANTIATE_TEST_SUITE_P(Ends, ResultWrite,
                         ::testing::Values(RunCase{"CancelWithCancelButton", 2, RunEnd::cancel},
                                           RunCase{"CancelWithoutCancelButton", 1, RunEnd::cancel},
                                           RunCase{"ExceptionBehindProgress", 2, RunEnd::exception},
                                           RunCase{"NoResult", 0, RunEnd::noResult},
                                           RunCase{"Success", 2, RunEnd::success}),
                         [](const auto& info) { return std::string(info.param.name); });

// A debug build (the tests' build) stops a run that changes the document
// past its journal and names what changed: a value changed with undo
// suspended, a member written before the record kept its values, a list
// changed past its setters. The release builds leave the check out.
using CalculationDeathTest = DocumentCommands;

TEST_F(CalculationDeathTest, ARunThatChangesTheDocumentPastItsJournalStopsADebugBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "the check is in debug builds only";
#else
  struct Case {
    const char* change;
    std::function<void(CFileRoot*, CScriptedDocument&)> run;
  };
  const Case cases[] = {
      {"CFileItem: column 0 changed past the journal",
       [](CFileRoot* run, CScriptedDocument& doc) {
         CVnUndoSuspend unrecorded(doc.GetUndoList());
         run->m_pSecond->GetRecordAt(0)->SetInt(300, 0);
       }},
      {"CFileItem: column 4 changed past the journal",
       [](CFileRoot* run, CScriptedDocument&) {
         auto* item = static_cast<CFileItem*>(run->m_pFirst->GetRecordAt(0));
         item->m_fAmount = 2.5f;  // before the record kept its values
         item->SetInt(5, 0);
       }},
      {"CVnRecordList: its records changed past the journal",
       [](CFileRoot* run, CScriptedDocument& doc) {
         CVnUndoSuspend unrecorded(doc.GetUndoList());
         run->m_pFirst->RemoveRecordAt(1, 0, nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    CFileDocument* document = MakeDocument();
    document->m_run = [&](CScriptedDocument& doc) -> DWORD {
      c.run(static_cast<CFileDocument&>(doc).Root(), doc);
      return 0x06;
    };
    EXPECT_DEATH(document->OnCmdMsg(CZebDocument::kCalculateCommand, CN_COMMAND, nullptr, nullptr),
                 std::string("A calculation changed ") + c.change);
    document->OnCloseDocument();
  }
#endif
}

TEST_F(DocumentCommands, ACalculationTheUserDeclinesRunsNothing) {
  CFileDocument* document = MakeDocument();
  document->m_bConfirm = FALSE;
  int runs = 0;
  document->m_run = [&](CScriptedDocument&) -> DWORD { return ++runs; };
  document->m_messages.clear();
  document->OnCalculateCommand();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(document->m_messages.empty());
  EXPECT_TRUE(document->m_results.empty());
  EXPECT_EQ(document->GetUndoList()->GetSuspendCount(), 0);
}

TEST_F(DocumentCommands, ARunThatChangesNothingAndFailsKeepsTheSameRecords) {
  CFileDocument* document = MakeDocument();
  CVnRecord* first = document->Root()->m_pFirst->GetRecordAt(0);
  document->m_run = [](CScriptedDocument&) -> DWORD { return 0; };
  document->OnCalculateCommand();
  EXPECT_EQ(document->Root()->m_pFirst->GetRecordAt(0), first);
  EXPECT_TRUE(document->m_hints.empty());
}

TEST_F(DocumentCommands, ARunRecordOfANewDocumentHasTheDefaultPageSettings) {
  CVnMultiDocTemplate runTemplate(3, RUNTIME_CLASS(CRunDocument), nullptr, nullptr);
  auto* document = static_cast<CRunDocument*>(runTemplate.OpenDocumentFile(nullptr));
  ASSERT_NE(document, nullptr);
  CTestRunRecord* root = document->Root();
  EXPECT_EQ(root->m_fonts.GetRecordCount(), 12);
  EXPECT_EQ(root->m_blankLines.GetRecordCount(), 7);
  EXPECT_EQ(root->m_nLayoutFlags, 125796318);
  EXPECT_EQ(root->m_fTopMargin, 10.0f);
  EXPECT_EQ(root->m_fLeftMargin, 20.0f);
  EXPECT_EQ(root->m_fPenWidth1, 0.1f);
  EXPECT_EQ(root->m_fPenWidth2, root->m_fPenWidth1);
  EXPECT_EQ(root->m_nPageNoStart, 1);
  EXPECT_EQ(root->m_strPageNoPrefix, "Side:  ");
  EXPECT_EQ(root->m_strSignature, "CD");
}

}  // namespace
