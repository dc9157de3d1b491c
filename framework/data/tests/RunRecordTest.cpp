// The base run record's page settings, fonts and blank lines.
#include <gtest/gtest.h>

#include "framework/data/VnUtilities.h"
#include "framework/data/settings/ProjectIniFile.h"
#include "framework/data/tests/DocumentTestSupport.h"

namespace {

using RunRecord = DocumentTest;

// Starts from InitDefaultLogFont so that the fields not set here hold defined values, since the
// tests compare whole LOGFONTs.
LOGFONT Font(LONG height, LONG weight, const char* face) {
  LOGFONT font;
  InitDefaultLogFont(font);
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfItalic = 1;
  font.SetFaceName(face);
  return font;
}

TEST_F(RunRecord, AStoreWithFewFontsAndBlankLinesIsFilledUpWithTheDefaults) {
  {
    // The block ends the store's life before the document is made, and OnNewDocument must then
    // find these settings by itself.
    CProjectIniFile store;
    store.WriteFontCount(3);
    // Each entry differs, with heights -10, -11, -12 and sizes 100, 101, 102, so fonts read back
    // in the wrong order would fail below.
    for (int i = 0; i < 3; ++i) store.WriteFont(i, Font(-10 - i, 700, "Courier New"), 100 + i, RGB(1, 2, i));
    store.WriteBlankLineCount(5);
    for (int i = 0; i < 5; ++i) store.WriteBlankLines(i, 10 + i);
    store.WriteInitials("XYZ");
    store.WritePenWidth(0.35f);
  }
  m_app.SetUserInitials("");
  CRunDocument document;
  ASSERT_TRUE(document.OnNewDocument());
  CTestRunRecord* root = document.Root();

  ASSERT_EQ(root->m_fonts.GetRecordCount(), 7);
  for (int i = 0; i < 7; ++i) {
    LOGFONT font, expected;
    int size = 0, expectedSize = 0;
    COLORREF colour = 0, expectedColour = 0;
    static_cast<CSkriftRecord*>(root->m_fonts.GetRecordAt(i))->GetFont(font, size, colour);
    if (i < 3) {
      expected = Font(-10 - i, 700, "Courier New");
      expectedSize = 100 + i;
      expectedColour = RGB(1, 2, i);
    } else {
      GetDefaultFont(i, expected, expectedSize, expectedColour);
    }
    EXPECT_EQ(font, expected) << i;
    EXPECT_EQ(size, expectedSize) << i;
    EXPECT_EQ(colour, expectedColour) << i;
  }
  ASSERT_EQ(root->m_blankLines.GetRecordCount(), 7);
  for (int i = 0; i < 7; ++i) {
    // Indexes 0 to 4 give the stored 10 to 14; 5 and 6 take the default of their own index, not of
    // a count restarted at 0.
    EXPECT_EQ(static_cast<CBlankeRecord*>(root->m_blankLines.GetRecordAt(i))->GetCount(),
              i < 5 ? 10 + i : GetDefaultBlankLines(i))
        << i;
  }
  EXPECT_EQ(root->m_strSignature, "XYZ");
  // The one stored width goes to both pens, and the exact comparison requires the store to return
  // the float without rounding.
  EXPECT_EQ(root->m_fPenWidth1, 0.35f);
  EXPECT_EQ(root->m_fPenWidth2, 0.35f);
}

TEST_F(RunRecord, AFontKeepsAllSixteenValuesAndCutsALongFace) {
  CSkriftRecord record;
  // The fourteen LOGFONT fields with the size and the colour make up the sixteen values.
  LOGFONT font = Font(-120, 400, "");
  font.lfWidth = 3;
  font.lfEscapement = 900;
  font.lfOrientation = 450;
  font.lfUnderline = 1;
  font.lfStrikeOut = 1;
  font.lfCharSet = 2;
  font.lfOutPrecision = 3;
  font.lfClipPrecision = 4;
  font.lfQuality = 5;
  font.lfPitchAndFamily = 6;
  font.SetFaceName("Times New Roman");
  record.SetFont(font, 115, RGB(10, 20, 30));
  LOGFONT back;
  int size = 0;
  COLORREF colour = 0;
  record.GetFont(back, size, colour);
  EXPECT_EQ(back, font);
  EXPECT_EQ(size, 115);
  EXPECT_EQ(colour, RGB(10, 20, 30));

  // Set directly in the record, because lfFaceName has room for 32 characters with the terminator;
  // GetFont must therefore cut 40 to 31.
  record.m_strFaceName = std::string(40, 'f');
  record.GetFont(back, size, colour);
  EXPECT_EQ(std::string(back.lfFaceName), std::string(31, 'f'));
}

TEST_F(RunRecord, ChangingTheLayoutFontsOrBlankLinesKeepsTheResults) {
  CRunDocument document;
  ASSERT_TRUE(document.OnNewDocument());
  // Nonzero flags are needed here, or the later checks could not tell kept results from cleared
  // ones.
  document.SetCalcFlags(0x06);
  CTestRunRecord* root = document.Root();
  root->SetFloat(25.0f, CKjoringRecord::kLeftMargin);
  root->m_fonts.GetRecordAt(0)->SetInt(-99, CSkriftRecord::kHeight);
  root->m_blankLines.GetRecordAt(0)->SetInt(4, CBlankeRecord::kCount);
  EXPECT_EQ(document.GetCalcFlags(), 0x06u);
  EXPECT_TRUE(document.IsModified());
  // An item of the program's list is input: it clears them.
  auto* item = static_cast<CFileItem*>(root->m_pItems->GetAt(root->m_pItems->AddTail(nullptr, 0, nullptr)));
  item->SetInt(1, 0);
  // Checked only after both the insertion and the SetInt, so it doesn't show which of them cleared
  // the flags.
  EXPECT_EQ(document.GetCalcFlags(), 0u);
}

}  // namespace
