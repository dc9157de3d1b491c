// The property dialogs of spans (229), supports (230) and single loads
// (228), driven as a user drives them, alone and opened by the beam and the
// load figure for one or several selected objects.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StatikkStav.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/ui/dialogs/EnkLastKBProp.h"
#include "beam/ui/dialogs/KnuteOpplKBProp.h"
#include "beam/ui/dialogs/StavVnProp.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/data/undo/VnUserInputs.h"
#include "framework/output/VnDrawObject.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/WindowImage.h"

namespace {

using K = CKnuteOpplKBElem;
using L = CEnkLastVnRec;

// The support types in the order of the type list of dialog 230.
constexpr int kTypeList[] = {K::kCantilever,  K::kSimple,      K::kColumnBelow,
                             K::kColumnAbove, K::kColumnsBoth, K::kFixed};

// Gives each test a fresh three-span document and plays the user of its modal dialogs. A hook set
// on CDialog gets the dialog while DoModal runs, shows it, sends simulated keys and commands, and
// ends it with IDOK or IDCANCEL. Tests either open a dialog on one record through RunOn, or select
// objects in a figure and let EditCurrentObject open it, setting the hook themselves. Outcomes are
// read from the model's records and from the undo count noted before the dialog. The dialog must
// be on screen before keys are sent, and the hook must be cleared before the locals it captures go
// away.
class PropertyDialogsTest : public BeamUiTest {
 protected:
  void SetUp() override {
    BeamUiTest::SetUp();
    m_document = Open();
    // Three spans 4000, 5000 and 3000 on simple supports at 0, 4000, 9000
    // and 12000, a load case "Nyttelast" with 10 kN/m on every span.
    MakeModel(m_document, {4000, 5000, 3000}, 10, {});
    m_root = m_document->GetBeamRoot();
    // "Nyttelast" is taken as the last record of the load case list, so the model must exist
    // before this line, and a load case added behind it in MakeModel would be picked instead.
    m_case = static_cast<CLastKBRec*>(
        m_root->GetLoadCases()->GetRecordAt(m_root->GetLoadCases()->GetRecordCount() - 1));
  }
  void TearDown() override {
    // The hook belongs to the class CDialog, not to one dialog, and the hooks capture locals by
    // reference. Clearing it here keeps a test that ended early from leaving a dangling hook to
    // the next one.
    CDialog::SetModalHook(nullptr);
    BeamUiTest::TearDown();
  }

