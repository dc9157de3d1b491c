#include "framework/ui/VnViewAudit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnDrawView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/VnEdit.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

namespace {

// -1: as the environment says; 0 or 1: as a test set it.
int g_forced = -1;
CVnViewAudit::Sink g_sink;
// The lines told at the last run, so that a finding that stands is told once.
std::set<std::string> g_told;
BOOL g_scheduled = FALSE;
// The checks the application added, each with its name.
template <typename Check>
using Named = std::vector<std::pair<Check, std::string>>;
Named<CVnViewAudit::DocumentCheck>& DocumentChecks() {
  static Named<CVnViewAudit::DocumentCheck> checks;
  return checks;
}
Named<CVnViewAudit::WindowCheck>& WindowChecks() {
  static Named<CVnViewAudit::WindowCheck> checks;
  return checks;
}
// The holds on each named check (HoldBack).
std::map<std::string, int>& Holds() {
  static std::map<std::string, int> holds;
  return holds;
}

template <typename Check>
void AddNamed(Named<Check>& checks, Check check, const char* name) {
  if (!check) return;
  for (const auto& added : checks)
    if (added.first == check) return;
  checks.emplace_back(check, name ? name : "");
}
// A run is going on (a check that makes windows paint asks for no other).
BOOL g_running = FALSE;

// A check with the menus as the idle update left them goes on.
BOOL g_atIdle = FALSE;
// A command, store or edit asked for a look since the last one at idle.
BOOL g_actedSinceIdle = FALSE;

// The messages a scheduled run waits behind: those the action posted, and
// those that they post in turn.
constexpr int kHops = 2;

BOOL EnvironmentSaysOn() {
  static const BOOL on = [] { return CVnViewAudit::IsSwitchedOnBy(std::getenv(CVnViewAudit::kSwitch)); }();
  return on;
}

std::string ClassOf(const CObject* object) {
  return object ? object->GetRuntimeClass()->m_lpszClassName : "";
}

// The view a control lies in (its own class when it lies in none).
std::string ViewOf(CWnd* window) {
  for (CWnd* w = window; w; w = w->GetParent())
    if (dynamic_cast<CView*>(w)) return ClassOf(w);
  return ClassOf(window);
}

void Add(std::vector<CVnViewAudit::Report>& reports, const std::string& title, const std::string& view,
         CVnAuditFinding finding) {
  reports.push_back({title, view, std::move(finding)});
}

void CheckEdit(CVnEdit& edit, const std::string& title, std::vector<CVnViewAudit::Report>& reports) {
  CVnControlSource* source = edit.GetControlSource();
  // What the user typed and has not stored yet is his.
  if (!source || edit.IsChanged()) return;
  if (!source->GetCell().GetRecord()) return;
  std::string expected;
  if (!source->GetText(expected)) return;
  const std::string shown = edit.GetWindowText();
  if (shown != expected)
    Add(reports, title, ViewOf(&edit), {"field " + std::to_string(edit.GetDlgCtrlID()), shown, expected});
}

void CheckBox(CCheckBox& box, const std::string& title, std::vector<CVnViewAudit::Report>& reports) {
  CVnControlSource* source = box.GetControlSource();
  if (!source || !source->GetCell().GetRecord()) return;
  BOOL value = FALSE;
  if (!source->GetBool(value)) return;
  const int shown = box.GetCheck();
  const int expected = value ? 1 : 0;
  if (shown != expected)
    Add(reports, title, ViewOf(&box),
        {"check box " + std::to_string(box.GetDlgCtrlID()), std::to_string(shown), std::to_string(expected)});
}

// An added check of the object. A check held back still looks, so that a
// check that compares what it sees with its last look keeps up, but what
// it finds is dropped.
template <typename Check, typename Object>
void RunCheck(Check check, Object* object, const std::string& name, std::vector<CVnAuditFinding>& findings) {
  if (!CVnViewAudit::IsHeldBack(name)) {
    check(object, findings);
    return;
  }
  std::vector<CVnAuditFinding> dropped;
  check(object, dropped);
}

// The first line in which two records part, for the report.
std::pair<std::string, std::string> FirstDifference(const std::vector<std::string>& a,
                                                    const std::vector<std::string>& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::string place = "line " + std::to_string(i + 1) + ": ";
  return {place + (i < a.size() ? a[i] : "(end)"), place + (i < b.size() ? b[i] : "(end)")};
}

}  // namespace

