// The section checks of a timber section point with given design strengths
// (the cases of a hand calculation), the links between the records of a
// combination, and the member check's problems: the slenderness limit, a
// zero buckling length, a missing profile, an exceeded capacity shown once.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/StringTable.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

using R = CTreKapStavResult;
using S = CTreKapTverrResult;
using E = CTreStavVnElem;

// A C24 member 48 x 198 mm over 4 m with one ultimate combination and one
// section point.
class SectionCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_material = m_document.AddMaterial(CTreMaterVnRec::kSawnTimber);
    m_material->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColStrengthClass);
    m_material->EditIntOrBool(0, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColClimateClass);
    m_geometry = m_document.AddSection(0.198f, 0.048f);
    m_member = m_document.AddMember(4000.0f, m_material, m_geometry);
    m_combination = m_document.AddCombination(0);
    m_capacity = m_document.AddCapacity(m_member, m_combination, 3);
    m_point = m_document.AddPoint(m_member, 2000.0f, m_geometry);
  }
  // The point's forces, its stresses, and design strengths set by hand:
  // fmdy 20, fmdz 25, ft0d 10, fc0d 15, fvd 1.5; no buckling, kLT as given.
  CTreKapTverrResult* Prepare(float n, float mz, float my, float vz, float vy, float klt = 1.0f,
                              int axis = 0) {
    if (CTreKapTverrRec* forces = m_point->FindForceRecordOf(m_capacity))
      forces->SetForces(n, mz, my, vz, vy);
    else
      m_document.AddForces(m_point, m_capacity, n, mz, my, vz, vy);
    EXPECT_TRUE(m_point->PrepareStresses(nullptr, nullptr));
    R* r = m_capacity->GetResult();
    r->ClearResults();
    const float values[] = {20, 25, 10, 15, 1.5f};
    for (int k = 0; k < 5; ++k) r->SetValue(R::kColFmdy + k, values[k]);
    r->SetValue(R::kColKy, 1.0f);
    r->SetValue(R::kColKz, 1.0f);
    r->SetValue(R::kColCriticalY, CTreMaterVnRec::kNotApplicable);
    r->SetValue(R::kColCriticalZ, CTreMaterVnRec::kNotApplicable);
    r->SetValue(R::kColKlt, klt);
    r->SetInt(axis, R::kColLtAxis);
    return m_point->FindResultOf(m_capacity);
  }

  CAnsweringSink m_sink;
  CTimberTestDocument m_document;
  CTreMaterVnRec* m_material = nullptr;
  CTreGeomVnRec* m_geometry = nullptr;
  CTreStavVnElem* m_member = nullptr;
  CVnRecord* m_combination = nullptr;
  CTreKapStavRec* m_capacity = nullptr;
  CPelmora* m_point = nullptr;
};

TEST_F(SectionCheckTest, PureTensionUsesTheTensionStrengthOnly) {
  CTreKapTverrResult* s = Prepare(10, 0, 0, 0, 0);
  ASSERT_NE(s, nullptr);
  R* r = m_capacity->GetResult();
  // 10 kN / 9.504e-3 m2 = 1.0522 MPa.
  EXPECT_NEAR(s->GetValue(S::kColSigmaN), 1.05219f, 1e-4);
  EXPECT_NEAR(m_point->CheckTensionBending(m_capacity, r), 0.105219f, 1e-5);
  EXPECT_EQ(m_point->CheckBendingMinusTension(m_capacity, r), 0.0f);
  EXPECT_EQ(m_point->CheckCompressionBending(m_capacity, r), 0.0f);
  EXPECT_NEAR(r->GetValue(R::kColTensionBending), 0.105219f, 1e-5);
}

