// Document files: the header, the body and the record tree, byte for byte;
// older formats; files of newer versions, other modules and other design
// codes; damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnRecordRef.h"
#include "framework/data/tests/DocumentTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace {

constexpr size_t kSavedStampOffset = 51;  // key 4, magic 28, module/code/language 12, created 4, "AB" 3

// The fixture document: run record with count 4; first list: item 1 (value
// 1, "a", pointing to item 3 of the second list), item 2 (value -1, "b",
// amount 1.5, a time); second list: item 3 (value 3, "c") with the back
// reference of item 1's pointer. In format version 0 the int columns, the
// list headers, the pointer indexes, the header's module, design code and
// language and the calculation flags are 16-bit.
Bytes Fixture(bool version0, int module = 15, int designCode = 1,
              const std::string& magic = "<This is a Q-VINT document>") {
  auto i32 = [&](long value) {
    return version0 ? Le16(static_cast<unsigned>(value)) : Le32(static_cast<unsigned long>(value));
  };
  const Bytes noObject = Le16(0);
  return Concat({
      // Header.
      Le32(version0 ? 1234567890 : 1234568512),
      Text(magic),
      i32(module),
      i32(designCode),
      i32(1043),
      Le32(1000000000),
      Text("AB"),
      Le32(1100000000),
      Text("CD"),
      Text(""),
      // Calculation flags.
      i32(6),
      // Run record: column 0, no back references, then its two lists.
      i32(4),
      noObject,
      // First list: maximum count, owned flag, two records.
      i32(32767),
      i32(1),
      Le16(2),
      //   Item 1 (class index 1, object 2): columns 4, 3, 2, 1, 0.
      NewClassTag("CFileItem", 510),
      Le32(0),
      Le32(0),
      //     Column 2: item 3 in full (object 3): its columns, then its back
      //     references: object list (class 4, object 5) of one reference
      //     (class 6, object 7) from object 2, column 2.
      Le16(0x8001),
      Le32(0),
      Le32(0),
      noObject,
      i32(-1),
      Text("c"),
      i32(3),
      NewClassTag("CObList", 0),
      Le16(1),
      NewClassTag("CVnRecordRef", 510),
      Le16(2),
      Le16(2),
      //     ... and item 1's stored index of item 3 in its list, then its
      //     name and value; no back references.
      i32(0),
      Text("a"),
      i32(1),
      noObject,
      //   Item 2 (object 8): amount 1.5, a time, no target, "b", -1.
      Le16(0x8001),
      Le32(0x3FC00000),
      Le32(1200000000),
      noObject,
      i32(-1),
      Text("b"),
      i32(-1),
      noObject,
      // Second list: one record, item 3 (object 3) written before.
      i32(32767),
      i32(1),
      Le16(1),
      Le16(3),
  });
}

class DocumentFile : public DocumentTest {
 protected:
  CVnMultiDocTemplate m_template{1, RUNTIME_CLASS(CFileDocument), nullptr, nullptr};
};

