// The timber beam's run record as the factory of its records, the section
// kinds it offers, the section values its timber sections take from their
// profiles, the capacity records that follow the combinations, the
// load-duration class of a combination, and the timber part of the input
// check.

#include <gtest/gtest.h>

#include <cmath>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/TGeomKBRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/records/AppAdmKPelmo.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbrUtsRec.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/KombValgKalbRec.h"
#include "programs/VNKALB/records/SoylOpplKlbElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/records/TreGeom_REKT_KBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterKonstrRec.h"
#include "timber/material/TreMaterLimtreRec.h"
#include "timber/material/TreMaterNordicRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

constexpr const char* kSawnTableForRoot = "//OPS/NOR/TIM/R/KSAW";
constexpr const char* kGlulamTableForRoot = "//OPS/NOR/TIM/R/GLUE";

// GoogleTest builds a new fixture object for each test, so sections, combinations and undo steps
// made in one test do not reach the next.
class RootRecordTest : public KalbroFixture {};

// The factory is asked directly, with a list, a type and the column being changed, and the class
// of the record it returns is compared. The same request is then put to a general beam document,
// where the timber classes must not appear.
TEST_F(RootRecordTest, RecordsAreMadeByListTypeAndTypeColumnInADesignDocumentOnly) {
  CKalbroVnRec* root = Root();
  CVnRecordList* geometries = root->GetGeometries();
  CVnRecordList* material = root->GetMaterialList();
  struct Case {
    CVnRecordList* list;
    int type;
    int column;
    const CRuntimeClass* expected;
  };
  // Column 1 carries the section kind and column 3 the material type, while -1 means that no type
  // column is involved. Kinds 29 and 31 share one class, and material type 7 gives the same class
  // as type 0.
  const Case cases[] = {
      {geometries, 28, 1, RUNTIME_CLASS(CTreGeomKBRec)},
      {geometries, 29, 1, RUNTIME_CLASS(CTreGeom_REKT_KBRec)},
      {geometries, 31, 1, RUNTIME_CLASS(CTreGeom_REKT_KBRec)},
      {geometries, 0, 1, RUNTIME_CLASS(CTGeomKBRec)},
      {geometries, 28, -1, RUNTIME_CLASS(CTGeomKBRec)},  // not a change of kind: generic
      {material, 0, 3, RUNTIME_CLASS(CTreMaterKonstrRec)},
      {material, 1, 3, RUNTIME_CLASS(CTreMaterNordicRec)},
      {material, 2, 3, RUNTIME_CLASS(CTreMaterLimtreRec)},
      {material, 7, 3, RUNTIME_CLASS(CTreMaterKonstrRec)},
      {root->GetBars(), 0, -1, RUNTIME_CLASS(CKalbroStavElem)},
      {root->GetCombinations(), 0, -1, RUNTIME_CLASS(CKombKalbrRec)},
      {root->GetChildList(CLodviVnRec::kCalculation), 0, -1, RUNTIME_CLASS(CKalbrBerRec)},
      {root->GetChildList(CLodviVnRec::kPrintout), 0, -1, RUNTIME_CLASS(CKalbrUtsRec)},
      {root->GetColumns(), 0, -1, RUNTIME_CLASS(CSoylOpplKlbElem)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected->m_lpszClassName + std::string(" ") + std::to_string(c.type));
    // The record is owned by the local pointer and is not put into the list, so the model stays as
    // it was and the record goes at the end of the round.
    std::unique_ptr<CVnRecord> record = root->CreateListRecord(c.list, c.type, c.column);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetRuntimeClass(), c.expected);
  }

  // In a general beam document, kind 28 with column 1 gives the generic section, although the
  // first case above gets CTreGeomKBRec for the same two numbers.
  CKalbroTestDocument statics(CLodviVnRec::kGeneralBeam);
  std::unique_ptr<CVnRecord> bar = statics.Root()->CreateListRecord(statics.Root()->GetBars(), 0, -1);
  EXPECT_EQ(bar->GetRuntimeClass(), RUNTIME_CLASS(CStavVnElem));
  std::unique_ptr<CVnRecord> section =
      statics.Root()->CreateListRecord(statics.Root()->GetGeometries(), 28, 1);
  EXPECT_EQ(section->GetRuntimeClass(), RUNTIME_CLASS(CTGeomKBRec));
}

