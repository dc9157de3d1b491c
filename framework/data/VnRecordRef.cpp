#include "framework/data/VnRecordRef.h"

IMPLEMENT_SERIAL(CVnRecordRef, CObject, VERSIONABLE_SCHEMA | 510)
