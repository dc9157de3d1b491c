#pragma once
// What a report prints on its set-up, header, footer, first and last page:
// the page settings of the run record (layout flags, margins, line width,
// page numbering, texts, print fonts and blank lines), the company data of
// the suite settings, the document's path and design standard, the
// application's colours and the time of printing.

#include <string>
#include <vector>

#include "platform/base/GdiTypes.h"
#include "platform/base/Time.h"

class CKjoringRecord;

// One print font: description, size in tenths of a point, colour.
struct CZebPrintFont {
  LOGFONT font;
  int size = 0;
  COLORREF color = 0;
};

class CZebReportSetup {
 public:
  // Page-layout flags.
  enum Flags : long {
    flagNewPageAtChapter = 0x1,
    flagRepeatTableHeader = 0x2,
    flagTableExplanations = 0x4,
    flagTableOfContents = 0x8,
    flagPageFrame = 0x10,
    flagFigureFrame = 0x20,
    flagFirstCompanyName = 0x40,
    flagFirstAddress = 0x80,
    flagFirstProjectHeading = 0x100,
    flagFirstDocumentHeading = 0x200,
    flagFirstDate = 0x400,
    flagFirstTime = 0x800,
    flagFirstSignature = 0x1000,
    flagProgramIdentification = 0x2000,
    flagFirstDocumentPath = 0x4000,
    flagLastPageText = 0x8000,
    flagHeaderPageNumber = 0x10000,
    flagHeaderDateTime = 0x20000,
    flagHeaderCompanyName = 0x40000,
    flagHeaderProjectHeading = 0x80000,
    flagHeaderDocumentHeading = 0x100000,
    flagHeaderModule = 0x200000,
    flagHeaderChapter = 0x400000,
    flagHeaderRuleBefore = 0x800000,
    flagHeaderRuleAfter = 0x1000000,
    flagFooterText = 0x2000000,
    flagFooterRuleBefore = 0x4000000,
    flagFooterRuleAfter = 0x8000000,
    flagFooterDocumentPath = 0x10000000,
  };

  // Reads the company data of the suite settings (registry section
  // "Bruker").
  void ReadCompanyData();
  // Takes what the run record holds: layout flags, margins, the first line
  // width, page numbering, signature, the heading, footer, first- and
  // last-page texts, one print font per font record and one count per
  // blank-line record in list order, the design standard, the extra title
  // and the path of the record's document (empty without one). The company
  // data, colours and print time are left as they are.
  void ReadRunRecord(CKjoringRecord& run);

  long flags = 0;
  // Millimetres.
  float topMargin = 0.0f;
  float bottomMargin = 0.0f;
  float leftMargin = 0.0f;
  float rightMargin = 0.0f;
  float penWidth = 0.0f;
  int firstPageNumber = 1;
  std::string pageNumberPrefix;
  std::string signature;
  std::string headerProjectHeading;
  std::string headerDocumentHeading;
  std::string footerText;
  std::string firstPageProjectHeading;
  std::string firstPageDocumentHeading;
  std::string lastPageText;
  std::string extraTitle;
  // In text-type order (font n is text type n).
  std::vector<CZebPrintFont> fonts;
  // Blank lines per place of the report, in order.
  std::vector<int> blankLines;
  std::string documentPath;
  std::string standardText;
  // Company data.
  std::string companyName;
  std::string address1;
  std::string address2;
  std::string postalPlace;
  std::string phone;
  std::string fax;
  // Colours behind values over their limit and of the drawing background.
  COLORREF markedFieldColor = 0xFF7FFF;
  COLORREF drawBackgroundColor = 0xFFFFFF;
  // The time printed on the pages; zero means the time the stream opens.
  CTime printTime;
};
