// The computed self-weight follows whatever changes a span's weight, by any
// path, at the end of the user action, inside that action: a value written
// by a plain setter, which tells no record of anything, weighs the spans as
// much as a value typed by the user; one undo takes the change and the
// weight back together and one redo brings both again, the rest of the
// document as it was. Three spans of 4000, 3000 and 5000 mm with section A
// (180 000 mm2) and the material's 2500 kg/m3: 2500 x 180 000 x 1e-8 =
// 4.5 kN/m on every span.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/StavAvsPrismRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"

namespace {

constexpr double kAreaA = 180000.0;  // mm2, a new section's
constexpr double kAreaB = 50000.0;
constexpr double kDensity = 2500.0;  // kg/m3, a new material's
constexpr double kNoLoad = -1.0;     // a span that carries no self-weight load

// kN/m of a section of the area (mm2) and the density (kg/m3).
double Weight(double density, double area) { return density * area * 1e-8; }

class SelfWeightFollowsTest : public BeamFixture {
 protected:
  void SetUp() override {
    m_grid.Init(Root());
    Act([&] { m_sectionA = Root()->GetGeometryList()->NewGeometry(); }, 27440);
    for (float length : {4000.0f, 3000.0f, 5000.0f}) {
      const int rows = Root()->GetNodes()->GetRecordCount();
      Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
      Act([&] { m_grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
    }
    Act([&] {
      for (int i = 0; i < 3; ++i) Root()->ApplyStandardGeometryToSpan(i);
    });
    Act([&] { m_sectionB = Root()->GetGeometryList()->NewGeometry(); }, 27440);
    Act([&] {
      m_sectionB->EditFloat(static_cast<float>(kAreaB), VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColArea);
    });
    // A user's load case, which no weight touches: 4 kN/m on the first span.
    Act([&] {
      CVnRecordList* cases = Root()->GetLoadCases();
      auto* snow = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
      snow->EditString("Snø", VNCF_USER_TYPED, nullptr, CLastKBRec::kColName);
      CVnRecordList* loads = snow->GetLoads();
      CVnRecord* load =
          loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr));
      load->SetPointer(Span(0), CEnkLastVnRec::kColSpan);
      load->SetFloat(4.0f, CEnkLastVnRec::kColIntensity1);
    });
    ASSERT_EQ(Root()->GetLoadCaseList()->AddSelfWeightCase(), 1);
    ASSERT_EQ(Weights(), Spans({4.5, 4.5, 4.5}));
  }

  CStavVnElem* Span(int i) { return static_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(i)); }
  CEgenLastKBRec* SelfWeight() { return Root()->GetLoadCaseList()->FindSelfWeightCase(); }
  // "span: q" of every self-weight load, in span order; "span: none" for a
  // span without one, "span: n loads" for one with more.
  std::vector<std::string> Weights() {
    std::vector<std::string> texts;
    CVnRecordList* loads = SelfWeight()->GetLoads();
    for (int span = 0; span < Root()->GetBars()->GetRecordCount(); ++span) {
      std::vector<CVnRecord*> on;
      for (int i = 0; i < loads->GetRecordCount(); ++i)
        if (static_cast<CEnkLastVnRec*>(loads->GetRecordAt(i))->GetSpan() == Span(span))
          on.push_back(loads->GetRecordAt(i));
      std::string text = std::to_string(span) + ": ";
      if (on.size() == 1)
        text += std::to_string(on.front()->GetFloat(CEnkLastVnRec::kColIntensity1));
      else
        text += on.empty() ? "none" : std::to_string(on.size()) + " loads";
      texts.push_back(text);
    }
    if (loads->GetRecordCount() > Root()->GetBars()->GetRecordCount()) texts.push_back("loads on no span");
    return texts;
  }
  // The texts of Weights for the intensities (kN/m, as the records keep
  // them; kNoLoad: none).
  static std::vector<std::string> Spans(const std::vector<double>& weights) {
    std::vector<std::string> texts;
    for (size_t span = 0; span < weights.size(); ++span)
      texts.push_back(
          std::to_string(span) + ": " +
          (weights[span] == kNoLoad ? "none" : std::to_string(static_cast<float>(weights[span]))));
    return texts;
  }

  CKnuteOpplKBInfo m_grid;
  CTGeomVnRec* m_sectionA = nullptr;
  CTGeomVnRec* m_sectionB = nullptr;
};

struct WeightCase {
  const char* name;
  // The change, made inside one action.
  std::function<void(SelfWeightFollowsTest&)> change;
  // Every span's weight afterwards (kN/m, by hand).
  std::vector<double> weights;
};
void PrintTo(const WeightCase& c, std::ostream* out) { *out << c.name; }

class AnyChange : public SelfWeightFollowsTest, public ::testing::WithParamInterface<WeightCase> {
 public:
  CTGeomVnRec* SectionA() { return m_sectionA; }
  CTGeomVnRec* SectionB() { return m_sectionB; }
  CStavVnElem* SpanAt(int i) { return Span(i); }
  CLodviVnRec* Model() { return Root(); }
};