TEST_F(DocumentFile, TheFixtureIsReadWholeAndWrittenBackByteForByte) {
  const Bytes fixture = Fixture(false);
  auto* document = static_cast<CFileDocument*>(OpenBytes(m_template, fixture, "fixture.vnf"));
  ASSERT_NE(document, nullptr) << ::testing::PrintToString(m_sink.Texts());

  EXPECT_EQ(document->GetFormatVersion(), 622);
  EXPECT_EQ(document->GetModule(), 15);
  EXPECT_EQ(document->GetDesignCode(), 1);
  EXPECT_EQ(document->GetLanguageId(), 1043);
  EXPECT_EQ(document->GetCreated(), CTime(1000000000));
  EXPECT_EQ(document->GetCreatedBy(), "AB");
  EXPECT_EQ(document->GetSaved(), CTime(1100000000));
  EXPECT_EQ(document->GetSavedBy(), "CD");
  EXPECT_EQ(document->GetContents(), "");
  EXPECT_EQ(document->GetCalcFlags(), 6u);
  EXPECT_FALSE(document->IsModified());

  CFileRoot* root = document->Root();
  EXPECT_EQ(root->m_nCount, 4);
  ASSERT_EQ(root->m_pFirst->GetRecordCount(), 2);
  ASSERT_EQ(root->m_pSecond->GetRecordCount(), 1);
  auto* item1 = static_cast<CFileItem*>(root->m_pFirst->GetRecordAt(0));
  auto* item2 = static_cast<CFileItem*>(root->m_pFirst->GetRecordAt(1));
  auto* item3 = static_cast<CFileItem*>(root->m_pSecond->GetRecordAt(0));
  EXPECT_EQ(item1->m_strName, "a");
  EXPECT_EQ(item2->m_nValue, -1);
  EXPECT_EQ(item2->m_fAmount, 1.5f);
  EXPECT_EQ(item2->m_time, CTime(1200000000));
  EXPECT_EQ(item1->GetPointer(2), item3);
  EXPECT_EQ(item3->GetOwnerList(), root->m_pSecond);
  EXPECT_EQ(item3->GetParentRecord(), root);
  ASSERT_EQ(item3->GetReferenceCount(), 1);
  EXPECT_NE(item3->FindBackReference(item1, 2), nullptr);
  EXPECT_EQ(item1->GetReferenceCount(), 0);
  EXPECT_EQ(item1->GetDocument(), document);
  EXPECT_EQ(item3->GetDocument(), document);

  Bytes written = SaveToBytes(*document);
  ASSERT_EQ(written.size(), fixture.size());
  // Only the saved stamp is new.
  Bytes expected = fixture;
  std::memcpy(expected.data() + kSavedStampOffset, written.data() + kSavedStampOffset, 4);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(document->GetSaved(), CTime(written[51] | written[52] << 8 | written[53] << 16 |
                                        static_cast<std::int64_t>(written[54]) << 24));
}

TEST_F(DocumentFile, AVersion0FileIsReadInItsShortFormsAndSavedInTheCurrentForm) {
  auto* document = static_cast<CFileDocument*>(OpenBytes(m_template, Fixture(true), "old.vnf"));
  ASSERT_NE(document, nullptr) << ::testing::PrintToString(m_sink.Texts());
  EXPECT_EQ(document->GetModule(), 15);
  EXPECT_EQ(document->GetCalcFlags(), 6u);
  CFileRoot* root = document->Root();
  EXPECT_EQ(root->m_pFirst->GetMaxRecordCount(), 32767);
  auto* item2 = static_cast<CFileItem*>(root->m_pFirst->GetRecordAt(1));
  EXPECT_EQ(item2->m_nValue, -1);  // 0xFFFF widened with its sign
  EXPECT_EQ(item2->m_target.GetStoredIndex(), -1);
  EXPECT_EQ(static_cast<CFileItem*>(root->m_pFirst->GetRecordAt(0))->GetPointer(2),
            root->m_pSecond->GetRecordAt(0));

  // Opened through the template, the document is now of the current version.
  EXPECT_EQ(document->GetFormatVersion(), 622);
  Bytes written = SaveToBytes(*document);
  Bytes expected = Fixture(false);
  ASSERT_EQ(written.size(), expected.size());
  std::memcpy(expected.data() + kSavedStampOffset, written.data() + kSavedStampOffset, 4);
  EXPECT_EQ(written, expected);
}

