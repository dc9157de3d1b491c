// A beam document in its file: the whole model (supports, spans with their
// section points and matrices, geometries, columns, load cases and
// combinations with every result record) saved, reopened and saved again
// byte for byte, and files of older versions read with the defaults of the
// columns they lack.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "beam/statics/VnMatrise.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/report/KombValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/statics/results/TKombKBSnittRec.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

namespace {

using Bytes = std::vector<BYTE>;

class BeamDocumentFileTest : public SettingsTest {
 protected:
  RecordingSink m_sink;

  void SetUp() override {
    SettingsTest::SetUp();
    setenv("TZ", "UTC", 1);
    tzset();
  }

  static Bytes Save(CZebDocument& document) { return SaveDocumentBytes(document); }
  std::unique_ptr<CBeamFileDocument> Open(const Bytes& bytes) {
    return OpenBeamFileBytes(bytes, Root() + "/beam.vnf");
  }

  // A beam of three spans on four supports, two cross-sections, a column
  // below the second support, two load cases and an ultimate and a
  // serviceability combination, with section points, stiffness and some
  // results.
  static void BuildModel(CBeamFileDocument& document) {
    CLodviVnRec* root = document.Root();
    CTGeomVnRec* first = root->GetGeometryList()->NewGeometry();
    first->EditString("B300", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName);
    CTGeomVnRec* second = root->GetGeometryList()->NewGeometry();
    second->EditString("B400", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName);
    second->EditFloat(1.2e10f, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColInertia);
    second->SetStandard(TRUE);
    root->GetColumns()->AddTail(nullptr, 0, nullptr);
    root->GetColumns()->GetRecordAt(0)->EditString("S1", VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColName);
    root->GetLoadCases()->AddTail(nullptr, 0, nullptr);
    root->GetLoadCases()->AddTail(nullptr, 0, nullptr);
    root->GetLoadCases()->GetRecordAt(1)->EditString("Snø", VNCF_USER_TYPED, nullptr, 2);
    root->GetCombinations()->AddTail(nullptr, 0, nullptr);
    root->GetCombinations()->AddTail(nullptr, 0, nullptr);
    CVnRecord* sls = root->GetCombinations()->GetRecordAt(1);
    sls->SetInt(1, 0);
    root->BroadcastCombinationTypeChanged(sls, 1, -1);

    CKnuteOpplKBInfo grid;
    grid.Init(root);
    for (float length : {5000.0f, 4000.0f, 3000.0f}) {
      const int rows = root->GetNodes()->GetRecordCount();
      grid.InsertRecord(0, rows - 1, 0, nullptr);
      grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1);
    }
    root->GetBarList()->SetSpanGeometryAt(0, first);
    auto* support = static_cast<CKnuteOpplKBElem*>(root->GetNodes()->GetRecordAt(1));
    support->EditIntOrBool(CKnuteOpplKBElem::kColumnBelow, VNCF_USER_TYPED, nullptr,
                           CKnuteOpplKBElem::kColType);
    grid.SetCellPointer(root->GetColumns()->GetRecordAt(0), VNCF_USER_TYPED, nullptr, 12, 1);

