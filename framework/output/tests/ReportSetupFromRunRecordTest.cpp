// The report set-up taken from a document's run record: every page setting
// of the record, its fonts and blank lines in list order, the document's
// path, standard and extra title, and the company data of the suite
// settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/BlankeRecord.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/QvintIniFile.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/gui/tests/TestPlatform.h"

namespace {

// A run record that names its standard and an extra title.
class CNamedRunRecord : public CKjoringRecord {
 public:
  void GetStandardText(std::string& text) override { text = "NS 3470-1:1999"; }
  void GetExtraTitle(std::string& text) override { text = "Tillegg A"; }
};

// A document whose run record is a CNamedRunRecord, so that the path and the overridden texts can
// be tested together.
class CSetupDocument : public CZebDocument {
 public:
  CSetupDocument() {
    // The test keeps the document on the stack, so it must not delete itself.
    m_bAutoDelete = FALSE;
    auto* root = new CNamedRunRecord;
    // The record is given to the document before it is attached, so attaching already acts on a
    // record that the document holds.
    SetRunRecord(root);
    root->AttachToList(nullptr);
  }
};

// One expected font. It holds plain values only, so the table of cases can be constexpr.
struct FontCase {
  const char* face;
  LONG weight;
  int size;
  COLORREF colour;
};

// Sets just the weight and the face name; the rest keeps what LOGFONT starts with. Size and colour
// are not part of the result, because SetFont takes them as separate arguments.
LOGFONT Font(const FontCase& c) {
  LOGFONT lf;
  lf.lfWeight = c.weight;
  lf.SetFaceName(c.face);
  return lf;
}

class ReportSetupFromRunRecord : public SettingsTest {
 protected:
  // Runs once before the first test of the suite, since the platform is shared by them all.
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureTestPlatform("qv_framework_output_tests")); }

  // Fills the run record with values none of which is a default.
  void Fill(CKjoringRecord& run) {
    // The three bits together make the 0x10010010 that the test expects.
    run.m_nLayoutFlags = CZebReportSetup::flagPageFrame | CZebReportSetup::flagHeaderPageNumber |
                         CZebReportSetup::flagFooterDocumentPath;
    run.m_fTopMargin = 12.5f;
    run.m_fBottomMargin = 17.0f;
    run.m_fLeftMargin = 31.0f;
    run.m_fRightMargin = 8.25f;
    // The two pen widths differ on purpose: the set-up has to take this one, and 0.7 in its place
    // would show a mix-up.
    run.m_fPenWidth1 = 0.35f;
    run.m_fPenWidth2 = 0.7f;
    run.m_nPageNoStart = 4;
    run.m_strPageNoPrefix = "Blad ";
    run.m_strSignature = "KNO";
    run.m_strHeaderProjectHeading = "Prosjekt Bryggen";
    run.m_strHeaderDocHeading = "Bjelke B3";
    run.m_strFooterText = "Bunn";
    run.m_strFirstPageProjectHeading = "Bryggen, hus 2";
    run.m_strFirstPageDocHeading = "Takbjelke over stue";
    run.m_strLastPageText = "Kontrollert";
    for (const FontCase& c : kFonts) {
      // The list takes over the new record, so it is fetched back by position before it is filled
      // in. The cast holds because the record was created as a CSkriftRecord on the same line.
      POSITION position = run.GetFonts().AddTail(std::make_unique<CSkriftRecord>(), 0, nullptr);
      static_cast<CSkriftRecord*>(run.GetFonts().GetAt(position))->SetFont(Font(c), c.size, c.colour);
    }
    for (int count : kBlankLines) {
      POSITION position = run.GetBlankLines().AddTail(std::make_unique<CBlankeRecord>(), 0, nullptr);
      static_cast<CBlankeRecord*>(run.GetBlankLines().GetAt(position))->SetCount(count);
    }
  }

  // Sizes and colours follow no sorted order, so a list read backwards or sorted would not match.
  static constexpr FontCase kFonts[3] = {
      {"Times New Roman", FW_BOLD, 180, 0x0000FF},
      {"Courier New", FW_NORMAL, 85, 0},
      {"Arial", FW_NORMAL, 100, 0x808080},
  };
  // Unsorted and with a zero in it, so both a changed order and a dropped zero entry would show.
  static constexpr int kBlankLines[4] = {2, 0, 3, 1};
};

}  // namespace

