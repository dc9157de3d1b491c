#pragma once
// One labelled line of the statics report: the label, ": " and the text.
// With level -1 it is a plain line in font 8 after the blank lines before
// other headings; with another level it is a heading of that level. One blank
// line follows either way.

#include <string_view>

#include "platform/base/Types.h"

class CZebPrintFile;

void PrintLabelValue(CZebPrintFile* file, UINT labelId, std::string_view text, int level);
// "Feltnummer: n" for the span at the index, in the same manner.
void PrintSpanHeading(CZebPrintFile* file, int spanIndex, int level);

// The blank lines of a place of the report (0 when the setup has none).
int GetReportBlankLines(CZebPrintFile* file, int place);
