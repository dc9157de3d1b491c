/*
 * Turns a report into print records: header, footer and title page when the stream begins, then
 * headings, value groups and tables side by side, and a closing text. m_setup decides what is
 * written, so SetRunRecord has to fill it before OnStreamBegin. Groups and tables are collected
 * first; PrintGroups and PrintTables then measure texts into width accumulators, define tabs from
 * them, write the lines and empty the collection. The accumulators are shared state: a tab takes
 * the widths gathered up to then, so the order of measuring and defining matters.
 */
#include "framework/output/ZebPrintFile.h"

#include <algorithm>
#include <cstring>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/output/PrintStreamFormat.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CZebPrintFile, CVnPrintFile)

using namespace printstream;

namespace {

// Texts of the report's set-up pages.
constexpr UINT kIdPhone = 27376;
constexpr UINT kIdFax = 27377;
constexpr UINT kIdDate = 27378;
constexpr UINT kIdTime = 27379;
constexpr UINT kIdSignature = 27380;
constexpr UINT kIdDeveloper = 27381;
constexpr UINT kIdProgramSystem = 27382;
constexpr UINT kIdProgramModule = 27383;
constexpr UINT kIdDocument = 27385;
constexpr UINT kIdContents = 27386;
constexpr UINT kIdStandard = 27389;

// Blank-line places.
constexpr int kAfterHeader = 0;
// These are indexes into m_blankLines, so the counts in the setup must keep this order.
constexpr int kBeforeFooter = 1;
constexpr int kBeforeChapter = 2;
constexpr int kBeforeSubChapter = 3;
constexpr int kBeforeHeading = 4;
constexpr int kBeforeParagraph = 5;
constexpr int kBeforeTableBody = 6;

// Print fonts.
constexpr int kFontCompany = 0;
// OnStreamBegin defines the setup's fonts before the first of these numbers is selected.
constexpr int kFontAddress = 1;
constexpr int kFontProjectHeading = 2;
constexpr int kFontHeader = 3;
constexpr int kFontFooter = 4;
constexpr int kFontChapter = 5;
constexpr int kFontSubChapter = 6;
constexpr int kFontTableHeader = 7;
constexpr int kFontOtherHeading = 8;
constexpr int kFontFixed = 9;
constexpr int kFontData = 10;
constexpr int kFontExplanation = 11;

// Measuring flags: clear first, amount in average character widths.
constexpr int kMeasureChars = kMeasureClear | kMeasureAverageChars;

// A byte or int with a value text base stands for a text and not for a quantity, so it does not
// count as a number. The other four types count whatever the base is.
bool IsNumberType(int type, UINT valueTextBase) {
  switch (type) {
    case CVnPrintBinding::typeLong:
    case CVnPrintBinding::typeFloat:
    case CVnPrintBinding::typeDouble:
    case CVnPrintBinding::typePointer:
      return true;
    case CVnPrintBinding::typeByte:
    case CVnPrintBinding::typeInt:
      return valueTextBase == 0;
    default:
      return false;
  }
}

// Kinds whose values print as texts at the left of their tab.
bool IsTextKind(int type, UINT valueTextBase) {
  // This is not the exact opposite of IsNumberType: typeNone, for example, is neither a number nor
  // a text.
  return type == CVnPrintBinding::typeBool || type == CVnPrintBinding::typeText ||
         type == CVnPrintBinding::typeTime ||
         ((type == CVnPrintBinding::typeByte || type == CVnPrintBinding::typeInt) && valueTextBase != 0);
}

// A column's key in the explanations: its header text in the table's
// explanation row, none for a row outside 0 to 2.
UINT ExplanationKey(const CVnTableInfo& table, const CVnTableColInfo& column) {
  // The range test guards the index into m_nHeader. A result of 0 also comes back for a column
  // that has no header in the explanation row.
  const int row = table.m_nExplanationHeaderRow;
  return row >= 0 && row < 3 ? column.m_nHeader[row] : 0;
}

}  // namespace

// Just the two colours are set here; SetRunRecord carries them over when it replaces the rest of
// the setup.
CZebPrintFile::CZebPrintFile() {
  // Values over their limit are printed on the colour the program marks
  // them with on screen.
  CVnAppContext& app = GetAppContext();
  m_setup.markedFieldColor = app.GetMarkedFieldColor();
  m_setup.drawBackgroundColor = app.GetDrawBackgroundColor();
}

CZebPrintFile::~CZebPrintFile() = default;

// Fills a new setup from the run record and the company data and assigns it whole, so nothing of
// an earlier record stays behind except the two screen colours. A null record is stored but leaves
// the setup as it was. Call it before the stream begins, because OnStreamBegin derives its flags,
// margins and fonts from m_setup and a later change would not reach them.
void CZebPrintFile::SetRunRecord(CKjoringRecord* run) {
  m_pRunRecord = run;
  if (!run) return;
  CZebReportSetup setup;
  setup.ReadRunRecord(*run);
  setup.ReadCompanyData();
  setup.markedFieldColor = m_setup.markedFieldColor;
  setup.drawBackgroundColor = m_setup.drawBackgroundColor;
  m_setup = setup;
}

