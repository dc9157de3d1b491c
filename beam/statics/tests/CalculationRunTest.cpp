// The calculation of a beam document: the input check's messages in their
// order, the calculation record's run with the state bits it answers (2
// statics, 4 deflections) and its warnings, and the calculation command of
// the document from start to end, with a failed run leaving the document as
// it was and a successful one asking the application's calculation report
// for the section-force summary.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamCalculationReport.h"
#include "beam/statics/LodvBerRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/grids/LodvBerInfo.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/StringTable.h"

namespace {

// --- Input check ---------------------------------------------------------------------------------

class InputCheckTest;

// One row of the input-check table: `build` shapes the model through the fixture's builders, and
// `messages` lists the string ids in the order the check must give them. An empty list means that
// the check has to pass.
struct InputCase {
  const char* name;
  std::function<void(InputCheckTest&)> build;
  std::vector<UINT> messages;
};

// gtest calls this to print a parameter; without it a failure would show the struct's raw bytes
// instead of the case name.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// The using-declarations make the fixture's protected builders public, because the table's lambdas
// are not members and could not call them otherwise. The early declaration of the class lets
// `InputCase` name it before it is defined.
class InputCheckTest : public StaticsFixture, public ::testing::WithParamInterface<InputCase> {
 public:
  using StaticsFixture::AddCase;
  using StaticsFixture::AddCombination;
  using StaticsFixture::AddRow;
  using StaticsFixture::AddUniform;
  using StaticsFixture::MakeBeam;
  using StaticsFixture::Node;
  using StaticsFixture::Root;
  using StaticsFixture::SetType;
  using StaticsFixture::Span;

