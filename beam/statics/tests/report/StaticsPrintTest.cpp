// The statics records in the report: material, cross-section geometries,
// columns and the main geometry written into a print stream.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/PrintStreamTestSupport.h"

namespace {

// Prints model records into a memory stream and checks which texts arrive there. Report opens the
// stream, lets the caller's function write and returns a readable description of each stream
// record; Texts cuts the quoted strings out of these, and Has searches them. A test therefore
// fills the model first, then prints, then looks for labels, units and values one by one. The
// order and place of the texts on the page are not checked.
class StaticsPrintTest : public BeamFixture {
 protected:
  std::vector<std::string> Report(const std::function<void(CZebPrintFile&)>& write) {
    // Set before the file is opened, so that the print mode does not depend on what an earlier
    // test left behind.
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    CZebPrintFile file;
    CZebReportSetup setup;
    setup.blankLines = {0, 1, 2, 3, 4, 5, 6};
    file.SetReportSetup(setup);
    EXPECT_TRUE(file.Open(nullptr, CVnPrintFile::targetMemory));
    write(file);
    // The stream is read only after closing, when the writing is finished. The cast to a memory
    // file relies on the memory target chosen in Open.
    file.Close();
    return DescribeStream(static_cast<CMemFile*>(file.GetFile())->Data());
  }
  // The texts written, in order.
  static std::vector<std::string> Texts(const std::vector<std::string>& records) {
    std::vector<std::string> texts;
    for (const std::string& record : records) {
      // Cuts from the first quote to the last, so a record with several strings stays one text
      // with the inner quotes kept. A record without quotes, or with a single one, is skipped.
      const size_t open = record.find('\'');
      const size_t close = record.rfind('\'');
      if (open != std::string::npos && close > open)
        texts.push_back(record.substr(open + 1, close - open - 1));
    }
    return texts;
  }
  // A text written whole, or as a numbered heading ("1.2 Text").
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& written : texts) {
      if (written == text) return true;
      // For "1.2 Text" the first blank is at index 3, and the first character that is neither
      // digit nor dot is there too, so the front is a pure number. "Type Text" fails this test and
      // does not pass as a heading.
      const size_t blank = written.find(' ');
      if (blank != std::string::npos && written.substr(blank + 1) == text &&
          written.find_first_not_of("0123456789.") == blank)
        return true;
      // A numbered heading's record: its number and its text ("1.' 'Text").
      const size_t quote = written.find("' '");
      // In "1.' 'Text" the separator starts at index 2 and is three characters long, so the text
      // begins at index 5.
      if (quote != std::string::npos && written.substr(quote + 3) == text &&
          written.find_first_not_of("0123456789.") == quote)
        return true;
    }
    return false;
  }
};

// The names given to the geometry and the column must turn up in their headings, which ties the
// printed blocks to these very records.
TEST_F(StaticsPrintTest, MaterialGeometriesAndColumns) {
  Root()->GetMaterialRecord()->EditFloat(11000, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColEModulus);
  CTGeomVnRec* geometry = Root()->GetGeometryList()->NewGeometry();
  geometry->EditString("B300", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName);
  Root()->GetColumns()->AddTail(nullptr, 0, nullptr);
  Root()->GetColumns()->GetRecordAt(0)->EditString("S1", VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColName);

  // All three parts go into one stream, so a text is found whichever part wrote it.
  const std::vector<std::string> texts = Texts(Report([&](CZebPrintFile& file) {
    Root()->GetMaterialRecord()->Print(&file);
    Root()->GetGeometryList()->PrintAll(&file);
    Root()->GetColumnList()->PrintAll(&file);
  }));
  for (const char* expected :
       {"Materialdata", "Bjelkens E-modul", "Ecn", "MPa", "Bjelkens spesifikke tyngde",
        "Generelt tverrsnitt: B300", "Tverrsnittsareal", "Treghetsmoment", "Generelt søyletverrsnitt: S1",
        "Søyletype", "Generell", "Søylelengde", "Innspenningsfaktor i bortre ende"})
    EXPECT_TRUE(Has(texts, expected)) << expected;
  // A general column lists no dimensions.
  EXPECT_FALSE(Has(texts, "Søylebredde"));
}

TEST_F(StaticsPrintTest, MainGeometryTable) {
  CKnuteOpplKBInfo grid;
  grid.Init(Root());
  for (float length : {5000.0f, 4000.0f}) {
    // As the support count grows by one with each insertion, the first pass writes 5000 into row 0
    // and the second 4000 into row 1.
    const int rows = Root()->GetNodes()->GetRecordCount();
    grid.InsertRecord(0, rows - 1, 0, nullptr);
    grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1);
  }
  // Two spans have three supports, so index 2 is the last one. Fixing it puts a support type other
  // than the default into the table.
  static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(2))
      ->EditIntOrBool(CKnuteOpplKBElem::kFixed, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColType);
  const std::vector<std::string> records =
      Report([&](CZebPrintFile& file) { Root()->GetNodeList()->PrintGeometry(&file); });
  const std::vector<std::string> texts = Texts(records);
  // The lengths are expected with a blank between the thousands, as the report formats them, not
  // as the plain numbers entered above.
  for (const char* expected :
       {"Felt", "L(mm)", "Oppl.type", "Fri", "Innspent", "idU", "A(mm2)", "5 000", "4 000"})
    EXPECT_TRUE(Has(texts, expected)) << expected;
  EXPECT_FALSE(Has(texts, "Xb(mm)")) << "no width and deviation without cracking checks";
}

}  // namespace
