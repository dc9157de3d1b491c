#pragma once
// The check of what the program's windows show against what the records
// give now. Switched on by QV_VIEW_AUDIT=1 in the environment (off, it
// costs nothing), it looks at every open document window after each user
// action, once the program is idle (and after the commands, stores and
// edits that a test gives without an idle loop), and compares:
//
// - every bound grid's loaded cells and row count with a fresh load of its
//   records (the text being typed into a cell excepted);
// - every graphic view's picture with what its figures draw now (a paint
//   the view still waits for excepted), and, where the view can make its
//   figures anew from the document, their objects with the new figures';
// - every item of a data tree with the text its node gives now, no item of
//   data that went away, and the results branch with the document's
//   results;
// - every bound edit and check box with its cell (an edit being typed into
//   excepted);
// - the status bar's state text with the active document's results;
// - the help pane with the document windows: it shows no form's help of a
//   window other than the active one, nothing when no document window is
//   left, and the texts of the topic and field of the help it shows;
// - what the application's document checks derive afresh from each open
//   document's records (AddDocumentCheck: the beam programs' self-weight
//   and the places of their loads);
// - what the application's window checks derive from the records on their
//   own, past the views' own fill code and caches (AddWindowCheck: the beam
//   programs' grid cells that name another record, and the load-case
//   list's self-weight button).
//
// Each difference is one finding, told with the window, the view, the place
// and both values: on the standard error as a line that begins with
// kMarker, or to the sink a test sets. Two checks that find the same
// difference give one finding. A finding that stands is told once, until it
// goes away and comes back.

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/VnAuditFinding.h"
#include "platform/base/Types.h"

class CDocument;
class CMDIChildWnd;
class CView;
class CWnd;

class CVnViewAudit {
 public:
  // The beginning of every line the check writes on the standard error.
  static constexpr const char* kMarker = "QV-STALE-VIEW:";
  // The environment variable that switches the check on ("1").
  static constexpr const char* kSwitch = "QV_VIEW_AUDIT";

  struct Report {
    std::string window;  // the document window's title
    std::string view;    // the view's (or bar's) class
    CVnAuditFinding finding;
    // The line written for it: the marker, then the parts above.
    std::string Line() const;
  };
  using Sink = std::function<void(const Report&)>;
  // A check of a document's records that the application adds: every
  // difference between what it keeps and a fresh derivation, one finding
  // each.
  using DocumentCheck = void (*)(CDocument* document, std::vector<CVnAuditFinding>& findings);
  // A check of one window of a document window (each window inside it is
  // given in turn; the check picks those it knows) that the application
  // adds: every difference between what the window shows and what the
  // records say, one finding each.
  using WindowCheck = void (*)(CWnd* window, std::vector<CVnAuditFinding>& findings);

  // Whether the check runs: as the environment says, unless a test set it.
  static BOOL IsOn();
  // Whether the variable's value switches the check on: only "1" does.
  static BOOL IsSwitchedOnBy(const char* value);
  static void SetOn(BOOL on);
  // Where the findings go (none: the standard error).
  static void SetSink(Sink sink);
  // The name of the check of the help pane (see HoldBack).
  static constexpr const char* kHelpPaneCheck = "help pane";

  // Adds the check of every open document (once, however often it is
  // added), under a name by which it can be held back.
  static void AddDocumentCheck(DocumentCheck check, const char* name = "");
  // Adds the check of every window inside the document windows (once,
  // however often it is added), under a name by which it can be held back.
  static void AddWindowCheck(WindowCheck check, const char* name = "");
  // Holds the named check back, or lets it tell again: for a test that
  // makes on purpose what the check finds, or meets it through a fault not
  // mended yet. A document or window check held back still looks (one that
  // compares with its last look keeps up) but tells nothing. Holds nest:
  // the check tells again when every hold was let go.
  static void HoldBack(const std::string& name, BOOL held);
  static BOOL IsHeldBack(const std::string& name);

  // Every finding in the windows of the program now; with barsCurrent
  // (the menus and bars are as the idle update left them) their states
  // too.
  static std::vector<Report> Check(BOOL barsCurrent = FALSE);
  // Check, and the findings not told at the last run told now; nothing
  // while off.
  static void Run(BOOL barsCurrent = FALSE);
  // Run at the program's idle time, right after the menus and bars took
  // their commands' states: these are then checked too.
  static void RunAtIdle();
  // Whether the menus and bars are as the idle update left them now (a
  // check with barsCurrent), so that a check may compare them.
  static BOOL AreBarsCurrent();
  // A run once the messages waiting now (and those they post) are handled;
  // nothing while off. The commands, stores and edits of the windows ask
  // for it.
  static void Schedule();
  // The main window's message of a scheduled run (see Schedule): hop counts
  // the messages it waited behind.
  static void OnScheduled(int hop);

  // The checks of one window and the windows inside it; public for the
  // tests of the check.
  static void CheckWindow(CWnd* window, const std::string& title, std::vector<Report>& reports);
  static void CheckDrawView(CWnd* view, const std::string& title, std::vector<Report>& reports);

 private:
  static std::vector<Report> CheckWindows();
  // Whether the document is in the middle of a change (an action open, a
  // calculation): its windows are looked at after it.
  static BOOL IsChanging(CDocument* document);
};
