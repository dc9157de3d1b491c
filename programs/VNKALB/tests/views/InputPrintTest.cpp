// The timber input in the printout: the material by its kind, the main
// geometry with the spans' Llt, the load case's duration class, the
// lateral-buckling data of an ultimate combination, a timber column and a
// timber section with its rotation.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/grids/LastKBInfo.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/PrintStreamTestSupport.h"
#include "platform/base/MemFile.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/SoylOpplKlbElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterVnList.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

// Runs the print methods of the document's records against a print file held in memory and
// searches the written texts for the expected words. Each test edits the fixture's document and
// hands a print call to Texts, which opens a new stream, runs the call and returns the quoted
// texts, and Has then searches them. The result is a snapshot, so a test prints again after each
// edit it wants to see. Beam must run before a test uses the load case, since it alone sets
// m_case.
constexpr const char* kSawnTable = "//OPS/NOR/TIM/R/KSAW";
constexpr const char* kGlulamTable = "//OPS/NOR/TIM/R/GLUE";

class InputPrintTest : public KalbroFixture {
 protected:
  // The texts the writer puts into a print stream, in order.
  std::vector<std::string> Texts(const std::function<void(CZebPrintFile&)>& write) {
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    CZebPrintFile file;
    CZebReportSetup setup;
    setup.blankLines = {0, 1, 2, 3, 4, 5, 6};
    file.SetReportSetup(setup);
    EXPECT_TRUE(file.Open(nullptr, CVnPrintFile::targetMemory));
    write(file);
    file.Close();
    std::vector<std::string> texts;
    // The stream's bytes are read after Close but while the print file is still in scope, because
    // they are reached through its GetFile.
    for (const std::string& record : DescribeStream(static_cast<CMemFile*>(file.GetFile())->Data())) {
      // The text runs from the first quote to the last, so an apostrophe inside it survives: T
      // 'a'b' has quotes at 2 and 6 and gives the three characters a'b. A record with no quote or
      // just one is skipped, while an empty pair adds an empty text.
      const size_t open = record.find('\'');
      const size_t close = record.rfind('\'');
      if (open != std::string::npos && close > open)
        texts.push_back(record.substr(open + 1, close - open - 1));
    }
    return texts;
  }
  // A part of a written text is enough, so a label is found inside a longer line, and an expected
  // absence fails on any text that contains the word.
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& written : texts)
      if (written == text || written.find(text) != std::string::npos) return true;
    return false;
  }
  // The section is a 115x450 glulam profile whatever timber type is passed; the type and class
  // affect the material alone.
  void Beam(int timberType, int strengthClass) {
    SetMaterial(timberType, strengthClass, 0, 1.25f);
    CTreGeomKBRec* section = AddSection(30, AddProfil(kGlulamTable, 115.0f, 450.0f));
    MakeBeam({6000.0, 4000.0}, section);
    // Duration class 3 counts from 0 in the order P, A, B, C, I, hence the "C Korttids" expected
    // in print.
    m_case = AddUniformCase(3, 10.0);
  }
  void PrintMaterial(CZebPrintFile& file) {
    static_cast<CTreMaterVnList*>(Root()->GetMaterialList())->Print(&file);
  }

  // Null until Beam has run.
  CLastKBRec* m_case = nullptr;
};

TEST_F(InputPrintTest, TheMaterialPrintsKlsAndTheMeanDensityForSawnTimberOnly) {
  struct Case {
    int type, strengthClass;
    const char* className;
    bool sawn;
  };
  // Both materials are set in the same document, sawn timber first, so the glulam pass also shows
  // that kls and Rhomid disappear when the type changes.
  for (const Case& c : {Case{CTreMaterVnRec::kSawnTimber, 2, "C24", true},
                        Case{CTreMaterVnRec::kGlulam, 4, "GL32h", false}}) {
    SCOPED_TRACE(c.className);
    SetMaterial(c.type, c.strengthClass, 1, 1.25f);
    const std::vector<std::string> texts = Texts([&](CZebPrintFile& file) { PrintMaterial(file); });
    EXPECT_TRUE(Has(texts, "Materialdata"));
    EXPECT_TRUE(Has(texts, c.className));
    EXPECT_TRUE(Has(texts, "GammaM"));
    EXPECT_TRUE(Has(texts, "1,25"));
    EXPECT_EQ(Has(texts, "kls"), c.sawn);
    EXPECT_EQ(Has(texts, "Rhomid"), c.sawn);
    EXPECT_FALSE(Has(texts, "Gamma2")) << "not printed";
  }
}