  // Runs the dialog with the hook as its user; the dialog's answer.
  int Run(CDialog& dialog, const std::function<void(CBjelkePropDialog&)>& user) {
    // Captures the user function by reference, which holds because DoModal returns before Run does
    // and the hook is cleared right after.
    CDialog::SetModalHook([&](CDialog& d) {
      Show(d);
      Show(d);
      // The cast is to a reference, so a dialog of another class throws std::bad_cast instead of
      // passing a null pointer on to the test.
      user(dynamic_cast<CBjelkePropDialog&>(d));
    });
    // The hook runs inside this call. The user function has to end the dialog itself, and the id
    // it ends with, IDOK or IDCANCEL, is what the tests compare.
    const int result = static_cast<int>(dialog.DoModal());
    CDialog::SetModalHook(nullptr);
    return result;
  }
  template <class Dialog>
  int RunOn(CVnRecord* record, BOOL multi, const std::function<void(CBjelkePropDialog&)>& user) {
    // The dialog lives on the stack for this one run, so a test that wants to see what a reopened
    // dialog shows calls RunOn again. The document must be set before DoModal.
    Dialog dialog(record, multi);
    dialog.SetVnDocument(m_document);
    return Run(dialog, user);
  }
  // The dialog on screen, so that its controls take the focus and keys.
  static void Show(CDialog& d) {
    d.ShowWindow(SW_SHOW);
    d.SetActiveWindow();
    ProcessPendingEvents();
  }
  // Picks a list entry with keys, so the dialog reacts as it does to a user. Home first makes the
  // start independent of the current entry; index 3 is then Home and three Downs. The list must be
  // enabled, and index is a place in the list, not a type value or a record.
  static void Choose(CDialog& d, int id, int index) {
    d.GetDlgItem(id)->SetFocus();
    SimulateKey(VK_HOME);
    for (int i = 0; i < index; ++i) SimulateKey(VK_DOWN);
    ProcessPendingEvents();
  }
  // Ctrl+A selects the old text so that the new text replaces it. The closing Tab takes the focus
  // out of the field, so that whatever the dialog does on leaving it has happened before the next
  // step; the focus then stands in the following control.
  static void Type(CDialog& d, int id, const std::string& text) {
    d.GetDlgItem(id)->SetFocus();
    SimulateKey('A', kSimControl);
    SimulateText(text);
    SimulateKey(VK_TAB);
    ProcessPendingEvents();
  }
  // The field emptied, as with Ctrl+A and Delete: a text that cannot be
  // read.
  static void Clear(CDialog& d, int id) {
    d.GetDlgItem(id)->SetFocus();
    SimulateKey('A', kSimControl);
    SimulateKey(VK_DELETE);
    SimulateKey(VK_TAB);
    ProcessPendingEvents();
  }
  // The id must be that of a control in this dialog: the result of GetDlgItem is used without a
  // check, here as in Text, Choose, Type and Clear.
  static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
  static std::string Text(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
  // SendMessage returns after the command has been handled, so a check on the next line already
  // sees the outcome: the stored values, the lock of the undo list and whether the dialog is still
  // open.
  static void Press(CDialog& d, int id) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // A picture of the dialog to look at, when QV_SHOT_DIR names a folder.
  static void Grab(CDialog& d, const std::string& name) {
    // Without the variable nothing is written, and a picture that cannot be taken is passed over,
    // so no test result depends on it.
    const char* folder = std::getenv("QV_SHOT_DIR");
    CWindowImage image;
    if (folder && image.Grab(&d)) image.SaveAs(std::string(folder) + "/" + name + ".png");
  }

  CVnUndoList* Undo() const { return m_document->GetUndoList(); }
  // Indices are 0-based. Three spans have four nodes, so Node takes 0 to 3 and Bar 0 to 2; span i
  // lies between Node(i) and Node(i + 1).
  CVnRecord* Node(int i) const { return m_root->GetNodes()->GetRecordAt(i); }
  CVnRecord* Bar(int i) const { return m_root->GetBars()->GetRecordAt(i); }
  CVnRecord* Load(int i) const { return m_case->GetLoads()->GetRecordAt(i); }
  // A load of the type in span index, appended to "Nyttelast" in one step.
  CVnRecord* AddLoad(int type, int span, float a, float extent, float q1, float q2) {
    // The bracket makes creating the load and filling its five columns a single undo step. Tests
    // therefore add their loads first and note the undo count afterwards.
    Undo()->BeginAction(27440);
    CVnRecordList* loads = m_case->GetLoads();
    // The type is given when the record is created, since the record's class depends on it.
    // AddTail returns a position, which GetAt turns into the record in the list.
    CVnRecord* load = loads->GetAt(loads->AddTail(loads->CreateRecord(type, 0), 0, nullptr));
    // The span is stored as a pointer to the bar's record. The number shown in the dialog is
    // 1-based, so a load added with span 1 shows "2".
    load->SetPointer(Bar(span), L::kColSpan);
    load->SetFloat(a, L::kColDistance);
    load->SetFloat(extent, L::kColExtent);
    load->SetFloat(q1, L::kColIntensity1);
    load->SetFloat(q2, L::kColIntensity2);
    Undo()->EndAction();
    return load;
  }
  // The beam figure and the load figure of "Nyttelast" of the document,
  // without a view.
  std::unique_ptr<CBeamFigure> BeamFigure() {
    // The constructor gets nothing but numbers; the model comes in with SetPrintOwner, which is
    // why the owner is set before the infos and objects are built. The caller owns the figure and
    // keeps it alive through EditCurrentObject.
    auto figure = std::make_unique<CBeamFigure>(5000.0f, 50000.0f, 500.0f, 0);
    figure->SetPrintOwner(m_document);
    figure->CreateInfos();
    figure->RebuildObjects();
    return figure;
  }
  std::unique_ptr<CLoadFigure> LoadFigure() {
    auto figure = std::make_unique<CLoadFigure>(5000.0f, 50000.0f, 500.0f);
    figure->SetPrintOwner(m_document);
    figure->BindLoadInfo();
    // Ties the figure to "Nyttelast", the load case AddLoad appends to, so a load added before
    // this call has its object at the index of its record.
    figure->SetLoadCase(m_case);
    return figure;
  }
  // Figures select draw objects, not figure objects, so the first draw object stands for the whole
  // support or span. Gives null for a missing object or one with nothing drawn.
  static CVnDrawObject* SymbolOf(CVnFigureObject* object) {
    return object && object->GetDrawObjectCount() > 0 ? object->GetDrawObject(0) : nullptr;
  }

  CBjelkeDocument* m_document = nullptr;
  CLodviVnRec* m_root = nullptr;
  CLastKBRec* m_case = nullptr;
};

}  // namespace

// --- Support dialog 230 ------------------------------------------------------------------------

TEST_F(PropertyDialogsTest, TheSupportDialogEnablesTheFieldsOfTheChosenType) {
  // One row is a node, a type chosen there and the expected state of the four fields that depend
  // on the type.
  struct Case {
    int node;  // 0 first, 1 middle, 3 last
    int type;
    bool below, above, width, deviation;
  };
  // The pattern behind the rows: the column fields follow the column type, the width is open for
  // all but the cantilever, and the deviation is open at the end nodes 0 and 3 but not at the
  // middle one, again except for the cantilever.
  const std::vector<Case> cases = {
      {0, K::kCantilever, false, false, false, false}, {0, K::kSimple, false, false, true, true},
      {0, K::kColumnBelow, true, false, true, true},   {0, K::kColumnAbove, false, true, true, true},
      {0, K::kColumnsBoth, true, true, true, true},    {0, K::kFixed, false, false, true, true},
      {1, K::kSimple, false, false, true, false},      {1, K::kColumnBelow, true, false, true, false},
      {1, K::kColumnAbove, false, true, true, false},  {1, K::kColumnsBoth, true, true, true, false},
      {1, K::kFixed, false, false, true, false},       {1, K::kCantilever, false, false, false, false},
      {3, K::kSimple, false, false, true, true},       {3, K::kColumnBelow, true, false, true, true},
      {3, K::kColumnAbove, false, true, true, true},   {3, K::kColumnsBoth, true, true, true, true},
      {3, K::kFixed, false, false, true, true},        {3, K::kCantilever, false, false, false, false},
  };
  // One dialog per node; the user goes through the types.
  for (int node : {0, 1, 3}) {
    // The same dialog goes through all types of a node, so each state is reached from the one
    // before. This tests switching off as well as on: at node 0 the step from kColumnsBoth to
    // kFixed must close both column fields again.
    EXPECT_EQ(RunOn<CKnuteOpplKBProp>(Node(node), FALSE,
                                      [&](CBjelkePropDialog& d) {
                                        for (const Case& c : cases) {
                                          if (c.node != node) continue;
                                          // The place in the list differs from the type's value,
                                          // so it is looked up in kTypeList; kColumnAbove, for
                                          // instance, is at place 3. The search has no end check:
                                          // a type used in the table must also be in kTypeList.
                                          int index = 0;
                                          while (kTypeList[index] != c.type) ++index;
                                          Choose(d, CKnuteOpplKBProp::kType, index);
                                          SCOPED_TRACE(testing::Message()
                                                       << "node " << node << ", type " << c.type);
                                          EXPECT_EQ(Enabled(d, CKnuteOpplKBProp::kColumnBelow), c.below);
                                          EXPECT_EQ(Enabled(d, CKnuteOpplKBProp::kColumnAbove), c.above);
                                          EXPECT_EQ(Enabled(d, CKnuteOpplKBProp::kWidth), c.width);
                                          EXPECT_EQ(Enabled(d, CKnuteOpplKBProp::kDeviation), c.deviation);
                                        }
                                        Press(d, IDCANCEL);
                                      }),
              IDCANCEL);
  }
  // The last type chosen in the dialog of node 1 was kCantilever, so a type stored on selection
  // rather than on OK would show here.
  EXPECT_EQ(Node(1)->GetInt(K::kColType), K::kSimple) << "Avbryt leaves the type";
  // In a multi-edit only the type can be changed.
  RunOn<CKnuteOpplKBProp>(Node(0), TRUE, [&](CBjelkePropDialog& d) {
    // Place 4 is kColumnsBoth, which opens all four fields at this node in a single edit. That
    // they stay closed here is therefore due to the multi-edit flag and not to the type.
    Choose(d, CKnuteOpplKBProp::kType, 4);
    EXPECT_TRUE(Enabled(d, CKnuteOpplKBProp::kType));
    for (int id : {CKnuteOpplKBProp::kColumnBelow, CKnuteOpplKBProp::kColumnAbove, CKnuteOpplKBProp::kWidth,
                   CKnuteOpplKBProp::kDeviation})
      EXPECT_FALSE(Enabled(d, id)) << id;
    Press(d, IDCANCEL);
  });
}

TEST_F(PropertyDialogsTest, TheSupportDialogsOkIsOneStepAndAvbrytChangesNothing) {
  CVnRecord* first = Node(0);
  // Building the model may have left steps of its own, so the tests compare with the count noted
  // here and not with zero.
  const int steps = Undo()->GetUndoCount();
  // Avbryt after typing: nothing stored, no step.
  EXPECT_EQ(RunOn<CKnuteOpplKBProp>(first, FALSE,
                                    [&](CBjelkePropDialog& d) {
                                      // Place 5 of the type list is kFixed.
                                      Choose(d, CKnuteOpplKBProp::kType, 5);
                                      Type(d, CKnuteOpplKBProp::kWidth, "150");
                                      Press(d, IDCANCEL);
                                    }),
            IDCANCEL);
  EXPECT_EQ(first->GetInt(K::kColType), K::kSimple);
  // Means something only as long as the width a new support gets is not 150 itself.
  EXPECT_NE(first->GetFloat(K::kColWidth), 150.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), steps);
  // OK: a fixed end 150 wide, 20 off the centre, as one step.
  const float width = first->GetFloat(K::kColWidth);
  EXPECT_EQ(RunOn<CKnuteOpplKBProp>(first, FALSE,
                                    [&](CBjelkePropDialog& d) {
                                      Grab(d, "dialog230");
                                      Choose(d, CKnuteOpplKBProp::kType, 5);
                                      Type(d, CKnuteOpplKBProp::kWidth, "150");
                                      Type(d, CKnuteOpplKBProp::kDeviation, "20");
                                      Press(d, IDOK);
                                    }),
            IDOK);
  EXPECT_EQ(first->GetInt(K::kColType), K::kFixed);
  EXPECT_EQ(first->GetFloat(K::kColWidth), 150.0f);
  EXPECT_EQ(first->GetFloat(K::kColDeviation), 20.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  // A lock left behind would mean that the action opened for the OK was never ended.
  EXPECT_FALSE(Undo()->IsLocked());
  // A single undo has to bring back type, width and deviation together; were they stored as
  // separate steps, some of the three checks below would fail.
  m_document->OnEditUndo();
  EXPECT_EQ(first->GetInt(K::kColType), K::kSimple);
  EXPECT_EQ(first->GetFloat(K::kColWidth), width);
  EXPECT_EQ(first->GetFloat(K::kColDeviation), 0.0f);
}

// --- Span dialog 229 ---------------------------------------------------------------------------

TEST_F(PropertyDialogsTest, TheSpanDialogStoresLengthAndAxisDistanceInOneStep) {
  // Counted before the dialog, so that the two fields and the moved supports must all fit into one
  // step.
  const int steps = Undo()->GetUndoCount();
  EXPECT_EQ(RunOn<CStavVnProp>(Bar(0), FALSE,
                               [&](CBjelkePropDialog& d) {
                                 Grab(d, "dialog229");
                                 EXPECT_EQ(Text(d, CStavVnProp::kLength), "4000");
                                 Type(d, CStavVnProp::kLength, "4500");
                                 // Back into the length and out again: the
                                 // typed length is still to be stored.
                                 SimulateKey(VK_TAB, kSimShift);
                                 ProcessPendingEvents();
                                 // Type ended with a Tab, so Shift+Tab should land in the length
                                 // again. Without this check a changed tab order would go
                                 // unnoticed and the re-entry would no longer be tested.
                                 EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(CStavVnProp::kLength));
                                 // Moves the focus out of the length a second time, now with its
                                 // text unchanged since it was entered. A dialog that took this
                                 // for "not edited" would lose the 4500.
                                 Type(d, CStavVnProp::kAxisDistance, "30");
                                 Press(d, IDOK);
                               }),
            IDOK);
  EXPECT_EQ(Bar(0)->GetFloat(CStavVnElem::kColLength), 4500.0f);
  EXPECT_EQ(CStavVnProp::AxisDistanceOf(Bar(0)), 30.0f);
  // The supports behind the span move with it: 4500 and 4500 + 5000.
  EXPECT_EQ(Node(1)->GetFloat(0), 4500.0f);
  EXPECT_EQ(Node(2)->GetFloat(0), 9500.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  m_document->OnEditUndo();
  EXPECT_EQ(Bar(0)->GetFloat(CStavVnElem::kColLength), 4000.0f);
  EXPECT_EQ(CStavVnProp::AxisDistanceOf(Bar(0)), 0.0f);
  // The undo must also move the supports back: 4000 + 5000 = 9000 for the third one.
  EXPECT_EQ(Node(2)->GetFloat(0), 9000.0f);
}

// --- Load dialog 228 ---------------------------------------------------------------------------

TEST_F(PropertyDialogsTest, TheLoadDialogEnablesTheFieldsOfTheType) {
  // type_ tells whether the type list is enabled; the underscore keeps it apart from type, the
  // load type of the row. The first intensity has no column because it is open in all rows.
  struct Case {
    int type;
    BOOL multi;
    bool type_, span, distance, extent, q2;
  };
  // In a single edit the type and span are open, the distance for all but the uniform load. In a
  // multi-edit all three are closed. The extent and second intensity depend on the type alone:
  // they are open for the trapezoid in both modes.
  const std::vector<Case> cases = {
      {L::kUniform, FALSE, true, true, false, false, false},
      {L::kPoint, FALSE, true, true, true, false, false},
      {L::kMoment, FALSE, true, true, true, false, false},
      {L::kTrapezoid, FALSE, true, true, true, true, true},
      {L::kUniform, TRUE, false, false, false, false, false},
      {L::kPoint, TRUE, false, false, false, false, false},
      {L::kMoment, TRUE, false, false, false, false, false},
      {L::kTrapezoid, TRUE, false, false, false, true, true},
  };
  // Shared by the single-edit rows. Each of those dialogs is cancelled, so the load is a trapezoid
  // again at the start of the next row.
  CVnRecord* load = AddLoad(L::kTrapezoid, 1, 1000, 2000, 5, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << (c.multi ? ", multi-edit" : ""));
    // A load of the type (multi-edit: the type as loaded), or the type
    // chosen in the list.
    RunOn<CEnkLastKBProp>(c.multi ? AddLoad(c.type, 0, 500, 1000, 4, 4) : load, c.multi,
                          [&](CBjelkePropDialog& d) {
                            // The type value serves directly as the place in the list, unlike in
                            // the support dialog, where kTypeList translates. Multi-edit rows
                            // cannot choose, since their list is closed.
                            if (!c.multi) Choose(d, CEnkLastKBProp::kType, c.type);
                            EXPECT_EQ(Enabled(d, CEnkLastKBProp::kType), c.type_);
                            EXPECT_EQ(Enabled(d, CEnkLastKBProp::kSpan), c.span);
                            EXPECT_EQ(Enabled(d, CEnkLastKBProp::kDistance), c.distance);
                            EXPECT_EQ(Enabled(d, CEnkLastKBProp::kIntensity1), true);
                            EXPECT_EQ(Enabled(d, CEnkLastKBProp::kExtent), c.extent);
                            EXPECT_EQ(Enabled(d, CEnkLastKBProp::kIntensity2), c.q2);
                            Press(d, IDCANCEL);
                          });
  }
  EXPECT_EQ(load->GetInt(L::kColType), L::kTrapezoid) << "Avbryt keeps the type";
}

