#include "programs/VNKALB/records/KombKalbrList.h"

IMPLEMENT_SERIAL(CKombKalbrList, CKombinasjonerKBList, VERSIONABLE_SCHEMA | 622)

CKombKalbrList::CKombKalbrList() = default;
CKombKalbrList::~CKombKalbrList() = default;
