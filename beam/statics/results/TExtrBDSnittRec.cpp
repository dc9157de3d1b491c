/*
 * Registers the class for serialization and gives a neutral TakeExtremes that reports success
 * without touching its argument.
 */
#include "beam/statics/results/TExtrBDSnittRec.h"

IMPLEMENT_SERIAL(CTExtrBDSnittRec, CTKombSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTExtrBDSnittRec)

CTExtrBDSnittRec::CTExtrBDSnittRec() = default;
CTExtrBDSnittRec::~CTExtrBDSnittRec() = default;

BOOL CTExtrBDSnittRec::TakeExtremes(CTKombSnittRec*) { return TRUE; }
