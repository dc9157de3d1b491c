// The face of the beam model that the windows see: the run record behind
// it, the lists by data id, the limit states of the combinations and the
// calculation state of the document.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/tests/BeamTestSupport.h"

namespace {

class BeamModelTest : public StaticsFixture {};

TEST_F(BeamModelTest, TheRunRecordBehindTheFace) {
  MakeBeam({4000.0, 3000.0});
  CBeamModel* model = AsBeamModel(Root());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetModelRecord(), Root());
  // Any record of the document finds the same model.
  EXPECT_EQ(GetBeamModel(Root()->GetBars()->GetRecordAt(1)), model);
  EXPECT_EQ(GetBeamModel(Root()->GetMaterialList()->GetRecordAt(0)), model);
  EXPECT_EQ(AsBeamModel(nullptr), nullptr);
  EXPECT_EQ(GetBeamModel(nullptr), nullptr);
  // A record that is no run record has no face of its own.
  EXPECT_EQ(AsBeamModel(Root()->GetBars()->GetRecordAt(0)), nullptr);

  struct Case {
    int dataId;
    CVnRecordList* list;
  };
  const Case cases[] = {{BeamListIds::kSpans, Root()->GetBars()},
                        {BeamListIds::kNodes, Root()->GetNodes()},
                        {BeamListIds::kGeometries, Root()->GetGeometries()},
                        {BeamListIds::kColumns, Root()->GetColumns()},
                        {BeamListIds::kMaterial, Root()->GetMaterialList()},
                        {BeamListIds::kLoadCases, Root()->GetLoadCases()},
                        {BeamListIds::kCombinations, Root()->GetCombinations()},
                        {BeamListIds::kPrintout, Root()->GetChildList(BeamListIds::kPrintout)},
                        {BeamListIds::kCalculation, Root()->GetChildList(BeamListIds::kCalculation)}};
  for (const Case& c : cases) {
    ASSERT_NE(c.list, nullptr) << c.dataId;
    EXPECT_EQ(model->GetModelList(c.dataId), c.list) << c.dataId;
  }
  EXPECT_EQ(model->GetModelList(BeamListIds::kSpans)->GetRecordCount(), 2);
  EXPECT_EQ(model->GetModelList(BeamListIds::kNodes)->GetRecordCount(), 3);
  EXPECT_EQ(Root()->GetPrintoutRecord(), model->GetModelList(BeamListIds::kPrintout)->GetRecordAt(0));

  EXPECT_EQ(model->GetBeamKind(), CBeamModel::kGeneralBeam);
  EXPECT_FALSE(model->IsDesignModel());
  EXPECT_FALSE(model->HasCrackingChecks());
}

TEST_F(BeamModelTest, LimitStatesOfTheCombinations) {
  // Type 0 is an ultimate combination, 1 and 8 serviceability ones; one not
  // calculated is neither.
  struct Case {
    std::initializer_list<int> types;
    bool uls;
    bool sls;
  };
  const Case cases[] = {{{}, false, false},
                        {{0}, true, false},
                        {{1}, false, true},
                        {{8}, false, true},
                        {{ToInt(CombinationKind::kNotCalculated)}, false, false},
                        {{ToInt(CombinationKind::kNotCalculated), 8, 0}, true, true}};
  MakeBeam({5000.0});
  CBeamModel* model = AsBeamModel(Root());
  ASSERT_NE(model, nullptr);
  for (const Case& c : cases) {
    Root()->GetCombinations()->RemoveAll(0, nullptr);
    for (int type : c.types) AddCombination(0, "K")->SetInt(type, CKombVnRec::kColType);
    EXPECT_EQ(model->HasUlsCombination() != FALSE, c.uls) << c.types.size();
    EXPECT_EQ(model->HasSlsCombination() != FALSE, c.sls) << c.types.size();
  }
}

TEST_F(BeamModelTest, TheCalculationStateIsTheDocuments) {
  CBeamModel* model = AsBeamModel(Root());
  ASSERT_NE(model, nullptr);
  for (DWORD flags : {0u, 2u, 4u, 6u, 0x17u}) {
    m_document.SetCalcFlags(flags);
    EXPECT_EQ(model->GetCalcState(), flags);
  }
  m_document.SetCalcFlags(BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone);
  EXPECT_EQ(model->GetCalcState(), 6u);
  // A run record in no document has no calculation.
  auto loose = std::make_unique<CLodviVnRec>();
  EXPECT_EQ(static_cast<CBeamModel*>(loose.get())->GetCalcState(), 0u);
}

}  // namespace
