// The page-layout copy of the page-setup sheet: from the run record and back,
// to and from template files, and the templates it refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/data/BlankeRecord.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/ZebProject.h"
#include "framework/data/settings/ProjectIniFile.h"
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "framework/ui/tests/ShellTestSupport.h"

namespace {

// Each test starts from a document with default page settings and an info tied to it. The info is
// a working copy: changes to it reach the document when StoreToRunRecord is called, not before.
class SideOppsettInfoTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    m_doc = std::make_unique<CShellTestDocument>();
    m_doc->m_bAutoDelete = FALSE;
    Run()->LoadDefaultPageSettings();
    // Loading and storing take no document as an argument, so the info has to be given its node
    // before either is called.
    m_info.SetNode(m_doc.get());
  }
  CKjoringRecord* Run() const { return static_cast<CKjoringRecord*>(m_doc->GetRunRecord()); }
  // A template file of the text.
  std::string Template(const std::string& name, const std::string& text) {
    const std::string path = Path(name);
    std::ofstream(path) << text;
    return path;
  }

  std::unique_ptr<CShellTestDocument> m_doc;
  // Declared after the document and so destroyed before it, which keeps the node valid for as long
  // as the info exists.
  CVnSideOppsettInfo m_info;
};

// Every value of the info, for comparing two of them.
std::string Describe(const CVnSideOppsettInfo& info, bool headings = true) {
  // Without the headings, the two document headings are left out, because a template doesn't carry
  // them and a loaded info keeps its own. Fonts and blank lines follow in list order.
  std::string s = std::to_string(info.m_nFlags) + "|" + std::to_string(info.m_fTopMargin) + "|" +
                  std::to_string(info.m_fBottomMargin) + "|" + std::to_string(info.m_fLeftMargin) + "|" +
                  std::to_string(info.m_fRightMargin) + "|" + std::to_string(info.m_fPenWidth) + "|" +
                  std::to_string(info.m_nPageNoStart) + "|" + info.m_strPageNoPrefix + "|" +
                  info.m_strFirstPageProjectHeading + "|" + info.m_strSignature + "|" +
                  info.m_strLastPageText + "|" + info.m_strHeaderProjectHeading + "|" + info.m_strFooterText;
  if (headings) s += "|" + info.m_strFirstPageDocHeading + "|" + info.m_strHeaderDocHeading;
  for (const auto& row : info.m_fonts) s += "|" + FormatFontEntry(row->font, row->size, row->colour);
  for (short n : info.m_blankLines) s += "|" + std::to_string(n);
  return s;
}

}  // namespace

TEST_F(SideOppsettInfoTest, TheRunRecordGoesIntoTheInfoAndBackUnchanged) {
  CKjoringRecord* run = Run();
  run->m_nLayoutFlags = 0x15;
  run->m_fTopMargin = 12.5f;
  run->m_fPenWidth1 = 0.35f;
  run->m_fPenWidth2 = 0.7f;
  run->m_nPageNoStart = 4;
  run->m_strPageNoPrefix = "Side ";
  run->m_strFirstPageDocHeading = "Bjelke B1\r\nEtasje 2";
  run->m_strHeaderDocHeading = "B1";
  run->m_strFooterText = "Bunn";
  const int fonts = run->GetFonts().GetRecordCount();
  const int blanks = run->GetBlankLines().GetRecordCount();
  // With empty lists the size comparisons below would hold without a single row having been
  // copied.
  ASSERT_GT(fonts, 0);
  ASSERT_GT(blanks, 0);
  ASSERT_TRUE(m_info.LoadFromRunRecord());
  EXPECT_EQ(m_info.m_nFlags, 0x15u);
  EXPECT_FLOAT_EQ(m_info.m_fTopMargin, 12.5f);
  EXPECT_FLOAT_EQ(m_info.m_fPenWidth, 0.35f);
  EXPECT_EQ(m_info.m_strFirstPageDocHeading, "Bjelke B1\r\nEtasje 2");
  EXPECT_EQ(m_info.m_fonts.size(), static_cast<size_t>(fonts));
  EXPECT_EQ(m_info.m_blankLines.size(), static_cast<size_t>(blanks));
  // A changed copy goes back, in list order, and the document is modified.
  m_info.m_fonts[1]->size = 140;
  m_info.m_blankLines[2] = 5;
  // From 0x15, setting 0x20 gives 0x35 and clearing 0x1 gives 0x34, the value expected in the
  // record. The bits 0x10 and 0x4 are not touched.
  m_info.SetFlag(0x20, TRUE);
  m_info.SetFlag(0x1, FALSE);
  // Cleared right before storing, so the mark checked afterwards is the work of StoreToRunRecord.
  m_doc->SetModifiedFlag(FALSE);
  ASSERT_TRUE(m_info.StoreToRunRecord());
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(run->m_nLayoutFlags, 0x34);
  EXPECT_FLOAT_EQ(run->m_fPenWidth2, 0.7f) << "the second line width is not the sheet's";
  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
  static_cast<CSkriftRecord*>(run->GetFonts().GetRecordAt(1))->GetFont(font, size, colour);
  EXPECT_EQ(size, 140);
  EXPECT_EQ(static_cast<CBlankeRecord*>(run->GetBlankLines().GetRecordAt(2))->GetCount(), 5);
  // After storing, the info has no font rows left. It must be loaded again before a row is used.
  EXPECT_TRUE(m_info.m_fonts.empty()) << "the rows are given up";
  // The same number of fonts as before shows that storing did not add its rows to the ones already
  // there.
  EXPECT_EQ(run->GetFonts().GetRecordCount(), fonts);
}

