/*
 * Provides a printout that does nothing until a derived list overrides it.
 */
#include "timber/material/TreMaterVnList.h"

IMPLEMENT_SERIAL(CTreMaterVnList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

CTreMaterVnList::CTreMaterVnList() = default;
CTreMaterVnList::~CTreMaterVnList() = default;

void CTreMaterVnList::Print(CZebPrintFile*) {}