TEST_F(RootRecordTest, SectionKindsOfferedFollowTheModel) {
  std::vector<std::pair<int, UINT>> choices;
  Root()->AddGeometryTypeChoices(choices, 1);
  // Each pair is a kind and the id of its text, which is 1900 plus the kind: 29 goes with 1929,
  // the text loaded further down. The whole vector is compared, so the order counts too.
  const std::vector<std::pair<int, UINT>> timber = {{28, 1928}, {29, 1929}, {30, 1930}, {31, 1931}};
  EXPECT_EQ(choices, timber);
  CKalbroTestDocument statics(CLodviVnRec::kGeneralBeam);
  // The vector is used again, so it is emptied first; otherwise the four timber kinds could still
  // stand in front of the single generic one.
  choices.clear();
  statics.Root()->AddGeometryTypeChoices(choices, 1);
  EXPECT_EQ(choices, (std::vector<std::pair<int, UINT>>{{0, 1900}}));
  EXPECT_EQ(LoadString(1929), "Rektangulært tverrsnitt");
  EXPECT_TRUE(Root()->IsDesignModel());
  EXPECT_FALSE(statics.Root()->IsDesignModel());
}

// 48 x 198: A = 9504 mm2, I = b h^3 / 12 = 3.105e7 mm4 about the strong
// axis and h b^3 / 12 = 1.825e6 mm4 about the weak one; W = b h^2 / 6 and
// h b^2 / 6.
TEST_F(RootRecordTest, SectionValuesComeFromTheProfileTurnedByTheRotation) {
  CTreGeomKBRec* section = AddSection(29, AddProfil(kSawnTableForRoot, 48.0f, 198.0f));
  ASSERT_NE(section, nullptr);
  // For 48 x 198 these come to 31 049 568 and 1 824 768 mm4, and the section moduli to 313 632 and
  // 76 032 mm3. The two axes lie so far apart that a mix-up of them cannot pass.
  const double strong = 48.0 * std::pow(198.0, 3) / 12.0, weak = 198.0 * std::pow(48.0, 3) / 12.0;
  const double wStrong = 48.0 * 198.0 * 198.0 / 6.0, wWeak = 198.0 * 48.0 * 48.0 / 6.0;
  struct Case {
    int rotation;
    double i3, i4, w5, w6;
  };
  // An odd rotation swaps the values of the two axes and an even one leaves them as at 0, so 0 and
  // 2 expect the same numbers, as do 1 and 3.
  const Case cases[] = {{0, weak, strong, wWeak, wStrong},
                        {1, strong, weak, wStrong, wWeak},
                        {2, weak, strong, wWeak, wStrong},
                        {3, strong, weak, wStrong, wWeak}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    // The same section is turned on from case to case, so rotation 2 also shows that the swap made
    // by rotation 1 is taken back. The area must stay the same throughout.
    Act([&] { section->EditIntOrBool(c.rotation, VNCF_USER_TYPED, nullptr, CTreGeomKBRec::kColRotation); });
    EXPECT_TRUE(Near(section->GetFloat(CTGeomVnRec::kColArea), 48.0 * 198.0));
    EXPECT_TRUE(Near(section->GetFloat(3), c.i3));
    EXPECT_TRUE(Near(section->GetFloat(CTGeomVnRec::kColInertia), c.i4));
    EXPECT_TRUE(Near(section->GetFloat(5), c.w5));
    EXPECT_TRUE(Near(section->GetFloat(6), c.w6));
  }
  // These two lines check the expected values themselves against the rounded figures in the
  // comment above the test. The rounding is off by about 0.0014 % and 0.013 %, hence the wider
  // tolerance.
  EXPECT_TRUE(Near(strong, 3.105e7, 1e-3));
  EXPECT_TRUE(Near(weak, 1.825e6, 1e-3));
}

