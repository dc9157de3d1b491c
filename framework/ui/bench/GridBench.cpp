// The grid over a list of ten thousand records on the real spreadsheet
// control (offscreen): the time to open it (bind, count the rows, fill the
// rows in view) and to scroll from the first row to the last a page at a
// time, each page filled as it comes into view.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/WinApp.h"

namespace {

class CBenchItem : public CVnRecord {
  DECLARE_SERIAL(CBenchItem)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    CVnRecord::DefineColumns(ex);
    DeclareStringColumn(ex, &m_name, 0, 0, 0, "");
    DeclareIntColumn(ex, &m_value, 1, 0, 0, "%i", 0, 0, 0, 0, 0);
    DeclareFloatColumn(ex, &m_length, 2, 0, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  std::string m_name;
  int m_value = 0;
  float m_length = 0.0f;
};

class CBenchRoot : public CVnRecord {
  DECLARE_SERIAL(CBenchRoot)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareIntColumn(ex, &m_count, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
  }
  void InitNew() override {
    CVnRecord::InitNew();
    m_pItems = new CVnRecordList;
    m_pItems->SetOwned(TRUE);
    AddChildList(m_pItems);
  }
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList*, int, int) override {
    return std::make_unique<CBenchItem>();
  }
  int m_count = 0;
  CVnRecordList* m_pItems = nullptr;
};

IMPLEMENT_SERIAL(CBenchItem, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CBenchItem)
IMPLEMENT_SERIAL(CBenchRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CBenchRoot)

class CBenchInfo : public CVnSpreadInfo {
 public:
  void Init(CVnDataSource* owner) override {
    CVnSpreadInfo::Init(owner);
    for (int c = 0; c < 3; ++c) SetColumn(c, c, -1, nullptr);
  }
};

void EnsurePlatform() {
  static bool done = [] {
    static char name[] = "qv_framework_ui_bench";
    static char* argv[] = {name, nullptr};
    return CWinApp::InitPlatform(1, argv) != 0;
  }();
  (void)done;
}

// A document of ten thousand items and a form with a grid over them.
struct Bench {
  CZebDocument document;
  CBenchRoot* root = new CBenchRoot;
  CWnd form;
  std::unique_ptr<CBenchInfo> info;
  std::unique_ptr<CSpreadControl> grid;

  Bench() {
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    for (int i = 0; i < 10000; ++i) {
      POSITION p = root->m_pItems->AddTail(nullptr, 0, nullptr);
      auto* item = static_cast<CBenchItem*>(root->m_pItems->GetAt(p));
      item->m_name = "Bjelke " + std::to_string(i + 1);
      item->m_value = i;
      item->m_length = 0.25f * static_cast<float>(i % 40);
    }
    form.Create(nullptr, "Tabell", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 480, 360), nullptr, 0);
  }
  void Open() {
    grid = std::make_unique<CSpreadControl>();
    grid->CreateControl(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 480, 360), &form, 23235);
    grid->SetMaxCols(3);
    grid->Init(TRUE);
    for (int c = 1; c <= 3; ++c) {
      grid->SetColumnBinding(c, -1, c - 1);
      grid->SetColumnCellType(c == 1 ? SSC_EDIT : SSC_FLOAT, c, FALSE);
    }
    info = std::make_unique<CBenchInfo>();
    info->Init(root);
    info->SetSource(root->m_pItems);
    grid->Attach(info.get());
    grid->Reload();
    grid->SetFocus();
    ProcessPendingEvents();
  }
  void Close() {
    grid.reset();
    info.reset();
  }
};

Bench& TheBench() {
  EnsurePlatform();
  static Bench* bench = new Bench;
  return *bench;
}

void BM_GridOpenTenThousandRows(benchmark::State& state) {
  Bench& bench = TheBench();
  for (auto _ : state) {
    bench.Open();
    state.PauseTiming();
    bench.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GridOpenTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_GridScrollFirstToLastRow(benchmark::State& state) {
  Bench& bench = TheBench();
  bench.Open();
  auto* store = dynamic_cast<CSpreadCellStore*>(bench.grid->GetSheet());
  int pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SimulateKey(VK_HOME, kSimControl);
    ProcessPendingEvents();
    store->ResetQueryCount();
    state.ResumeTiming();
    pages = 0;
    while (store->ActiveRow() < store->MaxRows() - 1) {
      SimulateKey(VK_NEXT);
      ProcessPendingEvents();
      ++pages;
    }
  }
  state.counters["pages"] = pages;
  state.counters["rows asked"] = store->QueriedRows();
  bench.Close();
}
BENCHMARK(BM_GridScrollFirstToLastRow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
