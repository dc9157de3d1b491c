// The grid over a list of ten thousand records on the real spreadsheet
// control (offscreen), beside a plain table of the toolkit over the same
// rows: the time to open the grid (bind, count the rows, fill the rows in
// view); to repaint a page whose rows are filled, with the plain table's
// time and the ratio of the two; and to scroll from the first row to the
// last a page at a time (PageDown) and by dragging the scroll bar's thumb,
// each page filled as it comes into view, in pages per second, for both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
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
#include "platform/gui/PaintWatch.h"
#include "platform/gui/PlainTable.h"
#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/WinApp.h"

namespace {

constexpr int kRows = 10000;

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

// A document of ten thousand items and a form with a grid over them on the
// left, and the plain table over the same items' texts on the right.
struct Bench {
  CZebDocument document;
  CBenchRoot* root = new CBenchRoot;
  CWnd form;
  std::unique_ptr<CBenchInfo> info;
  std::unique_ptr<CSpreadControl> grid;
  std::unique_ptr<CPlainTable> plain;

  Bench() {
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    for (int i = 0; i < kRows; ++i) {
      POSITION p = root->m_pItems->AddTail(nullptr, 0, nullptr);
      auto* item = static_cast<CBenchItem*>(root->m_pItems->GetAt(p));
      item->m_name = "Bjelke " + std::to_string(i + 1);
      item->m_value = i;
      item->m_length = 0.25f * static_cast<float>(i % 40);
    }
    form.Create(nullptr, "Tabell", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 960, 360), nullptr, 0);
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
  // The plain table beside the open grid, with the texts of the same cells
  // as the grid shows them.
  void OpenPlain() {
    plain = std::make_unique<CPlainTable>();
    CBenchInfo* cells = info.get();
    plain->CreateLike(grid.get(), CRect(480, 0, 960, 360), 23236, [cells](int col, int row) {
      std::string text;
      CVnDataCell cell = cells->GetCell(col - 1, row - 1);
      if (cell.GetRecord()) cell.GetText(text, 0, 0);
      return text;
    });
    ProcessPendingEvents();
  }
  void Close() {
    plain.reset();
    grid.reset();
    info.reset();
  }
  CSpreadCellStore* Store() { return dynamic_cast<CSpreadCellStore*>(grid->GetSheet()); }
};

Bench& TheBench() {
  EnsurePlatform();
  static Bench* bench = new Bench;
  return *bench;
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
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

// One repaint of the grid's page of filled rows, and of the plain table's
// page of the same rows, in turns. The time is the grid's; the plain
// table's goes beside it with the ratio of the two. A repaint is one paint
// of the cells and asks for no rows.
void BM_GridRepaintPage(benchmark::State& state) {
  Bench& bench = TheBench();
  bench.Open();
  bench.OpenPlain();
  CSpreadCellStore* store = bench.Store();
  store->ResetQueryCount();
  CPaintWatch watch;
  double gridSeconds = 0.0, plainSeconds = 0.0;
  long cellPaints = 0;
  for (auto _ : state) {
    watch.Reset();
    Clock::time_point start = Clock::now();
    PaintNow(bench.grid.get());
    const double grid = SecondsSince(start);
    cellPaints += watch.Paints();
    start = Clock::now();
    PaintNow(bench.plain.get());
    plainSeconds += SecondsSince(start);
    gridSeconds += grid;
    state.SetIterationTime(grid);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plainSeconds / runs * 1000.0;
  state.counters["ratio"] = plainSeconds > 0 ? gridSeconds / plainSeconds : 0.0;
  state.counters["paints"] = static_cast<double>(cellPaints) / runs;
  state.counters["rows asked"] = store->QueriedRows();
  bench.Close();
}
BENCHMARK(BM_GridRepaintPage)->Unit(benchmark::kMillisecond)->UseManualTime();

// Scrolls the table from its first row to its last, one step at a time
// (each step followed by the paints it caused); the steps taken.
using Step = std::function<bool()>;
int ScrollThrough(const Step& step) {
  int pages = 0;
  while (step()) {
    ProcessPendingEvents();
    ++pages;
  }
  return pages;
}

constexpr int kThumbSteps = 500;

enum class Scroll { kPageDown, kThumb };

void ScrollGrid(benchmark::State& state, Scroll how) {
  Bench& bench = TheBench();
  bench.Open();
  CSpreadCellStore* store = bench.Store();
  int pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SimulateKey(VK_HOME, kSimControl);
    SimulateThumbDrag(bench.grid.get(), 0.0);
    ProcessPendingEvents();
    store->ResetQueryCount();
    state.ResumeTiming();
    int step = 0;
    pages = ScrollThrough([&] {
      if (how == Scroll::kThumb) {
        return ++step <= kThumbSteps &&
               SimulateThumbDrag(bench.grid.get(), static_cast<double>(step) / kThumbSteps);
      }
      return store->ActiveRow() < store->MaxRows() - 1 && SimulateKey(VK_NEXT);
    });
  }
  state.counters["pages"] = pages;
  state.counters["pages per second"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
  state.counters["rows asked"] = store->QueriedRows();
  bench.Close();
}

void ScrollPlain(benchmark::State& state, Scroll how) {
  Bench& bench = TheBench();
  bench.Open();
  bench.OpenPlain();
  CPlainTable* plain = bench.plain.get();
  int pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plain->SetFocus();
    SimulateKey(VK_HOME, kSimControl);
    SimulateThumbDrag(plain, 0.0);
    ProcessPendingEvents();
    state.ResumeTiming();
    int step = 0;
    int top = plain->GetTopRow();
    pages = ScrollThrough([&] {
      if (how == Scroll::kThumb)
        return ++step <= kThumbSteps && SimulateThumbDrag(plain, static_cast<double>(step) / kThumbSteps);
      // PageDown until the page no longer moves.
      if (step++ > 0) {
        const int now = plain->GetTopRow();
        if (now == top) return false;
        top = now;
      }
      return SimulateKey(VK_NEXT) != FALSE;
    });
  }
  state.counters["pages"] = pages;
  state.counters["pages per second"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
  bench.Close();
}

void BM_GridScrollPageByPage(benchmark::State& state) { ScrollGrid(state, Scroll::kPageDown); }
BENCHMARK(BM_GridScrollPageByPage)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GridScrollByThumb(benchmark::State& state) { ScrollGrid(state, Scroll::kThumb); }
BENCHMARK(BM_GridScrollByThumb)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlainTableScrollPageByPage(benchmark::State& state) { ScrollPlain(state, Scroll::kPageDown); }
BENCHMARK(BM_PlainTableScrollPageByPage)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlainTableScrollByThumb(benchmark::State& state) { ScrollPlain(state, Scroll::kThumb); }
BENCHMARK(BM_PlainTableScrollByThumb)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
