/*
 * Declares a beam material's name, stiffness and density as editable columns with their defaults
 * and limits. It also gives the base behaviour that derived materials can override: nothing
 * printed, 0 for a query, and the stiffness taken straight from its column.
 */
#include "beam/statics/model/GenMatVnRec.h"

#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CGenMatVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CGenMatVnRec)

CGenMatVnRec::CGenMatVnRec() = default;
CGenMatVnRec::~CGenMatVnRec() = default;

void CGenMatVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);  // every change invalidates the results
  DeclareStringColumn(ex, &m_strName, kColName, 0, 0, "");
  DeclareFloatColumn(ex, &m_fEModulus, kColEModulus,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     20000.0f, 0.1f, 0.0f, 1.0f, 1000000.0f);
  DeclareFloatColumn(ex, &m_fDensity, kColDensity,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     2500.0f, 0.0f, 0.0f, 100.0f, 9000.0f);
}

void CGenMatVnRec::Print(CZebPrintFile*) {}

int CGenMatVnRec::GetMaterialQuery(int) { return 0; }

// Widens the stored float without converting it, so the value stays in MPa; a material at the
// declared default gives 20000.
double CGenMatVnRec::GetEModulus() { return m_fEModulus; }
