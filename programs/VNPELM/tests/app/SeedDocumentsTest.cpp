// The seeds of VNPELM's document fuzz target, made by the program itself: a
// computed cross-section document (C24 in climate class 2, two load cases
// of different classes, the member's buckling and lateral-torsional
// lengths, the section moved up the standard table by the sizing), and new
// documents with a part of their tree taken away or changed (the seeds of
// the refusals); and, for VNKALB's target, the computed document under the
// beam program's module. The seeds in the source tree are what the
// program writes today (QV_WRITE_SEEDS=1 writes them anew). Every seed
// meant to open opens in the program, through Fil → Åpne, and gets through
// the fuzz target's reader; every other seed is refused by that reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/fuzz/DocumentFuzzHarness.h"
#include "framework/ui/tests/DamagedDocumentSupport.h"
#include "framework/ui/tests/SeedCorpusSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/fuzz/PelmoFuzzDocument.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

namespace fs = std::filesystem;
using SeedDocumentsTest = PelmoAppTest;

const std::string kCorpus = QV_PROGRAMS_DIR "/VNPELM/fuzz/corpus/document";
const std::string kBeamCorpus = QV_PROGRAMS_DIR "/VNKALB/fuzz/corpus/document";

// The seeds that are documents of this program; every other seed of the
// corpus is one that the reader refuses.
const std::set<std::string> kOpening = {"computed-cross-section.vne"};

}  // namespace

TEST_F(SeedDocumentsTest, TheSeedsAreTheProgramsDocumentsOfTodayAndThoseMeantToOpenOpen) {
  const std::string made = Root() + "/laget";
  fs::create_directories(made);
  auto at = [&](const char* name) { return made + "/" + name; };
  CMainFrame* frame = m_app->Frame();
  CDocTemplate* documents = m_app->GetMainDocTemplate();
  ASSERT_NE(documents, nullptr);
  auto saveAndClose = [&](CVnPelmoDoc* document, const char* name) {
    EXPECT_TRUE(document->OnSaveDocument(at(name).c_str()));
    document->OnCloseDocument();
    ProcessPendingEvents();
    return seed_corpus::WithSeedStamps(seed_corpus::ReadBytes(at(name)));
  };

  // The computed section: from the standard table's first sawn row that is
  // higher than wide, the sizing moves it to one that holds both cases.
  CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(table, nullptr);
  CProLibProfil* first = FirstSawnSection(table, HigherThanWide);
  ASSERT_NE(first, nullptr);
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CPelmoAnalVnRec* root = document->GetPelmoRoot();
  MakeC24InClimateClass2(root);
  ASSERT_TRUE(root->GetGeometry()->SelectProfil(first));
  SetLengths(root->GetMember());
  for (const LoadCase& load : {LoadCase{-20, 0, 3, 5, 0, 2}, LoadCase{8, 0.5f, 1.5f, 2, 0.4f, 3}})
    ASSERT_NE(AddLoadCase(root, load), nullptr);
  root->GetCalculationList()->GetRecordAt(0)->SetBool(TRUE, CPelmoBerRec::kColAutoSizing);
  {
    CScopedHook hook(&CDialog::SetModalHook,
                     [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
    Command(document, 26080);
  }
  ASSERT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  ASSERT_EQ(document->GetCalcFlags(), CPelmoAnalVnRec::kResultsValid);
  EXPECT_NE(root->GetGeometry()->GetProfil(), first) << "the sizing moved the section";
  const std::vector<char> computed = saveAndClose(document, "tverrsnitt.vne");
  EXPECT_TRUE(seed_corpus::KeepSeed(kCorpus, "computed-cross-section.vne", computed));
  // For VNKALB's target: the section's tree under the beam program's
  // module.
  std::vector<char> underKalbro = computed;
  ASSERT_GT(underKalbro.size(), 40u);
  ASSERT_EQ(underKalbro[32], 14);
  underKalbro[32] = 15;
  EXPECT_TRUE(seed_corpus::KeepSeed(kBeamCorpus, "cross-section-tree.vnf", underKalbro));

  // New documents with one part of their tree changed or taken away.
  auto damaged = [&](const char* name, const std::function<void(CPelmoAnalVnRec*)>& change) {
    CVnPelmoDoc* made = NewDocument();
    ASSERT_NE(made, nullptr);
    change(made->GetPelmoRoot());
    EXPECT_TRUE(seed_corpus::KeepSeed(kCorpus, name, saveAndClose(made, name)));
  };
  auto empty = [](CVnRecordList* list) {
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRecordCount(), 1);
    list->RemoveAll(0, nullptr);
  };
  damaged("unknown-model-type.vne",
          [](CPelmoAnalVnRec* made) { made->SetInt(4, CPelmoAnalVnRec::kColModelType); });
  damaged("no-calculation-record.vne", [&](CPelmoAnalVnRec* made) { empty(made->GetCalculationList()); });
  damaged("no-member.vne", [&](CPelmoAnalVnRec* made) { empty(made->GetMemberList()); });
  damaged("no-section-point.vne", [&](CPelmoAnalVnRec* made) {
    ASSERT_NE(made->GetMember(), nullptr);
    empty(made->GetMember()->GetChildList(CStavVnElem::kSections));
  });
  ASSERT_TRUE(documents->GetDocuments().empty());
  if (HasFailure()) return;

  // Every seed of the corpus: those meant to open open in the program (a
  // copy of them, so that no lock file comes into the corpus), as the user
  // opens them, with their results, and get through the fuzz target's
  // reader; the others are refused by that reader.
  std::set<std::string> opened;
  for (const std::string& name : seed_corpus::SeedNames(kCorpus)) {
    SCOPED_TRACE(name);
    const std::vector<char> bytes = seed_corpus::ReadBytes(kCorpus + "/" + name);
    m_app->messages.clear();
    const document_fuzz::Outcome outcome = document_fuzz::ReadDocument(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), NewPelmoFuzzDocument);
    if (!kOpening.count(name)) {
      EXPECT_EQ(outcome, document_fuzz::Outcome::refused);
      continue;
    }
    EXPECT_EQ(outcome, document_fuzz::Outcome::read);
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    const std::string copy = Root() + "/" + name;
    fs::copy_file(kCorpus + "/" + name, copy);
    damaged_document::OpenThroughFileDialog(frame, copy);
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    ASSERT_EQ(documents->GetDocuments().size(), 1u);
    auto* opening = dynamic_cast<CVnPelmoDoc*>(documents->GetDocuments().front());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(damaged_document::VisibleDocumentWindows(frame), 1);
    EXPECT_EQ(opening->GetCalcFlags(), CPelmoAnalVnRec::kResultsValid);
    EXPECT_FALSE(opening->IsModified());
    opening->OnCloseDocument();
    ProcessPendingEvents();
    opened.insert(name);
  }
  EXPECT_EQ(opened, kOpening);
}
