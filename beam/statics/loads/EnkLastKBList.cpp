/*
 * Registers the list class for serialization; its behaviour is inherited.
 */
#include "beam/statics/loads/EnkLastKBList.h"

IMPLEMENT_SERIAL(CEnkLastKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

CEnkLastKBList::CEnkLastKBList() = default;
CEnkLastKBList::~CEnkLastKBList() = default;
