// Load cases and combinations in the report: headings, the tables of loads
// and rows with their texts, the loads sorted in the document, and the
// column explanations under one table of each chapter only.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/PrintStreamTestSupport.h"

namespace {


// Builds a beam of two spans, fills it with load cases or combinations, prints it to memory and
// checks the texts that come out. A test adds cases with AddCase and loads with AddLoad, then
// hands Report a callback that does the printing; Report returns the quoted texts in stream order,
// and Count and IndexOf answer how often and where a text stands. The spans must exist before
// AddLoad, which points a load at a bar by its index, 0 or 1 here.
class LoadPrintTest : public BeamFixture {
 protected:
  void SetUp() override {
    CKnuteOpplKBInfo grid;
    grid.Init(Root());
    for (float length : {5000.0f, 4000.0f}) {
      // The count is read before the insertion, so both calls below address the same row: with 2
      // nodes, row 1 is inserted at and row 1 gets the length.
      const int rows = Root()->GetNodes()->GetRecordCount();
      grid.InsertRecord(0, rows - 1, 0, nullptr);
      grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1);
    }
  }
  // The texts of the report, in order.
  std::vector<std::string> Report(const std::function<void(CZebPrintFile&)>& write, BOOL explanations) {
    // The print mode is set before the file is opened, so that the report does not depend on a
    // mode left by another test.
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    CZebPrintFile file;
    CZebReportSetup setup;
    setup.blankLines = {0, 1, 2, 3, 4, 5, 6};
    if (explanations) setup.flags |= CZebReportSetup::flagTableExplanations;
    file.SetReportSetup(setup);
    EXPECT_TRUE(file.Open(nullptr, CVnPrintFile::targetMemory));
    write(file);
    // The file is closed before its memory is read, so the stream is complete when it is
    // described.
    file.Close();
    std::vector<std::string> texts;
    for (const std::string& record : DescribeStream(static_cast<CMemFile*>(file.GetFile())->Data())) {
      // Every quoted piece of the record ("'1.2' 'Heading'" holds two).
      size_t open = record.find('\'');
      while (open != std::string::npos) {
        const size_t close = record.find('\'', open + 1);
        // An opening quote without a partner ends the record; the rest of it is dropped.
        if (close == std::string::npos) break;
        texts.push_back(record.substr(open + 1, close - open - 1));
        // The search goes on behind the closing quote, which would otherwise open the next piece
        // and return the gap between two texts.
        open = record.find('\'', close + 1);
      }
    }
    return texts;
  }
  // Whole texts are compared, so "Q" is not found in "QL/Q".
  static int Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
  // The last place of the text (a table's widest values are measured before
  // its rows are written).
  static int IndexOf(const std::vector<std::string>& texts, const std::string& text) {
    // The index is tested before it is decremented, so the unsigned counter ends at 0 without
    // wrapping, and an empty list skips the loop.
    for (size_t i = texts.size(); i-- > 0;) {
      if (texts[i] == text) return static_cast<int>(i);
    }
    // A missing text sorts before every real index, so an order check means something only for
    // texts known to be present.
    return -1;
  }
  CLastKBRec* AddCase(const char* name) {
    CVnRecordList* list = Root()->GetLoadCases();
    auto* loadCase = static_cast<CLastKBRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
    loadCase->EditString(name, VNCF_USER_TYPED, nullptr, CLastKBRec::kColName);
    return loadCase;
  }
  // The type is fixed when the record is created; span, distance and intensity are set once it is
  // in the list. Loads therefore stand in the order of the calls until something sorts them.
  void AddLoad(CLastKBRec* loadCase, int type, int span, float a, float q1) {
    CVnRecordList* loads = loadCase->GetLoads();
    CVnRecord* load = loads->GetAt(loads->AddTail(loads->CreateRecord(type, 0), 0, nullptr));
    load->SetPointer(Root()->GetBars()->GetRecordAt(span), CEnkLastVnRec::kColSpan);
    load->SetFloat(a, CEnkLastVnRec::kColDistance);
    load->SetFloat(q1, CEnkLastVnRec::kColIntensity1);
  }
};