TEST_F(PropertyDialogsTest, TheLoadDialogClampsTheSpanNumberAndSetsItOnlyOnASuccessfulOk) {
  struct Case {
    const char* typed;
    int span;  // 0-based span stored
  };
  // Three spans: 0 is stored as span 1, 4 (n + 1) as span 3.
  for (const Case& c : std::vector<Case>{{"0", 0}, {"4", 2}, {"2", 1}, {"3", 2}}) {
    // A new load on the second span for each case, so the cases do not build on each other and the
    // dialog starts with "2" each time.
    CVnRecord* load = AddLoad(L::kPoint, 1, 1000, 0, 5, 0);
    const int steps = Undo()->GetUndoCount();
    EXPECT_EQ(RunOn<CEnkLastKBProp>(load, FALSE,
                                    [&](CBjelkePropDialog& d) {
                                      EXPECT_EQ(Text(d, CEnkLastKBProp::kSpan), "2");
                                      Type(d, CEnkLastKBProp::kSpan, c.typed);
                                      Press(d, IDOK);
                                    }),
              IDOK)
        << c.typed;
    EXPECT_EQ(load->GetPointer(L::kColSpan), Bar(c.span)) << c.typed;
    // "2" is the span the load already has, so this OK changes nothing and must leave no step. The
    // others do: "0" becomes span 1, index 0, and "4" becomes span 3, index 2, each adding one
    // step.
    EXPECT_EQ(Undo()->GetUndoCount(), steps + (c.span == 1 ? 0 : 1)) << c.typed;
  }
  // A span number that cannot be read keeps the dialog open; Avbryt then
  // leaves the load where it was, in a failed OK's company too.
  CVnRecord* load = AddLoad(L::kPoint, 1, 1000, 0, 5, 0);
  const int steps = Undo()->GetUndoCount();
  // Emptied so that the messages checked after the dialog come from its failed OKs.
  m_app->messages.clear();
  EXPECT_EQ(RunOn<CEnkLastKBProp>(load, FALSE,
                                  [&](CBjelkePropDialog& d) {
                                    // Two failed OKs follow, each with one good and one unreadable
                                    // field: first intensity 7 with an empty span, then span 3
                                    // with an empty intensity. Neither the 7 nor the span 3 may
                                    // reach the load.
                                    Type(d, CEnkLastKBProp::kIntensity1, "7");
                                    Clear(d, CEnkLastKBProp::kSpan);
                                    Press(d, IDOK);
                                    EXPECT_TRUE(d.IsWindowVisible()) << "still open";
                                    // Checked while the dialog is still open: a failed OK must
                                    // have closed its action, or later edits would fall into it.
                                    EXPECT_FALSE(Undo()->IsLocked());
                                    Type(d, CEnkLastKBProp::kSpan, "3");
                                    Clear(d, CEnkLastKBProp::kIntensity1);
                                    Press(d, IDOK);
                                    EXPECT_TRUE(d.IsWindowVisible()) << "still open";
                                    Press(d, IDCANCEL);
                                  }),
            IDCANCEL);
  EXPECT_FALSE(m_app->messages.empty()) << "the framework's message";
  EXPECT_EQ(load->GetPointer(L::kColSpan), Bar(1));
  EXPECT_EQ(load->GetFloat(L::kColIntensity1), 5.0f);
  // Neither the two failed OKs nor the cancel may leave an empty step behind.
  EXPECT_EQ(Undo()->GetUndoCount(), steps);
  EXPECT_FALSE(Undo()->IsLocked());
}

