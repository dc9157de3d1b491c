/*
 * The supports grid gets its name handling from CNameColumnSpreadControl and adds nothing.
 */
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBSpreadControl, CNameColumnSpreadControl)

CKnuteOpplKBSpreadControl::CKnuteOpplKBSpreadControl() = default;
CKnuteOpplKBSpreadControl::~CKnuteOpplKBSpreadControl() = default;