TEST_F(SectionCheckTest, PureBendingAndTheLateralFactorOfItsAxis) {
  // My = 3 kNm: sigma = 3 / 3.13632e-4 = 9.5653 MPa; Mz = 0.5 kNm: 0.5 /
  // 7.6032e-5 = 6.5762 MPa.
  CTreKapTverrResult* s = Prepare(0, 0.5f, 3, 0, 0, 0.8f, CTreMaterVnRec::kAxisY);
  R* r = m_capacity->GetResult();
  EXPECT_NEAR(s->GetValue(S::kColSigmaMy), 9.5653f, 1e-3);
  EXPECT_NEAR(s->GetValue(S::kColSigmaMz), 6.5762f, 1e-3);
  const float mY = 9.5653f / 20 / 0.8f;
  const float mZ = 6.5762f / 25;
  EXPECT_EQ(m_point->CheckTensionBending(m_capacity, r), 0.0f) << "no tension: no check";
  EXPECT_NEAR(m_point->CheckBendingMinusTension(m_capacity, r), mY + mZ, 1e-4);
  EXPECT_NEAR(m_point->CheckCompressionBending(m_capacity, r), mY + mZ, 1e-4) << "w = 1, no axial term";
  m_point->ComputeAxisUtilisations(m_capacity, r);
  EXPECT_NEAR(s->GetValue(S::kColMomentY), mY, 1e-4);
  EXPECT_NEAR(s->GetValue(S::kColMomentZ), mZ, 1e-4) << "kLT only on its axis";

  // About z the factor moves to the other term; tension and bending never
  // takes it.
  CTreKapTverrResult* again = Prepare(5, 0.5f, 3, 0, 0, 0.8f, CTreMaterVnRec::kAxisZ);
  const float t = 5.0f / 9.504e-3f / 1000 / 10;
  EXPECT_NEAR(m_point->CheckTensionBending(m_capacity, r), t + 9.5653f / 20 + 6.5762f / 25, 1e-4);
  EXPECT_NEAR(m_point->CheckBendingMinusTension(m_capacity, r), 9.5653f / 20 + 6.5762f / 25 / 0.8f - t, 1e-4);
  EXPECT_NE(again, nullptr);
}

TEST_F(SectionCheckTest, CompressionAtTheCriticalLoadNeverPassesWithAMoment) {
  // N = -200 kN, My = 5 kNm on 48 x 198: sigmaN = -21.0438, sigma my =
  // 15.9423 MPa. With ky 0.5, Ky 0.5 (kz 1.0, Kz not applicable):
  // lY = 21.0438 / (0.5 x 15) = 2.80584 governs over lZ = 1.40292;
  // w = 1 - 21.0438 x 0.5 / (15 x 0.5) = -0.40292; mY = 15.9423 / 20 =
  // 0.797113. (mY + mZ) / w + l = -1.97834 + 2.80584 = 0.8275 would pass.
  // Beyond the critical load the moment is not amplified without bound but
  // added as it is: 2.80584 + 0.797113 = 3.60295.
  Prepare(-200, 0, 5, 0, 0);
  R* r = m_capacity->GetResult();
  r->SetValue(R::kColKy, 0.5f);
  r->SetValue(R::kColCriticalY, 0.5f);
  EXPECT_NEAR(m_point->CheckCompressionBending(m_capacity, r), 3.60295f, 1e-4);
  // Just below the critical load the amplification holds as it is: N =
  // -140 kN gives sigmaN -14.7306, w = 1 - 14.7306 / 15 = 0.0179574,
  // lY = 1.96409, mY = 0.797113: 0.797113 / 0.0179574 + 1.96409 = 46.3533.
  Prepare(-140, 0, 5, 0, 0);
  r->SetValue(R::kColKy, 0.5f);
  r->SetValue(R::kColCriticalY, 0.5f);
  EXPECT_NEAR(m_point->CheckCompressionBending(m_capacity, r), 46.3533f, 2e-2);
  // Without a moment the axial term alone.
  Prepare(-200, 0, 0, 0, 0);
  r->SetValue(R::kColKy, 0.5f);
  r->SetValue(R::kColCriticalY, 0.5f);
  EXPECT_NEAR(m_point->CheckCompressionBending(m_capacity, r), 2.80584f, 1e-4);
}

