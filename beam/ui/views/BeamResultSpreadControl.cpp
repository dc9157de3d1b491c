/*
 * Makes the result grid class creatable at run time through its class information.
 */
#include "beam/ui/views/BeamResultSpreadControl.h"

IMPLEMENT_DYNCREATE(CBeamResultSpreadControl, CSpreadControl)

CBeamResultSpreadControl::CBeamResultSpreadControl() = default;
CBeamResultSpreadControl::~CBeamResultSpreadControl() = default;
