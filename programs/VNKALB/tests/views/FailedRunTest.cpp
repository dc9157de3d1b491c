// A calculation that fails or is cancelled leaves the document and every
// window as they were: the document's stored form, its flags and undo
// history, every window of the document (two document windows, the tree,
// grids, forms, drawings, result diagrams, the print preview) drawn as
// before, the menus and tool bar as before, and every item of the tree
// still opening its view. Run under the sanitizers of the test build, a
// window left on a freed record fails the test.

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnPrintView.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/tests/FailedRunSupport.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/EventPump.h"
#include "platform/base/MemFile.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/TreeCtrl.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

// How the run fails.
enum class Failure {
  noProfile,     // the check refuses a section without a profile (after changing the tree)
  loadOnNoSpan,  // the check refuses a load that lies on no span
  cancel,        // the user's cancel in the progress window, at a share of the run
  exception,     // an exception from inside the run, at a share of the run
};

// The windows open when the run fails: the main geometry over the graphic
// input and a second window on the load case's loads; the section form and
// a second window on the combinations; or, over a calculated beam, the
// section-force diagrams, a second window on the utilisations and the
// print preview.
enum class Windows { geometry, section, results };

struct FailedRun {
  const char* name;
  Failure failure;
  Windows windows;
  double share = 0.0;  // of the run's value changes, for a cancel or an exception
  // A beam calculated on a section too small, run again with sizing on and
  // the statics off: the run moves to a larger section and repeats with
  // the statics, where a late cancel or exception falls.
  bool sizing = false;
};

class FailedRunTest : public DesignWindowTest, public ::testing::WithParamInterface<FailedRun> {
 protected:
  void TearDown() override {
    SetEventPump(m_pGuiPump);
    GetAppContext().ClearCalcCancel();
    DesignWindowTest::TearDown();
  }