BOOL CZebPrintFile::Open(const char* fileName, int flags) {
  return CVnPrintFile::Open(fileName, flags) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// Figure areas

void CZebPrintFile::SetWorldWindow(int areaWidth, int areaHeight, int marginX, int marginY, float originX,
                                   float originY, float worldWidth, float worldHeight, int flags) {
  // A deferred area is just remembered, so that the texts of the current line can be written
  // first; FlushPendingFrame opens it afterwards. The deferred bit is taken out of the stored
  // flags, since with it the replay would store the frame again instead of opening it. A second
  // deferred call before the flush replaces the first.
  if (flags & kFigureDeferred) {
    m_pendingFrame = PendingFrame{areaWidth,  areaHeight,  marginX,
                                  marginY,    originX,     originY,
                                  worldWidth, worldHeight, flags & ~kFigureDeferred};
    // Kept apart from the frame, so GetOrigin can still answer after the frame has been flushed or
    // dropped.
    m_pendingOrigin = CVnPoint(originX, originY);
    return;
  }
  // A deferred area gets the frame bit as well, because its replay passes through here.
  if (m_bFigureFrame) flags |= kFigureFrame;
  CVnPrintFile::SetWorldWindow(areaWidth, areaHeight, marginX, marginY, originX, originY, worldWidth,
                               worldHeight, flags);
}

void CZebPrintFile::FlushPendingFrame() {
  if (!m_pendingFrame) return;
  // Copied before the reset, which destroys the stored frame.
  PendingFrame f = *m_pendingFrame;
  m_pendingFrame.reset();
  SetWorldWindow(f.areaWidth, f.areaHeight, f.marginX, f.marginY, f.originX, f.originY, f.worldWidth,
                 f.worldHeight, f.flags);
}

// A frame that is still pending has not been opened in the stream, so ending it just forgets it.
// With no frame pending the call goes on to the base class.
void CZebPrintFile::EndFigureArea() {
  if (m_pendingFrame) {
    m_pendingFrame.reset();
    return;
  }
  CVnPrintFile::EndFigureArea();
}

// Gives the origin of the latest deferred area; an area that is opened at once does not change it.
// The answer is TRUE even when no area has been deferred yet.
BOOL CZebPrintFile::GetOrigin(CVnPoint& origin) {
  origin = m_pendingOrigin;
  return TRUE;
}

// ---------------------------------------------------------------------------
// Opening records

void CZebPrintFile::BlankLines(int place) {
  // A place beyond the list gives 0 lines: with four counts in the list, kBeforeHeading (4) adds
  // nothing. The place must be 0 or more.
  WriteBlankLines(place < static_cast<int>(m_blankLines.size()) ? m_blankLines[static_cast<size_t>(place)]
                                                                : 0);
}

// This and TimeText format m_printTime, which OnStreamBegin sets once, so the header and the first
// page show the same moment. Neither may be used before that.
std::string CZebPrintFile::DateText(bool longDate) const {
  const CVnCountrySettings& country = CVnCountrySettings::Instance();
  std::string text;
  country.FormatDate(m_printTime, text,
                     longDate ? country.GetLongDateElements() : country.GetShortDateElements());
  return text;
}

std::string CZebPrintFile::TimeText() const {
  std::string text;
  CVnCountrySettings::Instance().FormatTime(m_printTime, text);
  return text;
}

// The steps build on each other. Time and flags come first because the page texts depend on them;
// then follow the margins, the pen width, the main column, the fonts and the blank-line counts,
// which the header, footer and first page use as soon as they are written.
void CZebPrintFile::OnStreamBegin() {
  const CZebReportSetup& s = m_setup;
  long f = s.flags;
  // A zero time in the setup means the present moment; another time is printed as given.
  m_printTime = s.printTime.IsZero() ? CTime::GetCurrentTime() : s.printTime;
  m_bNewPageAtChapter = (f & CZebReportSetup::flagNewPageAtChapter) != 0;
  m_bRepeatTableHeader = (f & CZebReportSetup::flagRepeatTableHeader) != 0;
  m_bTableExplanations = (f & CZebReportSetup::flagTableExplanations) != 0;
  m_bContents = (f & CZebReportSetup::flagTableOfContents) != 0;
  m_bPageFrame = (f & CZebReportSetup::flagPageFrame) != 0;
  m_bFigureFrame = (f & CZebReportSetup::flagFigureFrame) != 0;
  m_bPageNumberPending = (f & CZebReportSetup::flagHeaderPageNumber) != 0;
  m_bDatePending = (f & CZebReportSetup::flagHeaderDateTime) != 0;

  // Margins in tenths of a millimetre and the frame pen in hundredths, the
  // fractions dropped.
  SetPageMargin(2, static_cast<int>(s.topMargin * 10.0f));
  // Index 0 is the left margin, 1 the right, 2 the top and 3 the bottom. A margin of 12.5 mm is
  // passed as 125.
  SetPageMargin(3, static_cast<int>(s.bottomMargin * 10.0f));
  SetPageMargin(0, static_cast<int>(s.leftMargin * 10.0f));
  SetPageMargin(1, static_cast<int>(s.rightMargin * 10.0f));
  // Has to be known before the frame inset and before the header and footer, whose rules are drawn
  // with this width. A pen of 0.5 mm gives 50.
  m_nFramePenWidth = static_cast<int>(s.penWidth * 100.0f);
  if (m_bPageFrame) SetFrameInset(m_nFramePenWidth, 20, 20);
  // Without a page number in the header, the first number and the prefix are not passed on.
  if (f & CZebReportSetup::flagHeaderPageNumber) {
    SetFirstPageNumber(s.firstPageNumber);
    SetPageNumberPrefix(s.pageNumberPrefix);
  }
  m_nMainColumn = DefineColumn(0, kWidthToRightMargin, kRefLeftMargin);
  SelectColumn(m_nMainColumn);
  SetHeadingNumbering(m_bNewPageAtChapter ? 1 : 0);

  for (const CZebPrintFont& font : s.fonts) DefineFont(font.font, font.size, font.color);
  // Cleared first, because counts added behind those of an earlier stream would lie beyond the
  // places that BlankLines looks up.
  m_blankLines.clear();
  for (int n : s.blankLines) m_blankLines.push_back(static_cast<WORD>(n));

  WritePageHeader();
  WritePageFooter();
  WriteFirstPage();
  // Begun after the first page, so a title page and its closing new-page record come before the
  // contents.
  if (m_bContents)
    BeginContents(LoadString(kIdContents), kFontChapter, kFontOtherHeading, kFontFixed, m_nMainColumn);
}

// Called after the text of a header line. The pending flags let the first call do the work and
// turn the later ones into no-ops, so the date, centred, and the page number, at the right, share
// the first line that is written. The alignment goes back to 0 each time, or the next header text
// would take it over.
void CZebPrintFile::WritePageNumberAndDate() {
  if (m_bDatePending) {
    SelectFont(kFontHeader);
    SetAlignment(2);
    WriteText(DateText(false));
    WriteChar(' ');
    WriteChar(' ');
    WriteText(TimeText());
    SetAlignment(0);
    m_bDatePending = false;
  }
  if (m_bPageNumberPending) {
    SelectFont(kFontHeader);
    SetAlignment(1);
    // The header is written once for many pages, so the stream holds a record here and not digits.
    BeginRecord(opPageNumber);
    SetAlignment(0);
    m_bPageNumberPending = false;
  }
}

// Writes the header once, between its begin and end records. Which lines it gets depends on the
// flags; the date and page number have no line of their own but join the first text line.
void CZebPrintFile::WritePageHeader() {
  long f = m_setup.flags;
  const long lines = CZebReportSetup::flagHeaderCompanyName | CZebReportSetup::flagHeaderProjectHeading |
                     CZebReportSetup::flagHeaderDocumentHeading | CZebReportSetup::flagHeaderModule |
                     CZebReportSetup::flagHeaderChapter | CZebReportSetup::flagHeaderRuleAfter;
  // The rule above the header is left out when the page has a frame. It is therefore tested apart
  // from the other flags: with that flag alone and a page frame, no header is opened.
  bool ruleBefore = (f & CZebReportSetup::flagHeaderRuleBefore) && !m_bPageFrame;
  if (!(f & lines) && !ruleBefore) return;
  BeginRecord(opHeaderBegin);
  SelectColumn(m_nMainColumn);
  SelectFont(kFontHeader);
  if (ruleBefore) {
    WriteFrameRule(kRuleFrameLeft, kRuleFrameRight, m_nFramePenWidth, 0);
    WriteBlankLines(1);
  }
  // An empty text gives no line and does not use up the pending date and page number, which then
  // go to the next line that is written.
  auto textLine = [this](long flag, const std::string& text) {
    if (!(m_setup.flags & flag) || text.empty()) return;
    WriteText(text);
    WritePageNumberAndDate();
    WriteBlankLines(1);
  };
  textLine(CZebReportSetup::flagHeaderCompanyName, m_setup.companyName);
  textLine(CZebReportSetup::flagHeaderProjectHeading, m_setup.headerProjectHeading);
  textLine(CZebReportSetup::flagHeaderDocumentHeading, m_setup.headerDocumentHeading);
  if (f & CZebReportSetup::flagHeaderModule) {
    // The version is to start right of the label, so the label's width plus one average character
    // goes into accumulator 0 and the tab is placed from it. The tab serves this one line and is
    // deleted after it.
    ResetWidth(0);
    MeasureTextId(0, kFontFixed, kIdProgramModule, 1, kMeasureChars);
    int tab = DefineTab(kPosWidest0, kRefColumnLeftIndent, 0, 0);
    WriteTextId(kIdProgramModule);
    WriteTextIdAtTab(FrameworkStrings::kProgramVersion, tab, 0);
    WritePageNumberAndDate();
    WriteBlankLines(1);
    DeleteTab(tab);
  }
  if (f & CZebReportSetup::flagHeaderChapter) {
    WriteRunningHeading(-1, 0);
    WritePageNumberAndDate();
    WriteBlankLines(1);
  }
  if (f & CZebReportSetup::flagHeaderRuleAfter) {
    WriteFrameRule(kRuleFrameLeft, kRuleFrameRight, m_nFramePenWidth, 0);
    WriteBlankLines(1);
  }
  // Catches a header without a text line, for instance one made of rules only. After a text line
  // both flags are already cleared and the call writes nothing.
  WritePageNumberAndDate();
  BlankLines(kAfterHeader);
  BeginRecord(opHeaderEnd);
}

void CZebPrintFile::WritePageFooter() {
  long f = m_setup.flags;
  // As in the header, the outer rule gives way to a page frame and is tested apart from the other
  // lines.
  bool ruleAfter = (f & CZebReportSetup::flagFooterRuleAfter) && !m_bPageFrame;
  const long lines = CZebReportSetup::flagFooterText | CZebReportSetup::flagFooterRuleBefore |
                     CZebReportSetup::flagFooterDocumentPath;
  if (!(f & lines) && !ruleAfter) return;
  BeginRecord(opFooterBegin);
  SelectColumn(m_nMainColumn);
  SelectFont(kFontFooter);
  BlankLines(kBeforeFooter);
  if (f & CZebReportSetup::flagFooterRuleBefore) {
    WriteFrameRule(kRuleFrameLeft, kRuleFrameRight, m_nFramePenWidth, 0);
    WriteBlankLines(1);
  }
  if ((f & CZebReportSetup::flagFooterText) && !m_setup.footerText.empty()) {
    WriteText(m_setup.footerText);
    WriteBlankLines(1);
  }
  // The path is set at the right; the alignment must go back to 0 before the next text.
  if (f & CZebReportSetup::flagFooterDocumentPath) {
    SetAlignment(1);
    WriteText(m_setup.documentPath);
    SetAlignment(0);
    WriteBlankLines(1);
  }
  // This is the last line of the footer, so no line end follows it.
  if (ruleAfter) WriteFrameRule(kRuleFrameLeft, kRuleFrameRight, m_nFramePenWidth, 0);
  BeginRecord(opFooterEnd);
}

// Writes the blocks of the title page in a fixed order. Each block brings its own blank lines, so
// one whose flag is off leaves no gap. The labelled blocks share the two helpers below: measure
// finds the tab for the values, and lines writes label and value on one line.
void CZebPrintFile::WriteFirstPage() {
  long f = m_setup.flags;
  const long any = CZebReportSetup::flagFirstCompanyName | CZebReportSetup::flagFirstAddress |
                   CZebReportSetup::flagFirstProjectHeading | CZebReportSetup::flagFirstDate |
                   CZebReportSetup::flagFirstTime | CZebReportSetup::flagFirstSignature |
                   CZebReportSetup::flagProgramIdentification | CZebReportSetup::flagFirstDocumentPath;
  if (!(f & any)) return;
  const CZebReportSetup& s = m_setup;

  // A block of labelled lines: the values start right of the widest label.
  struct Line {
    UINT label;
    std::string value;
    UINT valueId;  // a string-table value instead of the text
  };
  // The font has to be the one the labels are written in, or the tab would not match their printed
  // width. The values start one average character beyond the widest label.
  auto measure = [this](int font, std::initializer_list<UINT> labels) {
    ResetWidth(0);
    for (UINT label : labels) MeasureTextId(0, font, label, 1, kMeasureChars);
    return DefineTab(kPosWidest0, kRefColumnLeftIndent, 0, 0);
  };
  // Both fonts are selected again for each line, because the value before left kFontData selected.
  // A valueId other than 0 takes precedence over the text in value.
  auto lines = [this](int tab, const std::vector<Line>& block) {
    for (const Line& line : block) {
      SelectFont(kFontFixed);
      WriteTextId(line.label);
      SelectFont(kFontData);
      if (line.valueId != 0) {
        WriteTextIdAtTab(line.valueId, tab, 0);
      } else {
        WriteTextAtTab(line.value, tab, 0);
      }
      WriteBlankLines(1);
    }
  };

  if ((f & CZebReportSetup::flagFirstCompanyName) && !s.companyName.empty()) {
    SelectFont(kFontCompany);
    WriteText(s.companyName);
    WriteBlankLines(1);
  }
  if (f & CZebReportSetup::flagFirstAddress) {
    SelectFont(kFontAddress);
    // Empty address lines are passed over, so a missing second line leaves no gap above the postal
    // place.
    for (const std::string* line : {&s.address1, &s.address2, &s.postalPlace}) {
      if (line->empty()) continue;
      WriteText(*line);
      WriteBlankLines(1);
    }
    // Both labels are measured even if just one number is printed, so the position does not depend
    // on which of them is given. The address font is still selected when the labels are written,
    // hence its use for measuring.
    int tab = measure(kFontAddress, {kIdPhone, kIdFax});
    for (const auto& [label, value] :
         {std::pair<UINT, const std::string*>{kIdPhone, &s.phone}, {kIdFax, &s.fax}}) {
      if (value->empty()) continue;
      WriteTextId(label);
      WriteTextAtTab(*value, tab, 0);
      WriteBlankLines(1);
    }
    DeleteTab(tab);
  }
  auto heading = [this](long flag, const std::string& text) {
    if (!(m_setup.flags & flag) || text.empty()) return;
    SelectFont(kFontProjectHeading);
    BlankLines(kBeforeChapter);
    WriteText(text);
    WriteBlankLines(1);
  };
  heading(CZebReportSetup::flagFirstProjectHeading, s.firstPageProjectHeading);
  heading(CZebReportSetup::flagFirstDocumentHeading, s.firstPageDocumentHeading);

  // The lines are collected first, so that only labels that are printed decide the tab, and no
  // blank lines are written when none of the three is wanted.
  std::vector<Line> stamp;
  std::vector<UINT> stampLabels;
  if (f & CZebReportSetup::flagFirstDate) stamp.push_back({kIdDate, DateText(true), 0});
  if (f & CZebReportSetup::flagFirstTime) stamp.push_back({kIdTime, TimeText(), 0});
  if (f & CZebReportSetup::flagFirstSignature) stamp.push_back({kIdSignature, s.signature, 0});
  if (!stamp.empty()) {
    SelectFont(kFontFixed);
    BlankLines(kBeforeChapter);
    ResetWidth(0);
    for (const Line& line : stamp) MeasureTextId(0, kFontFixed, line.label, 1, kMeasureChars);
    int tab = DefineTab(kPosWidest0, kRefColumnLeftIndent, 0, 0);
    lines(tab, stamp);
    DeleteTab(tab);
  }

  if (f & CZebReportSetup::flagProgramIdentification) {
    int tab = measure(kFontFixed, {kIdProgramSystem, kIdProgramModule, kIdStandard});
    SelectFont(kFontFixed);
    BlankLines(kBeforeChapter);
    WriteTextId(kIdDeveloper);
    WriteBlankLines(1);
    // The first two values are string-table ids; the standard is a text from the setup and so has
    // the id 0.
    lines(tab, {{kIdProgramSystem, {}, FrameworkStrings::kProductName},
                {kIdProgramModule, {}, FrameworkStrings::kProgramVersion},
                {kIdStandard, s.standardText, 0}});
    DeleteTab(tab);
    SelectFont(kFontFixed);
    WriteTextId(FrameworkStrings::kProgramPurpose);
    WriteBlankLines(1);
  }

  if (f & CZebReportSetup::flagFirstDocumentPath) {
    SelectFont(kFontFixed);
    BlankLines(kBeforeChapter);
    int tab = measure(kFontFixed, {kIdDocument});
    lines(tab, {{kIdDocument, s.documentPath, 0}});
  }

  if (!s.extraTitle.empty()) {
    SelectFont(kFontProjectHeading);
    BlankLines(kBeforeChapter);
    WriteText(s.extraTitle);
    WriteBlankLines(1);
  }
  // Closes the title page, so that what follows starts on a new one.
  BeginRecord(opNewPage);
}

// Without the flag or with an empty text nothing is written, not even the heading that separates
// the closing text from the report.
void CZebPrintFile::OnStreamEnd() {
  if (!(m_setup.flags & CZebReportSetup::flagLastPageText) || m_setup.lastPageText.empty()) return;
  WriteNumberedHeading("", -1, -1, 0);
  SelectFont(kFontFixed);
  WriteBlankLines(1);
  BlankLines(kBeforeChapter);
  WriteText(m_setup.lastPageText);
  WriteBlankLines(1);
}

// ---------------------------------------------------------------------------
// Headings

void CZebPrintFile::WriteHeadingFont(int level) { SelectFont(level != 0 ? kFontSubChapter : kFontChapter); }

// Level 0 is a chapter; other levels take the font and the space above of a sub-chapter.
void CZebPrintFile::WriteHeading(std::string_view text, int level) {
  WriteHeadingFont(level);
  BlankLines(level != 0 ? kBeforeSubChapter : kBeforeChapter);
  WriteNumberedHeading(text, level, -1, 0);
}

void CZebPrintFile::WriteHeadingId(UINT id, int level) { WriteHeading(LoadString(id), level); }

// Has the font and spacing of a sub-chapter heading but is written as plain text, without going
// through WriteNumberedHeading.
void CZebPrintFile::WriteTitleId(UINT id) {
  SelectFont(kFontSubChapter);
  BlankLines(kBeforeSubChapter);
  WriteTextId(id);
  WriteBlankLines(1);
}

// ---------------------------------------------------------------------------
// Values

int CZebPrintFile::FormatDecimals(const std::string& format) {
  // "%.3f" gives 3, "%d" has no point and gives 0, and "%.2e" gives 2 + 4 = 6.
  size_t point = format.find('.');
  if (point == std::string::npos) return 0;
  size_t end = point + 1;
  int decimals = 0;
  // The bound keeps the sum within an int: the largest result is 999 * 10 + 9 = 9999.
  while (end < format.size() && format[end] >= '0' && format[end] <= '9' && decimals < 1000) {
    decimals = decimals * 10 + (format[end] - '0');
    ++end;
  }
  // An exponent such as "e+05" follows the decimals and takes four more places behind the point,
  // for which the tab has to leave room.
  if (format.find_first_of("eE", end) != std::string::npos) decimals += 4;
  return decimals;
}

// With "." as the decimal sign and 3 decimals, "3.5" becomes "3.500" and "12" becomes "12.000"; a
// text with more decimals is not cut. PrintGroups pads only the texts it measures, so the column
// is wide enough for the decimal tab while the printed values stay as they are.
std::string CZebPrintFile::PadDecimals(std::string text, int decimals) const {
  std::string decimal = CVnCountrySettings::Instance().GetDecimalChar();
  // An empty sign would be found at the end of the text, and the zeros would then follow the
  // digits with no sign between them.
  if (decimal.empty()) decimal = ".";
  size_t at = text.rfind(decimal);
  if (at == std::string::npos) {
    text += decimal;
    at = text.size() - decimal.size();
  }
  size_t have = text.size() - at - decimal.size();
  if (have < static_cast<size_t>(decimals)) text.append(static_cast<size_t>(decimals) - have, '0');
  return text;
}

// A byte or int column with a value text base comes out as one of its texts, another column by its
// own format. MeasureColumnWidth makes the same choice for the range texts; change both together,
// or a column is measured by another kind of text than it prints.
std::string CZebPrintFile::ValueText(CVnPrintBinding* binding, int row, int column,
                                     UINT valueTextBase) const {
  int type = binding->GetColumnType(column);
  bool enumerated =
      valueTextBase != 0 && (type == CVnPrintBinding::typeByte || type == CVnPrintBinding::typeInt);
  return enumerated ? binding->GetCellText(row, column, 0x11, valueTextBase)
                    : binding->GetCellText(row, column, 1, 0);
}

// A value over its limit gets the marked colour behind it. The ordinary background is pushed again
// afterwards, or the following texts would be marked too.
void CZebPrintFile::WriteValue(CVnPrintBinding* binding, int row, int column, const std::string& text,
                               int tab, int alignment) {
  bool over = binding->IsCellOverLimit(row, column);
  if (over) PushBkColor(m_setup.markedFieldColor, 0);
  WriteTextAtTab(text, tab, alignment);
  if (over) PushBkColor(m_setup.drawBackgroundColor, 0);
}

// ---------------------------------------------------------------------------
// Groups

int CZebPrintFile::AddGroup(CVnPrintBinding* binding, UINT title, int level, UINT commonDescription,
                            UINT commonSymbol, UINT valueWidthText, UINT commonUnit, int flags) {
  // The count runs on after PrintGroups, so the id of a printed group does not match a group added
  // later.
  int id = m_nNextGroupId++;
  // The group keeps the pointer and PrintGroups reads the data through it, so the binding has to
  // live until then.
  m_groups.push_back(std::make_unique<CVnGroupInfo>(id, title, level, commonDescription, commonSymbol,
                                                    valueWidthText, commonUnit, flags, binding));
  return id;
}

// An id that matches no waiting group is ignored without a sign. That includes the id of a group
// already printed, so columns must be set before PrintGroups.
void CZebPrintFile::SetGroupColumn(int groupId, int column, UINT description, UINT symbol, UINT unit,
                                   UINT valueTextBase, std::intptr_t value) {
  for (auto& group : m_groups) {
    if (group->m_nId == groupId) {
      group->AddColumn(column, description, symbol, unit, valueTextBase, value);
      return;
    }
  }
}

// Does nothing itself. PrintGroups calls it just before the texts of a value; a figure area
// deferred during the call is opened after those texts by FlushPendingFrame.
void CZebPrintFile::OnGroupValue(int, const CVnGroupColInfo&, CVnPrintBinding*) {}

// Takes the groups that have data, lays out their tabs from left to right, writes their titles on
// one line and then writes value i of each group on line i. Five tabs per group hold, in order,
// the description, the symbol, values at the left, values at the right and the unit.
void CZebPrintFile::PrintGroups() {
  std::vector<std::unique_ptr<CVnGroupInfo>> groups;
  for (auto& group : m_groups) {
    if (group->m_pBinding != nullptr && group->m_pBinding->HasData()) groups.push_back(std::move(group));
  }
  // Groups without data are discarded here as well, so a batch is printed once and the next one
  // starts empty.
  m_groups.clear();
  if (groups.empty()) return;

  // A single number in one of the groups makes the values of all groups end at tab 3 of their
  // group. Only when there is none do texts start at tab 2.
  bool numbers = false;
  for (auto& g : groups) {
    for (auto& c : g->m_columns)
      numbers = numbers || IsNumberType(g->m_pBinding->GetColumnType(c->m_nColumn), c->m_nValueTextBase);
  }

  // Layout: description, symbol, value, decimal value and unit tabs.
  for (size_t k = 0; k < groups.size(); ++k) {
    CVnGroupInfo& g = *groups[k];
    CVnPrintBinding* b = g.m_pBinding;
    // The largest number of decimals in the group sets its value tab: formats "%.1f" and "%.3f"
    // give 3.
    int decimals = 0;
    for (auto& c : g.m_columns)
      decimals = std::max(decimals, FormatDecimals(b->GetColumnFormat(c->m_nColumn)));
    // A later group starts beyond the units of the one before it. Accumulator 0 still holds their
    // width from the end of the previous pass, so nothing may be measured between there and here.
    g.m_nTab[0] = k == 0 ? DefineTab(0, kRefColumnLeftIndent, 0, 0)
                         : DefineTab(kPosWidest0, groups[k - 1]->m_nTab[4], 0, 0);
    // A common text is measured in place of the columns' own labels, so groups that share it get
    // the same width whatever columns they hold. Without one the widest label counts. The member
    // pointer selects which label of a column is read.
    auto measureLabels = [&](UINT common, UINT CVnGroupColInfo::*label, int font, int amount) {
      ResetWidth(0);
      if (common != 0) {
        MeasureTextId(0, font, common, amount, kMeasureChars);
      } else {
        for (auto& c : g.m_columns) MeasureTextId(0, font, (*c).*label, amount, kMeasureChars);
      }
    };
    measureLabels(g.m_nCommonDescription, &CVnGroupColInfo::m_nDescription, kFontFixed, 2);
    g.m_nTab[1] = DefineTab(kPosWidest0, g.m_nTab[0], 0, 0);
    measureLabels(g.m_nCommonSymbol, &CVnGroupColInfo::m_nSymbol, kFontFixed, 2);
    g.m_nTab[2] = DefineTab(kPosWidest0, g.m_nTab[1], 0, 0);
    ResetWidth(0);
    for (auto& c : g.m_columns) {
      // Missing cells are not printed and must not widen the column.
      if (!b->HasCell(0, c->m_nColumn)) continue;
      std::string text = ValueText(b, 0, c->m_nColumn, c->m_nValueTextBase);
      if (decimals > 0) text = PadDecimals(text, decimals);
      MeasureText(0, kFontData, text, 2, kMeasureChars);
    }
    // The values were measured with 2 extra characters as a gap before the unit. The offset of -2
    // takes them off again, so values at the right end where the widest one does.
    g.m_nTab[3] = decimals > 0 ? DefineDecimalTab(kPosWidest0, g.m_nTab[2], kFontData, -2, decimals)
                               : DefineTab(kPosWidest0, g.m_nTab[2], kFontData, -2);
    // Tab 3 is already placed, so a width text moves the unit tab alone. Without one, accumulator
    // 0 still holds the widths of the values.
    if (g.m_nValueWidthText != 0) {
      ResetWidth(0);
      MeasureTextId(0, kFontData, g.m_nValueWidthText, 2, kMeasureChars);
    }
    g.m_nTab[4] = DefineTab(kPosWidest0, g.m_nTab[2], 0, 0);
    // Prepares the start of the next group, with 4 characters between the two; the last group
    // needs no such width.
    if (k + 1 < groups.size()) measureLabels(g.m_nCommonUnit, &CVnGroupColInfo::m_nUnit, kFontFixed, 4);
  }

  // Keeps the titles and the first line of values together; the block is ended in the pass with i
  // equal to 0.
  BeginKeepTogether(1, 0);
  bool anyTitle = false;
  for (auto& g : groups) {
    if (g->m_nTitle == 0) continue;
    bool numbered = (g->m_nFlags & CVnGroupInfo::kNumberedTitle) != 0;
    if (numbered) {
      WriteHeadingFont(g->m_nLevel);
      // The titles share one line, so the space above is written for the first of them only, and
      // its level decides how much.
      if (!anyTitle) BlankLines(g->m_nLevel != 0 ? kBeforeSubChapter : kBeforeChapter);
      WriteNumberedHeadingId(g->m_nTitle, g->m_nLevel, g->m_nTab[0], 0);
    } else {
      SelectFont(kFontSubChapter);
      if (!anyTitle) BlankLines(kBeforeSubChapter);
      WriteTextIdAtTab(g->m_nTitle, g->m_nTab[0], 0);
    }
    anyTitle = true;
  }
  if (anyTitle) WriteBlankLines(1);

  bool firstValue = true;
  // The groups stand side by side: with 3 and 5 columns there are 5 lines, the last 2 with values
  // of the second group only. The loop ends at the first index that no group reaches.
  for (size_t i = 0;; ++i) {
    bool more = false;
    for (auto& g : groups) more = more || g->m_columns.size() > i;
    if (!more) break;
    for (auto& g : groups) {
      if (g->m_columns.size() <= i) continue;
      CVnGroupColInfo& c = *g->m_columns[i];
      CVnPrintBinding* b = g->m_pBinding;
      if (!b->HasCell(0, c.m_nColumn)) continue;
      SelectFont(kFontFixed);
      if (firstValue) BlankLines(kBeforeParagraph);
      firstValue = false;
      OnGroupValue(g->m_nId, c, b);
      if (c.m_nDescription != 0) WriteTextIdAtTab(c.m_nDescription, g->m_nTab[0], 0);
      if (c.m_nSymbol != 0) WriteTextIdAtTab(c.m_nSymbol, g->m_nTab[1], 0);
      if (c.m_nUnit != 0) WriteTextIdAtTab(c.m_nUnit, g->m_nTab[4], 0);
      SelectFont(kFontData);
      int type = b->GetColumnType(c.m_nColumn);
      std::string text = ValueText(b, 0, c.m_nColumn, c.m_nValueTextBase);
      bool left = !numbers && (IsTextKind(type, c.m_nValueTextBase) || c.m_nValueTextBase != 0);
      WriteValue(b, 0, c.m_nColumn, text, left ? g->m_nTab[2] : g->m_nTab[3], left ? 0 : 1);
      FlushPendingFrame();
    }
    if (i == 0) BeginRecord(opKeepTogetherEnd);
    // The line is ended even if a missing cell left it without text; the tables skip such a line.
    WriteBlankLines(1);
  }
  // Ends the block when no group has a column, as the loop then stops before its own end record.
  BeginRecord(opKeepTogetherEnd);
  for (auto& g : groups) {
    DeleteTab(g->m_nTab[2]);
    DeleteTab(g->m_nTab[3]);
    DeleteTab(g->m_nTab[4]);
  }
}

// ---------------------------------------------------------------------------
// Tables

int CZebPrintFile::AddTable(CVnPrintBinding* binding, UINT title, int level, UINT rowNumberHeader,
                            int rowNumberHeaderRow, int explanationHeaderRow, int flags) {
  // Tables and groups are counted apart, so a table and a group can carry the same id.
  int id = m_nNextTableId++;
  m_tables.push_back(std::make_unique<CVnTableInfo>(id, title, level, rowNumberHeader, rowNumberHeaderRow,
                                                    explanationHeaderRow, flags, binding));
  return id;
}

// As with groups, an id that matches no waiting table is ignored. Columns must be added before
// PrintTables, which empties the list.
void CZebPrintFile::AddTableColumn(int tableId, int column, UINT description, UINT header0, UINT header1,
                                   UINT header2, UINT widthText, UINT valueTextBase, int alignment) {
  for (auto& table : m_tables) {
    if (table->m_nId == tableId) {
      table->AddColumn(column, description, header0, header1, header2, widthText, valueTextBase, alignment);
      return;
    }
  }
}

// WriteTableDataLines asks this for each record of each table. FALSE leaves the record out of
// print, but it still counts in the row count and in the row numbers.
BOOL CZebPrintFile::IncludeTableRow(int row, CVnPrintBinding* binding) {
  return binding->IncludeRow(row) ? TRUE : FALSE;
}

void CZebPrintFile::PrintTables() {
  TableList tables = TakePrintableTables();
  if (tables.empty()) return;
  // Each table beside the one before it.
  for (size_t k = 0; k < tables.size(); ++k) LayOutTable(*tables[k], k == 0 ? nullptr : tables[k - 1].get());

  // The titles and header rows are kept together with the first data line.
  BeginKeepTogether(1, 0);
  WriteTableTitles(tables);
  WriteTableHeaderRows(tables);
  WriteTableDataLines(tables);
  EndRepeatedTableHeader();
  BeginRecord(opKeepTogetherEnd);
  WriteTableExplanations(*tables.front());
  // Comes last, because the explanations are still written at the first table's tabs.
  DeleteTableTabs(tables);
}

// A table is printed only with a binding that has data and at least one row. The rest are
// destroyed when the list is cleared, so they do not turn up in a later batch.
CZebPrintFile::TableList CZebPrintFile::TakePrintableTables() {
  TableList tables;
  for (auto& table : m_tables) {
    CVnPrintBinding* b = table->m_pBinding;
    if (b != nullptr && b->HasData() && b->GetRowCount() > 0) tables.push_back(std::move(table));
  }
  m_tables.clear();
  return tables;
}

// The start beside another table is measured from that table's own tabs, so the tables have to be
// laid out from left to right.
void CZebPrintFile::LayOutTable(CVnTableInfo& table, const CVnTableInfo* previous) {
  table.m_nStartTab = previous ? DefineStartTabBeside(*previous) : DefineTab(0, kRefColumnLeftIndent, 0, 0);
  LayOutTableColumns(table);
  // Set only when explanations are on. The later uses test the same flag, so it must not change
  // while the tables are being printed.
  if (m_bTableExplanations) table.m_nExplanationTab = DefineExplanationTab(table);
}

// A table starts after the previous one's title, column span and
// explanations, whichever is widest, plus four characters.
int CZebPrintFile::DefineStartTabBeside(const CVnTableInfo& previous) {
  ResetWidth(0);
  // Has to choose the same font as WriteTableTitles, or the measured width would not be that of
  // the printed title: the chapter font just for a numbered title at level 0.
  bool chapter = (previous.m_nFlags & CVnTableInfo::kNumberedTitle) && previous.m_nLevel == 0;
  MeasureTextId(0, chapter ? kFontChapter : kFontSubChapter, previous.m_nTitle, 4, kMeasureChars);
  MeasureTabSpan(0, kFontData, previous.m_nStartTab, previous.m_nEndTab, 4, kMeasureChars);
  if (m_bTableExplanations && !(previous.m_nFlags & CVnTableInfo::kNoExplanation)) {
    for (auto& c : previous.m_columns) {
      // The fourth argument is a tab here and not a number of characters: the description is
      // printed at the explanation tab, so its reach is counted from there.
      MeasureTextId(0, kFontExplanation, c->m_nDescription, previous.m_nExplanationTab,
                    kMeasureClear | kMeasureTabId);
    }
  }
  return DefineTab(kPosWidest0, previous.m_nStartTab, 0, 0);
}

// The row-number column, then each column after the one before it; the end
// tab lies the last column's width beyond its start.
void CZebPrintFile::LayOutTableColumns(CVnTableInfo& table) {
  int previous = table.m_nStartTab;
  if (table.m_nFlags & CVnTableInfo::kRowNumbers) previous = DefineRowNumberTab(table);
  for (size_t k = 0; k < table.m_columns.size(); ++k) {
    CVnTableColInfo& c = *table.m_columns[k];
    // Must come before MeasureColumnWidth, which clears accumulator 2: up to that call it holds
    // the width of the column before. In the same way the end tab below relies on the last
    // column's width being left in it.
    c.m_nStartTab = k == 0 ? previous : DefineColumnStartTab(*table.m_columns[k - 1]);
    MeasureColumnWidth(table.m_pBinding, c);
    DefineColumnTabs(table.m_pBinding, c);
  }
  int last = table.m_columns.empty() ? previous : table.m_columns.back()->m_nStartTab;
  table.m_nEndTab = DefineTab(kPosWidest2, last, 0, 0);
}

// The first column starts beyond the row numbers: their header, or the
// widest number.
int CZebPrintFile::DefineRowNumberTab(const CVnTableInfo& table) {
  ResetWidth(1);
  if (table.m_nRowNumberHeader != 0) {
    MeasureTextId(1, kFontTableHeader, table.m_nRowNumberHeader, 1, kMeasureChars);
  } else {
    MeasureText(1, kFontData, std::to_string(std::max(table.m_pBinding->GetRowCount() - 1, 0)), 1,
                kMeasureChars);
  }
  return DefineTab(kPosWidest1, table.m_nStartTab, 0, 0);
}

// A column starts the width text of the one before it beyond that one's
// start, or without a width text that one's measured width.
int CZebPrintFile::DefineColumnStartTab(const CVnTableColInfo& before) {
  // A width text takes the place of the measured width altogether, so a column can be given more
  // or less room than its range and headers need.
  if (before.m_nWidthText == 0) return DefineTab(kPosWidest2, before.m_nStartTab, 0, 0);
  ResetWidth(1);
  MeasureTextId(1, kFontTableHeader, before.m_nWidthText, 1, kMeasureChars);
  return DefineTab(kPosWidest1, before.m_nStartTab, 0, 0);
}

// The column's width in accumulator 2: its smallest and largest allowed
// values, "****" and its header texts.
void CZebPrintFile::MeasureColumnWidth(CVnPrintBinding* binding, const CVnTableColInfo& column) {
  int type = binding->GetColumnType(column.m_nColumn);
  bool enumerated =
      column.m_nValueTextBase != 0 && (type == CVnPrintBinding::typeByte || type == CVnPrintBinding::typeInt);
  std::string low, high;
  if (type != CVnPrintBinding::typeNone) {
    // The width comes from the limits and not from the records, so it does not change with the
    // data printed. A typeNone column has no range; both texts stay empty, and "****" and the
    // headers decide.
    binding->GetRangeTexts(column.m_nColumn, low, high, enumerated ? 0x11 : 1,
                           enumerated ? column.m_nValueTextBase : 0);
  }
  ResetWidth(2);
  MeasureText(2, kFontData, low, 1, kMeasureChars);
  MeasureText(2, kFontData, high, 1, kMeasureChars);
  MeasureText(2, kFontData, "****", 1, kMeasureChars);
  for (UINT header : column.m_nHeader) {
    if (header != 0) MeasureTextId(2, kFontTableHeader, header, 1, kMeasureChars);
  }
}

// The alignment the column asks for, else its type's; then the header and
// value tabs by type: a decimal tab for the values of float and double
// columns with decimals, texts one data character beyond the position.
void CZebPrintFile::DefineColumnTabs(CVnPrintBinding* binding, CVnTableColInfo& column) {
  int type = binding->GetColumnType(column.m_nColumn);
  int alignment;
  // When several bits are set, left comes before right and right before centre.
  if (column.m_nAlignment & CVnTableColInfo::kAlignLeft) {
    alignment = 0;
  } else if (column.m_nAlignment & CVnTableColInfo::kAlignRight) {
    alignment = 1;
  } else if (column.m_nAlignment & CVnTableColInfo::kAlignCentre) {
    alignment = 2;
  } else {
    alignment = IsNumberType(type, column.m_nValueTextBase) ? 1 : 0;
  }
  column.m_nValueAlignment = alignment;
  // A right-aligned column has its tabs at the far edge, which is read from accumulator 2, so
  // MeasureColumnWidth must have just run for this same column.
  int position = alignment == 1 ? kPosWidest2 : alignment == 2 ? kPosWidest1 : 0;
  if (type == CVnPrintBinding::typeFloat || type == CVnPrintBinding::typeDouble) {
    column.m_nHeaderTab = DefineTab(position, column.m_nStartTab, 0, 0);
    int decimals = FormatDecimals(binding->GetColumnFormat(column.m_nColumn));
    // With "%.2f" the values get a decimal tab for 2 places and the header a plain tab at the same
    // position. With "%.0f" one tab serves both.
    column.m_nValueTab = decimals > 0 ? DefineDecimalTab(position, column.m_nStartTab, kFontData, 0, decimals)
                                      : column.m_nHeaderTab;
  } else if (IsNumberType(type, column.m_nValueTextBase)) {
    column.m_nHeaderTab = column.m_nValueTab = DefineTab(position, column.m_nStartTab, 0, 0);
  } else {
    column.m_nHeaderTab = column.m_nValueTab = DefineTab(position, column.m_nStartTab, kFontData, 1);
  }
}

// The explanations' texts start beyond the widest key: the columns' headers
// in the table's explanation row.
int CZebPrintFile::DefineExplanationTab(const CVnTableInfo& table) {
  ResetWidth(0);
  for (auto& c : table.m_columns) {
    UINT key = ExplanationKey(table, *c);
    if (key != 0) MeasureTextId(0, kFontExplanation, key, 1, kMeasureChars);
  }
  return DefineTab(kPosWidest0, table.m_nStartTab, 0, 0);
}

void CZebPrintFile::WriteTableTitles(const TableList& tables) {
  bool anyTitle = false;
  for (auto& t : tables) {
    if (t->m_nTitle == 0) continue;
    if (t->m_nFlags & CVnTableInfo::kNumberedTitle) {
      WriteHeadingFont(t->m_nLevel);
      // The titles stand on one line, so only the first brings blank lines.
      if (!anyTitle) BlankLines(t->m_nLevel != 0 ? kBeforeSubChapter : kBeforeChapter);
      WriteNumberedHeadingId(t->m_nTitle, t->m_nLevel, t->m_nStartTab, 0);
    } else {
      SelectFont(kFontSubChapter);
      if (!anyTitle) BlankLines(kBeforeSubChapter);
      WriteTextIdAtTab(t->m_nTitle, t->m_nStartTab, 0);
    }
    anyTitle = true;
  }
  if (anyTitle) WriteBlankLines(1);
}

// Header rows 0 to 2 over all tables side by side; the first header text
// marks where a repeated header starts.
void CZebPrintFile::WriteTableHeaderRows(const TableList& tables) {
  // Handed by reference to the calls below, so the start of the header is written once for the
  // three rows of all tables.
  bool headerStarted = false;
  for (int r = 0; r < 3; ++r) {
    bool rowWritten = false;
    for (auto& t : tables) {
      // The call has to be made for each table. Written as rowWritten || WriteTableHeaderRow(...),
      // it would be skipped for the tables to the right once one had written.
      if (WriteTableHeaderRow(*t, r, headerStarted)) rowWritten = true;
    }
    if (rowWritten) {
      FlushPendingFrame();
      WriteBlankLines(1);
    }
  }
}

// One table's part of header row r: the row-number header and the columns'
// header texts of the row. TRUE when anything was written.
bool CZebPrintFile::WriteTableHeaderRow(const CVnTableInfo& table, int r, bool& headerStarted) {
  bool rowNumberHere = (table.m_nFlags & CVnTableInfo::kRowNumbers) && table.m_nRowNumberHeader != 0 &&
                       table.m_nRowNumberHeaderRow == r;
  // Leaves before startHeader can run, so a row this table does not use opens no header.
  if (!table.m_bRowUsed[r] && !rowNumberHere) return false;
  // The mark goes ahead of the font and the blank lines, so both belong to the part that is
  // repeated.
  auto startHeader = [&] {
    if (headerStarted) return;
    headerStarted = true;
    if (m_bRepeatTableHeader) BeginRecord(opTableHeaderMark);
    SelectFont(kFontTableHeader);
    BlankLines(kBeforeHeading);
  };
  bool written = false;
  if (rowNumberHere) {
    startHeader();
    WriteTextIdAtTab(table.m_nRowNumberHeader, table.m_nStartTab, 0);
    written = true;
  }
  for (auto& c : table.m_columns) {
    if (c->m_nHeader[r] == 0) continue;
    startHeader();
    WriteTextIdAtTab(c->m_nHeader[r], c->m_nHeaderTab, c->m_nValueAlignment);
    written = true;
  }
  return written;
}

// Line i holds record i of every table that has it and lets it print. The
// keep-together block ends after the first line; after the last the
// repeated header ends.
void CZebPrintFile::WriteTableDataLines(const TableList& tables) {
  // Counts records whether they are printed or not: tables with 3 and 5 records give 5 passes.
  auto anyHasRow = [&tables](int i) {
    bool any = false;
    for (auto& t : tables) any = any || t->m_pBinding->GetRowCount() > i;
    return any;
  };
  bool dataStarted = false;
  for (int i = 0; anyHasRow(i); ++i) {
    bool written = false;
    for (auto& t : tables) {
      CVnPrintBinding* b = t->m_pBinding;
      if (b->GetRowCount() <= i || !IncludeTableRow(i, b)) continue;
      // The header part ends before the data font and spacing are written, so neither is repeated
      // with it. This waits for the first record that is let through, which need not be record 0.
      if (!dataStarted) {
        dataStarted = true;
        if (m_bRepeatTableHeader) BeginRecord(opTableHeaderEnd);
        SelectFont(kFontData);
        BlankLines(kBeforeTableBody);
      }
      // As in the header rows, the call is made for each table and only its result is gathered.
      if (WriteTableRow(*t, i)) written = true;
      FlushPendingFrame();
    }
    // Goes by the number of records and not by what is printed, so the header is ended even if the
    // last record is left out. The end comes ahead of the last line's own line end.
    if (!anyHasRow(i + 1)) EndRepeatedTableHeader();
    if (i == 0) BeginRecord(opKeepTogetherEnd);
    // A record that no table prints takes up no line.
    if (written) WriteBlankLines(1);
  }
}

// The row number and every existing cell of record i. TRUE when anything
// was written.
bool CZebPrintFile::WriteTableRow(const CVnTableInfo& table, int i) {
  CVnPrintBinding* b = table.m_pBinding;
  bool written = false;
  if (table.m_nFlags & CVnTableInfo::kRowNumbers) {
    // Numbers follow the records, counted from 1, so a record left out shows as a gap: without
    // record 1 the lines read 1, 3.
    WriteIntAtTab(i + 1, nullptr, table.m_nStartTab, 0);
    written = true;
  }
  for (auto& c : table.m_columns) {
    // A missing cell does not shift the others, as each value is written at its own column's tab.
    if (!b->HasCell(i, c->m_nColumn)) continue;
    WriteValue(b, i, c->m_nColumn, ValueText(b, i, c->m_nColumn, c->m_nValueTextBase), c->m_nValueTab,
               c->m_nValueAlignment);
    written = true;
  }
  return written;
}

// Without repeated headers no mark was written, so there is nothing to end or clear.
void CZebPrintFile::EndRepeatedTableHeader() {
  if (!m_bRepeatTableHeader) return;
  BeginRecord(opTableHeaderEnd);
  BeginRecord(opTableHeaderClear);
}

// The explanations of the first table only: each column's key and
// description, one per line.
void CZebPrintFile::WriteTableExplanations(const CVnTableInfo& first) {
  if (!m_bTableExplanations || (first.m_nFlags & CVnTableInfo::kNoExplanation)) return;
  bool started = false;
  for (auto& c : first.m_columns) {
    // Font and spacing wait for the first column, so a table without columns adds no empty space.
    if (!started) {
      SelectFont(kFontExplanation);
      BlankLines(kBeforeParagraph);
      started = true;
    }
    WriteTextIdAtTab(ExplanationKey(first, *c), first.m_nStartTab, 0);
    // A column without a description still gets its line with the key alone. The colon belongs to
    // the text at the explanation tab, so the colons line up below each other.
    if (c->m_nDescription != 0)
      WriteTextAtTab(": " + LoadString(c->m_nDescription), first.m_nExplanationTab, 0);
    WriteBlankLines(1);
  }
}

// Every tab the tables defined, once each.
void CZebPrintFile::DeleteTableTabs(const TableList& tables) {
  std::vector<int> tabs;
  for (auto& t : tables) {
    tabs.push_back(t->m_nStartTab);
    if (m_bTableExplanations) tabs.push_back(t->m_nExplanationTab);
    for (auto& c : t->m_columns) {
      tabs.push_back(c->m_nStartTab);
      tabs.push_back(c->m_nHeaderTab);
      tabs.push_back(c->m_nValueTab);
    }
  }
  std::vector<int> deleted;
  for (int tab : tabs) {
    // Tabs can be shared: an int column has one tab for header and values, and without row numbers
    // the first column starts at the table's own tab. With explanations off, start tab 5 and value
    // tab 6 give the list 5, 5, 6, 6, from which 5 and 6 are deleted once each.
    if (std::find(deleted.begin(), deleted.end(), tab) != deleted.end()) continue;
    deleted.push_back(tab);
    DeleteTab(tab);
  }
}