TEST_F(RootRecordTest, AChangeOfKindKeepsTheValuesWithinTheTimberKindsAndZeroMakesTheGenericSection) {
  CTreGeomKBRec* section = AddSection(29, AddProfil(kSawnTableForRoot, 48.0f, 198.0f));
  Act([&] { section->EditString("B1", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName); });
  // The inertia is read out before the kind changes, because from then on the record is fetched
  // anew from the list and the pointer held here is not used again.
  const float inertia = section->GetFloat(CTGeomVnRec::kColInertia);
  Act([&] { section->EditIntOrBool(31, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColKind); });
  auto* veneer = dynamic_cast<CTreGeom_REKT_KBRec*>(Root()->GetGeometries()->GetRecordAt(0));
  ASSERT_NE(veneer, nullptr);
  EXPECT_EQ(veneer->GetInt(CTGeomVnRec::kColKind), 31);
  EXPECT_EQ(veneer->GetString(CTGeomVnRec::kColName), "B1");
  // Compared without a tolerance: the value has to come through the change of kind exactly as it
  // was.
  EXPECT_EQ(veneer->GetFloat(CTGeomVnRec::kColInertia), inertia);
  EXPECT_NE(veneer->GetProfil(), nullptr);
  // Kind 0 leaves the timber kinds, so the record at the same place must now be of the generic
  // class. It is therefore fetched once more, through the base class pointer.
  Act([&] { veneer->EditIntOrBool(0, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColKind); });
  CVnRecord* generic = Root()->GetGeometries()->GetRecordAt(0);
  EXPECT_EQ(generic->GetRuntimeClass(), RUNTIME_CLASS(CTGeomKBRec));
  EXPECT_EQ(generic->GetInt(CTGeomVnRec::kColKind), 0);
}

TEST_F(RootRecordTest, ANameInUseIsRefusedTypedOrNot) {
  C_Rekt_Tre_Profil* profile = AddProfil(kSawnTableForRoot, 48.0f, 198.0f);
  CTreGeomKBRec* first = AddSection(29, profile);
  CTreGeomKBRec* second = AddSection(29, AddProfil(kSawnTableForRoot, 48.0f, 223.0f));
  Act([&] { first->EditString("B1", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName); });
  // Both ways of editing must refuse the name. The collected messages are cleared in each round,
  // so that the count of message 27459 belongs to that round alone.
  for (DWORD flags : {VNCF_USER_TYPED, VNCF_USER_EDIT}) {
    m_sink.m_texts.clear();
    Act([&] { second->EditString("B1", flags, nullptr, CTGeomVnRec::kColName); });
    EXPECT_NE(second->GetString(CTGeomVnRec::kColName), "B1");
    EXPECT_EQ(Count(27459), 1);
  }
}

