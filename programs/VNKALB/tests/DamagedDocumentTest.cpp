// Files that are not what VNKALB writes, opened as a user opens a document:
// a valid header followed by zeros (1 KB, and 200 MB), a beam of a kind the
// program never makes, a design without its calculation record, material or
// supports, and a cross-section document's tree under a beam header. Each is
// refused with the file message and nothing opens: no document, no window,
// no lock file. The document they were made from opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/LodviVnRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/DamagedDocumentSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroVnRec.h"

namespace {

namespace fs = std::filesystem;

constexpr char kDamagedProgramName[] = "VNKALB";
using DamagedProgram = CRecordedProgram<CVnKalbroApp, CMainFrame>;
using DamagedDocumentTest = ProgramTest<kDamagedProgramName>;

// A document VNPELM wrote (the cross-section program's fuzz seed).
const std::string kCrossSectionDocument =
    QV_PROGRAMS_DIR "/VNPELM/fuzz/corpus/document/computed-cross-section.vne";

using namespace damaged_document;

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