TEST_F(ReportSetupFromRunRecord, TakesEveryPageSettingOfTheRecord) {
  CSetupDocument document;
  // FALSE keeps the path out of the list of recently used files.
  document.SetPathName("/prosjekt/bryggen/b3.vnf", FALSE);
  CKjoringRecord& run = *document.GetKjoringRecord();
  Fill(run);
  CZebReportSetup s;
  s.ReadRunRecord(run);

  // Collecting the fields in a table lets one check cover them all and still name the field that
  // differs.
  struct Text {
    const char* field;
    std::string got, want;
  };
  // Three of these values are not fields filled in by Fill: the standard and the extra title come
  // from the overrides in CNamedRunRecord, and the path comes from the document.
  for (const Text& t : std::vector<Text>{
           {"pageNumberPrefix", s.pageNumberPrefix, "Blad "},
           {"signature", s.signature, "KNO"},
           {"headerProjectHeading", s.headerProjectHeading, "Prosjekt Bryggen"},
           {"headerDocumentHeading", s.headerDocumentHeading, "Bjelke B3"},
           {"footerText", s.footerText, "Bunn"},
           {"firstPageProjectHeading", s.firstPageProjectHeading, "Bryggen, hus 2"},
           {"firstPageDocumentHeading", s.firstPageDocumentHeading, "Takbjelke over stue"},
           {"lastPageText", s.lastPageText, "Kontrollert"},
           {"standardText", s.standardText, "NS 3470-1:1999"},
           {"extraTitle", s.extraTitle, "Tillegg A"},
           {"documentPath", s.documentPath, "/prosjekt/bryggen/b3.vnf"},
       })
    EXPECT_EQ(t.got, t.want) << t.field;
  struct Number {
    const char* field;
    double got, want;
  };
  // Values are compared as doubles. 12.5 and 8.25 are exact in binary, but 0.35 is not, so the
  // expected pen width is written as 0.35f; the double 0.35 lies too far from the widened float
  // for EXPECT_DOUBLE_EQ.
  for (const Number& n : std::vector<Number>{
           {"flags", static_cast<double>(s.flags), 0x10010010},
           {"topMargin", s.topMargin, 12.5},
           {"bottomMargin", s.bottomMargin, 17.0},
           {"leftMargin", s.leftMargin, 31.0},
           {"rightMargin", s.rightMargin, 8.25},
           {"penWidth (the first line width)", s.penWidth, 0.35f},
           {"firstPageNumber", static_cast<double>(s.firstPageNumber), 4},
       })
    EXPECT_DOUBLE_EQ(n.got, n.want) << n.field;

  // Has to be an ASSERT, since the loop below indexes s.fonts by the length of kFonts.
  ASSERT_EQ(s.fonts.size(), std::size(kFonts));
  for (size_t i = 0; i < std::size(kFonts); ++i) {
    EXPECT_EQ(s.fonts[i].font.FaceName(), kFonts[i].face) << "font " << i;
    EXPECT_EQ(s.fonts[i].font.lfWeight, kFonts[i].weight) << "font " << i;
    EXPECT_EQ(s.fonts[i].size, kFonts[i].size) << "font " << i;
    EXPECT_EQ(s.fonts[i].color, kFonts[i].colour) << "font " << i;
  }
  EXPECT_EQ(s.blankLines, (std::vector<int>{2, 0, 3, 1}));
  document.GetKjoringRecord()->OnDocumentClosing();
}