TEST_F(DocumentFile, AFileOfANewerVersionIsRefusedWithItsMessage) {
  CRunDocument made;
  made.OnNewDocument();
  Bytes bytes = SaveToBytes(made);
  const Bytes key = Le32(1234568513);  // version 623
  std::copy(key.begin(), key.end(), bytes.begin());

  CVnMultiDocTemplate runTemplate(1, RUNTIME_CLASS(CRunDocument), nullptr, nullptr);
  const int before = CFileItem::s_nInstances;
  EXPECT_EQ(OpenBytes(runTemplate, bytes, "newer.vnf"), nullptr);
  // One message, with the file and why it is refused.
  ASSERT_EQ(m_sink.m_messages.size(), 1u) << ::testing::PrintToString(m_sink.Texts());
  EXPECT_EQ(m_sink.m_messages.front().text,
            "Kan ikke åpne dokumentet.\n" + PathOf("newer.vnf") +
                "\nFilen er laget med en nyere programversjon enn den du benytter.");
  EXPECT_EQ(m_sink.m_messages.front().type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(CFileItem::s_nInstances, before);

  // The header alone does not tell: the application's check passes it.
  m_sink.m_messages.clear();
  CZebDocument probe(1);
  EXPECT_TRUE(probe.ReadFileHeader(PathOf("newer.vnf"), TRUE));
  EXPECT_TRUE(m_sink.m_messages.empty());
  EXPECT_EQ(probe.GetFormatVersion(), 623);
  EXPECT_FALSE(probe.IsHeaderOnly());
  EXPECT_TRUE(probe.IsCheckingHeader());
}

struct ForeignCase {
  const char* name;
  int module;
  int designCode;
  std::vector<int> answers;
  std::vector<std::string> expectedTexts;
  int startedModule;  // -1: none
  bool startFails = false;
};

class ForeignFile : public DocumentFile, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignFile, IsDecidedByTheQuestionAndNeverOpenedHere) {
  const ForeignCase& c = GetParam();
  m_sink.m_answers = c.answers;
  m_app.m_bStartFails = c.startFails;
  const int before = CFileItem::s_nInstances;
  EXPECT_EQ(OpenBytes(m_template, Fixture(false, c.module, c.designCode), "foreign.vnf"), nullptr);
  m_app.m_bStartFails = FALSE;
  // The question names the file.
  std::vector<std::string> expected = c.expectedTexts;
  if (!expected.empty())
    expected[0] = "Kan ikke åpne dokumentet.\n" + PathOf("foreign.vnf") + "\n" + expected[0];
  EXPECT_EQ(m_sink.Texts(), expected);
  if (!m_sink.m_messages.empty()) {
    EXPECT_EQ(m_sink.m_messages[0].type, MB_YESNO | MB_ICONQUESTION);
  }
  if (c.startedModule < 0) {
    EXPECT_TRUE(m_app.m_started.empty());
  } else {
    ASSERT_EQ(m_app.m_started.size(), 1u);
    EXPECT_EQ(m_app.m_started[0].module, c.startedModule);
    EXPECT_EQ(m_app.m_started[0].path, PathOf("foreign.vnf"));
  }
  EXPECT_EQ(CFileItem::s_nInstances, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignFile,
    ::testing::Values(ForeignCase{"OtherModuleNo",
                                  14,
                                  1,
                                  {IDNO},
                                  {"Denne filen er generert av Pelmora. Vil du starte denne modulen?"},
                                  -1},
                      ForeignCase{"OtherModuleYes",
                                  14,
                                  1,
                                  {IDYES},
                                  {"Denne filen er generert av Pelmora. Vil du starte denne modulen?"},
                                  14},
                      ForeignCase{"OtherModuleYesButNotStarted",
                                  14,
                                  1,
                                  {IDYES},
                                  {"Denne filen er generert av Pelmora. Vil du starte denne modulen?",
                                   "Programmet for denne filen kunne ikke startes."},
                                  -1,
                                  true},
                      // No program of the family works to another norm: "Ja"
                      // is told that nothing could be started.
                      ForeignCase{"OtherDesignCodeYes",
                                  15,
                                  2,
                                  {IDYES},
                                  {"Denne filen inneholder norm EU. Vil du starte aktuell modul?",
                                   "Programmet for denne filen kunne ikke startes."},
                                  -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A header that names no program of the family (any module but 14 and 15)
// or no design code (any but 1-6) is damaged: no question that names
// nothing, no program started, the file message with the wrong form as
// its cause, and nothing kept.
TEST_F(DocumentFile, AHeaderOfNoKnownProgramIsRefusedWithTheFileMessage) {
  struct Case {
    int module;
    int designCode;
  };
  const Case cases[] = {{77, 1},         {0, 1},  {13, 1}, {16, 1},  {72, 1}, {-1, 1},
                        {0x7FFFFFFF, 1}, {15, 0}, {15, 7}, {15, -1}, {14, 9}, {77, 9}};
  const std::string message = "Kan ikke åpne dokumentet.\n" + PathOf("damaged.vnf") + "\nUgyldig fil format.";
  m_sink.m_answers.assign(std::size(cases), IDYES);
  const int before = CFileItem::s_nInstances;
  for (bool version0 : {false, true}) {
    for (const Case& c : cases) {
      // The short form of format version 0 holds 16 bits.
      if (version0 && (c.module > 0x7FFF || c.module < -0x8000)) continue;
      SCOPED_TRACE(::testing::Message() << "module " << c.module << ", design code " << c.designCode
                                        << (version0 ? ", format version 0" : ""));
      m_sink.m_messages.clear();
      EXPECT_EQ(OpenBytes(m_template, Fixture(version0, c.module, c.designCode), "damaged.vnf"), nullptr);
      EXPECT_EQ(m_sink.Texts(), std::vector<std::string>{message});
      ASSERT_FALSE(m_sink.m_messages.empty());
      EXPECT_EQ(m_sink.m_messages[0].type, MB_OK | MB_ICONEXCLAMATION);
      EXPECT_EQ(CFileItem::s_nInstances, before);

      // The application's check of the header refuses it the same way.
      m_sink.m_messages.clear();
      CZebDocument probe(1);
      EXPECT_FALSE(probe.ReadFileHeader(PathOf("damaged.vnf"), TRUE));
      EXPECT_EQ(m_sink.Texts(), std::vector<std::string>{message});
    }
  }
  EXPECT_TRUE(m_app.m_started.empty());
}

TEST_F(DocumentFile, ProfileTablesOfModule72OpenWhereTheProgramAcceptsThem) {
  m_app.m_bAcceptProfiles = TRUE;
  auto* document = OpenBytes(m_template, Fixture(false, 72), "table.vnf");
  ASSERT_NE(document, nullptr);
  Discard(document);
  EXPECT_TRUE(m_sink.m_messages.empty());
}

TEST_F(DocumentFile, AFileOfAnotherFamilyIsToldAndRefused) {
  const int before = CFileItem::s_nInstances;
  EXPECT_EQ(OpenBytes(m_template, Fixture(false, 15, 1, "<This is a Q-VINT Document>"), "alien.vnf"),
            nullptr);
  ASSERT_EQ(m_sink.m_messages.size(), 1u);
  EXPECT_EQ(m_sink.m_messages[0].text,
            "Kan ikke åpne dokumentet.\n" + PathOf("alien.vnf") + "\nDette er ikke en Q-VINT fil.");
  EXPECT_EQ(m_sink.m_messages[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(CFileItem::s_nInstances, before);

  // The application's check of the header says the same.
  m_sink.m_messages.clear();
  CZebDocument probe(1);
  EXPECT_FALSE(probe.ReadFileHeader(PathOf("alien.vnf"), TRUE));
  EXPECT_EQ(m_sink.Texts(), std::vector<std::string>{"Kan ikke åpne dokumentet.\n" + PathOf("alien.vnf") +
                                                     "\nDette er ikke en Q-VINT fil."});
}

// The first byte of the file key damaged: the file claims a version newer
// than the program's (up to 813) or an older one (down to 558). Each is
// refused with one message that names the file.
TEST_F(DocumentFile, AFileWithADamagedFirstByteIsRefusedWithOneMessageNamingIt) {
  CRunDocument made;
  made.OnNewDocument();
  const Bytes saved = SaveToBytes(made);
  ASSERT_EQ(saved[0], 0x40) << "key 1234568512 of version 622 begins with 0x40";
  struct Case {
    BYTE first;
    const char* cause;  // empty: any cause
  };
  const char* const kNewer = "Filen er laget med en nyere programversjon enn den du benytter.";
  const Case cases[] = {
      {0xFF, kNewer},  // version 813
      {0x41, kNewer},  // version 623
      {0x00, ""},      // version 558
      {0x20, ""},      // version 590
  };
  CVnMultiDocTemplate runTemplate(1, RUNTIME_CLASS(CRunDocument), nullptr, nullptr);
  const std::string refused = "Kan ikke åpne dokumentet.\n" + PathOf("first.vnf") + "\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.first));
    Bytes damaged = saved;
    damaged[0] = c.first;
    m_sink.m_messages.clear();
    EXPECT_EQ(OpenBytes(runTemplate, damaged, "first.vnf"), nullptr);
    ASSERT_EQ(m_sink.m_messages.size(), 1u) << ::testing::PrintToString(m_sink.Texts());
    const std::string& text = m_sink.m_messages[0].text;
    EXPECT_EQ(text.rfind(refused, 0), 0u) << text;
    if (*c.cause) {
      EXPECT_EQ(text, refused + c.cause);
    }
  }
}

TEST_F(DocumentFile, AMissingFileIsReportedByTheHeaderReader) {
  CZebDocument probe(1);
  EXPECT_FALSE(probe.ReadFileHeader(PathOf("none.vnf"), TRUE));
  ASSERT_EQ(m_sink.m_messages.size(), 1u);
  EXPECT_EQ(m_sink.m_messages[0].text.substr(0, 26), "Kan ikke åpne dokumentet.");
  EXPECT_EQ(probe.GetFilePath(), PathOf("none.vnf"));
}

TEST_F(DocumentFile, EveryTruncationIsRefusedCleanly) {
  const Bytes fixture = Fixture(false);
  const int before = CFileItem::s_nInstances;
  for (size_t length = 0; length < fixture.size(); ++length) {
    m_sink.m_messages.clear();
    Bytes cut(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(OpenBytes(m_template, cut, "cut.vnf"), nullptr) << length;
    EXPECT_EQ(CFileItem::s_nInstances, before) << length;
    EXPECT_EQ(m_sink.m_messages.size(), 1u) << length;
    EXPECT_EQ(CurrentSerializeMode, kSerializeNone);
  }
  CVnDocument* whole = OpenBytes(m_template, fixture, "whole.vnf");
  EXPECT_NE(whole, nullptr);
  Discard(whole);
}

TEST_F(DocumentFile, EveryDamagedByteIsReadOrRefusedWithoutLeavingAnything) {
  const Bytes fixture = Fixture(false);
  m_sink.m_answers.assign(10 * fixture.size(), IDNO);
  const int before = CFileItem::s_nInstances;
  for (size_t at = 0; at < fixture.size(); ++at) {
    for (BYTE mask : {0x01, 0x80, 0xFF}) {
      Bytes damaged = fixture;
      damaged[at] ^= mask;
      Discard(OpenBytes(m_template, damaged, "damaged.vnf"));
      EXPECT_EQ(CFileItem::s_nInstances, before) << at;
    }
  }
  EXPECT_TRUE(m_app.m_started.empty());
}

// Files whose tree is not one: each must be refused, and nothing of it kept.
TEST_F(DocumentFile, TreesThatAreNotTreesAreRefused) {
  const Bytes header = Concat({Le32(1234568512), Text("<This is a Q-VINT document>"), Le32(15), Le32(1),
                               Le32(1043), Le32(0), Text(""), Le32(0), Text(""), Text(""), Le32(0)});
  const Bytes item = NewClassTag("CFileItem", 510);
  auto plainItem = [](int value) {  // columns 4..0 of an item without target
    return Concat({Le32(0), Le32(0), Le16(0), Le32(0xFFFFFFFF), Text(""),
                   Le32(static_cast<unsigned long>(value)), Le16(0)});
  };
  const Bytes listHead1 = Concat({Le32(100), Le32(1), Le16(1)});
  const Bytes listHead2 = Concat({Le32(100), Le32(1), Le16(2)});
  const Bytes emptyList = Concat({Le32(100), Le32(1), Le16(0)});
  // The run record's back references: an object list holding an object
  // list, and so on, each of one element.
  Bytes deepLists = Concat({Le32(0), NewClassTag("CObList", 0), Le16(1)});
  for (int i = 0; i < CArchive::kMaxObjectNesting + 10; ++i) {
    const Bytes next = Concat({Le16(0x8001), Le16(1)});
    deepLists.insert(deepLists.end(), next.begin(), next.end());
  }
  struct Case {
    const char* what;
    Bytes body;
    const char* cause;
  };
  const char* const kBadIndex = "Ugyldig fil format.";
  // Pointers and back references that do not name each other: the tree is
  // damaged, and the message says the file's form is wrong.
  const char* const kUnsound = kBadIndex;
  const char* const kBadClass = "Prøvde å lese et objekt inn i et objekt av feil type.";
  const std::vector<Case> cases = {
      {"one record twice in a list",
       Concat({Le32(0), Le16(0), listHead2, item, plainItem(1), Le16(2), emptyList}), kBadIndex},
      {"one record in both lists",
       Concat({Le32(0), Le16(0), listHead1, item, plainItem(1), listHead1, Le16(2)}), kBadIndex},
      {"a pointer target that hangs nowhere",
       Concat({Le32(0), Le16(0), listHead1, item, Le32(0), Le32(0), Le16(0x8001), plainItem(7), Le32(0),
               Text(""), Le32(1), Le16(0), emptyList}),
       kUnsound},
      {"a pointer without its back reference",
       Concat({Le32(0), Le16(0), listHead2, item, Le32(0), Le32(0), Le16(0x8001), plainItem(7), Le32(1),
               Text(""), Le32(1), Le16(0), Le16(3), emptyList}),
       kUnsound},
      {"a back reference without its pointer",
       Concat({Le32(0), Le16(0), listHead2, item, Le32(0), Le32(0), Le16(0), Le32(0xFFFFFFFF), Text(""),
               Le32(1), NewClassTag("CObList", 0), Le16(1), NewClassTag("CVnRecordRef", 510), Le16(0x8001),
               plainItem(2), Le16(2), Le16(7), emptyList}),
       kUnsound},
      {"a list element that is no record",
       Concat({Le32(0), Le16(0), listHead1, NewClassTag("CVnRecordList", 510), Le32(1), Le32(1), Le16(0),
               emptyList}),
       kBadClass},
      {"a class a document never holds",
       Concat({Le32(0), NewClassTag("CObList", 0), Le16(1), NewClassTag("CZebDocument", 510)}), kBadClass},
      {"a class the program does not know",
       Concat({Le32(0), Le16(0), listHead1, NewClassTag("CNoSuchRecord", 510)}), kBadClass},
      {"object lists inside each other deeper than a reader follows", deepLists,
       "Filen har for mange nivåer av data inne i hverandre og kan ikke leses."},
  };
  const int before = CFileItem::s_nInstances;
  for (const Case& c : cases) {
    m_sink.m_messages.clear();
    EXPECT_EQ(OpenBytes(m_template, Concat({header, c.body}), "bad.vnf"), nullptr) << c.what;
    EXPECT_EQ(m_sink.m_messages.size(), 1u) << c.what;
    if (!m_sink.m_messages.empty()) {
      EXPECT_EQ(m_sink.m_messages[0].text, "Kan ikke åpne dokumentet.\n" + PathOf("bad.vnf") + "\n" + c.cause)
          << c.what;
    }
    EXPECT_EQ(CFileItem::s_nInstances, before) << c.what;
  }
}

TEST_F(DocumentFile, ARunRecordOfAFileBeforeVersion605GetsEmptyProjectHeadings) {
  CRunDocument made;
  made.OnNewDocument();
  CTestRunRecord* root = made.Root();
  root->m_strHeaderProjectHeading = "X31";
  root->m_strFirstPageProjectHeading = "X32";
  root->m_strFooterText = "fot";
  auto* item = static_cast<CFileItem*>(root->m_pItems->GetAt(root->m_pItems->AddTail(nullptr, 0, nullptr)));
  item->m_nValue = 9;
  Bytes bytes = SaveToBytes(made);
  // Without the two texts, in version 604.
  for (const char* text : {"\x03X31", "\x03X32"}) {
    auto at = std::search(bytes.begin(), bytes.end(), text, text + 4);
    ASSERT_NE(at, bytes.end());
    bytes.erase(at, at + 4);
  }
  const Bytes key = Le32(1234567890 + 604);
  std::copy(key.begin(), key.end(), bytes.begin());

  CVnMultiDocTemplate runTemplate(1, RUNTIME_CLASS(CRunDocument), nullptr, nullptr);
  auto* opened = static_cast<CRunDocument*>(OpenBytes(runTemplate, bytes, "v604.vnf"));
  ASSERT_NE(opened, nullptr) << ::testing::PrintToString(m_sink.Texts());
  EXPECT_EQ(opened->Root()->m_strHeaderProjectHeading, "");
  EXPECT_EQ(opened->Root()->m_strFirstPageProjectHeading, "");
  EXPECT_EQ(opened->Root()->m_strFooterText, "fot");
  EXPECT_EQ(opened->Root()->m_pItems->GetRecordCount(), 1);
  EXPECT_EQ(opened->Root()->m_fonts.GetRecordCount(), 12);
  EXPECT_EQ(opened->Root()->m_blankLines.GetRecordCount(), 7);
}

// Items of the first list, each pointing to the next: written from the
// first, every item is written inside the one before it (with its back
// reference one level deeper), so the chain nests as deep as it is long.
void MakeChain(CFileDocument& document, int count) {
  std::vector<CFileItem*> items;
  for (int i = 0; i < count; ++i) items.push_back(document.Add(document.Root()->m_pFirst, i, ""));
  for (size_t i = 0; i + 1 < items.size(); ++i) items[i]->SetPointer(items[i + 1], 2);
}

bool SameFile(const std::string& path, const Bytes& bytes) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {}) == bytes;
}

// What the writer writes the reader reads: a chain as deep as a reader
// follows is saved and opens whole; one deeper is refused at the save with
// its message before anything is written, and the file saved before stays
// as it was.
TEST_F(DocumentFile, AChainIsSavedAsDeepAsItOpensAndNoDeeper) {
  const std::string path = PathOf("kjede.vnf");
  constexpr int kDeepest = CArchive::kMaxObjectNesting - 2;
  {
    CFileDocument made;
    made.OnNewDocument();
    MakeChain(made, kDeepest);
    ASSERT_TRUE(made.OnSaveDocument(path.c_str())) << ::testing::PrintToString(m_sink.Texts());
  }
  auto* opened = static_cast<CFileDocument*>(m_template.OpenDocumentFile(path.c_str()));
  ASSERT_NE(opened, nullptr) << ::testing::PrintToString(m_sink.Texts());
  CVnRecordList* items = opened->Root()->m_pFirst;
  ASSERT_EQ(items->GetRecordCount(), kDeepest);
  int i = 0;
  for (POSITION pos = items->GetHeadPosition(); pos; ++i) {
    CVnRecord* item = items->GetNext(pos);
    ASSERT_EQ(item->GetInt(0), i);
    ASSERT_EQ(item->GetPointer(2), pos ? items->GetAt(pos) : nullptr) << i;
  }
  Discard(opened);
  std::ifstream saved(path, std::ios::binary);
  const Bytes before{std::istreambuf_iterator<char>(saved), {}};
  ASSERT_FALSE(before.empty());

  CFileDocument deeper;
  deeper.OnNewDocument();
  MakeChain(deeper, CArchive::kMaxObjectNesting + 10);
  m_sink.m_messages.clear();
  EXPECT_FALSE(deeper.OnSaveDocument(path.c_str()));
  ASSERT_EQ(m_sink.Texts().size(), 1u);
  EXPECT_NE(m_sink.Texts()[0].find("Dataene har for mange nivåer inne i hverandre og kan ikke lagres."),
            std::string::npos)
      << m_sink.Texts()[0];
  EXPECT_TRUE(SameFile(path, before)) << "the file saved before stays";
}

TEST_F(DocumentFile, ColumnsAreStoredInTheOrderOfTheColumnMap) {
  // Columns 0, 1, 2 and 3 declared in this order are stored 3, 2, 1, 0 (the
  // fixture shows 4 .. 0); a run record's columns 0-13, 31 and 32 end with 31
  // and 32 after column 0.
  CRunDocument made;
  made.OnNewDocument();
  CTestRunRecord* root = made.Root();
  root->m_nLayoutFlags = 0x01020304;
  root->m_strFirstPageDocHeading = "H12";
  root->m_strLastPageText = "L13";
  root->m_strHeaderProjectHeading = "P31";
  root->m_strFirstPageProjectHeading = "P32";
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    root->EnsureRecordInfo()->WriteValues(ar, root);
    ar.Close();
  }
  const Bytes& bytes = file.Data();
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Text("L13"));
  const Bytes tail = Concat({Le32(0x01020304), Text("P31"), Text("P32")});
  EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
}

}  // namespace
