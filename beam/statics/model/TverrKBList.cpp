/*
 * Prints the section results of one span for one load combination as a nine-column table, and
 * decides which sections count as table rows by their shown flag.
 */
#include "beam/statics/model/TverrKBList.h"

#include "beam/statics/grids/TKombKBSnittInfo.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/report/PrintLabelValue.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/VnTableInfo.h"
#include "framework/output/ZebPrintFile.h"

IMPLEMENT_SERIAL(CTverrKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

CTverrKBList::CTverrKBList() = default;
CTverrKBList::~CTverrKBList() = default;

BOOL CTverrKBList::IncludeTableRow(int row, CVnSpreadInfo*) {
  CVnRecord* section = GetRecordAt(row);
  // A row without a record is left out, just like a section whose flag is 0.
  return section && section->GetInt(CVnTverrElem::kColShown) != 0;
}

void CTverrKBList::PrintSectionResults(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                                       int spanIndex, BOOL& firstTable) {
  if (!file) return;
  CTKombKBSnittInfo info;
  info.SetSpan(GetRunRecord(), spanIndex, combination, extremesIndex);
  PrintSpanHeading(file, spanIndex, -1);
  CVnSpreadPrintBinding binding(&info);
  // Only the first table of a run carries the explanation. The caller keeps firstTable across
  // calls, and a call without a file leaves it unchanged.
  const int table = file->AddTable(&binding, 0, 0, 0, 0, 1, firstTable ? 0 : CVnTableInfo::kNoExplanation);
  struct Column {
    int column;
    UINT description, group, shortHeader;
  };
  // Each entry gives the column, then the text ids of its description, group and short header.
  // Columns 2, 4, 6 and 8 share group text 1330.
  const Column columns[] = {{0, 1490, 0, 1492},    {1, 1494, 1326, 1496}, {2, 1498, 1330, 1500},
                            {3, 1502, 1327, 1504}, {4, 1506, 1330, 1508}, {5, 1510, 1328, 1512},
                            {6, 1514, 1330, 1516}, {7, 1518, 1329, 1520}, {8, 1522, 1330, 1524}};
  for (const Column& c : columns)
    file->AddTableColumn(table, c.column, c.description, c.group, c.shortHeader, 0, 0, 0, 0);
  file->PrintTables();
  firstTable = FALSE;
}