  // Two spans of 5 m with one load case and one combination: no message.
  void SoundBeam() {
    MakeBeam({5000.0, 5000.0});
    CLastKBRec* g = AddCase("G");
    // Only the first span is loaded; the unloaded second one must not draw a message.
    AddUniform(g, 0, 5.0);
    AddRow(AddCombination(0, "B"), g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
  }
};

// The lists are compared as whole vectors, so order and repetition both count: taking the nodes
// away from a new document adds a second 1802 directly after the first, and nothing else changes.
const InputCase kInputCases[] = {
    {"Sound", [](InputCheckTest& t) { t.SoundBeam(); }, {}},
    {"NewDocument", [](InputCheckTest&) {}, {1801, 1802, 1814, 1803, 1804}},
    {"NoSpansAndNoNodes",
     [](InputCheckTest& t) { t.Root()->GetNodes()->RemoveAll(0, nullptr); },
     {1801, 1802, 1802, 1814, 1803, 1804}},
    {"OverlappingSupports",
     [](InputCheckTest& t) {
       t.SoundBeam();
       // Length and node position are both brought to 200 mm. Two half widths of 150 mm need 300
       // mm between the supports, so they overlap by 100 mm.
       t.Span(0)->SetFloat(200.0f, CStavVnElem::kColLength);
       t.Node(1)->SetFloat(200.0f, 0);  // both supports are 300 mm wide
     },
     {1815}},
    {"OneSupportAndACantileverEnd",
     [](InputCheckTest& t) {
       t.MakeBeam({5000.0});
       // Turning the second node into a cantilever end leaves one support on the beam. The load
       // case has no loads here, which adds no message of its own.
       t.SetType(1, CKnuteOpplKBElem::kCantilever);
       CLastKBRec* g = t.AddCase("G");
       t.AddRow(t.AddCombination(0, "B"), g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
     },
     {1814}},
    // The supports at the ends of a span of no length stand at one place;
    // with their widths they would overlap, but only the span is wrong.
    {"SpanOfNoLength",
     [](InputCheckTest& t) {
       t.SoundBeam();
       t.Span(1)->SetFloat(0.0f, CStavVnElem::kColLength);
       t.Node(2)->SetFloat(5000.0f, 0);
       // Guards the point of the case: with a width of zero the supports could not overlap, and
       // the missing 1815 would prove nothing. A failed ASSERT leaves only the lambda, so the test
       // body still runs on after it.
       ASSERT_GT(t.Node(2)->GetFloat(CKnuteOpplKBElem::kColWidth), 0.0f);
     },
     {1817}},
    {"SpanOfNoLengthAndOverlappingSupportsElsewhere",
     [](InputCheckTest& t) {
       t.MakeBeam({5000.0, 5000.0, 5000.0});
       CLastKBRec* g = t.AddCase("G");
       t.AddRow(t.AddCombination(0, "B"), g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
       // The nodes end up at 0, 0, 5000 and 5200 mm. The first pair belongs to the span of no
       // length and gives 1817 alone; the last pair is 200 mm apart with supports wider than that
       // and gives the single 1815. A span of no length thus silences the overlap check for
       // itself, not for the whole beam.
       t.Span(0)->SetFloat(0.0f, CStavVnElem::kColLength);
       t.Span(2)->SetFloat(200.0f, CStavVnElem::kColLength);
       t.Node(1)->SetFloat(0.0f, 0);
       t.Node(2)->SetFloat(5000.0f, 0);
       t.Node(3)->SetFloat(5200.0f, 0);
     },
     {1817, 1815}},
    {"SpanWithoutCrossSection",
     [](InputCheckTest& t) {
       t.SoundBeam();
       // Only the second span loses its cross-section; the first keeps its own, so one span is
       // enough for the message.
       t.Span(1)->SetGeometry(nullptr, TRUE);
     },
     {1807}},
    {"RowWithoutLoadCase",
     [](InputCheckTest& t) {
       t.SoundBeam();
       // Combination B stays valid beside this one, so a single row without a load case must be
       // found even in a later combination.
       CKombKBRec* combination = t.AddCombination(0, "C");
       t.AddRow(combination, nullptr, 1.0, CEnkKombVnRec::kPermanent, 1.0);
     },
     {1813}},
};

TEST_P(InputCheckTest, CollectsTheMessagesInOrder) {
  GetParam().build(*this);
  const std::vector<UINT>& expected = GetParam().messages;
  // The silent calls come before the showing one, since the sink gathers texts over the whole test
  // and must still be empty at the check below.
  EXPECT_EQ(Root()->CollectInputMessages(CLodviVnRec::kCheckAllSilently, 0), expected);
  EXPECT_EQ(Root()->CheckInput(CLodviVnRec::kCheckAllSilently, 0), expected.empty());
  EXPECT_TRUE(m_sink.m_texts.empty()) << "mode 2 is silent";
  // Mode 0 shows each message, with its text from the string table.
  EXPECT_EQ(Root()->CheckInput(CLodviVnRec::kCheckAll, 0), expected.empty());
  std::vector<std::string> texts;
  for (UINT id : expected) texts.push_back(LoadString(id));
  EXPECT_EQ(m_sink.m_texts, texts);
  // Two empty texts would compare equal, so an id without a text would slip through the comparison
  // above.
  for (const std::string& text : texts) EXPECT_FALSE(text.empty());
}

// The case names become part of the test names, so gtest needs them unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Models, InputCheckTest, ::testing::ValuesIn(kInputCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// --- Calculation record and command ---------------------------------------------------------

struct RunCase {
  // One row of the run table. `before` and `result` are sums of the state bits, so 6 is statics
  // (2) plus deflections (4); `messages` are the warnings `Run` has to show, in order.
  const char* name;
  std::vector<int> types;  // of the combinations
  BOOL statics, deflections;
  DWORD before;  // the document's calculation flags
  DWORD result;
  std::vector<UINT> messages;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// Serves the parameterized test and the plain TEST_F tests alike. The plain ones have no parameter
// and must not call `GetParam`.
class CalculationRunTest : public StaticsFixture, public ::testing::WithParamInterface<RunCase> {
 protected:
  // The calculation record is the first in its list and is there from the document's start, so no
  // test has to add it.
  CLodvBerRec* Calculation() {
    return static_cast<CLodvBerRec*>(Root()->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
  }
  // Two spans of 5 m under G with one combination of each type.
  void Beam(const std::vector<int>& types) {
    MakeBeam({5000.0, 5000.0});
    m_g = AddCase("G");
    AddUniform(m_g, 0, 5.0);
    AddUniform(m_g, 1, 5.0);
    for (int type : types) AddRow(AddCombination(type, "K"), m_g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
  }
  // The sink records texts, not ids, so expected ids go through the same string table before they
  // are compared.
  std::vector<std::string> Texts(const std::vector<UINT>& ids) {
    std::vector<std::string> texts;
    for (UINT id : ids) texts.push_back(LoadString(id));
    return texts;
  }

  CLastKBRec* m_g = nullptr;
};

// Each row gives the switches, the bits valid before and the bits after. Deflections alone build
// on statics that are already valid: from 2 the run reaches 6, from 0 it stays at 0 with 1858.
// With statics alone the old deflection bit is dropped, so 4 becomes 2. With both switches off the
// bits pass through unchanged.
const RunCase kRunCases[] = {
    {"Everything", {0, 1}, TRUE, TRUE, 0, 6, {}},
    {"OnlyUltimateCombinations", {0}, TRUE, TRUE, 0, 2, {1855}},
    {"OnlyServiceabilityCombinations", {1}, TRUE, TRUE, 0, 6, {1854}},
    {"DeflectionsWithoutValidStatics", {0, 1}, FALSE, TRUE, 0, 0, {1858}},
    {"DeflectionsOnValidStatics", {0, 1}, FALSE, TRUE, 2, 6, {}},
    {"BothOff", {0, 1}, FALSE, FALSE, 6, 6, {}},
    {"BothOffNothingValid", {0, 1}, FALSE, FALSE, 0, 0, {}},
    // New section points carry no deflections: a statics-only run leaves the
    // deflections invalid.
    {"StaticsOnlyAfterAFullRun", {0, 1}, TRUE, FALSE, 6, 2, {}},
    {"StaticsOnlyKeepsNoStaleDeflections", {0, 1}, TRUE, FALSE, 4, 2, {}},
};

TEST_P(CalculationRunTest, StateBitsAndMessages) {
  const RunCase& c = GetParam();
  Beam(c.types);
  Calculation()->SetBool(c.statics, CLodvBerRec::kColStatics);
  Calculation()->SetBool(c.deflections, CLodvBerRec::kColDeflections);
  // The flags are set last, after the model edits, so that the run starts from exactly the bits of
  // the case.
  m_document.SetCalcFlags(c.before);
  EXPECT_EQ(Calculation()->Run(), c.result);
  EXPECT_EQ(m_sink.m_texts, Texts(c.messages));
}

INSTANTIATE_TEST_SUITE_P(Switches, CalculationRunTest, ::testing::ValuesIn(kRunCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// A beam document whose calculation command runs the beam calculation.
class CCalculatingBeamDocument : public CBeamTestDocument {
 public:
  BOOL CheckInput() override { return CheckBeamCalculationInput(this); }
  DWORD RunCalculation() override { return RunBeamCalculation(this); }
  // Receives the result bits at the end of the calculation command. They are stored for the test
  // and then passed on, which leads to the summary after a success and to message 5173 for a
  // result of 0.
  void OnCalculated(DWORD result) override {
    m_results.push_back(result);
    ReportBeamCalculation(result);
  }
  std::vector<DWORD> m_results;
};

// The application's calculation report, counting the summaries it is asked
// to show.
class CRecordingCalculationReport : public CBeamCalculationReport {
 public:
  void ShowSectionForceSummary() override { ++m_nSummaries; }

  int m_nSummaries = 0;
};

TEST_F(CalculationRunTest, CalculationRecordGridAndDefaults) {
  EXPECT_TRUE(Calculation()->GetInt(CLodvBerRec::kColStatics));
  EXPECT_TRUE(Calculation()->GetInt(CLodvBerRec::kColDeflections));
  CLodvBerInfo info;
  info.Init(Root());
  // Starts at a value that is no column, so a call that left it untouched would fail the
  // comparison. Both grid rows give the same record and differ only in the column they hand back.
  int column = -1;
  EXPECT_EQ(info.GetRecord(0, 0, column), Calculation());
  EXPECT_EQ(column, CLodvBerRec::kColStatics);
  EXPECT_EQ(info.GetRecord(1, 0, column), Calculation());
  EXPECT_EQ(column, CLodvBerRec::kColDeflections);
  // Switching leaves valid results valid.
  m_document.SetCalcFlags(6);
  Calculation()->SetBool(FALSE, CLodvBerRec::kColStatics);
  EXPECT_EQ(m_document.GetCalcFlags(), 6u);
}

TEST_F(CalculationRunTest, TheSolutionGoesToTheRunsJournalAndRollsBackInPlace) {
  // Span-wise rows make working load cases and combinations. A solution
  // inside the calculation's journal adds nothing to the history, and rolled
  // back it leaves every section point the record it was.
  Beam({0, 1});
  CKombKBRec* spanWise = AddCombination(0, "F");
  AddRow(spanWise, m_g, 1.5, CEnkKombVnRec::kVariableBySpan, 0.0);
  // This first solution runs outside a journal and creates the section points whose identity is
  // compared after the rollback. Statics go first because deflections need them.
  ASSERT_TRUE(Root()->SolveStatics());
  ASSERT_TRUE(Root()->SolveDeflections());
  auto* bar = static_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(0));
  CVnRecordList* sections = bar->GetSectionList();
  ASSERT_GT(sections->GetRecordCount(), 2);
  CVnRecord* point = sections->GetRecordAt(1);
  const int points = sections->GetRecordCount();
  // Empties the history, so that the count of 1 further down can only be the load edit that
  // follows.
  Undo().Clear();
  ASSERT_TRUE(Undo().BeginAction(27446));
  AddUniform(m_g, 0, 7.5);  // an edit in the history, and new section forces
  Undo().EndAction();

  ASSERT_TRUE(Undo().BeginJournal());
  EXPECT_TRUE(Root()->SolveStatics());
  EXPECT_TRUE(Root()->SolveDeflections());
  // The journal must have recorded something, otherwise the rollback would have nothing to undo
  // and the checks after it would pass for no reason.
  EXPECT_GT(Undo().GetCurrentAction()->GetItemCount(), 0);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  // FALSE rolls the journal back. The load edit made before it stays in the history as the one
  // action.
  Undo().EndJournal(FALSE);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_FALSE(Undo().IsLocked());
  EXPECT_FALSE(Undo().IsSuspended());
  // Pointers are compared, not values: the list and its record must be the same objects as before,
  // so that anything still pointing to them stays valid.
  EXPECT_EQ(bar->GetSectionList(), sections);
  EXPECT_EQ(sections->GetRecordCount(), points);
  EXPECT_EQ(sections->GetRecordAt(1), point);
  EXPECT_EQ(Root()->GetChildList(CLodviVnRec::kWorkLoadCases)->GetRecordCount(), 0);
  EXPECT_EQ(Root()->GetChildList(CLodviVnRec::kWorkCombinations)->GetRecordCount(), 0);
}

TEST_F(CalculationRunTest, TheDocumentsCommandRunsTheCalculation) {
  CRecordingCalculationReport report;
  m_context.m_pCalculationReport = &report;
  // The fixture's builders work on `m_document`, which does not run the command, so this document
  // gets its model step by step below.
  CCalculatingBeamDocument document;
  CLodviVnRec* root = document.Root();
  EXPECT_FALSE(document.CheckInput()) << "no spans, geometries, load cases or combinations";

  // The model of the fixture's builders, made in the calculating document.
  {
    CKnuteOpplKBInfo grid;
    grid.Init(root);
    CVnUndoList& undo = *document.GetUndoList();
    for (float length : {5000.0f, 5000.0f}) {
      // Read anew in each round because the insertion changes the number of nodes; the new length
      // goes to the row that was last before it.
      const int rows = root->GetNodes()->GetRecordCount();
      ASSERT_TRUE(undo.BeginAction(27440));
      grid.InsertRecord(0, rows - 1, 0, nullptr);
      grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1);
      undo.EndAction();
    }
    root->GetGeometries()->AddTail(nullptr, 0, nullptr);
    // A span without a cross-section would fail the input check with 1807.
    for (int i = 0; i < 2; ++i) root->ApplyStandardGeometryToSpan(i);
    CVnRecordList* cases = root->GetLoadCases();
    auto* g = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    CVnRecordList* loads = g->GetLoads();
    for (int i = 0; i < 2; ++i) {
      CVnRecord* load = loads->GetAt(loads->AddTail(loads->CreateRecord(0, 0), 0, nullptr));
      load->SetPointer(root->GetBars()->GetRecordAt(i), 1);
      load->SetFloat(5.0f, 6);
    }
    // Both types are needed for a run without warnings: with type 0 alone 1855 would come, with
    // type 1 alone 1854, and the sink is expected to stay empty.
    for (int type : {0, 1}) {
      CVnRecordList* list = root->GetCombinations();
      auto* combination = static_cast<CKombKBRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
      combination->SetInt(type, CKombVnRec::kColType);
      root->BroadcastCombinationTypeChanged(combination, type, -1);
      CVnRecord* row = combination->GetRows()->GetAt(combination->GetRows()->AddTail(nullptr, 0, nullptr));
      row->SetPointer(g, CEnkKombVnRec::kColLoadCase);
    }
  }
  ASSERT_TRUE(document.CheckInput());
  // The history must hold something before the run, or finding it empty afterwards would not show
  // that the run cleared it.
  ASSERT_TRUE(document.GetUndoList()->GetUndoCount() > 0);

  document.OnCalculateCommand();
  EXPECT_EQ(document.m_results, std::vector<DWORD>{6});
  EXPECT_EQ(document.GetCalcFlags(), 6u);
  EXPECT_FALSE(document.GetUndoList()->GetUndoCount() > 0) << "the run empties the undo history";
  EXPECT_FALSE(document.GetUndoList()->IsSuspended());
  EXPECT_EQ(root->GetChildList(CLodviVnRec::kWorkCombinations)->GetRecordCount(), 0);
  EXPECT_TRUE(m_sink.m_texts.empty());
  EXPECT_EQ(report.m_nSummaries, 1) << "the summary of the successful run";

  // A stiffness that cannot be inverted fails the run: the message, no
  // flags gained, 5173, and the document as it was.
  CVnRecord* geometry = root->GetGeometries()->GetRecordAt(0);
  const float inertia = geometry->GetFloat(CTGeomVnRec::kColInertia);
  CVnRecordList* geometries = root->GetGeometries();
  // So far both spans share one geometry. The second span moves to the new one, so the 100 mm4 set
  // on the old geometry reaches the first span only. With equal lengths the inertias 1e15 and 100
  // put the bar stiffnesses a factor of 1e13 apart, far beyond the ratio of 1e10 at which the
  // matrix inverse gives up.
  CVnRecord* stiff = geometries->GetAt(geometries->AddTail(nullptr, 0, nullptr));
  stiff->SetFloat(1.0e15f, CTGeomVnRec::kColInertia);
  geometry->SetFloat(100.0f, CTGeomVnRec::kColInertia);
  static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(1))
      ->SetGeometry(static_cast<CTGeomVnRec*>(stiff), TRUE);
  document.SetCalcFlags(0);
  document.OnCalculateCommand();
  EXPECT_EQ(document.m_results.back(), 0u);
  EXPECT_EQ(document.GetCalcFlags(), 0u);
  // The solver's own message comes first and the general 5173 second. The sink was empty after the
  // successful run, so both belong to this one; the ASSERT also protects the indexing below.
  ASSERT_EQ(m_sink.m_texts.size(), 2u);
  EXPECT_TRUE(m_sink.m_texts[0] == LoadString(1860) || m_sink.m_texts[0] == LoadString(1861))
      << m_sink.m_texts[0];
  EXPECT_EQ(m_sink.m_texts[1], LoadString(5173));
  EXPECT_EQ(report.m_nSummaries, 1) << "no summary of a failed run";
  static_cast<void>(inertia);
}

// The fixture's context has no calculation report unless a test installs one. A success then
// passes silently, while the failure message goes to the message sink and does not depend on the
// report.
TEST_F(CalculationRunTest, WithoutAnInstalledReportASuccessfulRunShowsNothing) {
  ReportBeamCalculation(BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone);
  EXPECT_TRUE(m_sink.m_texts.empty());
  ReportBeamCalculation(0);
  EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{LoadString(5173)}) << "a failed run is still told";
}

}  // namespace