    CVnRecord* loadCase = root->GetLoadCases()->GetRecordAt(0);
    for (int i = 0; i < root->GetBars()->GetRecordCount(); ++i) {
      auto* span = static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(i));
      span->GenerateSections(0.0);
      span->AddSectionPair(1000.0, 30.0, nullptr);
      EXPECT_EQ(span->BuildStiffness(1), 1);
      double length = 0;
      int codes = 0;
      CVnMatrise terms(2, 3);
      terms(0, 0) = 1.25e6 * (i + 1);
      terms(1, 1) = -3.5e3;
      span->GetEndForceRecord(length, codes, loadCase)->AddTerms(CVnEndKreftRec::kEndForces, terms);
      auto* section = static_cast<CVnTverrElem*>(span->GetSectionList()->GetRecordAt(2));
      section->FindLoadCaseRecord(loadCase)->SetFloat(2.5e6f, 1);
      section->FindCombinationRecord(sls)->SetFloat(3.75f, CTKombKBSnittRec::kColShareA);
    }
    support->FindLoadCaseReaction(loadCase)->SetFloat(-4.0e6f, 1);
    document.SetModifiedFlag(FALSE);
  }

  // What the model holds, as text.
  static std::string Describe(CLodviVnRec* root) {
    std::string text;
    CVnRecordList* nodes = root->GetNodes();
    CVnRecordList* spans = root->GetBars();
    for (int i = 0; i < nodes->GetRecordCount(); ++i) {
      auto* node = static_cast<CKnuteOpplKBElem*>(nodes->GetRecordAt(i));
      CVnRecord* right = node->GetPointer(CKnuteOpplKBElem::kColRightSpan);
      text += "N" + std::to_string(static_cast<int>(node->GetX())) + "t" + std::to_string(node->GetType()) +
              ">" + std::to_string(right ? spans->IndexOf(right) : -1) +
              (node->GetColumnBelow() ? "u" + node->GetColumnBelow()->GetName() : std::string()) + " ";
    }
    for (int i = 0; i < spans->GetRecordCount(); ++i) {
      auto* span = static_cast<CStavVnElem*>(spans->GetRecordAt(i));
      CTGeomVnRec* geometry = span->GetSegmentGeometry(0.0, FALSE);
      text += "S" + std::to_string(static_cast<int>(span->GetLength())) + "(" +
              std::to_string(nodes->IndexOf(span->GetPointer(CStavVnElem::kColStartNode))) + "-" +
              std::to_string(nodes->IndexOf(span->GetPointer(CStavVnElem::kColEndNode))) + ")" +
              (geometry ? geometry->GetName() : std::string("-")) + " p" +
              std::to_string(span->GetSectionList()->GetRecordCount()) + " k" +
              std::to_string(static_cast<long long>((*span->GetStiffnessMatrix())(0, 1))) + " ";
    }
    return text;
  }
};

TEST_F(BeamDocumentFileTest, ABeamIsSavedReopenedAndSavedAgainByteForByte) {
  CBeamFileDocument made;
  ASSERT_TRUE(made.OnNewDocument());
  BuildModel(made);
  const std::string model = Describe(made.Root());
  ASSERT_EQ(model.substr(0, model.find(" S")), "N0t1>0 N5000t3>1uS1 N9000t1>2 N12000t1>-1");
  const Bytes saved = Save(made);

  std::unique_ptr<CBeamFileDocument> opened = Open(saved);
  ASSERT_NE(opened, nullptr) << (m_sink.messages.empty() ? std::string() : m_sink.messages[0].text);
  CLodviVnRec* root = opened->Root();
  EXPECT_EQ(Describe(root), model);
  EXPECT_EQ(root->GetStandardGeometry()->GetName(), "B400");
  EXPECT_EQ(root->GetLoadCases()->GetRecordAt(1)->GetString(2), "Snø");
  auto* span = static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(1));
  CVnRecord* loadCase = root->GetLoadCases()->GetRecordAt(0);
  CVnRecord* sls = root->GetCombinations()->GetRecordAt(1);
  double length = 0;
  int codes = 0;
  CVnMatrise* endForces = span->GetEndForceMatrix(length, codes, loadCase, CVnEndKreftRec::kEndForces);
  ASSERT_NE(endForces, nullptr);
  EXPECT_EQ((*endForces)(0, 0), 2.5e6);
  EXPECT_EQ((*endForces)(1, 1), -3.5e3);
  auto* section = static_cast<CVnTverrElem*>(span->GetSectionList()->GetRecordAt(2));
  EXPECT_EQ(section->FindLoadCaseRecord(loadCase)->GetFloat(1), 2.5e6f);
  EXPECT_EQ(section->FindCombinationRecord(sls)->GetFloat(CTKombKBSnittRec::kColShareA), 3.75f);
  EXPECT_NE(section->GetDisplacementRecord(sls), nullptr);
  EXPECT_EQ(static_cast<CKnuteOpplKBElem*>(root->GetNodes()->GetRecordAt(1))
                ->FindLoadCaseReaction(loadCase)
                ->GetFloat(1),
            -4.0e6f);
  EXPECT_EQ(span->GetPointer(CStavVnElem::kColMaterial), static_cast<CVnRecord*>(root->GetMaterialRecord()));

  const Bytes again = Save(*opened);
  EXPECT_EQ(WithoutSaveStamp(again, *opened), WithoutSaveStamp(saved, made));
}