// The span given as its number is the user's place for the load, as a
// value typed into a field is: a load he sets on a shorter span, beyond its
// end, is his own (a check of the loads' places asks the document).
TEST_F(PropertyDialogsTest, TheSpanNumberTypedInTheLoadDialogIsTheUsersInput) {
  // 4 500 mm on the second span, of 5 000 mm, onto the third, of 3 000 mm.
  CVnRecord* load = AddLoad(L::kPoint, 1, 4500, 0, 5, 0);
  CVnUserInputs& inputs = Undo()->GetUserInputs();
  inputs.Keep(TRUE);
  // Taken and dropped before the dialog, so that the Take after it is about the dialog's input and
  // not about that of the setup.
  inputs.Take();
  EXPECT_EQ(RunOn<CEnkLastKBProp>(load, FALSE,
                                  [&](CBjelkePropDialog& d) {
                                    Type(d, CEnkLastKBProp::kSpan, "3");
                                    Press(d, IDOK);
                                  }),
            IDOK);
  EXPECT_EQ(load->GetPointer(L::kColSpan), Bar(2));
  // 4500 lies 1500 beyond the end of the 3000 span and must still be kept as it is, neither cut to
  // the span nor reset.
  EXPECT_EQ(load->GetFloat(L::kColDistance), 4500.0f);
  // An input is identified by the birth of the record and the column, here the span column,
  // although the user typed a number and a pointer was stored.
  EXPECT_EQ(inputs.Take().count({load->GetBirth(), L::kColSpan}), 1u);
  // Switched on for this test, so switched off again at its end.
  inputs.Keep(FALSE);
}