// Through the print file: the record's settings with the company data of
// the suite settings, printed at the time the stream opens; the colours set
// before stay. A record with nothing in its lists gives no fonts and no
// blank lines, and a record without a document no path.
TEST_F(ReportSetupFromRunRecord, ThePrintFileAddsTheCompanyDataOfTheSuite) {
  // The company data is written before SetRunRecord, so that it is in place when the set-up is put
  // together.
  CQvintIniFile suite;
  suite.WriteName("Byggfirma AS");
  suite.WriteAddress1("Storgata 1");
  suite.WritePostalPlace("0150 Oslo");
  suite.WritePhone("22 00 00 00");
  suite.WriteFax("22 00 00 01");
  // This record belongs to no document and its lists are left empty, which gives the empty path,
  // fonts and blank lines checked below.
  CNamedRunRecord run;
  run.AttachToList(nullptr);
  run.m_fLeftMargin = 22.0f;
  CZebPrintFile file;
  // Set before the run record, so the check on markedFieldColor shows that SetRunRecord fills in
  // the set-up without resetting it to defaults.
  CZebReportSetup colours;
  colours.markedFieldColor = 0x00FFFF;
  file.SetReportSetup(colours);
  file.SetRunRecord(&run);
  EXPECT_EQ(file.GetRunRecord(), &run);
  const CZebReportSetup& s = file.GetReportSetup();
  EXPECT_EQ(s.leftMargin, 22.0f);
  EXPECT_EQ(s.companyName, "Byggfirma AS");
  EXPECT_EQ(s.address1, "Storgata 1");
  EXPECT_EQ(s.postalPlace, "0150 Oslo");
  EXPECT_EQ(s.phone, "22 00 00 00");
  EXPECT_EQ(s.fax, "22 00 00 01");
  EXPECT_EQ(s.markedFieldColor, 0x00FFFFu);
  // No stream has been opened yet, so there is no print time.
  EXPECT_TRUE(s.printTime.IsZero());
  EXPECT_TRUE(s.fonts.empty());
  EXPECT_TRUE(s.blankLines.empty());
  EXPECT_EQ(s.documentPath, "");
  // Passing null must leave the values from the previous record in place, here the margin of 22.
  file.SetRunRecord(nullptr);
  EXPECT_EQ(file.GetReportSetup().leftMargin, 22.0f) << "no record keeps the set-up";
  run.OnDocumentClosing();
}

// A new document's default page settings: margins that leave a printable
// A4 page, and one readable font per text type.
TEST_F(ReportSetupFromRunRecord, TheDefaultPageSettingsAreSane) {
  CNamedRunRecord run;
  run.AttachToList(nullptr);
  // Replaces the page settings of a record that is otherwise untouched, so the values below are
  // the defaults themselves.
  run.LoadDefaultPageSettings();
  CZebReportSetup s;
  s.ReadRunRecord(run);
  // Taken as millimetres on a sheet of 210 by 297, these margins leave an area of 180 by 277.
  EXPECT_EQ(s.topMargin, 10.0f);
  EXPECT_EQ(s.bottomMargin, 10.0f);
  EXPECT_EQ(s.leftMargin, 20.0f);
  EXPECT_EQ(s.rightMargin, 10.0f);
  ASSERT_EQ(s.fonts.size(), 12u);
  for (size_t i = 0; i < s.fonts.size(); ++i) {
    // Both ends of the range are allowed, so sizes of exactly 80 and 200 pass.
    EXPECT_GE(s.fonts[i].size, 80) << "font " << i;
    EXPECT_LE(s.fonts[i].size, 200) << "font " << i;
    EXPECT_FALSE(s.fonts[i].font.FaceName().empty()) << "font " << i;
  }
  EXPECT_EQ(s.blankLines.size(), 7u);
  run.OnDocumentClosing();
}