TEST_F(SectionCheckTest, ShearCombinesBothDirections) {
  // 1.5 x 10 kN / 9.504e-3 m2 = 1.5783 MPa; over fvd 1.5: 1.0522.
  CTreKapTverrResult* s = Prepare(0, 0, 0, 10, 0);
  R* r = m_capacity->GetResult();
  EXPECT_NEAR(m_point->CheckShear(m_capacity, r), 1.05219f, 1e-4);
  EXPECT_NEAR(s->GetValue(S::kColTauZ), 1.57828f, 1e-4);
  Prepare(0, 0, 0, 6, 8);
  EXPECT_NEAR(m_point->CheckShear(m_capacity, r), 1.05219f, 1e-4) << "sqrt(6^2 + 8^2) = 10";
}

TEST_F(SectionCheckTest, TheMemberMaximumIsNeverLowered) {
  Prepare(0, 0, 0, 10, 0);
  R* r = m_capacity->GetResult();
  m_point->CheckShear(m_capacity, r);
  Prepare(0, 0, 0, 1, 0);
  r->SetValue(R::kColShear, 0.9f);
  EXPECT_NEAR(m_point->CheckShear(m_capacity, r), 0.105219f, 1e-5);
  EXPECT_EQ(r->GetValue(R::kColShear), 0.9f);
}

TEST_F(SectionCheckTest, AllChecksAtOnceStoreWhatEachCheckStoresAndAreUndoneAsOne) {
  // My 3 kNm, Mz 0.5 kNm, N 5 kN and Vz 10 kN on 48 x 198 with kLT 0.8
  // about y: sigma N 0.526094, sigma my 9.5653, sigma mz 6.5762, tau z
  // 1.57828 MPa.
  const float t = 0.526094f / 10;
  const float mY = 9.5653f / 20 / 0.8f;
  const float mZ = 6.5762f / 25;
  const struct {
    int section, member;
    float value;
  } expected[] = {
      {S::kColTensionBending, R::kColTensionBending, t + 9.5653f / 20 + mZ},
      {S::kColBendingMinusTension, R::kColBendingMinusTension, mY + mZ - t},
      {S::kColCompressionBending, R::kColCompressionBending, 0.0f},
      {S::kColShear, R::kColShear, 1.57828f / 1.5f},
      {S::kColAxialY, R::kColAxialY, t},
      {S::kColAxialZ, R::kColAxialZ, t},
      {S::kColMomentY, R::kColMomentY, mY},
      {S::kColMomentZ, R::kColMomentZ, mZ},
  };
  CTreKapTverrResult* s = Prepare(5, 0.5f, 3, 10, 0, 0.8f, CTreMaterVnRec::kAxisY);
  ASSERT_NE(s, nullptr);
  R* r = m_capacity->GetResult();
  // A member maximum above the point's value stays.
  r->SetValue(R::kColShear, 2.0f);
  ASSERT_TRUE(m_point->RunChecks(m_capacity, r));
  for (const auto& e : expected) {
    EXPECT_NEAR(s->GetValue(e.section), e.value, 1e-4) << "section column " << e.section;
    EXPECT_NEAR(r->GetValue(e.member), e.member == R::kColShear ? 2.0f : e.value, 1e-4)
        << "member column " << e.member;
  }

  // Within a user action the checks are undone with it, every value as it
  // was before.
  CTreKapTverrResult* again = Prepare(-50, 0, 1, 0, 4, 1.0f, CTreMaterVnRec::kAxisY);
  ASSERT_EQ(again, s);
  float sectionBefore[8];
  float memberBefore[8];
  for (int i = 0; i < 8; ++i) {
    sectionBefore[i] = s->GetValue(expected[i].section);
    memberBefore[i] = r->GetValue(expected[i].member);
  }
  CVnUndoList* undo = m_document.GetUndoList();
  ASSERT_NE(undo, nullptr);
  undo->Clear();
  ASSERT_TRUE(undo->BeginAction(27446));
  ASSERT_TRUE(m_point->RunChecks(m_capacity, r));
  undo->EndAction();
  EXPECT_GT(s->GetValue(S::kColCompressionBending), 0.0f) << "the compression check computed";
  undo->Undo();
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(s->GetValue(expected[i].section), sectionBefore[i]) << "section column " << expected[i].section;
    EXPECT_EQ(r->GetValue(expected[i].member), memberBefore[i]) << "member column " << expected[i].member;
  }
}

