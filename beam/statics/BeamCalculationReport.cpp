#include "beam/statics/BeamCalculationReport.h"

namespace {

CBeamCalculationReport* g_pReport = nullptr;

}  // namespace

void SetBeamCalculationReport(CBeamCalculationReport* report) { g_pReport = report; }
CBeamCalculationReport* GetBeamCalculationReport() { return g_pReport; }
