#include "programs/VNKALB/records/KalbrMaterList.h"

IMPLEMENT_SERIAL(CKalbrMaterList, CTreMaterVnList, VERSIONABLE_SCHEMA | 622)

CKalbrMaterList::CKalbrMaterList() = default;
CKalbrMaterList::~CKalbrMaterList() = default;