TEST_F(SectionCheckTest, RecordsOfACombinationAreLinkedAndGoTogether) {
  CTreKapTverrRec* forces = m_document.AddForces(m_point, m_capacity, 1, 0, 0, 0, 0);
  CTreKapTverrResult* result = forces->GetResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetForceRecord(), forces);
  EXPECT_EQ(result->GetOwnerList(), m_point->GetSectionResultList());
  EXPECT_EQ(m_point->FindForceRecord(m_combination), forces);
  CVnRecordList* list = m_point->GetChildList(CPelmora::kCapacity);
  list->RemoveRecordAt(list->IndexOf(forces), 0, nullptr);
  EXPECT_EQ(m_point->GetSectionResultList()->GetRecordCount(), 0);

  ASSERT_NE(m_capacity->GetResult(), nullptr);
  EXPECT_EQ(m_capacity->GetResult()->GetCapacityRecord(), m_capacity);
  EXPECT_EQ(m_member->GetResultList()->GetRecordCount(), 1);
  m_member->GetCapacityList()->RemoveRecordAt(0, 0, nullptr);
  EXPECT_EQ(m_member->GetResultList()->GetRecordCount(), 0);
}

TEST_F(SectionCheckTest, BucklingLengthsFollowTheSpanAndTheirRatiosFollowTheLengths) {
  // Ratios 1.0 from the start: the lengths are the span.
  EXPECT_EQ(m_member->GetLengthY(), 4000.0f);
  ASSERT_TRUE(m_member->EditFloat(2000.0f, VNCF_USER_TYPED, nullptr, E::kColLengthZ));
  EXPECT_FLOAT_EQ(m_member->GetFloat(E::kColRatioZ), 0.5f);
  ASSERT_TRUE(m_member->EditFloat(5000.0f, VNCF_USER_TYPED, nullptr, E::kColLength));
  EXPECT_FLOAT_EQ(m_member->GetLengthZ(), 2500.0f);
  EXPECT_FLOAT_EQ(m_member->GetLengthY(), 5000.0f);
}

// --- Problems of the member check -------------------------------------------------------------

TEST_F(SectionCheckTest, SlendernessAboveTwoHundredFailsWithItsMessageOnce) {
  m_document.AddForces(m_point, m_capacity, -1, 0, 0, 0, 0);
  m_member->SetInt(FALSE, E::kColCheckY);
  m_member->SetInt(FALSE, E::kColCheckLt);
  m_member->SetQuiet(FALSE);
  const float iz = 48.0f / std::sqrt(12.0f);  // mm
  m_member->SetFloat(199.99f * iz, E::kColLengthZ);
  EXPECT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_NEAR(m_capacity->GetResult()->GetValue(R::kColLambdaZ), 199.99f, 1e-2);
  EXPECT_TRUE(m_sink.m_texts.empty());

  m_member->SetFloat(200.01f * iz, E::kColLengthZ);
  EXPECT_FALSE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_FALSE(m_member->Holds());
  EXPECT_FALSE(m_member->CheckAllCombinations(nullptr, nullptr));
  // One slenderness message, and the exceeded capacity (not quiet) once.
  EXPECT_EQ(std::count(m_sink.m_texts.begin(), m_sink.m_texts.end(), "Slankheten er større enn 200"), 1);
  EXPECT_EQ(std::count(m_sink.m_texts.begin(), m_sink.m_texts.end(), "Kapasiteten er overskredet"), 1);
}

TEST_F(SectionCheckTest, AZeroLengthOfACheckThatIsOnIsAProblemNotANumber) {
  m_document.AddForces(m_point, m_capacity, -5, 0, 1, 0, 0);
  m_member->SetQuiet(TRUE);
  m_member->SetFloat(2000.0f, E::kColLengthZ);  // slenderness 144 about z
  m_member->SetFloat(0.0f, E::kColLengthY);
  EXPECT_FALSE(m_member->CheckAllCombinations(nullptr, nullptr));
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], LoadString(22418));
  R* r = m_capacity->GetResult();
  for (int column = R::kColKy; column <= R::kColMomentZ; ++column)
    EXPECT_FALSE(std::isnan(r->GetValue(column))) << column;

  // The same zero length with the check off: checked normally.
  m_member->SetInt(FALSE, E::kColCheckY);
  EXPECT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  // A zero lateral-torsional length while that check is on is a braced
  // member: checked, with no lateral-torsional buckling.
  m_member->SetFloat(0.0f, E::kColLengthLt);
  EXPECT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_EQ(r->GetValue(R::kColKlt), 1.0f);
  m_member->SetInt(TRUE, E::kColCheckY);
  EXPECT_FALSE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_EQ(m_sink.m_texts.size(), 1u) << "shown once per document";
}

