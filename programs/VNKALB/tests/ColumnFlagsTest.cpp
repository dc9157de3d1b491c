// The column flags of every record class a designed beam uses: each column
// declares only bits that CVnColInfo names, and only bits its type honours.
// A bit without a name, or one the column's type ignores (limits on a text,
// a type code in a float, a weak link on a number), is a declaration that
// does not do what it says.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordInfoMap.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

using Info = CVnColInfo;

// The flags each column type honours.
WORD FlagsOfType(WORD type) {
  constexpr WORD numeric =
      Info::kDefaultUsed | Info::kFixedLimits | Info::kUserLimits | Info::kResult | Info::kNegated;
  const std::map<WORD, WORD> byType = {
      {Info::kByte, numeric | Info::kStringId},
      {Info::kInt, numeric | Info::kStringId | Info::kTypeColumn | Info::kUtilisation},
      {Info::kLong, numeric},
      {Info::kFloat, numeric | Info::kUtilisation},
      {Info::kDouble, numeric | Info::kUtilisation},
      {Info::kBool, Info::kDefaultUsed | Info::kResult},
      {Info::kString, Info::kDefaultUsed | Info::kResult},
      {Info::kTime, Info::kDefaultUsed | Info::kResult},
      {Info::kPointer, Info::kWeakPointer},
  };
  const auto found = byType.find(type);
  return found == byType.end() ? 0 : found->second;
}

class ColumnFlagsTest : public KalbroFixture {};

TEST_F(ColumnFlagsTest, EveryDeclaredColumnFlagIsANamedBitItsTypeHonours) {
  SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  CTreGeomKBRec* section = AddSection(30, AddProfil("//OPS/NOR/TIM/R/GLUE", 115.0f, 450.0f));
  ASSERT_NE(section, nullptr);
  MakeBeam({6000.0, 6000.0}, section);
  CLastKBRec* loads = AddUniformCase(3, 10.0);
  AddCombination(0, loads, 1.0, 1.0);
  AddCombination(1, loads, 1.0, 1.0);
  Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
  ASSERT_NE(Calculation()->Run() & KalbroCalcFlags::kDesignDone, 0u);

  int schemas = 0;
  for (const CRuntimeClass* cls : CRuntimeClass::AllClasses()) {
    const CVnRecordInfo* schema = GetRecordInfoMap().Lookup(cls);
    if (!schema) continue;
    ++schemas;
    for (WORD id : schema->GetDeclarationOrder()) {
      const CVnColInfo* column = schema->FindColumn(id);
      ASSERT_NE(column, nullptr);
      const WORD flags = column->GetFlags();
      EXPECT_EQ(flags & ~Info::kAllFlags, 0) << cls->m_lpszClassName << " column " << id << ": unnamed bits";
      EXPECT_EQ(flags & ~FlagsOfType(column->GetType()), 0)
          << cls->m_lpszClassName << " column " << id << " of type " << column->GetType() << ": flags "
          << flags;
    }
  }
  // The run made the records of the beam, its results and its design.
  EXPECT_GT(schemas, 20);
}

}  // namespace
