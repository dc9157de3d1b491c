/*
 * Stores a node load as five columns, one of them a pointer to a node, and supplies what is needed
 * to restore that pointer from a stored index. It computes no forces.
 */
#include "beam/statics/loads/KnutLastVnRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutLastVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutLastVnRec)

CKnutLastVnRec::CKnutLastVnRec() = default;
CKnutLastVnRec::~CKnutLastVnRec() = default;

void CKnutLastVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  // Marked as the type column, with 0 as its default.
  DeclareIntColumn(ex, &m_nType, kColType, CVnColInfo::kTypeColumn, 0, nullptr, 0, 0, 0, 0, 0);
  DeclarePointerColumn(ex, &m_node, kColNode, 0);
  DeclareIntColumn(ex, &m_nValue2, kColValue2, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nValue3, kColValue3, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareFloatColumn(ex, &m_fValue4, kColValue4, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

CVnRecord* CKnutLastVnRec::ResolvePointer(int column, int storedIndex) {
  // The stored index refers to the root's node list; other columns are left to the base class.
  if (column == kColNode) return ResolveRootListIndex(this, BeamListIds::kNodes, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

UINT CKnutLastVnRec::Check() { return 0; }
