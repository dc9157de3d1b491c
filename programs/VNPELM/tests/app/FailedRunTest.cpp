// A calculation of the cross-section that fails or is cancelled leaves the
// document and every window as they were: its stored form, flags and undo
// history, both document windows (and the print preview) drawn as before,
// the same commands at hand, and every view of the window still opening on
// the document. Run under the sanitizers of the test build, a window left
// on a freed record fails the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnPrintView.h"
#include "framework/ui/tests/FailedRunSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/EventPump.h"
#include "platform/base/MemFile.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

enum class Failure {
  noSection,   // no profile chosen for the section
  noLoadCase,  // no load case given
  cancel,      // the user's cancel in the progress window, at a share of the run
  exception,   // an exception from inside the run, at a share of the run
};

// The windows open when the run fails: the load cases with a second window
// on the geometry, or (over a calculated section) the utilisations with a
// second window on the details and the print preview.
enum class Windows { input, results };

struct FailedRun {
  const char* name;
  Failure failure;
  Windows windows;
  double share = 0.0;
};

class PelmoFailedRunTest : public PelmoAppTest, public ::testing::WithParamInterface<FailedRun> {
 protected:
  void TearDown() override {
    SetEventPump(m_pGuiPump);
    GetAppContext().ClearCalcCancel();
    PelmoAppTest::TearDown();
  }

