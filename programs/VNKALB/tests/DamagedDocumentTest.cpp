// Files that are not what VNKALB writes, opened as a user opens a document:
// a valid header followed by zeros (1 KB, and 200 MB), a beam of a kind the
// program never makes, a design without its calculation record, material or
// supports, and a cross-section document's tree under a beam header. Each is
// refused with the file message and nothing opens: no document, no window,
// no lock file. The document they were made from opens.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/LodviVnRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/fuzz/DocumentFuzzHarness.h"
#include "framework/ui/tests/DamagedDocumentSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/fuzz/KalbroFuzzDocument.h"
#include "programs/VNKALB/records/KalbroVnRec.h"

namespace {

namespace fs = std::filesystem;

constexpr char kDamagedProgramName[] = "VNKALB";
using DamagedProgram = CRecordedProgram<CVnKalbroApp, CMainFrame>;
using DamagedDocumentTest = ProgramTest<kDamagedProgramName>;

// A document VNPELM wrote (the cross-section program's fuzz seed).
const std::string kCrossSectionDocument =
    QV_PROGRAMS_DIR "/VNPELM/fuzz/corpus/document/computed-cross-section.vne";

// A computed design document VNKALB wrote (its fuzz seed): two glulam
// spans with their capacity results.
const std::string kComputedDesign = QV_PROGRAMS_DIR "/VNKALB/fuzz/corpus/document/computed-design.vnf";

using namespace damaged_document;

std::string SeedText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The program, answering No to every question (no other program starts).
class CAnsweringNoProgram : public DamagedProgram {
 public:
  int DoMessageBox(const std::string& prompt, UINT type, UINT) override {
    messages.push_back(prompt);
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : DefaultAnswer(type);
  }
};

}  // namespace

TEST_F(DamagedDocumentTest, FilesThatAreNotItsDocumentsAreRefusedAndNothingOpens) {
  const std::string folder = Root() + "/filer";
  fs::create_directories(folder);
  auto at = [&](const char* name) { return folder + "/" + name; };

  DamagedProgram app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  CDocTemplate* documents = app.GetMainDocTemplate();
  ASSERT_NE(documents, nullptr);

  // A timber design document as the user makes it (Modell → Kalbro), saved
  // as it is, and new ones saved with one part of their tree changed or
  // taken away.
  auto save = [&](const char* name, const std::function<void(CKalbroVnRec*)>& change) {
    frame->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
    ProcessPendingEvents();
    ASSERT_EQ(documents->GetDocuments().size(), 1u);
    auto* document = dynamic_cast<CVnKalbroDoc*>(documents->GetDocuments().front());
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetKalbroRoot()->GetBeamKind(), CLodviVnRec::kTimberBeam);
    change(document->GetKalbroRoot());
    ASSERT_TRUE(document->OnSaveDocument(at(name).c_str()));
    document->OnCloseDocument();
    ProcessPendingEvents();
    ASSERT_TRUE(documents->GetDocuments().empty());
  };
  auto empty = [](CVnRecordList* list) {
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetRecordCount(), 0);
    list->RemoveAll(0, nullptr);
  };
  save("bjelke.vnf", [](CKalbroVnRec*) {});
  save("ukjent-modell.vnf", [](CKalbroVnRec* root) { root->SetInt(7, CLodviVnRec::kColBeamKind); });
  save("uten-beregning.vnf",
       [&](CKalbroVnRec* root) { empty(root->GetChildList(BeamListIds::kCalculation)); });
  save("uten-materiale.vnf", [&](CKalbroVnRec* root) { empty(root->GetChildList(BeamListIds::kMaterial)); });
  save("uten-opplegg.vnf", [&](CKalbroVnRec* root) { empty(root->GetChildList(BeamListIds::kNodes)); });
  if (HasFatalFailure()) return;

  WriteHeaderAndZeros(at("nuller-1k.vnf"), 15, 59 + 1024);
  WriteHeaderAndZeros(at("nuller-200m.vnf"), 15, std::uintmax_t{200} << 20);
  // The cross-section program's document with the beam program's module in
  // its header.
  WriteUnderModule(kCrossSectionDocument, 14, at("tverrsnitt.vnf"), 15);
  if (HasFatalFailure()) return;
  ASSERT_FALSE(AnyLockIn(folder)) << "closed documents leave no lock";

  ExpectRefused(app, frame, folder,
                {{"nuller-1k.vnf", true},
                 {"nuller-200m.vnf", true},
                 {"ukjent-modell.vnf", true},
                 {"uten-beregning.vnf", true},
                 {"uten-materiale.vnf", true},
                 {"uten-opplegg.vnf", true},
                 {"tverrsnitt.vnf", false}});

  // The document they were made from opens, in its window.
  app.messages.clear();
  CDocument* opened = app.OpenDocumentFile(at("bjelke.vnf").c_str());
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EXPECT_EQ(VisibleDocumentWindows(frame), 1);
  opened->OnCloseDocument();
  EndProgram(app);
}

// A design document whose header names a module of no program or a design
// code of none, opened through Fil → Åpne: the file message, no question,
// nothing opens.
TEST_F(DamagedDocumentTest, AHeaderOfNoKnownProgramIsRefusedWithTheFileMessageAndNoQuestion) {
  const std::string folder = Root() + "/hoder";
  fs::create_directories(folder);
  DamagedProgram app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
  ProcessPendingEvents();
  CDocTemplate* documents = app.GetMainDocTemplate();
  ASSERT_EQ(documents->GetDocuments().size(), 1u);
  CDocument* document = documents->GetDocuments().front();
  const std::string path = folder + "/bjelke.vnf";
  ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
  document->OnCloseDocument();
  ProcessPendingEvents();
  ASSERT_TRUE(documents->GetDocuments().empty());

  ExpectHeadersOfNoProgramRefused(app, frame, path);
  EndProgram(app);
}