TEST_F(InputPrintTest, TheMainGeometryLoadCaseAndUltimateCombinationPrintTheTimberData) {
  Beam(CTreMaterVnRec::kGlulam, 4);
  // Spans count from 0, so this is the 4000 mm one; 2500 is printed with a space between the
  // thousands.
  Act([&] { Span(1)->EditFloat(2500.0f, VNCF_USER_TYPED, nullptr, CTreStavVnElem::kColLengthLt); });
  std::vector<std::string> texts =
      Texts([&](CZebPrintFile& file) { Root()->GetNodeList()->PrintGeometry(&file); });
  EXPECT_TRUE(Has(texts, "Hovedgeometri"));
  EXPECT_TRUE(Has(texts, "Llt(mm)"));
  EXPECT_TRUE(Has(texts, "2 500")) << "the second span's Llt";
  // The load case: its duration class C.
  CLastKBInfo info;
  // The print call gets no load case of its own, so the case reaches it through this binding.
  info.BindLoadCase(m_case);
  texts = Texts([&](CZebPrintFile& file) {
    static_cast<CLasterKBList*>(Root()->GetLoadCases())->PrintLoadCaseExtra(&file, &info);
  });
  EXPECT_TRUE(Has(texts, "Lastvarighetsklasse"));
  EXPECT_TRUE(Has(texts, "C Korttids"));
  // An ultimate combination adds Leff/L and zg per span; a serviceability
  // one does not.
  for (int type : {ToInt(CombinationKind::kUltimate), ToInt(CombinationKind::kServiceability)}) {
    SCOPED_TRACE(type);
    // The first combination stays in the document during the second pass, but each pass captures
    // just the output of its own, so the ultimate texts cannot reach the serviceability check.
    CKombKalbrRec* combination = AddCombination(type, m_case, 1.0, 1.0);
    texts = Texts([&](CZebPrintFile& file) { combination->Print(&file, FALSE); });
    EXPECT_EQ(Has(texts, "Leff/L"), type == ToInt(CombinationKind::kUltimate));
    EXPECT_EQ(Has(texts, "zg (mm)"), type == ToInt(CombinationKind::kUltimate));
  }
}

TEST_F(InputPrintTest, AColumnAndASectionPrintTheirTimberProfile) {
  Beam(CTreMaterVnRec::kGlulam, 4);
  CVnRecordList* columns = Root()->GetColumns();
  CSoylOpplKlbElem* column = nullptr;
  Act([&] {
    column = dynamic_cast<CSoylOpplKlbElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
  });
  // The cast gives null for a column of another class, and the test stops here before using it.
  ASSERT_NE(column, nullptr);
  Act([&] {
    column->EditString("S1", VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColName);
    // Type 3 is the general column, whose heading carries the typed name S1.
    column->EditIntOrBool(3, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColType);
  });
  std::vector<std::string> texts = Texts([&](CZebPrintFile& file) { column->Print(&file); });
  EXPECT_TRUE(Has(texts, "Generelt søyletverrsnitt: S1"));
  CProLibProfil* used = AddUsedProfil(Root(), AddProfil(kSawnTable, 48.0f, 198.0f));
  Act([&] {
    // The type is changed before the profile is set, so the pointer goes to a column that is
    // already of the timber-profile type. The heading then shows the size 48x198 in place of the
    // name.
    column->EditIntOrBool(CSoylOpplKlbElem::kTimberProfil, VNCF_USER_TYPED, nullptr,
                          CSoylOpplVnElem::kColType);
    column->EditPointer(used, VNCF_USER_EDIT, nullptr, CSoylOpplKlbElem::kColProfil);
  });
  texts = Texts([&](CZebPrintFile& file) { column->Print(&file); });
  EXPECT_TRUE(Has(texts, "Søyletverrsnitt av treprofil: 48x198"));
  EXPECT_TRUE(Has(texts, "Treprofil")) << "the column type's text";
  // The section, turned 90 degrees.
  auto* section = static_cast<CTreGeomKBRec*>(Root()->GetGeometries()->GetRecordAt(0));
  // The rotation is stored as a choice and not as an angle: 1 stands for 90 degrees, which is what
  // the print shows.
  Act([&] { section->EditIntOrBool(1, VNCF_USER_TYPED, nullptr, CTreGeomKBRec::kColRotation); });
  texts = Texts([&](CZebPrintFile& file) { section->Print(&file); });
  EXPECT_TRUE(Has(texts, "Treprofil"));
  EXPECT_TRUE(Has(texts, "Rot."));
  EXPECT_TRUE(Has(texts, "90"));
  EXPECT_TRUE(Has(texts, "grader"));
}

}  // namespace