// Insert, remove and remove all combinations, then undo and redo each: the
// bar's capacity records point to the combinations in their order.
TEST_F(RootRecordTest, CapacityRecordsStayInStepWithTheCombinations) {
  // The beam is there before any combination, so the capacity lists have to grow as combinations
  // are added and cannot simply be filled when the spans are made.
  MakeBeam({3000.0, 4000.0}, AddSection(29, AddProfil(kSawnTableForRoot, 48.0f, 198.0f)));
  CVnRecordList* combinations = Root()->GetCombinations();
  // In step means as many capacity records as combinations in both spans, and the pointer in
  // column 0 of record i leading to combination i itself. The counts are compared first, so that
  // the index is valid in both lists. With no combinations, two empty lists are in step.
  auto inStep = [&]() -> ::testing::AssertionResult {
    for (int span = 0; span < 2; ++span) {
      CVnRecordList* capacities = Span(span)->GetCapacityList();
      if (capacities->GetRecordCount() != combinations->GetRecordCount())
        return ::testing::AssertionFailure() << "span " << span << ": " << capacities->GetRecordCount()
                                             << " records for " << combinations->GetRecordCount();
      for (int i = 0; i < combinations->GetRecordCount(); ++i) {
        if (capacities->GetRecordAt(i)->GetPointer(0) != combinations->GetRecordAt(i))
          return ::testing::AssertionFailure() << "span " << span << " record " << i;
      }
    }
    return ::testing::AssertionSuccess();
  };
  AddCombination(0, nullptr, 1.0, 1.0);
  AddCombination(1, nullptr, 1.0, 1.0);
  EXPECT_TRUE(inStep());
  // The insertion goes between the two combinations, so a capacity record merely added at the end
  // would have the right count but fail the check of the order.
  Act([&] { combinations->InsertBeforeIndex(1, nullptr, 0, nullptr); });
  EXPECT_EQ(combinations->GetRecordCount(), 3);
  EXPECT_TRUE(inStep());
  Act([&] { combinations->RemoveRecordAt(0, 0, nullptr); });
  EXPECT_TRUE(inStep());
  Act([&] { combinations->RemoveAll(0, nullptr); });
  EXPECT_EQ(Span(0)->GetCapacityList()->GetRecordCount(), 0);
  EXPECT_TRUE(inStep());
  CVnUndoList* undo = m_document.GetUndoList();
  // The three edits above are three undo steps. The first undo brings back the 2 combinations that
  // were all removed, the second the one removed from the front, which makes 3.
  for (int count : {2, 3}) {
    undo->Undo();
    EXPECT_EQ(combinations->GetRecordCount(), count);
    EXPECT_TRUE(inStep());
  }
  // The third undo takes back the insertion, leaving the two combinations added at the start. The
  // redo steps then pass through 3, 2 and 0 in the order of the edits.
  undo->Undo();
  EXPECT_TRUE(inStep());
  for (int count : {3, 2, 0}) {
    undo->Redo();
    EXPECT_EQ(combinations->GetRecordCount(), count);
    EXPECT_TRUE(inStep());
  }
}

TEST_F(RootRecordTest, TheLoadDurationClassOfACombinationIsTheLargestOfItsRows) {
  CLastKBRec* medium = AddUniformCase(2, 1.0);     // B
  CLastKBRec* shortTerm = AddUniformCase(3, 1.0);  // C
  // The combination starts with the case of class 2 and must give 2. The row added next points to
  // the case of class 3, which raises the result to 3.
  CKombKalbrRec* combination = AddCombination(0, medium, 1.0, 1.0);
  EXPECT_EQ(CKombKalbrRec::GetLoadDurationClass(combination), 2);
  Act([&] {
    CVnRecord* row = combination->GetRows()->GetAt(combination->GetRows()->AddTail(nullptr, 0, nullptr));
    row->SetPointer(shortTerm, CEnkKombVnRec::kColLoadCase);
  });
  EXPECT_EQ(CKombKalbrRec::GetLoadDurationClass(combination), 3);
  // A combination made without a load case has no class to take the largest of, and gives 0.
  EXPECT_EQ(CKombKalbrRec::GetLoadDurationClass(AddCombination(0, nullptr, 1.0, 1.0)), 0);

  // A working load case counts with the class of the case it comes from.
  CLastKBRec* working = AddUniformCase(0, 1.0);
  // The case is made with type 0 and then given a source of type 3. Both the row and the
  // combination must answer 3, so the source decides and not the case's own type.
  Act([&] { working->SetPointer(shortTerm, CLastVnRec::kColSource); });
  CKombKalbrRec* fromWorking = AddCombination(0, working, 1.0, 1.0);
  EXPECT_EQ(CKombKalbrRec::GetRowDurationClass(fromWorking->GetRows()->GetRecordAt(0)), 3);
  EXPECT_EQ(CKombKalbrRec::GetLoadDurationClass(fromWorking), 3);
}

TEST_F(RootRecordTest, TheBarSectionKindIsTheKindOfTheBarsSectionAtItsStart) {
  MakeBeam({3000.0}, AddSection(30, AddProfil(kGlulamTableForRoot, 115.0f, 450.0f)));
  EXPECT_EQ(Root()->GetBarSectionKind(0), 30);
  // The beam has one span, so 1 and -1 lie outside it on either side. Both give 0, which is also
  // the number of the generic kind.
  EXPECT_EQ(Root()->GetBarSectionKind(1), 0);
  EXPECT_EQ(Root()->GetBarSectionKind(-1), 0);
}

