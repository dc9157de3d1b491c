// The results of whole calculations against those kept in fixture files:
// continuous beams with every support type (cantilever ends, a spring,
// columns below and above, a fixed end), every load kind (a trapezoid that
// runs on into the next span included), span-wise variable loads in
// ultimate and serviceability combinations, combinations of every
// calculation type and generated ones. Every result record of the
// spans, supports and sections is compared, to 1e-6 relative. A second run
// of the same document, which keeps its section points, must give the
// same results to the bit.

#include <gtest/gtest.h>

#include <string>

#include "beam/statics/LodvBerRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "beam/statics/tests/ResultDump.h"
#include "framework/data/VnRecordList.h"

namespace {

class ResultsEqualityTest : public StaticsFixture {
 protected:
  CEnkLastVnRec* AddLoad(CLastKBRec* loadCase, int type, int span, double a, double d, double q1,
                         double q2 = 0.0) {
    CVnRecordList* loads = loadCase->GetLoads();
    auto* load =
        static_cast<CEnkLastVnRec*>(loads->GetAt(loads->AddTail(loads->CreateRecord(type, 0), 0, nullptr)));
    load->SetPointer(Span(span), CEnkLastVnRec::kColSpan);
    load->SetFloat(static_cast<float>(a), CEnkLastVnRec::kColDistance);
    load->SetFloat(static_cast<float>(d), CEnkLastVnRec::kColExtent);
    load->SetFloat(static_cast<float>(q1), CEnkLastVnRec::kColIntensity1);
    load->SetFloat(static_cast<float>(q2), CEnkLastVnRec::kColIntensity2);
    return load;
  }
  CLastKBRec* AddCase(const char* name, int category, BOOL dominant) {
    CLastKBRec* loadCase = StaticsFixture::AddCase(name);
    loadCase->SetInt(category, CLastKBRec::kColCategory);
    loadCase->SetBool(dominant, CLastKBRec::kColDominant);
    return loadCase;
  }
  CSoylOpplVnElem* AddColumn(float restraint) {
    CSoyleGeomKBList* columns = Root()->GetColumnList();
    auto* column = static_cast<CSoylOpplVnElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
    column->SetFloat(restraint, CSoylOpplVnElem::kColRestraint);
    return column;
  }
  void GenerateCombinations() {
    Root()->GetCombinationList()->GenerateUlsCombinations();
    Root()->GetCombinationList()->GenerateSlsCombinations();
  }
  DWORD Run() {
    auto* calculation =
        static_cast<CLodvBerRec*>(Root()->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
    return calculation->Run();
  }
  // The results of a run, which a second run, keeping the section points,
  // must repeat exactly: the document it leaves is stored byte for byte as
  // the first run's, whose section points are new.
  std::string RunTwice() {
    EXPECT_EQ(Run(), 6u);
    const std::string first = DumpBeamResults(Root());
    const std::vector<unsigned char> image = DocumentImage(m_document);
    EXPECT_EQ(Run(), 6u);
    EXPECT_EQ(DumpBeamResults(Root()), first) << "a run that keeps the section points";
    EXPECT_TRUE(DocumentImage(m_document) == image) << "the stored document of a run that keeps the points";
    return first;
  }
};

TEST_F(ResultsEqualityTest, EverySupportTypeAndLoadKind) {
  // A cantilever on the left, a simple support, a spring, columns below and
  // above, a fixed end.
  MakeBeam({2000.0, 5000.0, 4000.0, 6000.0});
  SetType(0, CKnuteOpplKBElem::kCantilever);
  SetType(2, CKnuteOpplKBElem::kSpring);
  Node(2)->SetFloat(2.0e10f, CKnuteOpplKBElem::kColSpring);
  CSoylOpplVnElem* below = AddColumn(0.0f);
  CSoylOpplVnElem* above = AddColumn(1.0f);
  SetType(3, CKnuteOpplKBElem::kColumnsBoth);
  Node(3)->SetPointer(below, CKnuteOpplKBElem::kColColumnBelow);
  Node(3)->SetPointer(above, CKnuteOpplKBElem::kColColumnAbove);
  SetType(4, CKnuteOpplKBElem::kFixed);

  CLastKBRec* g = AddCase("G", 1, FALSE);
  for (int span = 0; span < 4; ++span) AddUniform(g, span, 3.0);
  CLastKBRec* q1 = AddCase("Q1", 2, FALSE);
  AddUniform(q1, 1, 8.0);
  AddUniform(q1, 2, 8.0);
  AddLoad(q1, CEnkLastVnRec::kPoint, 1, 2000.0, 0.0, 15.0);
  CLastKBRec* q2 = AddCase("Q2", 3, FALSE);
  AddLoad(q2, CEnkLastVnRec::kTrapezoid, 1, 3000.0, 4000.0, 2.0, 6.0);
  AddLoad(q2, CEnkLastVnRec::kMoment, 3, 2500.0, 0.0, 12.0);
  CLastKBRec* q3 = AddCase("Q3", 4, FALSE);
  AddLoad(q3, CEnkLastVnRec::kPoint, 0, 1000.0, 0.0, 5.0);
  AddUniform(q3, 3, 4.0);
  AddLoad(q3, CEnkLastVnRec::kMoment, 2, 1000.0, 0.0, -7.0);
  AddLoad(q3, CEnkLastVnRec::kTrapezoid, 2, 500.0, 2000.0, 5.0, 1.0);

  CKombKBRec* uls = AddCombination(ToInt(CombinationKind::kUltimate), "Feltvis brudd");
  AddRow(uls, g, 1.35, kPermanent, 1.0);
  AddRow(uls, q1, 1.5, kBySpan, 0.0);
  AddRow(uls, q2, 1.5, kVariable, 0.0, 0.7);
  AddRow(uls, q3, 1.5, kBySpan, 0.0, 0.7);
  CKombKBRec* sls = AddCombination(ToInt(CombinationKind::kServiceability), "Feltvis bruk");
  AddRow(sls, g, 1.0, kPermanent, 1.0);
  AddRow(sls, q1, 1.0, kBySpan, 0.0, 0.6);
  AddRow(sls, q3, 1.0, kVariable, 0.0, 0.3);
  CKombKBRec* deflection = AddCombination(ToInt(CombinationKind::kDeflectionOnly), "Kun nedbøyning");
  AddRow(deflection, g, 1.0, kPermanent, 1.0);
  AddRow(deflection, q2, 1.0, kBySpan, 0.0);
  CKombKBRec* cracking = AddCombination(ToInt(CombinationKind::kCrackingOnly), "Kun riss");
  AddRow(cracking, g, 1.0, kPermanent, 1.0);
  AddRow(cracking, q1, 1.0, kVariable, 0.0);
  CKombKBRec* off = AddCombination(ToInt(CombinationKind::kNotCalculated), "Beregnes ikke");
  AddRow(off, g, 1.0, kPermanent, 1.0);

  const std::string results = RunTwice();
  EXPECT_TRUE(MatchesResultFixture(results, QV_RESULT_FIXTURES, "every-support-and-load"));
}

TEST_F(ResultsEqualityTest, CantileverOnTheRightUnderSpanWiseLoads) {
  MakeBeam({4500.0, 4000.0, 1500.0});
  SetType(3, CKnuteOpplKBElem::kCantilever);
  CLastKBRec* g = AddCase("G", 1, FALSE);
  for (int span = 0; span < 3; ++span) AddUniform(g, span, 2.5);
  CLastKBRec* q = AddCase("Q", 2, TRUE);
  for (int span = 0; span < 3; ++span) AddUniform(q, span, 6.0);
  AddLoad(q, CEnkLastVnRec::kPoint, 2, 1500.0, 0.0, 10.0);
  CLastKBRec* s = AddCase("S", 5, FALSE);
  AddLoad(s, CEnkLastVnRec::kTrapezoid, 0, 0.0, 8500.0, 4.0, 0.0);
  GenerateCombinations();
  CKombKBRec* uls = AddCombination(ToInt(CombinationKind::kUltimate), "Feltvis");
  AddRow(uls, g, 1.2, kPermanent, 1.0);
  AddRow(uls, q, 1.5, kBySpan, 0.0);
  AddRow(uls, s, 1.5, kBySpan, 0.0, 0.7);
  CKombKBRec* sls = AddCombination(ToInt(CombinationKind::kServiceability), "Feltvis bruk");
  AddRow(sls, g, 1.0, kPermanent, 1.0);
  AddRow(sls, q, 1.0, kBySpan, 0.0);
  AddRow(sls, s, 1.0, kBySpan, 0.0, 0.5);

  const std::string results = RunTwice();
  EXPECT_TRUE(MatchesResultFixture(results, QV_RESULT_FIXTURES, "right-cantilever-span-wise"));
}

}  // namespace
