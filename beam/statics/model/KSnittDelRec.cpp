/*
 * Gives a section division without a display mode its behaviour: Apply changes nothing and a point
 * keeps its own flag.
 */
#include "beam/statics/model/KSnittDelRec.h"

IMPLEMENT_SERIAL(CKSnittDelRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKSnittDelRec)

CKSnittDelRec::CKSnittDelRec() = default;
CKSnittDelRec::~CKSnittDelRec() = default;

void CKSnittDelRec::Apply(CStavVnElem*) {}
BOOL CKSnittDelRec::IsShownAt(int, int, BOOL shown) { return shown; }