TEST_F(PropertyDialogsTest, AFailedOkFollowedByAGoodOneIsOneStepAndTheNextEditItsOwn) {
  CVnRecord* load = AddLoad(L::kPoint, 1, 1000, 0, 5, 0);
  const int steps = Undo()->GetUndoCount();
  EXPECT_EQ(RunOn<CEnkLastKBProp>(load, FALSE,
                                  [&](CBjelkePropDialog& d) {
                                    Type(d, CEnkLastKBProp::kDistance, "1500");
                                    Clear(d, CEnkLastKBProp::kIntensity1);
                                    Press(d, IDOK);
                                    EXPECT_TRUE(d.IsWindowVisible()) << "still open";
                                    EXPECT_FALSE(Undo()->IsLocked());
                                    // The distance 1500 was valid and typed before the unreadable
                                    // intensity. The OK must store either all fields or none,
                                    // whichever order they are read in.
                                    EXPECT_EQ(load->GetFloat(L::kColDistance), 1000.0f) << "nothing stored";
                                    // The distance is not typed again: the dialog has to keep the
                                    // 1500 through the failed OK and store it with the 6.
                                    Type(d, CEnkLastKBProp::kIntensity1, "6");
                                    Press(d, IDOK);
                                    // A second OK before the dialog is gone.
                                    Press(d, IDOK);
                                    // The extra OK must neither open a new action nor add a step;
                                    // the count after the dialog checks the latter.
                                    EXPECT_FALSE(Undo()->IsLocked());
                                  }),
            IDOK);
  EXPECT_EQ(load->GetFloat(L::kColDistance), 1500.0f);
  EXPECT_EQ(load->GetFloat(L::kColIntensity1), 6.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  EXPECT_FALSE(Undo()->IsLocked());
  // The next edit is a step of its own.
  RunOn<CEnkLastKBProp>(load, FALSE, [&](CBjelkePropDialog& d) {
    Type(d, CEnkLastKBProp::kIntensity1, "9");
    Press(d, IDOK);
  });
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 2);
  // Takes back the 9 but not the 1500 and 6 of the step before, which shows that the two dialogs
  // did not share a step.
  m_document->OnEditUndo();
  EXPECT_EQ(load->GetFloat(L::kColIntensity1), 6.0f);
  EXPECT_EQ(load->GetFloat(L::kColDistance), 1500.0f);
}

TEST_F(PropertyDialogsTest, AUniformLoadStoresDistanceAndSecondIntensityZero) {
  // All values differ from zero, so that a distance or second intensity left over from the
  // trapezoid would be noticed.
  CVnRecord* load = AddLoad(L::kTrapezoid, 0, 1000, 2000, 5, 8);
  const int steps = Undo()->GetUndoCount();
  EXPECT_EQ(RunOn<CEnkLastKBProp>(load, FALSE,
                                  [&](CBjelkePropDialog& d) {
                                    Grab(d, "dialog228");
                                    Choose(d, CEnkLastKBProp::kType, L::kUniform);
                                    // Typed after the change of type, so the value must end up in
                                    // the record of the new type.
                                    Type(d, CEnkLastKBProp::kIntensity1, "7");
                                    // The Tab from the span number comes back
                                    // to intensity 1: its new value stays.
                                    Type(d, CEnkLastKBProp::kSpan, "3");
                                    Press(d, IDOK);
                                  }),
            IDOK);
  // A change of type puts a different record into the list, so the load is looked up again. It was
  // appended last, and the new record is expected at that place.
  CVnRecord* uniform = Load(m_case->GetLoads()->GetRecordCount() - 1);
  // Compares addresses only. From here on the values are read from the new record and no longer
  // through load.
  EXPECT_NE(uniform, load) << "a record of the uniform class";
  EXPECT_EQ(uniform->GetPointer(L::kColSpan), Bar(2)) << "the span set on the new record";
  EXPECT_EQ(uniform->GetInt(L::kColType), L::kUniform);
  EXPECT_EQ(uniform->GetFloat(L::kColDistance), 0.0f);
  EXPECT_EQ(uniform->GetFloat(L::kColIntensity2), 0.0f);
  EXPECT_EQ(uniform->GetFloat(L::kColIntensity1), 7.0f) << "the fields follow a record of the new type";
  EXPECT_FALSE(Undo()->IsLocked());
  // Replacing the record, setting its span and storing its fields must count as one step, although
  // more than one record is involved.
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  m_document->OnEditUndo();
  // Looked up anew after the undo as well, so the test does not depend on which record object the
  // list holds now.
  CVnRecord* back = Load(m_case->GetLoads()->GetRecordCount() - 1);
  EXPECT_EQ(back->GetInt(L::kColType), L::kTrapezoid);
  EXPECT_EQ(back->GetPointer(L::kColSpan), Bar(0));
  EXPECT_EQ(back->GetFloat(L::kColDistance), 1000.0f);
  EXPECT_EQ(back->GetFloat(L::kColIntensity2), 8.0f);
}

// --- Multi-edit through the figures ------------------------------------------------------------

TEST_F(PropertyDialogsTest, TwoSupportsGetTheNewTypeInOneStep) {
  auto figure = BeamFigure();
  // The second argument tells whether the object is added to the selection: FALSE starts a new one
  // with support 1, TRUE below adds support 2.
  figure->SelectDrawObject(SymbolOf(figure->GetSupport(1)), FALSE, FALSE);
  figure->SelectDrawObject(SymbolOf(figure->GetSupport(2)), TRUE, FALSE);
  // An assertion that ends the test, since with a missed selection the checks below would say
  // nothing about a multi-edit.
  ASSERT_EQ(figure->GetSelectionCount(), 2);
  const int steps = Undo()->GetUndoCount();
  // Set directly and not through Run, because the figure creates the dialog itself.
  CDialog::SetModalHook([&](CDialog& d) {
    Show(d);
    // A simple middle support has its width open in a single edit, so a closed width shows that
    // the figure opened the dialog for several objects.
    EXPECT_FALSE(Enabled(d, CKnuteOpplKBProp::kWidth));
    Choose(d, CKnuteOpplKBProp::kType, 3);  // "Søyle over"
    Press(d, IDOK);
  });
  // Opens the dialog modally and returns once the hook has ended it, so the records can be read
  // right after.
  figure->EditCurrentObject();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(Node(1)->GetInt(K::kColType), K::kColumnAbove);
  EXPECT_EQ(Node(2)->GetInt(K::kColType), K::kColumnAbove);
  EXPECT_EQ(Node(0)->GetInt(K::kColType), K::kSimple);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  EXPECT_FALSE(Undo()->IsLocked());
  m_document->OnEditUndo();
  EXPECT_EQ(Node(1)->GetInt(K::kColType), K::kSimple);
  EXPECT_EQ(Node(2)->GetInt(K::kColType), K::kSimple);
}

