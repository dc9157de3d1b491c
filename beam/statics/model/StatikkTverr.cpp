/*
 * Gives a section point's statics object its serializable class, with queries that do nothing and
 * return zero unless a derived class overrides them.
 */
#include "beam/statics/model/StatikkTverr.h"

IMPLEMENT_SERIAL(CStatikkTverr, CStatikkObject, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStatikkTverr)

CStatikkTverr::CStatikkTverr() = default;
CStatikkTverr::~CStatikkTverr() = default;

int CStatikkTverr::SectionQuery1() { return 0; }
int CStatikkTverr::SectionQuery2() { return 0; }
double CStatikkTverr::SectionValue() { return 0.0; }
