/*
 * Adds to the node results a TakeExtremes that accepts any record and changes nothing, for derived
 * records to override.
 */
#include "beam/statics/results/KnutExtForskyRec.h"

IMPLEMENT_SERIAL(CKnutExtForskyRec, CKnutKForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutExtForskyRec)

CKnutExtForskyRec::CKnutExtForskyRec() = default;
CKnutExtForskyRec::~CKnutExtForskyRec() = default;

BOOL CKnutExtForskyRec::TakeExtremes(CKnutKForskyRec*) { return TRUE; }