  // A sawn member 3 m long with two load cases, the sizing on from the first
  // row of the standard table that is higher than wide (so that the run
  // climbs the table), unless the case leaves the profile or the load cases
  // out.
  void Build(CVnPelmoDoc* document, Failure failure) {
    CPelmoAnalVnRec* root = document->GetPelmoRoot();
    MakeC24InClimateClass2(root);
    if (failure != Failure::noSection) {
      CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
      ASSERT_NE(table, nullptr);
      CProLibProfil* first = FirstSawnSection(table, HigherThanWide);
      ASSERT_NE(first, nullptr);
      ASSERT_TRUE(root->GetGeometry()->SelectProfil(first));
    }
    SetLengths(root->GetMember());
    if (failure != Failure::noLoadCase) {
      for (float my : {3.0f, 4.0f}) AddLoadCase(root, {-20, 0, 3, my, 0, 2});
    }
    root->GetCalculationList()->GetRecordAt(0)->SetBool(TRUE, CPelmoBerRec::kColAutoSizing);
  }
  // Beregning through the document's window, the dialog answered with OK.
  void Calculate(CVnPelmoDoc* document) {
    CScopedHook hook(&CDialog::SetModalHook,
                     [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
    Command(document, 26080);
    m_app->OnIdle(0);
  }
  // The value changes of a whole run of the section (calculated once before,
  // when told), counted in a document of its own.
  long CountRunSteps(bool calculated) {
    CVnPelmoDoc* scratch = NewDocument();
    if (!scratch) return 0;
    Build(scratch, Failure::cancel);
    if (calculated) Calculate(scratch);
    CCountingPump counter(m_pGuiPump);
    SetEventPump(&counter);
    m_app->SetCalcCancelMode(2);
    Calculate(scratch);
    SetEventPump(m_pGuiPump);
    EXPECT_NE(scratch->GetCalcFlags(), 0u);
    scratch->SetModifiedFlag(FALSE);
    scratch->OnCloseDocument();
    ProcessPendingEvents();
    m_app->messages.clear();
    return counter.m_nCount;
  }

  CPreviewWnd* Preview() {
    CVnPrintView* print = m_app->Frame()->GetPrintView();
    return print ? print->GetPreview() : nullptr;
  }
  std::vector<CPelmo3WaySplitter*> Windows(CVnPelmoDoc* document) {
    std::set<CPelmo3WaySplitter*> frames;
    for (CView* view : document->GetViews())
      for (CWnd* w = view->GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<CPelmo3WaySplitter*>(w)) frames.insert(frame);
    return {frames.begin(), frames.end()};
  }
  std::map<std::string, CWindowImage> Pictures(CVnPelmoDoc* document) {
    ProcessPendingEvents();
    std::map<std::string, CWindowImage> pictures;
    int n = 0;
    for (CPelmo3WaySplitter* frame : Windows(document)) {
      CWindowImage image;
      EXPECT_TRUE(image.Grab(frame));
      pictures["window " + std::to_string(++n)] = std::move(image);
    }
    if (CPreviewWnd* preview = Preview(); preview && preview->IsOpen()) {
      CWindowImage image;
      EXPECT_TRUE(image.Grab(preview));
      pictures["preview"] = std::move(image);
    }
    return pictures;
  }
  static void Show(CPelmo3WaySplitter* frame, UINT command) {
    frame->SendMessage(WM_COMMAND, command, 0);
    ProcessPendingEvents();
    EXPECT_NE(frame->GetTopView(), nullptr) << command;
  }

  CEventPump* m_pGuiPump = GetEventPump();
  CCountingPump m_pump{GetEventPump()};
};

TEST_P(PelmoFailedRunTest, LeavesTheDocumentAndEveryWindowAsTheyWere) {
  const FailedRun& c = GetParam();
  const bool counted = c.failure == Failure::cancel || c.failure == Failure::exception;
  const long steps = counted ? CountRunSteps(c.windows == Windows::results) : 0;
  if (counted) {
    ASSERT_GT(steps, 20) << "a run of many value changes";
  }

  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_NO_FATAL_FAILURE(Build(document, c.failure));
  if (c.windows == Windows::results) {
    Calculate(document);
    ASSERT_NE(document->GetCalcFlags(), 0u) << "a calculated section";
    m_app->messages.clear();
  }
  // The windows: one from File New, a second from "Nytt vindu".
  CPelmo3WaySplitter* first = FrameOf(document);
  ASSERT_NE(first, nullptr);
  Show(first, c.windows == Windows::results ? CPelmo3WaySplitter::kShowUtilisations
                                            : CPelmo3WaySplitter::kShowLoadCases);
  m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
  ProcessPendingEvents();
  std::vector<CPelmo3WaySplitter*> windows = Windows(document);
  ASSERT_EQ(windows.size(), 2u);
  CPelmo3WaySplitter* second = windows[0] == first ? windows[1] : windows[0];
  Show(second,
       c.windows == Windows::results ? CPelmo3WaySplitter::kShowDetails : CPelmo3WaySplitter::kShowGeometry);
  if (counted) {
    m_app->SetCalcCancelMode(2);
    m_pump.m_nAt = std::max(1L, static_cast<long>(c.share * static_cast<double>(steps)));
    m_pump.m_bThrow = c.failure == Failure::exception;
  }
  m_app->OnIdle(0);
  const std::set<UINT> commands = EnabledCommands(m_app->Frame());
  CWnd* focus = CWnd::GetFocus();
  if (c.windows == Windows::results) {
    document->OnFilePrintPreview();
    ProcessPendingEvents();
    ASSERT_NE(Preview(), nullptr);
    ASSERT_TRUE(Preview()->IsOpen());
  }

  const std::vector<BYTE> stored = StoredForm(*document);
  const DWORD flags = document->GetCalcFlags();
  const BOOL modified = document->IsModified();
  CVnUndoList* undo = document->GetUndoList();
  const int undoCount = undo->GetUndoCount();
  CVnRecord* member = document->GetPelmoRoot()->GetMember();
  CVnRecord* geometry = document->GetPelmoRoot()->GetGeometry();
  CWnd* shownFocus = CWnd::GetFocus();
  std::map<std::string, CWindowImage> before = Pictures(document);

  SetEventPump(&m_pump);
  Calculate(document);
  SetEventPump(m_pGuiPump);
  if (counted) {
    EXPECT_GE(m_pump.m_nCount, m_pump.m_nAt) << "the run reached the cancel";
  }
  // A refused input says why; a cancel leaves "Beregningen ble avbrutt."
  // in the status bar, a broken run "Beregningen mislyktes."
  if (!counted) {
    EXPECT_FALSE(m_app->messages.empty()) << "a refused input says why";
  }
  m_app->messages.clear();

  // The document as it was, its records the same objects.
  EXPECT_EQ(StoredForm(*document), stored);
  EXPECT_EQ(document->GetCalcFlags(), flags);
  EXPECT_EQ(document->IsModified(), modified);
  EXPECT_EQ(undo->GetUndoCount(), undoCount);
  EXPECT_EQ(document->GetPelmoRoot()->GetMember(), member);
  EXPECT_EQ(document->GetPelmoRoot()->GetGeometry(), geometry);
  // Every window drawn as before (a selection is drawn a shade apart with
  // and without the keys, which offscreen no window manager gives back).
  constexpr int kShade = 32;
  if (shownFocus) shownFocus->SetFocus();
  std::map<std::string, CWindowImage> after = Pictures(document);
  ASSERT_EQ(after.size(), before.size());
  for (auto& [name, picture] : before) {
    SCOPED_TRACE(name);
    ASSERT_EQ(after[name].GetWidth(), picture.GetWidth());
    EXPECT_EQ(after[name].CountDifferences(picture, kShade), 0);
  }
  if (CPreviewWnd* preview = Preview(); preview && preview->IsOpen()) {
    preview->SendMessage(WM_CLOSE);
    ProcessPendingEvents();
  }
  if (focus) focus->SetFocus();
  m_app->OnIdle(0);
  EXPECT_EQ(EnabledCommands(m_app->Frame()), commands);
  // Every view of the first window opens on the document.
  for (UINT view : {CPelmo3WaySplitter::kShowMaterial, CPelmo3WaySplitter::kShowGeometry,
                    CPelmo3WaySplitter::kShowLoadCases, CPelmo3WaySplitter::kShowUtilisations,
                    CPelmo3WaySplitter::kShowDetails, CPelmo3WaySplitter::kShowStrengths})
    Show(first, view);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}

const FailedRun kFailedRuns[] = {
    {"NoSectionChosen", Failure::noSection, Windows::input},
    {"NoLoadCase", Failure::noLoadCase, Windows::input},
    {"CancelEarly", Failure::cancel, Windows::input, 0.05},
    {"CancelHalfWayOverResults", Failure::cancel, Windows::results, 0.5},
    {"CancelLateOverResults", Failure::cancel, Windows::results, 0.95},
    {"ExceptionHalfWay", Failure::exception, Windows::input, 0.5},
};

INSTANTIATE_TEST_SUITE_P(Runs, PelmoFailedRunTest, ::testing::ValuesIn(kFailedRuns),
                         [](const ::testing::TestParamInfo<FailedRun>& info) { return info.param.name; });

}  // namespace