  // The design beam of two 6 m spans with one load case, an ultimate and a
  // serviceability combination, the timber design on.
  void Build(CVnKalbroDoc* document, CProLibProfil* profile) {
    m_model.SetDocument(document);
    m_model.SetDocument(document);
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, profile));
    CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
    m_model.AddCombination(0, snow, 1.5, 1.0);
    m_model.AddCombination(1, snow, 1.0, 1.0);
    m_model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
  }
  // The beam of the case, calculated first when it is over results or
  // sized: a sized beam stands on the glulam 115 x 225, which does not
  // hold, and is then set to sizing with the statics off.
  void BuildCase(CVnKalbroDoc* document, const FailedRun& c, bool calculated) {
    Build(document, c.failure == Failure::noProfile ? nullptr
                    : c.sizing                      ? StandardProfil("//STD/NOR/TIM/R/GLUE", "115x225")
                                                    : Glulam());
    if (!calculated && !c.sizing) return;
    Calculate();
    ASSERT_NE(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u) << "a calculated beam";
    if (!c.sizing) return;
    m_model.Act([&] {
      m_model.Calculation()->EditIntOrBool(TRUE, VNCF_USER_EDIT, nullptr, CKalbrBerRec::kColSizing);
      m_model.Calculation()->EditIntOrBool(FALSE, VNCF_USER_EDIT, nullptr, CLodvBerRec::kColStatics);
    });
  }
  // Beregning from the menu, the dialog answered with OK.
  void Calculate() {
    CDialog::SetModalHook([](CDialog& d) {
      SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    m_app->Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }
  // The number of value changes of a whole run of this beam (calculated
  // once before, when told), counted in a document of its own.
  long CountRunSteps(const FailedRun& c) {
    CVnKalbroDoc* scratch = NewDesignDocument();
    if (!scratch) return 0;
    BuildCase(scratch, c, c.windows == Windows::results);
    CCountingPump counter(m_pGuiPump);
    SetEventPump(&counter);
    m_app->SetCalcCancelMode(2);
    Calculate();
    SetEventPump(m_pGuiPump);
    EXPECT_NE(scratch->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
    if (c.sizing) {
      auto* section = static_cast<CTreGeomKBRec*>(scratch->GetKalbroRoot()->GetGeometries()->GetRecordAt(0));
      EXPECT_NE(section->GetProfil()->GetString(0), "115x225") << "the sizing moved on and repeated the run";
    }
    scratch->OnCloseDocument();
    ProcessPendingEvents();
    m_app->messages.clear();
    return counter.m_nCount;
  }

  static std::vector<CLodvieTreeControlView*> Trees(CDocument* document) {
    std::vector<CLodvieTreeControlView*> trees;
    for (CView* view : document->GetViews())
      if (auto* tree = dynamic_cast<CLodvieTreeControlView*>(view)) trees.push_back(tree);
    return trees;
  }
  static void AllItems(const CTreeItemRef& from, std::vector<CTreeItemRef>& items) {
    for (CTreeItemRef item = from; !item.IsNull(); item = item.GetNextSibling()) {
      items.push_back(item);
      AllItems(item.GetChild(), items);
    }
  }
  // A click on the item's label.
  static void Click(CLodvieTreeControlView* tree, const CTreeItemRef& item) {
    ASSERT_FALSE(item.IsNull());
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(tree->GetItemRect(item.GetHandle(), &rect, TRUE));
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
  }
  static void Click(CLodvieTreeControlView* tree, UINT textId) {
    Click(tree, FindTreeItem(tree->GetRootItemRef(), LoadString(textId)));
  }
  // The item of the first section (under "Tverrsnitt").
  static CTreeItemRef SectionItem(CLodvieTreeControlView* tree, CVnKalbroDoc* document) {
    CVnRecord* section = document->GetKalbroRoot()->GetGeometries()->GetRecordAt(0);
    return FindTreeItem(tree->GetRootItemRef(), section->GetString(CTGeomVnRec::kColName));
  }

  // Every window of the document as drawn now, and the preview's.
  std::map<std::string, CWindowImage> Pictures(CDocument* document) {
    ProcessPendingEvents();
    std::map<std::string, CWindowImage> pictures;
    std::set<CFrameWnd*> frames;
    for (CView* view : document->GetViews())
      if (CFrameWnd* frame = view->GetParentFrame()) frames.insert(frame);
    int n = 0;
    for (CFrameWnd* frame : frames) {
      // The top-level document windows; the panes are drawn within them.
      if (!dynamic_cast<CLodvi3WaySplitter*>(frame)) continue;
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
  CPreviewWnd* Preview() {
    CVnPrintView* print = m_app->Frame()->GetPrintView();
    return print ? print->GetPreview() : nullptr;
  }

  // The windows of the case, opened as a user opens them.
  void OpenWindows(CVnKalbroDoc* document, Windows windows) {
    CLodvieTreeControlView* tree = Trees(document).front();
    switch (windows) {
      case Windows::geometry:
        Click(tree, 1025);  // "Hovedgeometri"
        break;
      case Windows::section:
        Click(tree, SectionItem(tree, document));
        break;
      case Windows::results:
        Click(tree, 5192);  // "Snittkrefter"
        break;
    }
    // "Nytt vindu": a second window on the same document.
    m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    ProcessPendingEvents();
    std::vector<CLodvieTreeControlView*> trees = Trees(document);
    ASSERT_EQ(trees.size(), 2u);
    CLodvieTreeControlView* second = trees.back() == tree ? trees.front() : trees.back();
    switch (windows) {
      case Windows::geometry:
        Click(second, 1105);  // "Lasttilfelle"
        break;
      case Windows::section:
        Click(second, 1159);  // "Lastkombinasjon"
        break;
      case Windows::results:
        Click(second, 3214);  // "Utnyttelser"
        break;
    }
    m_app->OnIdle(0);
  }

  // Puts the failure in place; the run's own steps are counted for a
  // cancel or an exception.
  void Prepare(CVnKalbroDoc* document, const FailedRun& c, long steps) {
    switch (c.failure) {
      case Failure::noProfile:
        break;  // built so
      case Failure::loadOnNoSpan: {
        // A row the user added to the load grid (as its Sett inn does),
        // left without a span.
        auto* loadCase = static_cast<CLastKBRec*>(document->GetKalbroRoot()->GetLoadCases()->GetRecordAt(0));
        m_model.Act([&] {
          CVnRecordList* loads = loadCase->GetLoads();
          CVnRecord* load = loads->GetAt(
              loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), VNCF_GRID_ROWS, nullptr));
          load->SetFloat(5.0f, CEnkLastVnRec::kColIntensity1);
        });
        break;
      }
      case Failure::cancel:
      case Failure::exception:
        m_app->SetCalcCancelMode(2);
        m_pump.m_nAt = std::max(1L, static_cast<long>(c.share * static_cast<double>(steps)));
        m_pump.m_bThrow = c.failure == Failure::exception;
        break;
    }
  }

  CEventPump* m_pGuiPump = GetEventPump();
  CCountingPump m_pump{GetEventPump()};
  CKalbroModelBuilder m_model;
};

TEST_P(FailedRunTest, LeavesTheDocumentAndEveryWindowAsTheyWere) {
  const FailedRun& c = GetParam();
  const bool counted = c.failure == Failure::cancel || c.failure == Failure::exception;
  const long steps = counted ? CountRunSteps(c) : 0;
  if (counted) {
    ASSERT_GT(steps, 100) << "a run of many value changes";
  }

  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  // A section whose profile was never chosen, as in a new document.
  ASSERT_NO_FATAL_FAILURE(BuildCase(document, c, c.windows == Windows::results));
  m_app->messages.clear();
  ASSERT_NO_FATAL_FAILURE(OpenWindows(document, c.windows));
  Prepare(document, c, steps);
  ProcessPendingEvents();
  m_app->OnIdle(0);
  // The commands as the document window has them (the preview takes the
  // keys while it is up).
  const std::set<UINT> commands = EnabledCommands(m_app->Frame());
  CWnd* focus = CWnd::GetFocus();
  if (c.windows == Windows::results) {
    // The report sorts each load case's loads as it prints them.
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
  const UINT undoName = undo->GetUndoNameId();
  const std::vector<CVnRecord*> spans = {document->GetKalbroRoot()->GetBars()->GetRecordAt(0),
                                         document->GetKalbroRoot()->GetBars()->GetRecordAt(1)};
  CWnd* shownFocus = CWnd::GetFocus();
  std::map<std::string, CWindowImage> before = Pictures(document);
  ASSERT_EQ(before.size(), c.windows == Windows::results ? 3u : 2u);

  SetEventPump(&m_pump);
  Calculate();
  SetEventPump(m_pGuiPump);
  if (counted) {
    EXPECT_GE(m_pump.m_nCount, m_pump.m_nAt) << "the run reached the cancel";
  }
  ASSERT_FALSE(m_app->messages.empty()) << "a failed run says so";
  EXPECT_EQ(m_app->messages.back(), LoadString(5173)) << "Kunne ikke utføre beregning.";
  m_app->messages.clear();

  // The document as it was, its records the same objects.
  EXPECT_EQ(StoredForm(*document), stored);
  EXPECT_EQ(document->GetCalcFlags(), flags);
  EXPECT_EQ(document->IsModified(), modified);
  EXPECT_EQ(undo->GetUndoCount(), undoCount);
  EXPECT_EQ(undo->GetUndoNameId(), undoName);
  EXPECT_EQ(document->GetKalbroRoot()->GetBars()->GetRecordAt(0), spans[0]);
  EXPECT_EQ(document->GetKalbroRoot()->GetBars()->GetRecordAt(1), spans[1]);
  // Every window drawn as before.
  constexpr int kShade = 32;
  // The keys where they were: offscreen no window manager activates the
  // main window again when the progress window goes.
  if (shownFocus) shownFocus->SetFocus();
  std::map<std::string, CWindowImage> after = Pictures(document);
  ASSERT_EQ(after.size(), before.size());
  for (auto& [name, picture] : before) {
    SCOPED_TRACE(name);
    ASSERT_EQ(after[name].GetWidth(), picture.GetWidth());
    // A selection is drawn a shade apart (a flat or a graded blue) with and
    // without the keys.
    EXPECT_EQ(after[name].CountDifferences(picture, kShade), 0);
  }
  if (CPreviewWnd* preview = Preview(); preview && preview->IsOpen()) {
    preview->SendMessage(WM_CLOSE);
    ProcessPendingEvents();
  }
  // The same commands at hand.
  if (focus) focus->SetFocus();
  m_app->OnIdle(0);
  EXPECT_EQ(EnabledCommands(m_app->Frame()), commands);

  // Every item of the first window's tree opens its view (the items found
  // afresh before each click: a click may build a branch anew, and a group's
  // item opens its first child's).
  CLodvieTreeControlView* tree = Trees(document).front();
  std::vector<CTreeItemRef> items;
  AllItems(tree->GetRootItemRef(), items);
  ASSERT_GT(items.size(), 8u);
  for (size_t i = 0; i < items.size(); ++i) {
    std::vector<CTreeItemRef> now;
    AllItems(tree->GetRootItemRef(), now);
    ASSERT_GT(now.size(), i);
    const std::string text = now[i].GetText();
    SCOPED_TRACE(text);
    Click(tree, now[i]);
    CTreeItemRef selected = tree->GetSelectedItemRef();
    while (!selected.IsNull() && selected.GetHandle() != now[i].GetHandle()) selected = selected.GetParent();
    EXPECT_FALSE(selected.IsNull()) << tree->GetSelectedItemRef().GetText();
    EXPECT_NE(FrameOf(document)->GetTopView(), nullptr);
  }
  // An edit still reaches the document and undo takes it back.
  CVnRecord* loadCase = document->GetKalbroRoot()->GetLoadCases()->GetRecordAt(0);
  m_model.Act([&] { loadCase->SetString("Snø", CLastKBRec::kColName); });
  EXPECT_NE(StoredForm(*document), stored);
  m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
  ProcessPendingEvents();
  EXPECT_EQ(StoredForm(*document), stored);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}

const FailedRun kFailedRuns[] = {
    {"NoProfileUnderTheGeometry", Failure::noProfile, Windows::geometry},
    {"NoProfileUnderTheSectionForm", Failure::noProfile, Windows::section},
    {"LoadOnNoSpanUnderTheGeometry", Failure::loadOnNoSpan, Windows::geometry},
    {"LoadOnNoSpanOverResults", Failure::loadOnNoSpan, Windows::results},
    {"CancelEarlyUnderTheGeometry", Failure::cancel, Windows::geometry, 0.05},
    {"CancelHalfWayUnderTheSectionForm", Failure::cancel, Windows::section, 0.5},
    {"CancelLateOverResults", Failure::cancel, Windows::results, 0.95},
    {"CancelHalfWayOverResults", Failure::cancel, Windows::results, 0.5},
    {"ExceptionHalfWayUnderTheGeometry", Failure::exception, Windows::geometry, 0.5},
    {"ExceptionLateOverResults", Failure::exception, Windows::results, 0.9},
    {"CancelInTheRepeatPassOfSizingOverResults", Failure::cancel, Windows::results, 0.97, true},
    {"ExceptionInTheRepeatPassOfSizingUnderTheGeometry", Failure::exception, Windows::geometry, 0.8, true},
};

INSTANTIATE_TEST_SUITE_P(Runs, FailedRunTest, ::testing::ValuesIn(kFailedRuns),
                         [](const ::testing::TestParamInfo<FailedRun>& info) { return info.param.name; });

}  // namespace