TEST_F(RootRecordTest, SectionPointsOfADesignDocumentGetTheTimberAdministrator) {
  // The caller owns the administrator it gets, and the cast gives null for one of another class.
  std::unique_ptr<CAppAdministrator> administrator = Root()->CreateAdministrator(CLodviVnRec::kSections);
  EXPECT_NE(dynamic_cast<CAppAdmKPelmo*>(administrator.get()), nullptr);
}

// A column support keeps the Is typed for type 3; of type 8 with a timber
// profile it takes Is (b h^3 / 12 about the profile's axis y) and its id
// from the profile.
TEST_F(RootRecordTest, AColumnSupportOfATimberProfileTakesItsInertiaAndName) {
  CVnRecordList* columns = Root()->GetColumns();
  CSoylOpplKlbElem* column = nullptr;
  Act([&] {
    column = dynamic_cast<CSoylOpplKlbElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
  });
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->GetFloat(CSoylOpplVnElem::kColEModulus), 10000.0f);
  Act([&] { column->EditFloat(1.0e8f, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColInertia); });
  C_Rekt_Tre_Profil* profile = AddProfil(kSawnTableForRoot, 98.0f, 198.0f);
  CProLibProfil* used = AddUsedProfil(Root(), profile);
  // The column support points to the used profile record in the model, not to the library profile.
  // Its type is still 3 here, so setting the pointer must leave the typed inertia alone.
  Act([&] { column->EditPointer(used, VNCF_USER_EDIT, nullptr, CSoylOpplKlbElem::kColProfil); });
  EXPECT_EQ(column->GetFloat(CSoylOpplVnElem::kColInertia), 1.0e8f) << "type 3 keeps its Is";
  Act([&] {
    column->EditIntOrBool(CSoylOpplKlbElem::kTimberProfil, VNCF_USER_TYPED, nullptr,
                          CSoylOpplVnElem::kColType);
    // The pointer is already set from the edit above, so it is cleared first; setting it again is
    // then a real change, made while the type is the timber one.
    column->EditPointer(nullptr, VNCF_USER_EDIT, nullptr, CSoylOpplKlbElem::kColProfil);
    column->EditPointer(used, VNCF_USER_EDIT, nullptr, CSoylOpplKlbElem::kColProfil);
  });
  // This is about 6.34e7 mm4, well away from the 1.0e8 typed earlier, so a value left over from
  // before would be noticed.
  EXPECT_TRUE(Near(column->GetFloat(CSoylOpplVnElem::kColInertia), 98.0 * std::pow(198.0, 3) / 12.0));
  EXPECT_EQ(column->GetString(CSoylOpplVnElem::kColName), "98x198");
}

// The printout record of a design document chooses per combination what
// of the design it prints: nothing at first; the largest utilisations are
// printed unless switched off.
TEST_F(RootRecordTest, ThePrintoutRecordKeepsATimberChoicePerCombination) {
  auto* printout = dynamic_cast<CKalbrUtsRec*>(Root()->GetPrintoutRecord());
  ASSERT_NE(printout, nullptr);
  EXPECT_TRUE(printout->GetInt(CKalbrUtsRec::kColMaxUtilisations));
  AddCombination(0, nullptr, 1.0, 1.0);
  // The row is not made by the test: adding the combination must by itself have given the printout
  // record one choice row.
  CVnRecordList* choices = printout->GetChildList(CLodvUtsRec::kCombinationRows);
  ASSERT_NE(choices, nullptr);
  ASSERT_EQ(choices->GetRecordCount(), 1);
  auto* choice = dynamic_cast<CKombValgKalbRec*>(choices->GetRecordAt(0));
  ASSERT_NE(choice, nullptr);
  // The loop takes in both end columns and those between them, so it relies on the choice columns
  // being numbered without gaps. The column is printed on failure to tell which choice was on.
  for (int column = CKombValgKalbRec::kColUtilisations; column <= CKombValgKalbRec::kColStrengths; ++column)
    EXPECT_FALSE(choice->GetInt(column)) << column;
}

}  // namespace