TEST_F(SideOppsettInfoTest, ATemplateSavedAndLoadedGivesTheSameSettingsButTheDocumentHeadings) {
  ASSERT_TRUE(m_info.LoadFromRunRecord());
  // A number that needs more than 16 bits, so flags cut to a short on the way to the file or back
  // would differ. Several values below lie on their limits: margins of 0 and 999, a line width of
  // 10, a first page of 999, a font size of 1000 and 99 blank lines.
  m_info.m_nFlags = 0x1234567;
  m_info.m_fTopMargin = 15.5f;
  m_info.m_fBottomMargin = 0.0f;
  m_info.m_fLeftMargin = 999.0f;
  m_info.m_fRightMargin = 7.25f;
  m_info.m_fPenWidth = 10.0f;
  m_info.m_nPageNoStart = 999;
  m_info.m_strPageNoPrefix = "Ark  ";
  // A plain line break would end the value in a file of key=value lines, so this text shows that
  // both lines come back. The two spaces at the end of the prefix above test the same for blanks.
  m_info.m_strFirstPageProjectHeading = "Prosjekt\r\nLinje to";
  m_info.m_strSignature = "KVL";
  m_info.m_strLastPageText = "Slutt";
  m_info.m_strHeaderProjectHeading = "Topp";
  m_info.m_strFooterText = "Bunn";
  m_info.m_strFirstPageDocHeading = "Dokument";
  m_info.m_strHeaderDocHeading = "Dok";
  m_info.m_fonts[0]->font.SetFaceName("Times New Roman");
  m_info.m_fonts[0]->size = 1000;
  m_info.m_fonts[0]->colour = RGB(1, 2, 3);
  m_info.m_blankLines.back() = 99;
  const std::string path = Path("mal.vqx");
  {
    // The writing project lives in its own block and is flushed there, so the second project on
    // this path reads a finished file.
    CZebProject project(path);
    project.Save();
    m_info.WriteAll(*project.GetIniFile());
    project.GetIniFile()->Flush();
  }
  CVnSideOppsettInfo loaded;
  loaded.SetNode(m_doc.get());
  ASSERT_TRUE(loaded.LoadFromRunRecord());
  // Marker texts that differ from those in m_info. ReadAll must leave them alone, both by not
  // filling in the other headings and by not clearing them.
  loaded.m_strFirstPageDocHeading = "eget";
  loaded.m_strHeaderDocHeading = "eget";
  CZebProject project(path);
  std::string bad;
  ASSERT_TRUE(loaded.ReadAll(*project.GetIniFile(), &bad)) << bad;
  EXPECT_EQ(Describe(loaded, false), Describe(m_info, false));
  EXPECT_EQ(loaded.m_strFirstPageDocHeading, "eget") << "not in the file";
  EXPECT_EQ(loaded.m_strHeaderDocHeading, "eget");
}

