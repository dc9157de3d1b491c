// Saving and opening a project book of 100,000 records: the file's bytes per
// second both ways. Reported, not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/AtomicFile.h"

namespace {

constexpr int kFileRecords = 100000;
constexpr int kTargets = 1000;

// A record as the programs' input records look: a number, a name, a float, a
// time and a pointer.
class CFileBenchItem : public CVnRecord {
  DECLARE_SERIAL(CFileBenchItem)
  DECLARE_VN_RECORDINFO()

 public:
  // The column numbers are the ones the accessors take: MakeDocument passes 4 to SetPointer to
  // reach m_target, so a renumbering here must be followed there.
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareIntColumn(ex, &m_nValue, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareStringColumn(ex, &m_strName, 1, 0, 0, nullptr);
    DeclareFloatColumn(ex, &m_fAmount, 2, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ex.GetRecordInfo()->AddColumn(3, std::make_unique<CVnColInfo>(CVnColInfo::kTime, MemberOffset(&m_time)));
    DeclarePointerColumn(ex, &m_target, 4, 0);
  }
  int m_nValue = 0;
  std::string m_strName;
  float m_fAmount = 0.0f;
  CTime m_time;
  CVnRecordPtr m_target;
};
IMPLEMENT_SERIAL(CFileBenchItem, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFileBenchItem)

// The run record: the records, and the records they point to.
class CFileBenchRoot : public CVnRecord {
  DECLARE_SERIAL(CFileBenchRoot)
  DECLARE_VN_RECORDINFO()

 public:
  void InitNew() override {
    CVnRecord::InitNew();
    for (CVnRecordList** list : {&m_pItems, &m_pTargets}) {
      *list = new CVnRecordList;
      (*list)->SetOwned(TRUE);
      AddChildList(*list);
    }
  }
  // Both lists get the same class whichever of them asks, which is what makes the static_casts in
  // MakeDocument valid.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList*, int, int) override {
    return std::make_unique<CFileBenchItem>();
  }
  CVnRecordList* m_pItems = nullptr;
  CVnRecordList* m_pTargets = nullptr;
};
IMPLEMENT_SERIAL(CFileBenchRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFileBenchRoot)

class CFileBenchDocument : public CZebDocument {
  DECLARE_DYNCREATE(CFileBenchDocument)

 public:
  // The root must stand before a file is read: the stored body has no class tag for the run
  // record, so the document has to bring one of the right class. SetRunRecord takes ownership,
  // hence the plain new.
  CFileBenchDocument() {
    auto* root = new CFileBenchRoot;
    SetRunRecord(root);
    root->AttachToList(nullptr);
  }
  CFileBenchRoot* Root() const { return static_cast<CFileBenchRoot*>(GetRunRecord()); }
};
IMPLEMENT_DYNCREATE(CFileBenchDocument, CZebDocument)

// A document of kFileRecords records, every tenth pointing to one of kTargets
// records of the second list.
std::unique_ptr<CFileBenchDocument> MakeDocument() {
  auto document = std::make_unique<CFileBenchDocument>();
  document->OnNewDocument();
  CFileBenchRoot* root = document->Root();
  // The targets are made first, since the items below point to them.
  for (int i = 0; i < kTargets; ++i) {
    auto* target =
        static_cast<CFileBenchItem*>(root->m_pTargets->GetAt(root->m_pTargets->AddTail(nullptr, 0, nullptr)));
    target->m_nValue = i;
    target->m_strName = "Mål " + std::to_string(i);
  }
  POSITION targets = root->m_pTargets->GetHeadPosition();
  for (int i = 0; i < kFileRecords; ++i) {
    auto* item =
        static_cast<CFileBenchItem*>(root->m_pItems->GetAt(root->m_pItems->AddTail(nullptr, 0, nullptr)));
    item->m_nValue = i;
    item->m_strName = "Post nummer " + std::to_string(i);
    item->m_fAmount = static_cast<float>(i) * 0.5f;
    item->m_time = CTime(1000000000 + i);
    if (i % 10 == 0) {
      // GetNext moves the position on and leaves it null after the last target, so the round
      // starts again: item 0 points to target 0, item 9990 to target 999 and item 10000 to target
      // 0. The 10,000 pointers give each target ten.
      if (!targets) targets = root->m_pTargets->GetHeadPosition();
      item->SetPointer(root->m_pTargets->GetNext(targets), 4);
    }
  }
  return document;
}

std::string BenchPath() {
  const char* dir = std::getenv("TMPDIR");
  // The process id keeps two runs at the same time apart; within one process both benchmarks use
  // the same path, and each removes the file at its end. An unset or empty TMPDIR gives /tmp.
  return std::string(dir && *dir ? dir : "/tmp") + "/qvint-bench-" + std::to_string(::getpid()) + ".vnf";
}

void BM_SaveDocument(benchmark::State& state) {
  auto document = MakeDocument();
  const std::string path = BenchPath();
  for (auto _ : state) {
    if (!document->OnSaveDocument(path.c_str())) state.SkipWithError("the save failed");
  }
  // Read after the loop, when the file exists; the passes write the same document to the same
  // path, so the last size is taken for them all.
  const auto size = static_cast<std::int64_t>(GetFileStamp(path).size);
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["records"] = kFileRecords + kTargets;
  state.counters["file_MB"] = static_cast<double>(size) / 1e6;
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state) {
  const std::string path = BenchPath();
  // The document is a temporary, destroyed at the end of this statement, so neither making nor
  // saving it falls within the timed loop.
  MakeDocument()->OnSaveDocument(path.c_str());
  const auto size = static_cast<std::int64_t>(GetFileStamp(path).size);
  CVnMultiDocTemplate docTemplate(1, RUNTIME_CLASS(CFileBenchDocument), nullptr, nullptr);
  for (auto _ : state) {
    CVnDocument* opened = docTemplate.OpenDocumentFile(path.c_str());
    if (!opened) {
      state.SkipWithError("the open failed");
      // Leaves the loop before a null document could reach DetachDocument.
      break;
    }
    // The template owns the documents it opens: the document is taken back
    // from it to be closed.
    state.PauseTiming();
    // Destroying the document with the timer stopped keeps the release of its 101,000 records out
    // of the result.
    docTemplate.DetachDocument(opened).reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["records"] = kFileRecords + kTargets;
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

}  // namespace