TEST_F(BeamDocumentFileTest, AFileOfVersion601LacksTheLaterColumns) {
  // Two saves that differ only in the reliability class and the standard
  // flags of both geometries show where those columns stand; a file of
  // version 601 has neither, nor the run-record texts of version 605.
  auto make = [&](int reliability, BOOL standard) {
    auto document = std::make_unique<CBeamFileDocument>();
    EXPECT_TRUE(document->OnNewDocument());
    CLodviVnRec* root = document->Root();
    for (const char* name : {"B300", "B400"}) {
      CTGeomVnRec* geometry = root->GetGeometryList()->NewGeometry();
      geometry->EditString(name, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName);
      geometry->SetBool(standard, CTGeomVnRec::kColStandard);  // both, past the one-standard rule
    }
    root->GetGeometries()->GetRecordAt(1)->SetFloat(7.5e9f, CTGeomVnRec::kColInertia);
    root->SetInt(reliability, CLodviVnRec::kColReliabilityClass);
    root->m_strHeaderProjectHeading = "X31";
    root->m_strFirstPageProjectHeading = "X32";
    return document;
  };
  std::unique_ptr<CBeamFileDocument> a = make(2, TRUE);
  std::unique_ptr<CBeamFileDocument> b = make(4, FALSE);
  Bytes bytes = WithoutSaveStamp(Save(*a), *a);
  const Bytes other = WithoutSaveStamp(Save(*b), *b);
  ASSERT_EQ(bytes.size(), other.size());
  std::vector<size_t> differing;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != other[i]) differing.push_back(i);
  }
  // The created stamps (after the key, the magic line and three ints) may
  // differ too.
  std::erase_if(differing, [](size_t i) { return i >= 44 && i < 48; });
  ASSERT_EQ(differing.size(), 3u) << ::testing::PrintToString(differing) << " of " << bytes.size();
  for (auto it = differing.rbegin(); it != differing.rend(); ++it)
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(*it),
                bytes.begin() + static_cast<std::ptrdiff_t>(*it) + 4);
  for (const char* text : {"\x03X31", "\x03X32"}) {
    auto at = std::search(bytes.begin(), bytes.end(), text, text + 4);
    ASSERT_NE(at, bytes.end());
    bytes.erase(at, at + 4);
  }
  // Nor the printout's list of combination selections (empty here), which
  // stands right before the material list with the same header but count 0.
  {
    const std::string material = "CGenMatKBRec";
    auto materialAt = std::search(bytes.begin(), bytes.end(), material.begin(), material.end());
    ASSERT_NE(materialAt, bytes.end());
    const auto selections = materialAt - 6 - 10 - 10;
    ASSERT_EQ(Bytes(selections, selections + 8), Bytes(selections + 10, selections + 18));
    ASSERT_EQ(Bytes(selections + 8, selections + 10), (Bytes{0, 0}));
    bytes.erase(selections, selections + 10);
  }
  const std::int32_t key = 1234567890 + 601;
  std::memcpy(bytes.data(), &key, 4);

  std::unique_ptr<CBeamFileDocument> opened = Open(bytes);
  ASSERT_NE(opened, nullptr) << (m_sink.messages.empty() ? std::string() : m_sink.messages[0].text);
  CLodviVnRec* root = opened->Root();
  EXPECT_EQ(root->GetReliabilityClass(), 3);
  ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_FALSE(static_cast<CTGeomVnRec*>(root->GetGeometries()->GetRecordAt(i))->IsStandard());
  EXPECT_EQ(static_cast<CTGeomVnRec*>(root->GetGeometries()->GetRecordAt(1))->GetName(), "B400");
  EXPECT_EQ(root->GetGeometries()->GetRecordAt(1)->GetFloat(CTGeomVnRec::kColInertia), 7.5e9f);
  EXPECT_EQ(root->m_strHeaderProjectHeading, "");
  EXPECT_EQ(root->GetNodes()->GetRecordCount(), 1);

  // A file of a newer version is refused.
  Bytes newer = Save(*a);
  const std::int32_t newerKey = 1234567890 + 623;
  std::memcpy(newer.data(), &newerKey, 4);
  EXPECT_EQ(Open(newer), nullptr);
}

