// Benchmarks of what a user's commands cost in the running program (report
// only): the program started offscreen with its standard table, a design
// document made with File New, the commands given through its main window.
//
// BM_CalculateCommand: Data -> Beregning with the calculation dialog
// answered OK (through the main window, and given to a document of the
// program's class that has no window), on the beam of the statics benchmarks (StaticsBenchModel.h:
// 20 spans, 30 load cases, the generated combinations) of glulam GL32h
// 115 x 630 with the timber design, and on a small beam (3 spans, 3 load
// cases). The large design is timed on its first command and on the command
// after 20 earlier ones. Each reports the run
// record's own work on the same design in a document of no window after as
// many earlier runs ("run_ms": the calculation record's Run(), what
// BM_DesignRun times, timed before the command and after it in turn) and
// the command's time over it ("of_run").
//
// BM_CloseDocument: Fil -> Lukk (the save question answered "Nei") on the
// large design as calculated, and after its 30 load cases were copied and pasted
// over themselves (copied and pasted on the tree's load-case item), Angre and
// Gjenopprett; the untouched close's time is reported beside the other
// ("untouched_ms") and the ratio ("of_untouched").

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "beam/statics/bench/StaticsBenchModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/TreeCtrl.h"
#include "platform/gui/tests/TestPlatform.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/bench/GlulamDesign.h"
#include "programs/VNKALB/dialogs/TreModelDlg.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A smoke run (every benchmark once, under the test build's sanitizers)
// gives the large design 1 earlier command instead of 20, and makes it of
// 4 spans and 6 load cases: it shows that every benchmark still runs to
// its end, not what it costs.
bool IsSmokeRun() { return ::getenv("QV_BENCH_SMOKE") != nullptr; }

struct BeamSize {
  int spans, loadCases;
};
BeamSize LargeBeam() {
  return IsSmokeRun() ? BeamSize{4, 6} : BeamSize{statics_bench::kSpans, statics_bench::kLoadCases};
}

// The program as a user starts it, in a settings folder of its own; the
// save question on closing is answered "Nei", every other message with
// its default button.
class CBenchProgram : public CVnKalbroApp {
 public:
  int DoMessageBox(const std::string&, UINT type, UINT) override {
    return (type & 0xF) == MB_YESNOCANCEL ? IDNO : DefaultAnswer(type);
  }
  CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(GetMainWnd()); }
};

// The program of the benchmark that runs now: started by its Setup and
// ended by its Teardown, as a user starts and ends it.
std::unique_ptr<CBenchProgram>& ProgramSlot() {
  static std::unique_ptr<CBenchProgram> program;
  return program;
}

CBenchProgram& Program() { return *ProgramSlot(); }

