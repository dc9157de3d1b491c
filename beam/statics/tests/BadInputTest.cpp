// Values the statics cannot compute with, as a document read from a file, a
// paste or a record's setter may bring them: the input check refuses each
// with a message that names the record and the value, the run fails and the
// document stays as it was. A run that succeeds leaves no result that is not
// a finite number, which the calculation record asserts in debug builds.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "beam/statics/LodvBerRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/NonFiniteResult.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class BadInputTest;

struct BadInput {
  const char* name;
  std::function<void(BadInputTest&)> spoil;
  UINT id;
  std::string text;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadInputTest : public StaticsFixture, public ::testing::WithParamInterface<BadInput> {
 public:
  using StaticsFixture::Node;
  using StaticsFixture::Root;
  using StaticsFixture::Span;

  CLodvBerRec* Calculation() {
    return static_cast<CLodvBerRec*>(Root()->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
  }
  CEnkLastVnRec* Load(int index) { return static_cast<CEnkLastVnRec*>(m_g->GetLoads()->GetRecordAt(index)); }

  // Three spans of 5 m: a spring at the second support, a column below the
  // third; G of 5 kN/m on every span with 20 kN at 2 m on the second, one
  // ultimate and one serviceability combination.
  void SoundBeam() {
    MakeBeam({5000.0, 5000.0, 5000.0});
    SetType(1, CKnuteOpplKBElem::kSpring);
    Node(1)->SetFloat(1.0e10f, CKnuteOpplKBElem::kColSpring);
    CSoyleGeomKBList* columns = Root()->GetColumnList();
    m_column = static_cast<CSoylOpplVnElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
    m_column->SetString("S1", CSoylOpplVnElem::kColName);
    SetType(2, CKnuteOpplKBElem::kColumnBelow);
    Node(2)->SetPointer(m_column, CKnuteOpplKBElem::kColColumnBelow);
    m_g = AddCase("G");
    for (int i = 0; i < 3; ++i) AddUniform(m_g, i, 5.0);
    AddPoint(m_g, 1, 2000.0, 20.0);
    for (int type : {0, 1})
      AddRow(AddCombination(type, type ? "K" : "B"), m_g, 1.2, CEnkKombVnRec::kPermanent, 1.0);
  }

  CLastKBRec* m_g = nullptr;
  CSoylOpplVnElem* m_column = nullptr;
};

const BadInput kBadInputs[] = {
    {"MaterialWithoutStiffness",
     [](BadInputTest& t) { t.Root()->GetMaterialRecord()->SetFloat(0.0f, CGenMatVnRec::kColEModulus); }, 1818,
     "E-modulen i materialdataene er 0 MPa. E-modulen må være et tall større enn null."},
    {"NamedMaterialWithADensityThatIsNoNumber",
     [](BadInputTest& t) {
       t.Root()->GetMaterialRecord()->SetString("Betong", CGenMatVnRec::kColName);
       t.Root()->GetMaterialRecord()->SetFloat(kNaN, CGenMatVnRec::kColDensity);
     },
     1819,
     "Spesifikk tyngde i materialet «Betong» er ikke et tall kg/m3. Den må være et tall som ikke er "
     "negativt."},
    {"SectionWithoutSecondMoment",
     [](BadInputTest& t) {
       t.Root()->GetGeometries()->GetRecordAt(0)->SetFloat(0.0f, CTGeomVnRec::kColInertia);
     },
     1820,
     "Tverrsnittet «Navn på tverrsnittsgeometri» har treghetsmoment 0 mm4. Treghetsmomentet må være et tall "
     "større enn null."},
    {"SectionOfNegativeArea",
     [](BadInputTest& t) {
       t.Root()->GetGeometries()->GetRecordAt(0)->SetFloat(-25.0f, CTGeomVnRec::kColArea);
     },
     1821,
     "Tverrsnittet «Navn på tverrsnittsgeometri» har tverrsnittsareal -25 mm2. Arealet må være et tall som "
     "ikke "
     "er negativt."},
    {"SelfWeightOfASectionWithoutArea",
     [](BadInputTest& t) {
       ASSERT_EQ(t.Root()->GetLoadCaseList()->AddSelfWeightCase(), 1);
       t.Root()->GetGeometries()->GetRecordAt(0)->SetFloat(0.0f, CTGeomVnRec::kColArea);
     },
     1822,
     "Tverrsnittet «Navn på tverrsnittsgeometri» har tverrsnittsareal 0 mm2, og egenvekten regnes av "
     "arealet. "
     "Arealet må være større enn null."},
    {"InfiniteSpan", [](BadInputTest& t) { t.Span(2)->SetFloat(kInfinity, CStavVnElem::kColLength); }, 1823,
     "Felt 3 har lengde uendelig mm. Lengden må være et endelig tall."},
    {"LoadValueThatIsNoNumber",
     [](BadInputTest& t) { t.Load(1)->SetFloat(kNaN, CEnkLastVnRec::kColIntensity1); }, 1832,
     "Last nr. 2 (Jevn last) i lasttilfelle «G» har intensitet ikke et tall. Intensiteten må være et endelig "
     "tall."},
    {"InfiniteLoadValue",
     [](BadInputTest& t) { t.Load(3)->SetFloat(-kInfinity, CEnkLastVnRec::kColIntensity1); }, 1832,
     "Last nr. 4 (Punktlast) i lasttilfelle «G» har intensitet minus uendelig. Intensiteten må være et "
     "endelig "
     "tall."},
    // The message says that the position is no finite number, not that the
    // load lies "uendelig mm" from the span's start.
    {"LoadPositionThatIsNoNumber",
     [](BadInputTest& t) { t.Load(3)->SetFloat(kNaN, CEnkLastVnRec::kColDistance); }, 1833,
     "Avstanden fra feltets start til last nr. 4 (Punktlast) i lasttilfelle «G» er ikke et endelig tall. "
     "Avstanden må være et endelig tall som ikke er negativt."},
    {"InfiniteLoadPosition",
     [](BadInputTest& t) { t.Load(3)->SetFloat(kInfinity, CEnkLastVnRec::kColDistance); }, 1833,
     "Avstanden fra feltets start til last nr. 4 (Punktlast) i lasttilfelle «G» er ikke et endelig tall. "
     "Avstanden må være et endelig tall som ikke er negativt."},
    {"LoadPositionBeforeTheSpan",
     [](BadInputTest& t) { t.Load(3)->SetFloat(-250.0f, CEnkLastVnRec::kColDistance); }, 1833,
     "Avstanden fra feltets start til last nr. 4 (Punktlast) i lasttilfelle «G» er -250 mm. Avstanden må "
     "være et endelig tall som ikke er negativt."},
    // A span made 0 long, as the spans table does it: its end support moves
    // onto its start support. Only the span is named; the two supports, 300
    // mm wide, stand at one place because of it and are not said to
    // overlap.
    {"SpanOfNoLength",
     [](BadInputTest& t) {
       t.Span(0)->SetFloat(0.0f, CStavVnElem::kColLength);
       for (int node = 1; node < 4; ++node) t.Node(node)->SetFloat(5000.0f * (node - 1), CKnuteVnElem::kColX);
       ASSERT_GT(t.Node(1)->GetFloat(CKnuteOpplKBElem::kColWidth), 0.0f);
     },
     1817, "Noen felt har lengde null. Gi feltene en lengde før beregningen."},
    // A span shorter than the precision its length is shown with (0 mm in
    // the spans table, as typed there): of no length, as one of 0 mm; its
    // supports, which stand at one place as shown, are not said to
    // overlap.
    {"SpanShorterThanItsShownLength",
     [](BadInputTest& t) {
       t.Span(0)->SetFloat(1.0e-9f, CStavVnElem::kColLength);
       for (int node = 1; node < 4; ++node)
         t.Node(node)->SetFloat(1.0e-9f + 5000.0f * (node - 1), CKnuteVnElem::kColX);
       ASSERT_GT(t.Node(1)->GetFloat(CKnuteVnElem::kColX), 0.0f);
     },
     1817, "Noen felt har lengde null. Gi feltene en lengde før beregningen."},
    // A load whose effects no result can hold (a float holds at most
    // 3.4e38): refused by name before the solution, which would fail.
    {"LoadBeyondTheSolutionsRange",
     [](BadInputTest& t) { t.Load(0)->SetFloat(3.0e38f, CEnkLastVnRec::kColIntensity1); }, 1859,
     "Last nr. 1 (Jevn last) i lasttilfelle «G» har intensitet 3e+38. Lasten er for stor til at bjelken kan "
     "beregnes."},
    {"PointLoadBeyondTheSolutionsRange",
     [](BadInputTest& t) { t.Load(3)->SetFloat(-1.0e30f, CEnkLastVnRec::kColIntensity1); }, 1859,
     "Last nr. 4 (Punktlast) i lasttilfelle «G» har intensitet -1e+30. Lasten er for stor til at bjelken kan "
     "beregnes."},
    {"NegativeSpring", [](BadInputTest& t) { t.Node(1)->SetFloat(-1000.0f, CKnuteOpplKBElem::kColSpring); },
     1835,
     "Opplegg 2 har fjærstivhet -1000 Nmm/rad. Fjærstivheten må være et endelig tall som ikke er negativt."},
    {"ColumnLengthThatIsNoNumber",
     [](BadInputTest& t) { t.m_column->SetFloat(kNaN, CSoylOpplVnElem::kColLength); }, 1836,
     "Søylen «S1» har lengde ikke et tall mm. Lengden må være et endelig tall større enn null."},
    {"ColumnWithoutStiffness",
     [](BadInputTest& t) { t.m_column->SetFloat(0.0f, CSoylOpplVnElem::kColEModulus); }, 1837,
     "Søylen «S1» har E-modul 0 MPa. E-modulen må være et endelig tall større enn null."},
    {"ColumnOfInfiniteSecondMoment",
     [](BadInputTest& t) { t.m_column->SetFloat(kInfinity, CSoylOpplVnElem::kColInertia); }, 1838,
     "Søylen «S1» har treghetsmoment uendelig mm4. Treghetsmomentet må være et endelig tall større enn "
     "null."},
    {"ColumnRestraintOfFour",
     [](BadInputTest& t) { t.m_column->SetFloat(4.0f, CSoylOpplVnElem::kColRestraint); }, 1839,
     "Søylen «S1» har innspenningsfaktor 4. Faktoren må være et tall fra og med 0 til og med 1."},
    {"CombinationFactorThatIsNoNumber",
     [](BadInputTest& t) {
       auto* combination = static_cast<CKombVnRec*>(t.Root()->GetCombinations()->GetRecordAt(1));
       combination->GetRows()->GetRecordAt(0)->SetFloat(kNaN, CEnkKombVnRec::kColMaxFactor);
     },
     1848,
     "Kombinasjon «K» har faktoren ikke et tall for lasttilfelle «G». Lastfaktorene og psi må være endelige "
     "tall."},
};

TEST_P(BadInputTest, IsRefusedByNameAndValueAndChangesNothing) {
  SoundBeam();
  ASSERT_EQ(Calculation()->Run(), 6u);
  ASSERT_TRUE(m_sink.m_texts.empty()) << m_sink.m_texts.front();
  GetParam().spoil(*this);
  if (HasFatalFailure()) return;
  const std::vector<BYTE> before = WithoutSaveStamp(SaveDocumentBytes(m_document), m_document);

  EXPECT_EQ(Calculation()->Run(), 0u);
  EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{GetParam().text});
  EXPECT_EQ(Root()->CollectInputMessages(CLodviVnRec::kCheckAllSilently, 0),
            std::vector<UINT>{GetParam().id});
  EXPECT_TRUE(WithoutSaveStamp(SaveDocumentBytes(m_document), m_document) == before)
      << "the refused run changed the document";
}

INSTANTIATE_TEST_SUITE_P(Values, BadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

// --- The solution without the input check ---------------------------------------------------------

// A direct call of the solution skips the input check: with a value it
// cannot compute with (a modulus or a second moment of area of 0, a load
// that is no number) its results are no finite numbers, and it fails.
class UncheckedSolutionTest : public BadInputTest {};

TEST_P(UncheckedSolutionTest, FailsWhenAResultIsNoFiniteNumber) {
  SoundBeam();
  ASSERT_TRUE(Root()->SolveStatics());
  ASSERT_FALSE(CNonFiniteResult::Find(Root()));
  GetParam().spoil(*this);
  EXPECT_FALSE(Root()->SolveStatics());
  EXPECT_TRUE(CNonFiniteResult::Find(Root()))
      << "the results that are no numbers are those the solution found";
}

std::vector<BadInput> InputsOf(std::initializer_list<std::string> names) {
  std::vector<BadInput> inputs;
  for (const BadInput& input : kBadInputs) {
    for (const std::string& name : names) {
      if (name == input.name) inputs.push_back(input);
    }
  }
  return inputs;
}

INSTANTIATE_TEST_SUITE_P(
    Values, UncheckedSolutionTest,
    ::testing::ValuesIn(InputsOf({"MaterialWithoutStiffness", "SectionWithoutSecondMoment",
                                  "LoadValueThatIsNoNumber", "LoadBeyondTheSolutionsRange"})),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

// --- Results of a run that succeeded ------------------------------------------------------------

class FiniteResultTest : public BadInputTest {};

TEST_F(FiniteResultTest, ASoundRunLeavesOnlyFiniteNumbersAndTheSearchFindsAnyOther) {
  SoundBeam();
  ASSERT_EQ(Calculation()->Run(), 6u);
  EXPECT_FALSE(CNonFiniteResult::Find(Root()));

  // A value planted in the extremes of a section point of the last span, and
  // one in a span's end-force matrix.
  CVnRecord* extremes = SectionAt(2, 2500.0)->GetExtremesRecord(0);
  extremes->SetFloat(kNaN, 4);
  CNonFiniteResult found = CNonFiniteResult::Find(Root());
  ASSERT_TRUE(found);
  EXPECT_EQ(found.GetRecord(), extremes);
  EXPECT_EQ(found.GetColumn(), 4);
  extremes->SetFloat(0.0f, 4);
  EXPECT_FALSE(CNonFiniteResult::Find(Root()));

  double length = 0.0;
  int codes = 0;
  CVnMatrise* ends = Span(0)->GetEndForceMatrix(length, codes, m_g, CVnEndKreftRec::kEndForces);
  ASSERT_NE(ends, nullptr);
  (*ends)(1, 0) = kInfinity;
  found = CNonFiniteResult::Find(Root());
  ASSERT_TRUE(found);
  EXPECT_EQ(found.GetColumn(), -1) << "a matrix element";
}

// The largest loads the input check takes on the three spans of 5 m (a
// moment of 1e30 Nmm each over the beam's 15 m: q = 1,33e22 kN/m over a
// span, P = 6,67e22 kN) are computed: every result a finite number. A
// little more is refused.
TEST_F(FiniteResultTest, TheLargestLoadsTheInputCheckTakesAreComputed) {
  SoundBeam();
  for (int i = 0; i < 3; ++i) Load(i)->SetFloat(1.3e22f, CEnkLastVnRec::kColIntensity1);
  Load(3)->SetFloat(6.6e22f, CEnkLastVnRec::kColIntensity1);
  EXPECT_EQ(Calculation()->Run(), 6u);
  EXPECT_TRUE(m_sink.m_texts.empty()) << m_sink.m_texts.front();
  EXPECT_FALSE(CNonFiniteResult::Find(Root()));

  Load(1)->SetFloat(1.4e22f, CEnkLastVnRec::kColIntensity1);
  EXPECT_EQ(Root()->CollectInputMessages(CLodviVnRec::kCheckAllSilently, 0), std::vector<UINT>{1859});
}

// A run record whose deflections leave a value that is no number behind: the
// calculation record's assertion ends a debug build's run.
class CSpoilingRoot : public CLodviVnRec {
  DECLARE_SERIAL(CSpoilingRoot)

 public:
  BOOL SolveDeflections() override {
    const BOOL solved = CLodviVnRec::SolveDeflections();
    auto* span = static_cast<CStavVnElem*>(GetBars()->GetRecordAt(0));
    static_cast<CVnTverrElem*>(span->GetSectionList()->GetRecordAt(1))
        ->GetExtremesRecord(1)
        ->SetFloat(kNaN, 1);
    return solved;
  }
};
IMPLEMENT_SERIAL(CSpoilingRoot, CLodviVnRec, VERSIONABLE_SCHEMA | 510)

TEST(FiniteResultDeathTest, ADebugRunThatLeavesANonFiniteResultStops) {
#ifdef NDEBUG
  GTEST_SKIP() << "the assertion is in debug builds only";
#else
  CAnsweringSink sink;
  CBeamFileDocument document;
  // The document gives up its own run record for the spoiling one.
  const std::unique_ptr<CVnRecord> replaced(document.GetRunRecord());
  auto* root = new CSpoilingRoot;
  document.SetRunRecord(root);
  root->AttachToList(nullptr);
  root->InitNewModel(CLodviVnRec::kGeneralBeam);
  CKnuteOpplKBInfo grid;
  grid.Init(root);
  grid.InsertRecord(0, 0, 0, nullptr);
  grid.SetCellFloat(5000.0f, VNCF_USER_TYPED, nullptr, 0, 0);
  root->GetGeometryList()->NewGeometry();
  root->ApplyStandardGeometryToSpan(0);
  CVnRecordList* cases = root->GetLoadCases();
  auto* g = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
  CVnRecordList* loads = g->GetLoads();
  CVnRecord* load = loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr));
  load->SetPointer(root->GetBars()->GetRecordAt(0), CEnkLastVnRec::kColSpan);
  load->SetFloat(5.0f, CEnkLastVnRec::kColIntensity1);
  for (int type : {0, 1}) {
    CVnRecordList* list = root->GetCombinations();
    auto* combination = static_cast<CKombKBRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
    combination->SetInt(type, CKombVnRec::kColType);
    root->BroadcastCombinationTypeChanged(combination, type, -1);
    CVnRecord* row = combination->GetRows()->GetAt(combination->GetRows()->AddTail(nullptr, 0, nullptr));
    row->SetPointer(g, CEnkKombVnRec::kColLoadCase);
  }
  auto* calculation =
      static_cast<CLodvBerRec*>(root->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
  calculation->SetBool(FALSE, CLodvBerRec::kColDeflections);
  ASSERT_EQ(calculation->Run(), 2u) << "without the deflections the results are sound";
  calculation->SetBool(TRUE, CLodvBerRec::kColDeflections);
  EXPECT_DEATH(calculation->Run(), "not a finite number");
#endif
}

}  // namespace