TEST_F(PropertyDialogsTest, SupportsOfDifferentTypesKeepThemWhenTheTypeIsLeftBlank) {
  Undo()->BeginAction(27440);
  // Changed before the figure is built and before the undo count is noted, so this step does not
  // enter the comparison.
  Node(2)->SetInt(K::kColumnBelow, K::kColType);
  Undo()->EndAction();
  auto figure = BeamFigure();
  // Support 1 is clicked last and is thus the one the dialog edits. Were its type shown or stored
  // for both, support 2 would lose kColumnBelow.
  figure->SelectDrawObject(SymbolOf(figure->GetSupport(2)), FALSE, FALSE);
  figure->SelectDrawObject(SymbolOf(figure->GetSupport(1)), TRUE, FALSE);
  const int steps = Undo()->GetUndoCount();
  CDialog::SetModalHook([&](CDialog& d) {
    Show(d);
    auto* type = dynamic_cast<CComboBox*>(d.GetDlgItem(CKnuteOpplKBProp::kType));
    // Leaves the lambda only, not the test: the rest of the hook is skipped, and the checks after
    // EditCurrentObject still run.
    ASSERT_NE(type, nullptr);
    // -1 is a combo box without a selection. An OK must read it as "leave each type alone" and not
    // as a place in the list.
    EXPECT_EQ(type->GetCurSel(), -1) << "\"Fri\" and \"Søyle under\" differ";
    Press(d, IDOK);
  });
  figure->EditCurrentObject();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(Node(1)->GetInt(K::kColType), K::kSimple);
  EXPECT_EQ(Node(2)->GetInt(K::kColType), K::kColumnBelow);
  EXPECT_EQ(Undo()->GetUndoCount(), steps) << "nothing changed, no step";
  EXPECT_FALSE(Undo()->IsLocked());
}

