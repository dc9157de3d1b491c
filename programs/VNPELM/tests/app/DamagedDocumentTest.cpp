// Files that are not what VNPELM writes, opened as a user opens a document:
// a valid header followed by zeros (1 KB, and 200 MB), a document of a model
// type the program never makes, one without its calculation record, its
// member or the member's section point, a beam document's tree under a
// cross-section header, and a damaged document whose member is refused
// while its section-force records name their results wrongly. Each is refused with the file message and
// nothing opens: no document, no window, no lock file. The document they were made from opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/DamagedDocumentSupport.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"

namespace {

namespace fs = std::filesystem;

using DamagedDocumentTest = PelmoAppTest;

// A document VNKALB wrote (the beam program's fuzz seed).
const std::string kBeamDocument = QV_PROGRAMS_DIR "/VNKALB/fuzz/corpus/document/computed-design.vnf";
// A damaged document of this program (a seed of its fuzz target).
const std::string kDamagedMember =
    QV_PROGRAMS_DIR "/VNPELM/fuzz/corpus/document/refused-member-with-results.vne";

using namespace damaged_document;

}  // namespace

TEST_F(DamagedDocumentTest, FilesThatAreNotItsDocumentsAreRefusedAndNothingOpens) {
  const std::string folder = Root() + "/filer";
  fs::create_directories(folder);
  auto at = [&](const char* name) { return folder + "/" + name; };
  CMainFrame* frame = m_app->Frame();
  CDocTemplate* documents = m_app->GetMainDocTemplate();
  ASSERT_NE(documents, nullptr);

  // A new document (Fil → Ny) saved as it is, and new documents saved with
  // one part of their tree changed or taken away.
  auto save = [&](const char* name, const std::function<void(CPelmoAnalVnRec*)>& change) {
    CVnPelmoDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    change(document->GetPelmoRoot());
    ASSERT_TRUE(document->OnSaveDocument(at(name).c_str()));
    document->OnCloseDocument();
    ProcessPendingEvents();
    ASSERT_TRUE(documents->GetDocuments().empty());
  };
  auto empty = [](CVnRecordList* list) {
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRecordCount(), 1);
    list->RemoveAll(0, nullptr);
  };
  save("tverrsnitt.vne", [](CPelmoAnalVnRec*) {});
  save("ukjent-modell.vne", [](CPelmoAnalVnRec* root) { root->SetInt(4, CPelmoAnalVnRec::kColModelType); });
  save("uten-beregning.vne", [&](CPelmoAnalVnRec* root) { empty(root->GetCalculationList()); });
  save("uten-stav.vne", [&](CPelmoAnalVnRec* root) { empty(root->GetMemberList()); });
  save("uten-snitt.vne", [&](CPelmoAnalVnRec* root) {
    ASSERT_NE(root->GetMember(), nullptr);
    empty(root->GetMember()->GetChildList(CStavVnElem::kSections));
  });
  if (HasFatalFailure()) return;

  WriteHeaderAndZeros(at("nuller-1k.vne"), 14, 59 + 1024);
  WriteHeaderAndZeros(at("nuller-200m.vne"), 14, std::uintmax_t{200} << 20);
  // The beam program's document with the cross-section program's module in
  // its header.
  WriteUnderModule(kBeamDocument, 15, at("bjelke.vne"), 14);
  // A damaged document the fuzzer found: its member is refused while the
  // member's section-force records name their results by indexes that
  // reach records being deleted with it.
  fs::copy_file(kDamagedMember, at("resultater.vne"));
  if (HasFatalFailure()) return;
  ASSERT_FALSE(AnyLockIn(folder)) << "closed documents leave no lock";

  ExpectRefused(*m_app, frame, folder,
                {{"nuller-1k.vne", true},
                 {"nuller-200m.vne", true},
                 {"ukjent-modell.vne", true},
                 {"uten-snitt.vne", true},
                 {"uten-beregning.vne", true},
                 {"uten-stav.vne", true},
                 {"bjelke.vne", false},
                 {"resultater.vne", false}});

  m_app->messages.clear();
  CDocument* opened = m_app->OpenDocumentFile(at("tverrsnitt.vne").c_str());
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  EXPECT_EQ(VisibleDocumentWindows(frame), 1);
}

// A cross-section document whose header names a module of no program or a
// design code of none, opened through Fil → Åpne: the file message, no
// question, nothing opens.
TEST_F(DamagedDocumentTest, AHeaderOfNoKnownProgramIsRefusedWithTheFileMessageAndNoQuestion) {
  const std::string folder = Root() + "/hoder";
  fs::create_directories(folder);
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  const std::string path = folder + "/tverrsnitt.vne";
  ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
  document->OnCloseDocument();
  ProcessPendingEvents();
  ASSERT_TRUE(m_app->GetMainDocTemplate()->GetDocuments().empty());

  ExpectHeadersOfNoProgramRefused(*m_app, m_app->Frame(), path);
}
