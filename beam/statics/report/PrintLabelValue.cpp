/*
 * Writes label and value lines for the report, with PrintSpanHeading turning a span index into the
 * text that PrintLabelValue then sets as a plain line or a heading.
 */
#include "beam/statics/report/PrintLabelValue.h"

#include <string>

#include "framework/output/ZebPrintFile.h"
#include "platform/base/StringTable.h"

namespace {

// Print font of headings other than chapters, and the blank lines before
// them.
constexpr int kOtherHeadingFont = 8;
constexpr int kBeforeOtherHeadings = 4;

}  // namespace

int GetReportBlankLines(CZebPrintFile* file, int place) {
  const std::vector<int>& lines = file->GetReportSetup().blankLines;
  // Place 4 needs at least five entries in the setup; a shorter table gives 0.
  return place >= 0 && place < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(place)] : 0;
}

void PrintLabelValue(CZebPrintFile* file, UINT labelId, std::string_view text, int level) {
  if (!file) return;
  const std::string line = LoadString(labelId) + ": " + std::string(text);
  if (level == -1) {
    file->SelectFont(kOtherHeadingFont);
    file->WriteBlankLines(GetReportBlankLines(file, kBeforeOtherHeadings));
    file->WriteText(line);
  } else {
    file->WriteHeading(line, level);
  }
  file->WriteBlankLines(1);
}

void PrintSpanHeading(CZebPrintFile* file, int spanIndex, int level) {
  constexpr UINT kSpanNumber = 1256;  // "Feltnummer"
  // Indices count from 0 but the report counts spans from 1, so index 0 prints as 1.
  PrintLabelValue(file, kSpanNumber, std::to_string(spanIndex + 1), level);
}