TEST_F(SectionCheckTest, WithoutAProfileNothingIsCheckedAndTheCauseIsShown) {
  CTreGeomVnRec* empty = m_document.AddGeometry();
  m_member->SetGeometry(empty, FALSE);
  m_point->SetPointer(empty, CVnTverrElem::kColGeometry);
  m_document.AddForces(m_point, m_capacity, -5, 0, 1, 0, 0);
  m_member->SetQuiet(TRUE);
  EXPECT_FALSE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_FALSE(m_member->Holds());
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], LoadString(22425));
}

TEST_F(SectionCheckTest, ASquareSectionHasNoLateralTorsionalCheck) {
  CTreGeomVnRec* square = m_document.AddSection(0.1f, 0.1f);
  m_member->SetGeometry(square, FALSE);
  m_point->SetPointer(square, CVnTverrElem::kColGeometry);
  m_document.AddForces(m_point, m_capacity, 0, 0, 1, 0, 0);
  m_member->SetQuiet(TRUE);
  ASSERT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  R* r = m_capacity->GetResult();
  EXPECT_EQ(r->GetLtAxis(), 0);
  EXPECT_EQ(r->GetValue(R::kColKlt), CTreMaterVnRec::kNotApplicable);
}

TEST_F(SectionCheckTest, TheCheckedMemberComesBackFromTheDocumentFileWithItsLinks) {
  m_document.AddForces(m_point, m_capacity, -5, 0.2f, 2, 3, 0);
  m_member->SetFloat(2000.0f, E::kColLengthZ);
  m_member->SetQuiet(TRUE);
  ASSERT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  const float before = m_capacity->GetResult()->GetMaxUtilisation();

  ASSERT_TRUE(m_document.CVnDocument::OnNewDocument());  // the file header only
  CMemFile file;
  {
    CSerializeModeScope mode(kSerializeSave);
    CArchive ar(&file, CArchive::store);
    SetArchiveDocument(ar, &m_document);
    m_document.Serialize(ar);
    ar.Close();
  }
  const std::vector<BYTE> bytes = file.Detach();
  CTimberTestDocument read;
  {
    CSerializeModeScope mode(kSerializeOpen);
    CMemFile input(bytes.data(), bytes.size());
    CArchive ar(&input, CArchive::load);
    SetArchiveDocument(ar, &read);
    read.Serialize(ar);
  }
  read.GetKjoringRecord()->OnDocumentLoaded("");
  auto* member = dynamic_cast<CTreStavVnElem*>(read.Root()->GetBars()->GetRecordAt(0));
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->GetLengthZ(), 2000.0f);
  auto* capacity = dynamic_cast<CTreKapStavRec*>(member->GetCapacityList()->GetRecordAt(0));
  ASSERT_NE(capacity, nullptr);
  ASSERT_NE(capacity->GetResult(), nullptr);
  EXPECT_EQ(capacity->GetResult()->GetCapacityRecord(), capacity);
  EXPECT_EQ(capacity->GetCombination(), read.Root()->GetCombinations()->GetRecordAt(0));
  EXPECT_FLOAT_EQ(capacity->GetResult()->GetMaxUtilisation(), before);
  auto* point = dynamic_cast<CPelmora*>(member->GetSectionList()->GetRecordAt(0));
  ASSERT_NE(point, nullptr);
  CTreKapTverrRec* forces = point->FindForceRecordOf(capacity);
  ASSERT_NE(forces, nullptr);
  EXPECT_EQ(forces->GetResult()->GetForceRecord(), forces);
  member->SetQuiet(TRUE);
  ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_FLOAT_EQ(capacity->GetResult()->GetMaxUtilisation(), before);
}

}  // namespace