std::string CVnViewAudit::Report::Line() const {
  return std::string(kMarker) + " window «" + window + "», view " + view + ", " + finding.place +
         ": shows «" + finding.shown + "», the records give «" + finding.expected + "»";
}

BOOL CVnViewAudit::IsSwitchedOnBy(const char* value) { return value && value[0] == '1' && value[1] == '\0'; }

BOOL CVnViewAudit::IsOn() { return g_forced >= 0 ? g_forced : EnvironmentSaysOn(); }

void CVnViewAudit::SetOn(BOOL on) {
  g_forced = on ? 1 : 0;
  CVnDrawView::SetPaintRecording(on);
  g_told.clear();
}

void CVnViewAudit::SetSink(Sink sink) { g_sink = std::move(sink); }

void CVnViewAudit::AddDocumentCheck(DocumentCheck check, const char* name) {
  AddNamed(DocumentChecks(), check, name);
}

void CVnViewAudit::AddWindowCheck(WindowCheck check, const char* name) {
  AddNamed(WindowChecks(), check, name);
}

void CVnViewAudit::HoldBack(const std::string& name, BOOL held) {
  int& holds = Holds()[name];
  holds = held ? holds + 1 : std::max(0, holds - 1);
}

BOOL CVnViewAudit::IsHeldBack(const std::string& name) {
  auto found = Holds().find(name);
  return found != Holds().end() && found->second > 0;
}

BOOL CVnViewAudit::IsChanging(CDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  if (!zeb) return FALSE;
  if (zeb->IsCalculating()) return TRUE;
  CVnUndoList* undo = zeb->GetUndoList();
  return undo && (undo->IsRecording() || undo->IsLocked() || undo->IsJournalOpen());
}

void CVnViewAudit::CheckDrawView(CWnd* window, const std::string& title, std::vector<Report>& reports) {
  auto* view = dynamic_cast<CVnDrawView*>(window);
  if (!view || !view->m_hWnd || view->GetUpdateCount() > 0 || !view->IsWindowVisible()) return;
  // A paint is still to come: the picture follows then.
  if (view->GetUpdateRect(nullptr)) return;
  std::vector<std::string> painted;
  if (!view->GetPaintedRecord(painted)) return;
  const std::string name = ClassOf(view);
  // The picture on the screen against what the view's figures draw now.
  std::vector<std::string> now;
  if (!view->RecordFigures(now)) return;
  if (now != painted) {
    auto [shown, expected] = FirstDifference(painted, now);
    Add(reports, title, name, {"picture (no repaint since the figures changed)", shown, expected});
    return;
  }
  // The figures against the same view's figures made afresh from the
  // document.
  std::vector<std::string> fresh;
  if (view->RecordFiguresAnew(fresh) && fresh != now) {
    auto [shown, expected] = FirstDifference(now, fresh);
    Add(reports, title, name, {"picture (figures made afresh draw otherwise)", shown, expected});
  }
}

void CVnViewAudit::CheckWindow(CWnd* window, const std::string& title, std::vector<Report>& reports) {
  if (!window || !window->m_hWnd || window->IsDestroyPending()) return;
  std::vector<CVnAuditFinding> findings;
  if (auto* grid = dynamic_cast<CSpreadControl*>(window)) {
    grid->FindStaleCells(findings);
    for (auto& finding : findings) Add(reports, title, ViewOf(grid), std::move(finding));
  } else if (auto* tree = dynamic_cast<CTreeViewEx*>(window)) {
    tree->FindStaleItems(findings);
    for (auto& finding : findings) Add(reports, title, ClassOf(tree), std::move(finding));
  } else if (auto* edit = dynamic_cast<CVnEdit*>(window)) {
    CheckEdit(*edit, title, reports);
  } else if (auto* box = dynamic_cast<CCheckBox*>(window)) {
    CheckBox(*box, title, reports);
  } else if (dynamic_cast<CVnDrawView*>(window)) {
    CheckDrawView(window, title, reports);
  }
  findings.clear();
  for (const auto& [check, name] : WindowChecks()) RunCheck(check, window, name, findings);
  for (auto& finding : findings) Add(reports, title, ViewOf(window), std::move(finding));
  for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    CheckWindow(child, title, reports);
}

std::vector<CVnViewAudit::Report> CVnViewAudit::Check(BOOL barsCurrent) {
  const BOOL wasAtIdle = g_atIdle;
  g_atIdle = barsCurrent;
  std::vector<Report> reports = CheckWindows();
  g_atIdle = wasAtIdle;
  return reports;
}

