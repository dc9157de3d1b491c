/*
 * Decides row by row which section points a table shows; a row index without a record is left out.
 */
#include "beam/statics/TverrKBList.h"

#include "beam/statics/VnTverrElem.h"

IMPLEMENT_SERIAL(CTverrKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

CTverrKBList::CTverrKBList() = default;
CTverrKBList::~CTverrKBList() = default;

BOOL CTverrKBList::IncludeTableRow(int row, CVnSpreadInfo*) {
  CVnRecord* section = GetRecordAt(row);
  return section && section->GetInt(CVnTverrElem::kColShown) != 0;
}
