#include "programs/VNKALB/records/KnuteOpplKalbList.h"

IMPLEMENT_SERIAL(CKnuteOpplKalbList, CKnuteOpplKBList, VERSIONABLE_SCHEMA | 622)

CKnuteOpplKalbList::CKnuteOpplKalbList() = default;
CKnuteOpplKalbList::~CKnuteOpplKalbList() = default;
