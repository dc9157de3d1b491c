/*
 * Adds the timber beam's four print choices to the beam's record as yes/no columns 6 to 9, so that
 * they are exchanged like its other columns.
 */
#include "programs/VNKALB/records/KombValgKalbRec.h"

#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKombValgKalbRec, CKombValgRec, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_VN_RECORDINFO(CKombValgKalbRec)

CKombValgKalbRec::CKombValgKalbRec() = default;
CKombValgKalbRec::~CKombValgKalbRec() = default;

void CKombValgKalbRec::DefineColumns(CVnDataExchange& ex) {
  CKombValgRec::DefineColumns(ex);
  // The column numbers continue those of the base, which declares its own first.
  DeclareBoolColumn(ex, &m_bUtilisations, kColUtilisations, CVnColInfo::kDefaultUsed, 0, FALSE);
  DeclareBoolColumn(ex, &m_bDiagrams, kColDiagrams, CVnColInfo::kDefaultUsed, 0, FALSE);
  DeclareBoolColumn(ex, &m_bDetails, kColDetails, CVnColInfo::kDefaultUsed, 0, FALSE);
  DeclareBoolColumn(ex, &m_bStrengths, kColStrengths, CVnColInfo::kDefaultUsed, 0, FALSE);
}