void StartProgram(const benchmark::State&) {
  static const bool platform = [] {
    std::string folder = std::filesystem::temp_directory_path().string() + "/qvint-bench-XXXXXX";
    if (::mkdtemp(folder.data())) ::setenv("XDG_CONFIG_HOME", folder.c_str(), 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return EnsureTestPlatform("VNKALB");
  }();
  static_cast<void>(platform);
  auto program = std::make_unique<CBenchProgram>();
  if (!program->InitInstance()) return;
  program->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
  ProcessPendingEvents();
  ProgramSlot() = std::move(program);
}

void StopProgram(const benchmark::State&) {
  if (!ProgramSlot()) return;
  EndProgram(*ProgramSlot());
  ProgramSlot().reset();
}

void Command(UINT id) {
  Program().Frame()->SendMessage(WM_COMMAND, id, 0);
  ProcessPendingEvents();
  Program().OnIdle(0);
}

CProLibProfil* StandardProfil(const char* path, const char* name) {
  for (CVnProLibProfilDoc* table : Program().GetTableDocuments()) {
    CProLibProfilTabell* list = table->GetTableRoot()->FindTableListByPath(path);
    for (int i = 0; list && i < list->GetRecordCount(); ++i)
      if (list->GetRecordAt(i)->GetString(0) == name)
        return static_cast<CProLibProfil*>(list->GetRecordAt(i));
  }
  return nullptr;
}

using design_bench::Calculation;

// The design into a new run record, of the standard glulam 115 x 630.
bool BuildDesign(CKalbroVnRec* root, int spans, int loadCases) {
  return design_bench::BuildGlulamDesign(root, StandardProfil("//STD/NOR/TIM/R/GLUE", "115x630"), spans,
                                         loadCases) != nullptr;
}

// File New with "Kalbro" chosen and the design built into it; none when
// the program could not make it.
CVnKalbroDoc* NewDesign(int spans, int loadCases) {
  CDialog::SetModalHook([](CDialog& d) {
    if (auto* model = dynamic_cast<CTreModelDlg*>(&d)) {
      SimulateClick(model->GetDlgItem(2155), CPoint(3, 4));
      ProcessPendingEvents();
      SimulateClick(model->GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    }
  });
  Command(ID_FILE_NEW);
  CDialog::SetModalHook(nullptr);
  CMDIChildWnd* child = Program().Frame()->MDIGetActive();
  auto* document = child ? dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument()) : nullptr;
  if (!document) return nullptr;
  child->MDIMaximize();
  if (!BuildDesign(document->GetKalbroRoot(), spans, loadCases)) return nullptr;
  document->UpdateAllViews(nullptr, 0, nullptr);
  ProcessPendingEvents();
  return document;
}

// The same design in a document of no window, run by its calculation
// record alone (what BM_DesignRun times): made and run `before` times
// ahead, so that its next run is timed right beside the command.
class CRunRecordTwin {
 public:
  CRunRecordTwin(int spans, int loadCases, int before) {
    m_document.SetRunRecord(m_pRoot);
    m_pRoot->AttachToList(nullptr);
    m_pRoot->InitNewModel(CLodviVnRec::kTimberBeam);
    m_bReady = BuildDesign(m_pRoot, spans, loadCases);
    for (int i = 0; i < before && m_bReady; ++i) m_bReady = Run();
  }
  // The seconds of its next run, or 0 when it failed.
  double TimeRun() {
    if (!m_bReady) return 0.0;
    const Clock::time_point start = Clock::now();
    return Run() ? Seconds(Clock::now() - start) : 0.0;
  }

 private:
  bool Run() { return Calculation(m_pRoot)->Run() == KalbroCalcFlags::kAllDone; }

  CZebDocument m_document;
  CKalbroVnRec* m_pRoot = new CKalbroVnRec;  // the document's
  bool m_bReady = false;
};

// Data -> Beregning from the main window, the dialog answered with OK.
void Calculate() {
  CDialog::SetModalHook([](CDialog& d) {
    SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  Command(CZebDocument::kCalculateCommand);
  CDialog::SetModalHook(nullptr);
}

// Fil -> Lukk on the active document window.
void Close() { Command(ID_FILE_CLOSE); }

// The design in a document of the program's class that has no window, made
// by hand as a headless caller makes it; the command is given to the
// document itself.
CVnKalbroDoc* NewWindowlessDesign(int spans, int loadCases) {
  // The model a new document takes, as "Kalbro" chosen in File New sets it.
  Program().SetModelType(CLodviVnRec::kTimberBeam);
  auto* document = new CVnKalbroDoc;
  if (!document->OnNewDocument() || !BuildDesign(document->GetKalbroRoot(), spans, loadCases)) {
    delete document;
    return nullptr;
  }
  return document;
}

void CalculateIn(CVnKalbroDoc* document) {
  CDialog::SetModalHook([](CDialog& d) {
    SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  document->OnCmdMsg(CZebDocument::kCalculateCommand, CN_COMMAND, nullptr, nullptr);
  CDialog::SetModalHook(nullptr);
}

// The command on the large design (after `before` earlier commands, fewer
// in a smoke run) or on the small beam, through the program's main window
// or on a document of no window.
void BM_CalculateCommand(benchmark::State& state) {
  if (!ProgramSlot()) {
    state.SkipWithError("the program did not start");
    return;
  }
  const bool large = state.range(0) != 0;
  const int before =
      IsSmokeRun() ? std::min<int>(static_cast<int>(state.range(1)), 1) : static_cast<int>(state.range(1));
  const bool windows = state.range(2) != 0;
  const int spans = large ? LargeBeam().spans : 3;
  const int loadCases = large ? LargeBeam().loadCases : 3;
  double command = 0.0, run = 0.0;
  // Whichever of the two runs first after the last iteration's documents
  // went reuses the memory they freed, and the other one asks the system
  // for new pages: the order changes from one iteration to the next, so
  // that neither of them always has the warm memory.
  bool twinFirst = true;
  for (auto _ : state) {
    CRunRecordTwin twin(spans, loadCases, before);
    CVnKalbroDoc* document = windows ? NewDesign(spans, loadCases) : NewWindowlessDesign(spans, loadCases);
    if (!document) {
      state.SkipWithError("the design document could not be made");
      return;
    }
    auto calculate = [&] { windows ? Calculate() : CalculateIn(document); };
    for (int i = 0; i < before; ++i) calculate();
    // The run record's time right beside the command's, so that the
    // machine's changes of speed meet both alike.
    double runSeconds = twinFirst ? twin.TimeRun() : 0.0;
    const Clock::time_point start = Clock::now();
    calculate();
    const double seconds = Seconds(Clock::now() - start);
    if (!twinFirst) runSeconds = twin.TimeRun();
    twinFirst = !twinFirst;
    state.SetIterationTime(seconds);
    command += seconds;
    run += runSeconds;
    if (runSeconds <= 0.0) state.SkipWithError("the design run failed");
    if ((document->GetCalcFlags() & KalbroCalcFlags::kAllDone) != KalbroCalcFlags::kAllDone)
      state.SkipWithError("the command gave no result");
    if (windows)
      Close();
    else
      delete document;
  }
  run /= static_cast<double>(state.iterations());
  command /= static_cast<double>(state.iterations());
  state.counters["run_ms"] = 1000.0 * run;
  state.counters["of_run"] = run > 0.0 ? command / run : 0.0;
}
BENCHMARK(BM_CalculateCommand)
    ->ArgNames({"large", "before", "windows"})
    ->Args({1, 0, 1})
    ->Args({1, 20, 1})
    ->Args({0, 0, 1})
    ->Args({1, 0, 0})
    ->Args({1, 20, 0})
    ->Args({0, 0, 0})
    ->Setup(StartProgram)
    ->Teardown(StopProgram)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Fil -> Lukk on the large design, untouched and after a paste of its load
// cases, Angre and Gjenopprett.
void BM_CloseDocument(benchmark::State& state) {
  if (!ProgramSlot()) {
    state.SkipWithError("the program did not start");
    return;
  }
  double closing = 0.0, untouched = 0.0;
  for (auto _ : state) {
    CVnKalbroDoc* document = NewDesign(LargeBeam().spans, LargeBeam().loadCases);
    if (!document) {
      state.SkipWithError("the design document could not be made");
      return;
    }
    Calculate();
    Clock::time_point start = Clock::now();
    Close();
    untouched += Seconds(Clock::now() - start);

    document = NewDesign(LargeBeam().spans, LargeBeam().loadCases);
    if (!document) {
      state.SkipWithError("the design document could not be made");
      return;
    }
    Calculate();
    CLodvieTreeControlView* tree = nullptr;
    for (CView* view : document->GetViews())
      if (auto* t = dynamic_cast<CLodvieTreeControlView*>(view)) tree = t;
    CTreeItemRef item =
        tree ? tree->FindItemByObject(document->GetKalbroRoot()->GetLoadCases()->GetChangeView(0, TRUE))
             : CTreeItemRef();
    if (!item.IsNull()) tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    if (item.IsNull() || !item.GetRect(&rect, TRUE)) {
      state.SkipWithError("no load-case item in the tree");
      return;
    }
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
    const int steps = document->GetUndoList()->GetUndoCount();
    Command(ID_EDIT_COPY);
    Command(ID_EDIT_PASTE);
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_REDO);
    if (document->GetUndoList()->GetUndoCount() != steps + 1) {
      state.SkipWithError("the paste was not redone");
      return;
    }
    start = Clock::now();
    Close();
    const double seconds = Seconds(Clock::now() - start);
    state.SetIterationTime(seconds);
    closing += seconds;
  }
  state.counters["untouched_ms"] = 1000.0 * untouched / static_cast<double>(state.iterations());
  state.counters["of_untouched"] = untouched > 0.0 ? closing / untouched : 0.0;
}
BENCHMARK(BM_CloseDocument)
    ->Setup(StartProgram)
    ->Teardown(StopProgram)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