TEST_F(SideOppsettInfoTest, ADamagedTemplateIsRefusedWithItsKeyAndChangesNothing) {
  ASSERT_TRUE(m_info.LoadFromRunRecord());
  const std::string font1 = "0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial";
  // Each case has one value just past or far past its limit, and the key that ReadAll must report.
  // Font sizes are in tenths of a point, so 1010 is 101 points, above the highest size of 1000.
  const struct {
    const char* what;
    std::string text;
    const char* key;
  } cases[] = {
      {"a margin of 5000", "[PageLayout]\nTopMargin=5000\n", "TopMargin"},
      {"a negative margin", "[PageLayout]\nRightMargin=-1\n", "RightMargin"},
      {"a line width of 11", "[PageLayout]\nPenWidth1=11\n", "PenWidth1"},
      {"first page 1000", "[PageLayout]\nPagenoStart=1000\n", "PagenoStart"},
      {"100000 blank lines", "[BlankLines]\nCount=7\nBlanks3=100000\n", "Blanks3"},
      {"a font size of 0", "[Fonts]\nCount=12\nFont2=0,0,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial\n", "Font2"},
      {"a font of 101 points", "[Fonts]\nCount=12\nFont1=0,1010,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial\n",
       "Font1"},
  };
  const std::string before = Describe(m_info);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The valid footer text stands after the damaged value. If values were taken over while
    // reading, it or an earlier one could be left in m_info.
    CProjectIniFile store(Template("skadet.vqx", c.text + "[PageLayout]\nFooterText=fra malen\n"));
    std::string bad;
    EXPECT_FALSE(m_info.ReadAll(store, &bad));
    EXPECT_EQ(bad, c.key);
    // The same info is used for the whole loop, so a trace left by one case would also show in
    // those that follow.
    EXPECT_EQ(Describe(m_info), before);
  }
  // The limits themselves are good values.
  CProjectIniFile edges(
      Template("kanter.vqx",
               "[PageLayout]\nTopMargin=999\nPenWidth1=0\nPagenoStart=0\n[BlankLines]\n"
               "Count=7\nBlanks1=99\n[Fonts]\nCount=12\nFont1=0,10,-1,0,0,0,400,0,0,0,0,0,0,2,34,"
               "Arial\n"));
  EXPECT_TRUE(m_info.ReadAll(edges));
  EXPECT_FLOAT_EQ(m_info.m_fTopMargin, 999.0f);
  EXPECT_EQ(m_info.m_blankLines[0], 99);
  EXPECT_EQ(m_info.m_fonts[0]->size, 10);
}

TEST_F(SideOppsettInfoTest, AHugeCountReadsNoMoreRowsThanTheSettingsHold) {
  ASSERT_TRUE(m_info.LoadFromRunRecord());
  const size_t fonts = m_info.m_fonts.size(), blanks = m_info.m_blankLines.size();
  // 2000000000 still fits a signed 32-bit integer, whose highest value is 2147483647, so the count
  // is read as a valid large number. The rows have to be bounded by what the info holds, not by
  // this count.
  CProjectIniFile store(
      Template("stor.vqx",
               "[Fonts]\nCount=2000000000\nFont1=255,120,-16,0,0,0,400,0,0,0,0,0,0,2,34,Arial\n"
               "[BlankLines]\nCount=2000000000\nBlanks1=3\n"));
  // One font and one blank-line row are given although the counts promise far more. The missing
  // rows are no error, and the list sizes stay as they were.
  ASSERT_TRUE(m_info.ReadAll(store));
  EXPECT_EQ(m_info.m_fonts.size(), fonts);
  EXPECT_EQ(m_info.m_blankLines.size(), blanks);
  // The font entry starts with the colour and then the size, so 255,120 gives colour 255 and 12
  // points.
  EXPECT_EQ(m_info.m_fonts[0]->size, 120);
  EXPECT_EQ(m_info.m_fonts[0]->colour, 255u);
  EXPECT_EQ(m_info.m_blankLines[0], 3);
}
