/*
 * Fetches the summary object from the application's hooks anew at each call.
 */
#include "beam/statics/BeamCalculationReport.h"

#include "beam/statics/BeamAppHooks.h"

CBeamCalculationReport* GetBeamCalculationReport() { return GetBeamAppHooks().m_pCalculationReport; }