TEST_P(AnyChange, WeighsTheSpansInTheSameUndoStep) {
  const WeightCase& c = GetParam();
  // The document's file image but for the time it was saved at, which a
  // second's turn between two saves changes.
  auto saved = [this] { return WithoutSaveStamp(SaveDocumentBytes(m_document), m_document); };
  const std::vector<BYTE> before = saved();
  const int steps = Undo().GetUndoCount();
  ASSERT_EQ(Weights(), Spans({4.5, 4.5, 4.5}));

  Act([&] { c.change(*this); });
  EXPECT_EQ(Weights(), Spans(c.weights));
  EXPECT_EQ(Undo().GetUndoCount(), steps + 1) << "the change and its weight are one step";
  // The user's load case is no part of it.
  CVnRecordList* snow = static_cast<CLastKBRec*>(Root()->GetLoadCases()->GetRecordAt(0))->GetLoads();
  ASSERT_EQ(snow->GetRecordCount(), 1);
  EXPECT_EQ(static_cast<CEnkLastVnRec*>(snow->GetRecordAt(0))->GetSpan(), Span(0));
  EXPECT_EQ(snow->GetRecordAt(0)->GetFloat(CEnkLastVnRec::kColIntensity1), 4.0f);
  const std::vector<BYTE> after = saved();

  m_document.OnEditUndo();
  EXPECT_EQ(Weights(), Spans({4.5, 4.5, 4.5}));
  EXPECT_EQ(Undo().GetUndoCount(), steps);
  EXPECT_TRUE(saved() == before) << "one undo puts the whole document back";

  m_document.OnEditRedo();
  EXPECT_EQ(Weights(), Spans(c.weights));
  EXPECT_EQ(Undo().GetRedoCount(), 0);
  EXPECT_TRUE(saved() == after) << "one redo brings the change and its weight";
}

const WeightCase kChanges[] = {
    // Plain setters: the record hears nothing, nobody is told.
    {"AreaByAPlainSetter",
     [](SelfWeightFollowsTest& t) {
       static_cast<AnyChange&>(t).SectionA()->SetFloat(120000.0f, CTGeomVnRec::kColArea);
     },
     {Weight(kDensity, 120000.0), Weight(kDensity, 120000.0), Weight(kDensity, 120000.0)}},
    {"DensityByAPlainSetter",
     [](SelfWeightFollowsTest& t) {
       static_cast<AnyChange&>(t).Model()->GetMaterialRecord()->SetFloat(480.0f, CGenMatVnRec::kColDensity);
     },
     {Weight(480.0, kAreaA), Weight(480.0, kAreaA), Weight(480.0, kAreaA)}},
    {"SpanSectionByAPlainSetter",
     [](SelfWeightFollowsTest& t) {
       auto& test = static_cast<AnyChange&>(t);
       CVnRecordList* segments = test.SpanAt(1)->GetChildList(CStavVnElem::kSegments);
       segments->GetRecordAt(0)->SetPointer(test.SectionB(), CStavAvsPrismRec::kColGeometry);
     },
     {Weight(kDensity, kAreaA), Weight(kDensity, kAreaB), Weight(kDensity, kAreaA)}},
    {"SpanWithoutSectionByAPlainSetter",
     [](SelfWeightFollowsTest& t) {
       auto& test = static_cast<AnyChange&>(t);
       CVnRecordList* segments = test.SpanAt(2)->GetChildList(CStavVnElem::kSegments);
       segments->GetRecordAt(0)->SetPointer(nullptr, CStavAvsPrismRec::kColGeometry);
     },
     {Weight(kDensity, kAreaA), Weight(kDensity, kAreaA), kNoLoad}},
    // The user's paths.
    {"AreaTyped",
     [](SelfWeightFollowsTest& t) {
       static_cast<AnyChange&>(t).SectionA()->EditFloat(90000.0f, VNCF_USER_TYPED, nullptr,
                                                        CTGeomVnRec::kColArea);
     },
     {Weight(kDensity, 90000.0), Weight(kDensity, 90000.0), Weight(kDensity, 90000.0)}},
    {"SpanGivenSectionB",
     [](SelfWeightFollowsTest& t) {
       auto& test = static_cast<AnyChange&>(t);
       test.Model()->ApplyGeometryToSpan(0, test.SectionB());
     },
     {Weight(kDensity, kAreaB), Weight(kDensity, kAreaA), Weight(kDensity, kAreaA)}},
    {"DensityTyped",
     [](SelfWeightFollowsTest& t) {
       static_cast<AnyChange&>(t).Model()->GetMaterialRecord()->EditFloat(600.0f, VNCF_USER_TYPED, nullptr,
                                                                          CGenMatVnRec::kColDensity);
     },
     {Weight(600.0, kAreaA), Weight(600.0, kAreaA), Weight(600.0, kAreaA)}},
};

INSTANTIATE_TEST_SUITE_P(Changes, AnyChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<WeightCase>& info) { return info.param.name; });

}  // namespace
