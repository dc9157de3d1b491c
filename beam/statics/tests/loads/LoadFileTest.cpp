// Load cases and combinations in the document file: single loads of every
// type with their spans, the self-weight case, combination rows with their
// load cases and the generated flag come back as they were saved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "platform/base/Archive.h"

namespace {

// Saves a filled beam document to bytes, opens those bytes as a second document and compares the
// two. Describe makes this possible by writing load cases and combinations as lines of text: spans
// appear as indices and the load cases of a combination as names, so pointers that differ between
// the documents do not matter. The test therefore builds all its data first, describes it once
// before saving and describes the opened document in the same way. Checks on the lists inside an
// opened case follow at the end.
class LoadFileTest : public SettingsTest {
 protected:
  RecordingSink m_sink;

  static std::vector<BYTE> Save(CZebDocument& document) { return SaveDocumentBytes(document); }
  // Root() is a folder path from the base fixture here, not the root record of a document, which
  // the test gets from the document itself.
  std::unique_ptr<CBeamFileDocument> Open(const std::vector<BYTE>& bytes) {
    return OpenBeamFileBytes(bytes, Root() + "/loads.vnf");
  }
  // Per load case "name category dominant: type span a d q1 q2; ...", per
  // combination "name type generated: case max criterion min psi; ...".
  static std::vector<std::string> Describe(CLodviVnRec* root) {
    std::vector<std::string> lines;
    char text[160];
    for (int i = 0; i < root->GetLoadCases()->GetRecordCount(); ++i) {
      auto* loadCase = static_cast<CLastKBRec*>(root->GetLoadCases()->GetRecordAt(i));
      // The buffer is used again for each piece of text. A text longer than 159 characters is cut
      // by snprintf and does not run past the end.
      std::snprintf(text, sizeof text, "%s %d %d%s:", loadCase->GetString(2).c_str(), loadCase->GetCategory(),
                    loadCase->IsDominant(), loadCase->IsSelfWeight() ? " self-weight" : "");
      std::string line = text;
      CVnRecordList* loads = loadCase->GetLoads();
      for (int j = 0; j < loads->GetRecordCount(); ++j) {
        auto* load = static_cast<CEnkLastVnRec*>(loads->GetRecordAt(j));
        // The type comes from the record's class type, so a load restored as another kind changes
        // the line.
        std::snprintf(text, sizeof text, " %d S%d %g %g %g %g;", load->GetClassType(),
                      root->GetBars()->IndexOf(load->GetSpan()), load->GetDistance(), load->GetExtent(),
                      load->GetIntensity1(), load->GetIntensity2());
        line += text;
      }
      lines.push_back(line);
    }
    for (int i = 0; i < root->GetCombinations()->GetRecordCount(); ++i) {
      auto* combination = static_cast<CKombKBRec*>(root->GetCombinations()->GetRecordAt(i));
      std::string line = combination->GetString(CKombKBRec::kColName) + " " +
                         std::to_string(ToInt(combination->GetKind())) + " " +
                         std::to_string(combination->IsGenerated()) + ":";
      for (int j = 0; j < combination->GetRows()->GetRecordCount(); ++j) {
        CEnkKombVnRec* row = combination->GetRowAt(j);
        CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
        // A combination row may have no load case, and is then written with a dash in place of the
        // name.
        std::snprintf(text, sizeof text, " %s %g %d %g %g;", loadCase ? loadCase->GetString(2).c_str() : "-",
                      row->GetFloat(1), row->GetInt(2), row->GetFloat(3), row->GetFloat(4));
        line += text;
      }
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(LoadFileTest, LoadCasesAndCombinationsComeBackFromTheFile) {
  CBeamFileDocument document;
  ASSERT_TRUE(document.OnNewDocument());
  CLodviVnRec* root = document.Root();
  // The geometry must exist before it is given to the spans, and the self-weight case later needs
  // its area.
  root->GetGeometryList()->NewGeometry();
  CKnuteOpplKBInfo grid;
  grid.Init(root);
  for (float length : {4000.0f, 3000.0f}) {
    // The count is read before the insert, so rows - 1 is the old last node, where the new span
    // begins and its length belongs.
    const int rows = root->GetNodes()->GetRecordCount();
    grid.InsertRecord(0, rows - 1, 0, nullptr);
    grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1);
  }
  for (int i = 0; i < 2; ++i) root->ApplyStandardGeometryToSpan(i);

  CVnRecordList* cases = root->GetLoadCases();
  for (const char* name : {"G", "Q"}) {
    CVnRecord* loadCase = cases->GetAt(cases->AddTail(nullptr, 0, nullptr));
    loadCase->EditString(name, VNCF_USER_TYPED, nullptr, CLastKBRec::kColName);
  }
  // The two cases get different categories, neither of them the default 0, and only Q is dominant,
  // so lost or swapped values show up.
  cases->GetRecordAt(0)->SetInt(1, CLastKBRec::kColCategory);
  cases->GetRecordAt(1)->SetInt(2, CLastKBRec::kColCategory);
  cases->GetRecordAt(1)->SetBool(TRUE, CLastKBRec::kColDominant);
  struct Load {
    int caseIndex, type, span;
    float a, d, q1, q2;
  };
  // One load of each type from 0 to 3: the uniform one in G and the other three in Q. The
  // trapezoid starts at 3000 on the 4000 mm span and is 2500 long, so it runs 1500 mm into the
  // second span and still ends within the 7000 mm beam.
  for (const Load& l : {Load{0, 0, 0, 0, 0, 1.5f, 0}, Load{1, 1, 1, 1000, 0, 12, 0},
                        Load{1, 2, 0, 700, 0, -3, 0}, Load{1, 3, 0, 3000, 2500, 2, 6}}) {
    CVnRecordList* loads = static_cast<CLastVnRec*>(cases->GetRecordAt(l.caseIndex))->GetLoads();
    CVnRecord* load = loads->GetAt(loads->AddTail(loads->CreateRecord(l.type, 0), 0, nullptr));
    load->SetPointer(root->GetBars()->GetRecordAt(l.span), CEnkLastVnRec::kColSpan);
    load->SetFloat(l.a, CEnkLastVnRec::kColDistance);
    load->SetFloat(l.d, CEnkLastVnRec::kColExtent);
    load->SetFloat(l.q1, CEnkLastVnRec::kColIntensity1);
    load->SetFloat(l.q2, CEnkLastVnRec::kColIntensity2);
  }
  // The self-weight case is added before the combinations are generated, so that the three cases
  // are in place by then.
  ASSERT_EQ(root->GetLoadCaseList()->AddSelfWeightCase(), 1);
  root->GetCombinationList()->GenerateUlsCombinations();
  // A combination added by hand stands next to the generated ones, to cover both kinds in the
  // file.
  root->GetCombinations()->AddTail(nullptr, 0, nullptr);
  const std::vector<std::string> saved = Describe(root);
  // Three load cases and three combinations, which means two generated ones and the one added by
  // hand. This also rules out a comparison of empty descriptions.
  ASSERT_EQ(saved.size(), 6u);

  std::unique_ptr<CBeamFileDocument> opened = Open(Save(document));
  // If opening fails, the first recorded message is printed, provided there is one.
  ASSERT_NE(opened, nullptr) << (m_sink.messages.empty() ? std::string() : m_sink.messages[0].text);
  EXPECT_EQ(Describe(opened->Root()), saved);
  // The lists of the opened cases are the cases' own.
  auto* q = static_cast<CLastKBRec*>(opened->Root()->GetLoadCases()->GetRecordAt(1));
  // Looking the list up by its id must give the same object as the direct getter after loading, or
  // edits through one would not be seen through the other.
  EXPECT_EQ(q->GetChildList(CLastVnRec::kLoads), q->GetLoads());
  EXPECT_EQ(q->GetLoads()->GetRecordCount(), 3);
  // Split parts and node loads are not part of what was entered, so both lists start empty in an
  // opened case.
  EXPECT_EQ(q->GetSplitParts()->GetRecordCount(), 0);
  EXPECT_EQ(q->GetNodeLoads()->GetRecordCount(), 0);
  // The check passes only if the loads found their spans again, since a load without a span is an
  // error.
  EXPECT_EQ(q->CheckLoads(), 0u);
}

}  // namespace
