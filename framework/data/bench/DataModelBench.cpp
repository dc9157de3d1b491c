// Costs of the data model's hot paths: typed setters with notification, list
// insertion with its undo and redo, and the removal of many records that
// point to one (outside an action, and in one whose history then goes).
// Reported, not timed.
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

// A record with a double, an int and a pointer column.
class CBenchRecord : public CVnRecord {
  DECLARE_SERIAL(CBenchRecord)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareIntColumn(ex, &m_int, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ex.GetRecordInfo()->AddColumn(1,
                                  std::make_unique<CVnColInfo>(CVnColInfo::kDouble, MemberOffset(&m_double)));
    DeclarePointerColumn(ex, &m_target, 2, 0);
  }
  int m_int = 0;
  double m_double = 0.0;
  CVnRecordPtr m_target;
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

// n records pointing to the first, removed from the list in the order they
// were made (the oldest back reference of the target first); outside an
// action each goes at once, in an action the action keeps it and the
// history then goes with it. The time per record stays the same whatever n.
void BM_RemoveReferrers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool inAction = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<Document>();
    CVnRecordList* list = doc->root->m_pList;
    list->AddTail(nullptr, 0, nullptr);
    CVnRecord* target = list->GetRecordAt(0);
    for (int i = 0; i < n; ++i) list->GetAt(list->AddTail(nullptr, 0, nullptr))->SetPointer(target, 2);
    CVnUndoList* undo = doc->document.GetUndoList();
    state.ResumeTiming();
    if (inAction) undo->BeginAction(27441);
    for (int i = 0; i < n; ++i) list->RemoveRecordAt(1, 0, nullptr);
    if (inAction) {
      undo->EndAction();
      undo->Clear();
    }
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["per_record"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RemoveReferrers)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"n", "in_action"})
    ->Unit(benchmark::kMillisecond);