TEST_F(PropertyDialogsTest, SpansOfDifferentLengthsKeepThemWhenOnlyTheAxisDistanceIsSet) {
  auto figure = BeamFigure();
  figure->SelectDrawObject(SymbolOf(figure->GetSpan(0)), FALSE, FALSE);
  figure->SelectDrawObject(SymbolOf(figure->GetSpan(1)), TRUE, FALSE);
  // Taken once for both edits below: the axis distance brings it to steps + 1, the length to steps
  // + 2.
  const int steps = Undo()->GetUndoCount();
  CDialog::SetModalHook([&](CDialog& d) {
    Show(d);
    EXPECT_EQ(Text(d, CStavVnProp::kLength), "") << "4000 and 5000 differ";
    EXPECT_EQ(Text(d, CStavVnProp::kAxisDistance), "0") << "the same in both";
    // The length stays blank, and a blank field in a multi-edit means unchanged. In a single edit
    // an emptied number field would fail the OK.
    Type(d, CStavVnProp::kAxisDistance, "25");
    Press(d, IDOK);
  });
  figure->EditCurrentObject();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(Bar(0)->GetFloat(CStavVnElem::kColLength), 4000.0f);
  EXPECT_EQ(Bar(1)->GetFloat(CStavVnElem::kColLength), 5000.0f);
  EXPECT_EQ(CStavVnProp::AxisDistanceOf(Bar(0)), 25.0f);
  EXPECT_EQ(CStavVnProp::AxisDistanceOf(Bar(1)), 25.0f);
  EXPECT_EQ(CStavVnProp::AxisDistanceOf(Bar(2)), 0.0f) << "not selected";
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  EXPECT_FALSE(Undo()->IsLocked());
  // A length typed in goes to both: the beam grows by 2 x 6000 - 9000.
  CDialog::SetModalHook([&](CDialog& d) {
    Show(d);
    Type(d, CStavVnProp::kLength, "6000");
    Press(d, IDOK);
  });
  // The selection has survived the first edit, so the same two spans are edited again without
  // being clicked anew.
  figure->EditCurrentObject();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(Bar(0)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  EXPECT_EQ(Bar(1)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  // 6000 + 6000 + 3000: the last support moves from 12000 by the 3000 that the two spans gain, so
  // the shift of the first span and that of the second must add up.
  EXPECT_EQ(Node(3)->GetFloat(0), 15000.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 2);
  // Takes back the length step alone, and each span must get its own old length, not a common one.
  m_document->OnEditUndo();
  EXPECT_EQ(Bar(0)->GetFloat(CStavVnElem::kColLength), 4000.0f);
  EXPECT_EQ(Bar(1)->GetFloat(CStavVnElem::kColLength), 5000.0f);
}

TEST_F(PropertyDialogsTest, TwoLoadsWithDifferentValuesChangeOnlyTheEditedField) {
  // The two loads differ in both intensities, the extent and the distance, so a value copied from
  // one to the other would be seen in each of these columns.
  CVnRecord* first = AddLoad(L::kTrapezoid, 0, 0, 1000, 5, 2);
  CVnRecord* second = AddLoad(L::kTrapezoid, 1, 500, 2000, 8, 3);
  auto figure = LoadFigure();
  const int rows = m_case->GetLoads()->GetRecordCount();
  // The loads were appended last, so rows - 2 is first and rows - 1 is second. The index of a load
  // object is used here as the index of its record.
  figure->SelectDrawObject(figure->GetLoadObject(rows - 2), FALSE, FALSE);
  figure->SelectDrawObject(figure->GetLoadObject(rows - 1), TRUE, FALSE);
  const int steps = Undo()->GetUndoCount();
  CDialog::SetModalHook([&](CDialog& d) {
    Show(d);
    Grab(d, "dialog228-multi");
    for (int id : {CEnkLastKBProp::kIntensity1, CEnkLastKBProp::kExtent, CEnkLastKBProp::kIntensity2})
      EXPECT_EQ(Text(d, id), "") << id << " differs";
    // The one field that gets a text, so the one column that may change. First intensity and
    // extent stay blank and must stay 5 and 8, 1000 and 2000.
    Type(d, CEnkLastKBProp::kIntensity2, "6");
    Press(d, IDOK);
  });
  figure->EditCurrentObject();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(first->GetFloat(L::kColIntensity2), 6.0f);
  EXPECT_EQ(second->GetFloat(L::kColIntensity2), 6.0f);
  EXPECT_EQ(first->GetFloat(L::kColIntensity1), 5.0f);
  EXPECT_EQ(second->GetFloat(L::kColIntensity1), 8.0f);
  EXPECT_EQ(first->GetFloat(L::kColExtent), 1000.0f);
  EXPECT_EQ(second->GetFloat(L::kColExtent), 2000.0f);
  EXPECT_EQ(second->GetFloat(L::kColDistance), 500.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  EXPECT_FALSE(Undo()->IsLocked());
  // One undo returns two different old values, 2 and 3, so the step must hold the value of each
  // load.
  m_document->OnEditUndo();
  EXPECT_EQ(first->GetFloat(L::kColIntensity2), 2.0f);
  EXPECT_EQ(second->GetFloat(L::kColIntensity2), 3.0f);
}

TEST_F(PropertyDialogsTest, APointLoadsIntensityMakesASelectedTrapezoidEven) {
  CVnRecord* point = AddLoad(L::kPoint, 0, 1000, 0, 10, 0);
  // Starts uneven, 3 to 7, so that both ends must change to become equal.
  CVnRecord* trapezoid = AddLoad(L::kTrapezoid, 1, 500, 2000, 3, 7);
  auto figure = LoadFigure();
  const int rows = m_case->GetLoads()->GetRecordCount();
  // The point load is the one clicked last: the one edited.
  figure->SelectDrawObject(figure->GetLoadObject(rows - 1), FALSE, FALSE);
  figure->SelectDrawObject(figure->GetLoadObject(rows - 2), TRUE, FALSE);
  const int steps = Undo()->GetUndoCount();
  CDialog::SetModalHook([&](CDialog& d) {
    Show(d);
    // Makes sure the dialog works on the point load. With the trapezoid as the edited record the
    // second intensity would be a field of its own, and this case would not be tested.
    ASSERT_EQ(dynamic_cast<CBjelkePropDialog&>(d).GetRecord(), point);
    EXPECT_EQ(Text(d, CEnkLastKBProp::kIntensity1), "") << "10 and 3 differ";
    Type(d, CEnkLastKBProp::kIntensity1, "12");
    Press(d, IDOK);
  });
  figure->EditCurrentObject();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(point->GetFloat(L::kColIntensity1), 12.0f);
  EXPECT_EQ(trapezoid->GetFloat(L::kColIntensity1), 12.0f);
  // The dialog of a point load has its second intensity closed, so its one value goes to both ends
  // of the trapezoid: 3 to 7 becomes 12 to 12 and not 12 to 7.
  EXPECT_EQ(trapezoid->GetFloat(L::kColIntensity2), 12.0f);
  EXPECT_EQ(trapezoid->GetFloat(L::kColExtent), 2000.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  // Avbryt in a multi-edit: nothing changes, nothing stays locked.
  CDialog::SetModalHook([&](CDialog& d) {
    Show(d);
    Type(d, CEnkLastKBProp::kIntensity1, "20");
    Press(d, IDCANCEL);
  });
  figure->EditCurrentObject();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(point->GetFloat(L::kColIntensity1), 12.0f);
  // Still the one step of the first dialog: the cancelled one adds none.
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1);
  EXPECT_FALSE(Undo()->IsLocked());
}

// --- The lists filled by hand ------------------------------------------------------------------

TEST_F(PropertyDialogsTest, TheColumnsAndTheCrossSectionChosenByNameAreStoredWithTheFields) {
  // Two columns "S1" and "S2", a second cross-section "Bjelke 2".
  Undo()->BeginAction(27440);
  // The columns are appended in the order of their names, so "S1" is at place 0 and "S2" at place
  // 1 in the list and in the dialog.
  CVnRecordList* columns = m_root->GetColumns();
  for (const char* name : {"S1", "S2"})
    columns->GetAt(columns->AddTail(nullptr, 0, nullptr))->SetString(name, CSoylOpplVnElem::kColName);
  Undo()->EndAction();
  CTGeomVnRec* second = m_root->GetGeometryList()->NewGeometry();
  ASSERT_NE(second, nullptr);
  second->SetString("Bjelke 2", CTGeomVnRec::kColName);
  // Noted after the cross-section is made and named, so it does not matter whether that left steps
  // of its own.
  const int steps = Undo()->GetUndoCount();

  // Column below S2, above S1 on a support with columns on both sides.
  EXPECT_EQ(RunOn<CKnuteOpplKBProp>(Node(0), FALSE,
                                    [&](CBjelkePropDialog& d) {
                                      // The type comes first: the support is simple, and its
                                      // column lists stay closed until place 4, kColumnsBoth, is
                                      // chosen.
                                      Choose(d, CKnuteOpplKBProp::kType, 4);
                                      // Below and above are chosen in the opposite order of the
                                      // list, so swapped fields or a default first entry would be
                                      // noticed.
                                      Choose(d, CKnuteOpplKBProp::kColumnBelow, 1);
                                      Choose(d, CKnuteOpplKBProp::kColumnAbove, 0);
                                      Press(d, IDOK);
                                    }),
            IDOK);
  EXPECT_EQ(Node(0)->GetInt(K::kColType), K::kColumnsBoth);
  EXPECT_EQ(Node(0)->GetPointer(K::kColColumnBelow), columns->GetRecordAt(1));
  EXPECT_EQ(Node(0)->GetPointer(K::kColColumnAbove), columns->GetRecordAt(0));
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 1) << "type and columns: one step";

  // The span's cross-section by its name.
  const int count = m_root->GetGeometryList()->GetRecordCount();
  EXPECT_EQ(RunOn<CStavVnProp>(Bar(1), FALSE,
                               [&](CBjelkePropDialog& d) {
                                 // The new cross-section is expected last in the list, hence count
                                 // - 1.
                                 Choose(d, CStavVnProp::kGeometry, count - 1);
                                 Press(d, IDOK);
                               }),
            IDOK);
  EXPECT_EQ(CStavVnProp::GeometryOf(Bar(1)), second);
  EXPECT_NE(CStavVnProp::GeometryOf(Bar(0)), second);
  EXPECT_EQ(Undo()->GetUndoCount(), steps + 2);
  // The steps are undone backwards: this one takes back the section of the span, the next one the
  // type and columns of the support.
  m_document->OnEditUndo();
  EXPECT_NE(CStavVnProp::GeometryOf(Bar(1)), second);
  m_document->OnEditUndo();
  // The support had no column before the dialog, so the undo must bring back an empty reference
  // and not just another column.
  EXPECT_EQ(Node(0)->GetPointer(K::kColColumnBelow), nullptr);
  EXPECT_EQ(Node(0)->GetInt(K::kColType), K::kSimple);
}

// Columns and cross-sections of one name (as a document of an older
// version may hold): the dialogs' lists show the record a support or span
// refers to by its place, and the item chosen is the record at its place,
// not the first of its name.
TEST_F(PropertyDialogsTest, ItemsOfOneNameInTheDialogsListsAreTheRecordsAtTheirPlaces) {
  Undo()->BeginAction(27440);
  CVnRecordList* columns = m_root->GetColumns();
  for (int i = 0; i < 2; ++i)
    columns->GetAt(columns->AddTail(nullptr, 0, nullptr))->SetString("S", CSoylOpplVnElem::kColName);
  Undo()->EndAction();
  CVnRecordList* sections = m_root->GetGeometries();
  CTGeomVnRec* second = m_root->GetGeometryList()->NewGeometry();
  ASSERT_NE(second, nullptr);
  // The new section gets the name of the first one, so that a search by name would find the wrong
  // record.
  second->SetString(sections->GetRecordAt(0)->GetString(CTGeomVnRec::kColName), CTGeomVnRec::kColName);
  const int last = sections->GetRecordCount() - 1;
  // The dialog is driven by place, so the test needs to know that the last place of this list is
  // the new section.
  ASSERT_EQ(sections->GetRecordAt(last), second);

  // The column below chosen at the second place, the span's section at the
  // last; each dialog opened again shows them at those places.
  EXPECT_EQ(RunOn<CKnuteOpplKBProp>(Node(0), FALSE,
                                    [&](CBjelkePropDialog& d) {
                                      Choose(d, CKnuteOpplKBProp::kType, 2);
                                      // Place 1 is the second "S". A dialog that looked the chosen
                                      // name up would store the column at place 0.
                                      Choose(d, CKnuteOpplKBProp::kColumnBelow, 1);
                                      Press(d, IDOK);
                                    }),
            IDOK);
  EXPECT_EQ(Node(0)->GetPointer(K::kColColumnBelow), columns->GetRecordAt(1));
  EXPECT_EQ(RunOn<CStavVnProp>(Bar(1), FALSE,
                               [&](CBjelkePropDialog& d) {
                                 Choose(d, CStavVnProp::kGeometry, last);
                                 Press(d, IDOK);
                               }),
            IDOK);
  EXPECT_EQ(CStavVnProp::GeometryOf(Bar(1)), second);
  // One reopened dialog: run opens it and returns the place selected in its list, place is the one
  // expected, and what names the case in a failure.
  struct Shown {
    const char* what;
    std::function<int()> run;
    int place;
  };
  const Shown shown[] = {
      {"column below",
       [&] {
         // -2 is neither a place nor the -1 of an empty selection, so a dialog whose hook never
         // ran cannot pass for either.
         int place = -2;
         RunOn<CKnuteOpplKBProp>(Node(0), FALSE, [&](CBjelkePropDialog& d) {
           place = static_cast<CComboBox*>(d.GetDlgItem(CKnuteOpplKBProp::kColumnBelow))->GetCurSel();
           // Ends with OK and not with cancel on purpose: the untouched list is stored once more,
           // and the checks at the end of the test see whether the reference moved to the first
           // record of that name.
           Press(d, IDOK);
         });
         return place;
       },
       1},
      {"span's section",
       [&] {
         int place = -2;
         RunOn<CStavVnProp>(Bar(1), FALSE, [&](CBjelkePropDialog& d) {
           place = static_cast<CComboBox*>(d.GetDlgItem(CStavVnProp::kGeometry))->GetCurSel();
           Press(d, IDOK);
         });
         return place;
       },
       last},
  };
  // The dialogs are opened here, when run is called, not when the table is built.
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(s.run(), s.place);
  }
  EXPECT_EQ(Node(0)->GetPointer(K::kColColumnBelow), columns->GetRecordAt(1)) << "OK keeps it";
  EXPECT_EQ(CStavVnProp::GeometryOf(Bar(1)), second) << "OK keeps it";
}

TEST_F(PropertyDialogsTest, ALengthBeyondItsLimitKeepsTheSpanDialogOpenAndStoresNothing) {
  const int steps = Undo()->GetUndoCount();
  EXPECT_EQ(RunOn<CStavVnProp>(Bar(0), FALSE,
                               [&](CBjelkePropDialog& d) {
                                 // A valid value, typed first: it must not be stored on its own
                                 // when the length makes the OK fail.
                                 Type(d, CStavVnProp::kAxisDistance, "30");
                                 // Can be read as a number but is too large, unlike the emptied
                                 // fields of the load dialog tests. The OK must refuse it in the
                                 // same way: dialog open, nothing locked, nothing stored.
                                 Type(d, CStavVnProp::kLength, "200000");
                                 Press(d, IDOK);
                                 EXPECT_TRUE(d.IsWindowVisible()) << "still open";
                                 EXPECT_FALSE(Undo()->IsLocked());
                                 Press(d, IDCANCEL);
                               }),
            IDCANCEL);
  EXPECT_FALSE(m_app->messages.empty()) << "the framework's message";
  EXPECT_EQ(Bar(0)->GetFloat(CStavVnElem::kColLength), 4000.0f);
  EXPECT_EQ(CStavVnProp::AxisDistanceOf(Bar(0)), 0.0f);
  // The failed OK and the cancel together leave the undo list as it was.
  EXPECT_EQ(Undo()->GetUndoCount(), steps);
}