// The loads are entered out of order on purpose: three on span 1 come before the moment on span 0,
// and the point load at 3000 before the one at 1000.
TEST_F(LoadPrintTest, LoadCasesWithTheirLoadsSortedBySpanTypeAndDistance) {
  CLastKBRec* g = AddCase("Nyttelast");
  AddLoad(g, CEnkLastVnRec::kPoint, 1, 3000, 7);
  AddLoad(g, CEnkLastVnRec::kPoint, 1, 1000, 8);
  AddLoad(g, CEnkLastVnRec::kUniform, 1, 0, 2);
  AddLoad(g, CEnkLastVnRec::kMoment, 0, 500, 3);
  AddLoad(AddCase("Vind"), CEnkLastVnRec::kUniform, 0, 0, 1);
  AddCase("Snø");

  const std::vector<std::string> texts =
      Report([&](CZebPrintFile& file) { Root()->GetLoadCaseList()->PrintAll(&file); }, TRUE);
  for (const char* expected : {"Lasttilfeller", "Nyttelast", "Snø", "Felt", "Ltype", "x1 (mm)", "q1/P/M",
                               "Jevn last", "Punktlast", "Momentlast"})
    EXPECT_GT(Count(texts, expected), 0) << expected;
  EXPECT_LT(IndexOf(texts, "Momentlast"), IndexOf(texts, "Punktlast")) << "span 1 first";
  // The explanations of the columns once, after the last table (a case
  // without loads has none).
  EXPECT_EQ(Count(texts, ": Avstand fra venstre ende i felt"), 1);
  EXPECT_GT(IndexOf(texts, ": Avstand fra venstre ende i felt"), IndexOf(texts, "Vind"));
  // "Snø" was added last and has no loads, so its heading follows the table of "Vind", the last
  // one printed.
  EXPECT_LT(IndexOf(texts, ": Avstand fra venstre ende i felt"), IndexOf(texts, "Snø"));

  // The document keeps the new order.
  std::vector<float> distances;
  // The records are read from the case itself after printing: span 0 gives 500, then span 1 gives
  // the uniform load at 0 and the point loads at 1000 and 3000.
  for (int i = 0; i < g->GetLoads()->GetRecordCount(); ++i)
    distances.push_back(g->GetLoads()->GetRecordAt(i)->GetFloat(CEnkLastVnRec::kColDistance));
  EXPECT_EQ(distances, (std::vector<float>{500, 0, 1000, 3000}));
}

TEST_F(LoadPrintTest, CombinationsWithTheirRows) {
  CLastKBRec* q = AddCase("Q");
  // Category and dominance are set before the combinations are generated, since the heading "Q er
  // dominerende (Brudd)" expected below comes from this case.
  q->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, CLastKBRec::kColCategory);
  q->EditIntOrBool(TRUE, VNCF_USER_TYPED, nullptr, CLastKBRec::kColDominant);
  Root()->GetCombinationList()->GenerateUlsCombinations();
  Root()->GetCombinationList()->GenerateSlsCombinations();
  const std::vector<std::string> texts =
      Report([&](CZebPrintFile& file) { Root()->PrintCombinations(&file); }, TRUE);
  for (const char* expected : {"Lastkombinasjoner", "Ingen dominerende (Brudd)", "Q er dominerende (Brudd)",
                               "Tilnærmet permanent (Bruks)", "LTnavn", "Ltype", "Max gamma", "Min gamma",
                               "Psi", "Q", "Variabel total"})
    EXPECT_GT(Count(texts, expected), 0) << expected;
  EXPECT_EQ(Count(texts, "QL/Q"), 0) << "no cracking columns without cracking checks";
  EXPECT_EQ(Count(texts, ": Reduksjonsfaktor ved kombinasjon av flere variable laster"), 1);
  // IndexOf gives the last place of the heading, so the explanation has to stand before the second
  // combination's own table.
  EXPECT_LT(IndexOf(texts, ": Reduksjonsfaktor ved kombinasjon av flere variable laster"),
            IndexOf(texts, "Q er dominerende (Brudd)"))
      << "under the first combination's table";
}

}  // namespace
