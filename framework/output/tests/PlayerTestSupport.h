#pragma once
// Reports for the print player's tests: a report of chapters with headings,
// text, tables with repeated headers, groups kept together and figures,
// written by the report writer into a memory stream, and its pages played on
// a recording printer device context, one recording per page.

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakePrintBinding.h"
#include "framework/output/VnPrintJob.h"
#include "framework/output/VnPrinter.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/gui/Font.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/RecordingDC.h"

// A5 paper at 254 pixels per inch: one pixel is a tenth of a millimetre.
// The printer cannot print the outer 25 mm on the left (more than the
// report's margin there) and 5 mm on the other sides: the printable area is
// 1130 x 2000 pixels.
inline CDeviceCaps PlayerTestCaps() { return CDeviceCaps::Printer(1480, 2100, 254, 250, 50, 50, 50); }

inline LOGFONT PlayerTestFont(int weight = FW_NORMAL) {
  LOGFONT lf;
  lf.lfWeight = weight;
  lf.SetFaceName(kFixedMetricsFace);
  return lf;
}

// Page set-up of the test reports: 20 mm margins, page numbers with a prefix
// and the running chapter heading in the header, a footer text, the twelve
// text types of the report in the fixed test font.
inline CZebReportSetup PlayerTestSetup(long flags) {
  CZebReportSetup s;
  s.flags = flags;
  s.topMargin = s.bottomMargin = s.leftMargin = s.rightMargin = 20.0f;
  s.penWidth = 0.3f;
  s.pageNumberPrefix = "Side ";
  s.footerText = "Bunntekst";
  s.companyName = "Byggfirma AS";
  const int sizes[12] = {140, 100, 120, 90, 90, 140, 120, 100, 110, 100, 100, 90};
  for (int size : sizes) s.fonts.push_back({PlayerTestFont(size >= 120 ? FW_BOLD : FW_NORMAL), size, 0});
  s.blankLines = {1, 1, 2, 1, 1, 1, 0};
  s.printTime = CTime(2026, 12, 13, 14, 5, 9);
  return s;
}

inline constexpr long kPlayerTestFlags =
    CZebReportSetup::flagNewPageAtChapter | CZebReportSetup::flagRepeatTableHeader |
    CZebReportSetup::flagTableOfContents | CZebReportSetup::flagPageFrame | CZebReportSetup::flagFigureFrame |
    CZebReportSetup::flagHeaderPageNumber | CZebReportSetup::flagHeaderCompanyName |
    CZebReportSetup::flagHeaderChapter | CZebReportSetup::flagHeaderRuleAfter |
    CZebReportSetup::flagFooterText | CZebReportSetup::flagFooterRuleBefore |
    CZebReportSetup::flagFirstCompanyName;

// The grid bindings the report's tables and groups print; they live as long
// as the report's stream is written.
struct PlayerTestData {
  CFakePrintBinding loads;
  CFakePrintBinding section;
  PlayerTestData() {
    loads.rows = 100;
    loads.columns[0] = {CVnPrintBinding::typeText, "", {}, "", "", {}};
    loads.columns[1] = {CVnPrintBinding::typeDouble, "%.2f", {}, "0,00", "999,99", {}};
    loads.columns[2] = {CVnPrintBinding::typeDouble, "%.1f", {}, "0,0", "99,9", {}};
    for (int i = 0; i < loads.rows; ++i) {
      loads.columns[0].texts.push_back("Last " + std::to_string(i + 1));
      loads.columns[1].texts.push_back(std::to_string(i * 7 % 100) + "," + std::to_string(10 + i % 90));
      loads.columns[2].texts.push_back(std::to_string(i % 10) + "," + std::to_string(i % 7));
    }
    section.rows = 1;
    section.columns[0] = {CVnPrintBinding::typeDouble, "%.1f", {"200,0"}, "", "", {}};
    section.columns[1] = {CVnPrintBinding::typeDouble, "%.1f", {"450,0"}, "", "", {}};
    section.columns[2] = {CVnPrintBinding::typeDouble, "%.3f", {"1,875"}, "", "", {}};
  }
};