TEST_F(BeamDocumentFileTest, AFileOfVersion606LacksTheLongTermSharesOfTheSectionResults) {
  // One span of three section points and one ultimate combination. Two
  // saves that differ only in the reliability class (2, 4), in the
  // combination's generated flag (0, 1) and in the shares of the section
  // results (0.5, 2.0: floats that differ in their last byte) show where
  // those columns stand.
  auto make = [&](int reliability, float share) {
    auto document = std::make_unique<CBeamFileDocument>();
    EXPECT_TRUE(document->OnNewDocument());
    CLodviVnRec* root = document->Root();
    root->GetCombinations()->AddTail(nullptr, 0, nullptr);
    root->GetCombinations()->GetRecordAt(0)->SetBool(share > 1.0f, 2);
    CKnuteOpplKBInfo grid;
    grid.Init(root);
    grid.InsertRecord(0, 0, 0, nullptr);
    grid.SetCellFloat(3000.0f, VNCF_USER_TYPED, nullptr, 0, 0);
    auto* span = static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(0));
    span->GenerateSections(2000.0);
    EXPECT_EQ(span->GetSectionList()->GetRecordCount(), 3);
    for (int i = 0; i < 3; ++i) {
      auto* section = static_cast<CVnTverrElem*>(span->GetSectionList()->GetRecordAt(i));
      for (int column = 15; column <= 18; ++column)
        section->GetChildList(CVnTverrElem::kCombinationResults)->GetRecordAt(0)->SetFloat(share, column);
      for (int e = 0; e < 2; ++e) {
        for (int column = 13; column <= 16; ++column) section->GetExtremesRecord(e)->SetFloat(share, column);
      }
    }
    root->SetInt(reliability, CLodviVnRec::kColReliabilityClass);
    // Files before 611 hold no combination selections of the printout: the
    // saved list is left empty here and cut below.
    static_cast<CLodvUtsRec*>(root->GetPrintoutRecord())->RemoveAllCombinationSelections();
    return document;
  };
  std::unique_ptr<CBeamFileDocument> a = make(2, 0.5f);
  std::unique_ptr<CBeamFileDocument> b = make(4, 2.0f);
  Bytes bytes = WithoutSaveStamp(Save(*a), *a);
  const Bytes other = WithoutSaveStamp(Save(*b), *b);
  ASSERT_EQ(bytes.size(), other.size());
  std::vector<size_t> differing;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != other[i] && !(i >= 44 && i < 48)) differing.push_back(i);
  }
  // The reliability class and the generated flag (their low bytes) and 3 x
  // (4 + 2 x 4) shares (their high bytes, 0x3F in the first save).
  ASSERT_EQ(differing.size(), 1u + 1u + 36u);
  std::vector<std::pair<size_t, size_t>> cuts;  // start, length
  for (size_t at : differing) cuts.emplace_back(bytes[at] == 0x3F ? at - 3 : at, 4);
  // The span displacement's combination: after the class name, three floats,
  // then the empty reference (a null tag and the index -1).
  const std::string name = "CForskyFeltKBRec";
  auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  const size_t reference = static_cast<size_t>(at - bytes.begin()) + name.size() + 12;
  ASSERT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(reference),
                  bytes.begin() + static_cast<std::ptrdiff_t>(reference) + 6),
            (Bytes{0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  cuts.emplace_back(reference, 6);
  // The printout's empty list of combination selections stands right before
  // the material list: its header (maximum, owned flag, count 0) is the
  // material list's with count 1, followed by the material's new class.
  const std::string material = "CGenMatKBRec";
  auto materialAt = std::search(bytes.begin(), bytes.end(), material.begin(), material.end());
  ASSERT_NE(materialAt, bytes.end());
  const size_t materialList = static_cast<size_t>(materialAt - bytes.begin()) - 6 - 10;
  const size_t selections = materialList - 10;
  ASSERT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(selections),
                  bytes.begin() + static_cast<std::ptrdiff_t>(selections) + 8),
            Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(materialList),
                  bytes.begin() + static_cast<std::ptrdiff_t>(materialList) + 8));
  ASSERT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(selections) + 8,
                  bytes.begin() + static_cast<std::ptrdiff_t>(selections) + 10),
            (Bytes{0, 0}));
  cuts.emplace_back(selections, 10);
  std::sort(cuts.begin(), cuts.end());
  for (auto it = cuts.rbegin(); it != cuts.rend(); ++it)
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(it->first),
                bytes.begin() + static_cast<std::ptrdiff_t>(it->first + it->second));
  const std::int32_t key = 1234567890 + 606;
  std::memcpy(bytes.data(), &key, 4);

  std::unique_ptr<CBeamFileDocument> opened = Open(bytes);
  ASSERT_NE(opened, nullptr) << (m_sink.messages.empty() ? std::string() : m_sink.messages[0].text);
  CLodviVnRec* root = opened->Root();
  EXPECT_EQ(root->GetReliabilityClass(), 3);
  auto* span = static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(0));
  ASSERT_NE(span, nullptr);
  ASSERT_EQ(span->GetSectionList()->GetRecordCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* section = static_cast<CVnTverrElem*>(span->GetSectionList()->GetRecordAt(i));
    CVnRecord* combination = section->GetChildList(CVnTverrElem::kCombinationResults)->GetRecordAt(0);
    for (int column = 15; column <= 18; ++column) EXPECT_EQ(combination->GetFloat(column), 0.0f) << column;
    EXPECT_EQ(combination->GetPointer(0), root->GetCombinations()->GetRecordAt(0));
    for (int column = 13; column <= 16; ++column)
      EXPECT_EQ(section->GetExtremesRecord(1)->GetFloat(column), 0.0f);
  }
  EXPECT_EQ(span->GetDisplacementList()->GetRecordAt(0)->GetPointer(0), nullptr);
  EXPECT_EQ(span->GetLength(), 3000.0f);
  // The printout gets a selection for the combination, with an unselected
  // row for the span.
  auto* printout = static_cast<CLodvUtsRec*>(root->GetPrintoutRecord());
  ASSERT_EQ(printout->GetCombinationRows()->GetRecordCount(), 1);
  CKombValgRec* selection = printout->GetCombinationSelection(0);
  EXPECT_EQ(selection->GetCombination(), root->GetCombinations()->GetRecordAt(0));
  ASSERT_EQ(selection->GetSpanRows()->GetRecordCount(), 1);
  EXPECT_EQ(selection->GetSpanRows()->GetRecordAt(0)->GetInt(0), 0);
}

}  // namespace
