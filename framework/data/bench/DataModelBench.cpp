// Costs of the data model's hot paths: typed setters with notification, and
// list insertion with its undo and redo. Reported, not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

// A record with a double and an int column.
class CBenchRecord : public CVnRecord {
  DECLARE_SERIAL(CBenchRecord)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareIntColumn(ex, &m_int, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ex.GetRecordInfo()->AddColumn(1,
                                  std::make_unique<CVnColInfo>(CVnColInfo::kDouble, MemberOffset(&m_double)));
  }
  int m_int = 0;
  double m_double = 0.0;
};
IMPLEMENT_SERIAL(CBenchRecord, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CBenchRecord)

// The root: one owned list of bench records.
class CBenchRoot : public CVnRecord {
  DECLARE_SERIAL(CBenchRoot)
  DECLARE_VN_RECORDINFO()

 public:
  void InitNew() override {
    CVnRecord::InitNew();
    m_pList = new CVnRecordList;
    m_pList->SetOwned(TRUE);
    AddChildList(m_pList);
  }
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList*, int, int) override {
    return std::make_unique<CBenchRecord>();
  }
  CVnRecordList* m_pList = nullptr;
};
IMPLEMENT_SERIAL(CBenchRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CBenchRoot)

struct Document {
  Document() {
    root = new CBenchRoot;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
  }
  CZebDocument document;
  CBenchRoot* root;
};

// A million double values through the user-input setter, which stores the
// value, marks the document and tells a grid description bound to the
// record's list (no action recorded: the undo item is not even made).
void BM_EditDoubleWithNotification(benchmark::State& state) {
  Document doc;
  doc.root->m_pList->AddTail(nullptr, 0, nullptr);
  CVnRecord* record = doc.root->m_pList->GetRecordAt(0);
  CVnSpreadInfo grid;
  grid.SetSource(doc.root->m_pList);
  grid.SetColumn(0, 1, -1, nullptr);
  grid.RegisterColumnOnce(0);
  double value = 0.0;
  for (auto _ : state) {
    for (int i = 0; i < 1000000; ++i) record->EditDouble(value += 1.0, 0, nullptr, 1);
  }
  // Seconds per set (shown with an SI prefix: "n" for nanoseconds).
  state.counters["per_set"] =
      benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditDoubleWithNotification)->Unit(benchmark::kMillisecond);

// The same through the plain setter inside an undo action (an undo item per
// set).
void BM_SetDoubleInsideAnAction(benchmark::State& state) {
  Document doc;
  doc.root->m_pList->AddTail(nullptr, 0, nullptr);
  CVnRecord* record = doc.root->m_pList->GetRecordAt(0);
  double value = 0.0;
  for (auto _ : state) {
    doc.document.GetUndoList()->BeginAction(27446);
    for (int i = 0; i < 1000000; ++i) record->SetDouble(value += 1.0, 1);
    doc.document.GetUndoList()->EndAction();
    state.counters["per_set"] =
        benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.PauseTiming();
    doc.document.GetUndoList()->Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SetDoubleInsideAnAction)->Unit(benchmark::kMillisecond);

constexpr int kRecords = 100000;

// 100,000 records appended inside one undo action.
void BM_Insert100kInOneAction(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<Document>();
    state.ResumeTiming();
    CVnUndoList* undo = doc->document.GetUndoList();
    undo->BeginAction(27440);
    for (int i = 0; i < kRecords; ++i) doc->root->m_pList->AddTail(nullptr, 0, nullptr);
    undo->EndAction();
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insert100kInOneAction)->Unit(benchmark::kMillisecond);

// Undo of that action (every record removed into the redo action), then its
// redo.
void BM_UndoAndRedo100k(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<Document>();
    CVnUndoList* undo = doc->document.GetUndoList();
    undo->BeginAction(27440);
    for (int i = 0; i < kRecords; ++i) doc->root->m_pList->AddTail(nullptr, 0, nullptr);
    undo->EndAction();
    state.ResumeTiming();
    if (state.range(0) == 0) {
      undo->Undo();
    } else {
      state.PauseTiming();
      undo->Undo();
      state.ResumeTiming();
      undo->Redo();
    }
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoAndRedo100k)->Arg(0)->Arg(1)->ArgNames({"redo"})->Unit(benchmark::kMillisecond);

}  // namespace