std::vector<CVnViewAudit::Report> CVnViewAudit::CheckWindows() {
  std::vector<Report> reports;
  CWinApp* app = AfxGetApp();
  auto* frame = app ? dynamic_cast<CVnMDIFrameWnd*>(app->GetMainWnd()) : nullptr;
  if (!frame || !frame->m_hWnd || frame->IsDestroyPending()) return reports;
  // A drag runs: the views follow when it ends.
  if (CVnDrawView::GetCaptureView()) return reports;
  BOOL anyChanging = FALSE;
  std::set<CDocument*> checked;
  for (CMDIChildWnd* child : frame->GetChildFrames()) {
    if (!child || !child->m_hWnd || child->IsDestroyPending()) continue;
    CDocument* document = child->GetActiveDocument();
    if (IsChanging(document)) {
      anyChanging = TRUE;
      continue;
    }
    const std::string title = child->GetWindowText();
    CheckWindow(child, title, reports);
    // The document's own records, once however many windows show it.
    if (document && checked.insert(document).second) {
      std::vector<CVnAuditFinding> findings;
      for (const auto& [check, name] : DocumentChecks()) RunCheck(check, document, name, findings);
      for (auto& finding : findings) Add(reports, title, "document", std::move(finding));
    }
  }
  CHelpDockingWnd* help = anyChanging || IsHeldBack(kHelpPaneCheck) ? nullptr : frame->GetHelpWindow();
  if (help) {
    std::vector<CVnAuditFinding> findings;
    help->FindStaleHelp(findings);
    CMDIChildWnd* active = frame->MDIGetActive();
    for (auto& finding : findings)
      Add(reports, active ? active->GetWindowText() : std::string(), ClassOf(help), std::move(finding));
  }
  std::string expected;
  if (!anyChanging && frame->GetExpectedIdleText(expected)) {
    CWnd* bar = frame->GetMessageBar();
    const std::string shown = bar ? bar->GetWindowText() : std::string();
    if (bar && shown != expected) {
      CMDIChildWnd* active = frame->MDIGetActive();
      Add(reports, active ? active->GetWindowText() : std::string(), ClassOf(bar),
          {"status text", shown, expected});
    }
  }
  // Two checks that find the same difference (a fresh load of a cell and
  // the cell's record read on its own) tell it once.
  std::set<std::string> lines;
  reports.erase(std::remove_if(reports.begin(), reports.end(),
                               [&](const Report& report) { return !lines.insert(report.Line()).second; }),
                reports.end());
  return reports;
}

void CVnViewAudit::Run(BOOL barsCurrent) {
  if (!IsOn() || g_running) return;
  CVnDrawView::SetPaintRecording(TRUE);
  g_running = TRUE;
  std::vector<Report> reports = Check(barsCurrent);
  g_running = FALSE;
  std::set<std::string> told;
  for (const Report& report : reports) {
    std::string line = report.Line();
    if (!g_told.count(line)) {
      if (g_sink) {
        g_sink(report);
      } else {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
      }
    }
    told.insert(std::move(line));
  }
  g_told = std::move(told);
}

void CVnViewAudit::RunAtIdle() {
  // Only the first idle step after input or an action: a program left
  // alone is not looked at again (the look itself must not keep it busy).
  static long seen = -1;
  CWinApp* app = AfxGetApp();
  const long inputs = app ? app->GetInputCount() : 0;
  if (inputs == seen && !g_actedSinceIdle) return;
  seen = inputs;
  g_actedSinceIdle = FALSE;
  Run(TRUE);
}

BOOL CVnViewAudit::AreBarsCurrent() { return g_atIdle; }

void CVnViewAudit::Schedule() {
  if (!IsOn() || g_running) return;
  g_actedSinceIdle = TRUE;
  if (g_scheduled) return;
  CWinApp* app = AfxGetApp();
  CWnd* main = app ? app->GetMainWnd() : nullptr;
  if (!main || !main->m_hWnd || main->IsDestroyPending()) return;
  g_scheduled = TRUE;
  main->PostMessage(CVnMDIFrameWnd::kPostedViewAudit, 0, 0);
}

void CVnViewAudit::OnScheduled(int hop) {
  if (hop < kHops) {
    CWinApp* app = AfxGetApp();
    if (CWnd* main = app ? app->GetMainWnd() : nullptr; main && main->m_hWnd) {
      main->PostMessage(CVnMDIFrameWnd::kPostedViewAudit, static_cast<WPARAM>(hop + 1), 0);
      return;
    }
  }
  g_scheduled = FALSE;
  Run();
}
