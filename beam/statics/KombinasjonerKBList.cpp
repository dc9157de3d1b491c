/*
 * Registers the combination list for serialization under schema 510, with a report chapter that
 * prints nothing.
 */
#include "beam/statics/KombinasjonerKBList.h"

IMPLEMENT_SERIAL(CKombinasjonerKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

CKombinasjonerKBList::CKombinasjonerKBList() = default;
CKombinasjonerKBList::~CKombinasjonerKBList() = default;

void CKombinasjonerKBList::PrintAll(CZebPrintFile*) {}