// A computed design whose capacity results have four bytes set to
// ff ff ff 7f, anywhere in the first two result records of a cross-section
// point: each such file is read, or refused with one message that names the
// file and what is wrong with it, never with an unspecified error. Where the
// damage leaves records whose pointers and back references no longer name
// each other, the message says the file's form is wrong.
TEST_F(DamagedDocumentTest, FourBytesDamagedInAResultRecordAreReadOrRefusedWithTheFileAndTheCause) {
  const std::string folder = Root() + "/resultater";
  fs::create_directories(folder);
  const std::string path = folder + "/skadet.vnf";
  const std::string original = SeedText(kComputedDesign);
  const size_t record = original.find("CTreKapTverrResult");
  ASSERT_NE(record, std::string::npos) << "the seed holds capacity results";
  ASSERT_LT(record + 256, original.size());

  DamagedProgram app;
  ASSERT_TRUE(app.InitInstance());
  const std::string refused = LoadString(61697) + "\n" + path + "\n";
  const std::string damaged = refused + LoadString(27365);
  ASSERT_EQ(LoadString(27365), "Ugyldig fil format.");
  auto damageAt = [&](size_t at, const std::string& file) {
    std::string bytes = original;
    bytes.replace(at, 4, "\xff\xff\xff\x7f", 4);
    WriteText(file, bytes);
  };
  int read = 0;
  std::vector<size_t> damagedTree;
  for (size_t at = record; at < record + 256; ++at) {
    SCOPED_TRACE(at);
    damageAt(at, path);
    app.messages.clear();
    {
      document_fuzz::CReadDocument document(NewKalbroFuzzDocument());
      document->OnOpenDocument(path.c_str());
    }
    if (app.messages.empty()) {
      ++read;
      continue;
    }
    ASSERT_EQ(app.messages.size(), 1u) << ::testing::PrintToString(app.messages);
    EXPECT_EQ(app.messages[0].rfind(refused, 0), 0u) << app.messages[0];
    EXPECT_NE(app.messages[0], refused + LoadString(27361)) << "an unspecified error";
    if (app.messages[0] == damaged) damagedTree.push_back(at);
  }
  EXPECT_GT(read, 0);
  ASSERT_FALSE(damagedTree.empty());

  // Such a file opened through Fil → Åpne: the same message; nothing opens.
  const std::string opened = folder + "/bjelke.vnf";
  damageAt(damagedTree.front(), opened);
  app.messages.clear();
  OpenThroughFileDialog(app.Frame(), opened);
  EXPECT_EQ(app.messages,
            std::vector<std::string>{LoadString(61697) + "\n" + opened + "\n" + LoadString(27365)});
  EXPECT_TRUE(app.GetMainDocTemplate()->GetDocuments().empty());
  EXPECT_EQ(VisibleDocumentWindows(app.Frame()), 0);
  EndProgram(app);
}

// Refusals of a file opened through Fil → Åpne: a computed design of a
// newer version, with a damaged first byte (a newer version then), without
// the family's magic line, of the other program (the question, answered
// No). Each gives one message that names the file and the cause, and
// nothing opens. The document they were made from opens.
TEST_F(DamagedDocumentTest, EveryRefusalNamesTheFileAndItsCause) {
  const std::string folder = Root() + "/avvist";
  fs::create_directories(folder);
  const std::string original = SeedText(kComputedDesign);
  ASSERT_EQ(original.substr(0, 4), std::string("\x40\x05\x96\x49", 4)) << "version 622";
  ASSERT_EQ(original.substr(5, 27), "<This is a Q-VINT document>");
  auto variant = [&](const char* name, size_t at, const std::string& replacement) {
    std::string bytes = original;
    bytes.replace(at, replacement.size(), replacement);
    WriteText(folder + "/" + name, bytes);
    return folder + "/" + name;
  };
  const std::string cannotOpen = LoadString(61697);
  ASSERT_EQ(cannotOpen, "Kan ikke åpne dokumentet.");
  const std::string newer = "Filen er laget med en nyere programversjon enn den du benytter.";
  struct Case {
    std::string path;
    std::string cause;
  };
  const Case cases[] = {
      {variant("nyere.vnf", 0, std::string("\x41", 1)), newer},  // version 623
      {variant("forste-byte.vnf", 0, std::string("\xff", 1)), newer},
      {variant("fremmed.vnf", 6, "t"), "Dette er ikke en Q-VINT fil."},
      {variant("tverrsnitt.vnf", kHeaderModuleOffset, std::string("\x0e", 1)),
       "Denne filen er generert av Pelmora. Vil du starte denne modulen?"},
  };

  CAnsweringNoProgram app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  CDocTemplate* documents = app.GetMainDocTemplate();
  ASSERT_NE(documents, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    app.messages.clear();
    OpenThroughFileDialog(frame, c.path);
    EXPECT_EQ(app.messages, std::vector<std::string>{cannotOpen + "\n" + c.path + "\n" + c.cause});
    EXPECT_TRUE(documents->GetDocuments().empty());
    EXPECT_EQ(VisibleDocumentWindows(frame), 0);
    EXPECT_FALSE(AnyLockIn(folder));
  }
  app.messages.clear();
  const std::string whole = variant("bjelke.vnf", 0, "");
  OpenThroughFileDialog(frame, whole);
  EXPECT_TRUE(app.messages.empty()) << ::testing::PrintToString(app.messages);
  EXPECT_EQ(documents->GetDocuments().size(), 1u);
  EndProgram(app);
}
