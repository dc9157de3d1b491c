/*
 * Adds the lateral-torsional length to the base class's span columns, unless an earlier Init has
 * already done so.
 */
#include "programs/VNKALB/grids/StavKalbInfo.h"

#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_DYNCREATE(CStavKalbInfo, CStavKBInfo)

CStavKalbInfo::CStavKalbInfo() = default;
CStavKalbInfo::~CStavKalbInfo() = default;

void CStavKalbInfo::Init(CVnDataSource* owner) {
  CStavKBInfo::Init(owner);
  if (!FindColumn(kLengthLt)) SetColumn(kLengthLt, CTreStavVnElem::kColLengthLt, -1, nullptr);
}
