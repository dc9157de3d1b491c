/*
 * Answers TRUE without looking at the combination, so a plain extremes record accepts each one and
 * keeps nothing.
 */
#include "beam/statics/results/OpplExtKreftRec.h"

IMPLEMENT_SERIAL(COpplExtKreftRec, COpplKKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplExtKreftRec)

COpplExtKreftRec::COpplExtKreftRec() = default;
COpplExtKreftRec::~COpplExtKreftRec() = default;

BOOL COpplExtKreftRec::TakeExtremes(COpplKKreftRec*) { return TRUE; }
