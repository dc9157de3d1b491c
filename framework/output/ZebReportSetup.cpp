/*
 * Fills a report set-up from two separate sources, the suite settings for the company data and a
 * run record for the page settings. Neither method touches the fields the other fills, so they can
 * run in either order and one can be repeated alone. The values are copied into the set-up, so
 * later edits to the record show only after another read.
 */
#include "framework/output/ZebReportSetup.h"

#include "framework/data/BlankeRecord.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/QvintIniFile.h"

void CZebReportSetup::ReadCompanyData() {
  CQvintIniFile suite;
  suite.ReadName(companyName);
  suite.ReadAddress1(address1);
  suite.ReadAddress2(address2);
  suite.ReadPostalPlace(postalPlace);
  suite.ReadPhone(phone);
  suite.ReadFax(fax);
}

void CZebReportSetup::ReadRunRecord(CKjoringRecord& run) {
  flags = run.m_nLayoutFlags;
  topMargin = run.m_fTopMargin;
  bottomMargin = run.m_fBottomMargin;
  leftMargin = run.m_fLeftMargin;
  rightMargin = run.m_fRightMargin;
  penWidth = run.m_fPenWidth1;
  firstPageNumber = run.m_nPageNoStart;
  pageNumberPrefix = run.m_strPageNoPrefix;
  signature = run.m_strSignature;
  headerProjectHeading = run.m_strHeaderProjectHeading;
  headerDocumentHeading = run.m_strHeaderDocHeading;
  footerText = run.m_strFooterText;
  firstPageProjectHeading = run.m_strFirstPageProjectHeading;
  firstPageDocumentHeading = run.m_strFirstPageDocHeading;
  lastPageText = run.m_strLastPageText;
  // Emptied first, so that reading a second record replaces the fonts instead of adding to them.
  fonts.clear();
  CVnRecordList& fontRecords = run.GetFonts();
  for (int i = 0; i < fontRecords.GetRecordCount(); ++i) {
    auto* record = dynamic_cast<CSkriftRecord*>(fontRecords.GetRecordAt(i));
    // A skipped record leaves no gap, and a font's index is its text type: if the record at index
    // 3 were skipped, the one at index 4 would become font 3, the header's.
    if (!record) continue;
    CZebPrintFont font;
    record->GetFont(font.font, font.size, font.color);
    fonts.push_back(font);
  }
  blankLines.clear();
  CVnRecordList& blankRecords = run.GetBlankLines();
  for (int i = 0; i < blankRecords.GetRecordCount(); ++i) {
    if (auto* record = dynamic_cast<CBlankeRecord*>(blankRecords.GetRecordAt(i)))
      blankLines.push_back(record->GetCount());
  }
  run.GetStandardText(standardText);
  run.GetExtraTitle(extraTitle);
  CZebDocument* document = run.GetZebDocument();
  documentPath = document ? document->GetPathName() : std::string();
}