// One chapter: a level-0 heading, a paragraph that wraps, a table of
// `rows` loads, a group, a level-1 heading with a framed figure area.
inline void WritePlayerTestChapter(CZebPrintFile& f, PlayerTestData& data, int chapter, int rows) {
  f.WriteHeading("Kapittel " + std::to_string(chapter), 0);
  f.WriteBlankLines(1);
  f.SelectFont(9);
  f.WriteText(
      "Bjelken er kontrollert for lastkombinasjonene i bruddgrensetilstanden og i bruksgrensetilstanden, med "
      "lastfaktorer etter standarden.");
  f.WriteBlankLines(1);
  data.loads.rows = rows;
  int t =
      f.AddTable(&data.loads, 27386, 1, 0, 0, 0, CVnTableInfo::kNumberedTitle | CVnTableInfo::kRowNumbers);
  f.AddTableColumn(t, 0, 27378, 27382, 0, 0, 0, 0, 0);
  f.AddTableColumn(t, 1, 27379, 27383, 27389, 0, 0, 0, 0);
  f.AddTableColumn(t, 2, 27380, 27385, 0, 0, 0, 0, 0);
  f.PrintTables();
  int g = f.AddGroup(&data.section, 27381, 1, 0, 0, 0, 0, CVnGroupInfo::kNumberedTitle);
  f.SetGroupColumn(g, 0, 27378, 27380, 27389, 0, 0);
  f.SetGroupColumn(g, 1, 27379, 27382, 27389, 0, 0);
  f.SetGroupColumn(g, 2, 27385, 27383, 27389, 0, 0);
  f.PrintGroups();
  f.WriteHeading("Figur " + std::to_string(chapter), 1);
  f.WriteBlankLines(1);
  // A figure at the column's left, moved right of the text printed beside
  // it; the text goes on below it.
  f.SetWorldWindow(600, 300, 20, 20, 100.0f, 50.0f, 1000.0f, 500.0f, 0x20 | 0x4);
  f.SelectFont(10);
  f.WriteText("Bjelke:\n");
  f.PushPen(PS_SOLID, 3, RGB(0, 0, 255), TRUE);
  f.MoveTo(-100, 0);
  f.LineTo(900, 0);
  f.DimensionLine(-100, -30, 900, -30, 5000.0f, "%.0f", 1 | 0x10);
  f.Arrow(400, 300, 400, 10, 1);
  f.FilledCircle(-100, 0, RGB(255, 0, 0), 0, -1, chapter, 1 | 8 | 0x10);
  f.PopPen();
  f.TextOut(0, 200, "q = 2,5 kN/m");
  f.EndFigureArea();
  f.WriteBlankLines(1);
}

// A report of the chapters, written and closed.
inline std::unique_ptr<CZebPrintFile> WritePlayerTestReport(PlayerTestData& data, long flags,
                                                            const std::vector<int>& tableRows) {
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  auto f = std::make_unique<CZebPrintFile>();
  f->SetReportSetup(PlayerTestSetup(flags));
  f->Open(nullptr, CVnPrintFile::targetMemory);
  for (size_t i = 0; i < tableRows.size(); ++i)
    WritePlayerTestChapter(*f, data, static_cast<int>(i) + 1, tableRows[i]);
  f->Close();
  return f;
}

// Plays pages on a recording printer device context and keeps each page's
// recorded calls.
class PagePlayer {
 public:
  explicit PagePlayer(CVnPrintFile& stream, const CDeviceCaps& caps = PlayerTestCaps()) : dc(caps, TRUE) {
    attached = printer.Attach(&stream);
    printer.BeginPrinting(&dc, &info);
  }

  // The recorded calls of the page; empty when the page does not exist
  // (missing is then set).
  std::vector<std::string> Play(int page, bool* missing = nullptr) {
    info.m_nCurPage = static_cast<UINT>(page);
    dc.ClearRecording();
    bool exists = printer.PreparePage(&dc, &info);
    if (missing) *missing = !exists;
    if (exists) {
      dc.ClearRecording();
      printer.PlayPage(&dc, &info);
    }
    std::vector<std::string> out = dc.GetRecording();
    dc.ClearRecording();
    return out;
  }

  // Every page in order up to the last.
  std::vector<std::vector<std::string>> PlayAll(int limit = 1000) {
    std::vector<std::vector<std::string>> pages;
    for (int p = 1; p <= limit; ++p) {
      bool missing = false;
      std::vector<std::string> page = Play(p, &missing);
      if (missing) break;
      pages.push_back(std::move(page));
    }
    return pages;
  }

  CRecordingDC dc;
  CPrintInfo info;
  CVnPrinter printer;
  BOOL attached = FALSE;
};

// The recorded texts of a page, in order.
inline std::vector<std::string> PageTexts(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    if (c.rfind("TextOut ", 0) != 0) continue;
    size_t quote = c.find('"');
    if (quote != std::string::npos) out.push_back(c.substr(quote + 1, c.size() - quote - 2));
  }
  return out;
}

// The standard output of a shell command of the test (pdfinfo, pdftotext on
// a PDF the test printed).
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}
