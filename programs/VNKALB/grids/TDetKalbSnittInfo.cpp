/*
 * Hands the base class four columns of the capacity result, in the order the grid shows them; the
 * base class does the rest.
 */
#include "programs/VNKALB/grids/TDetKalbSnittInfo.h"

#include "timber/checks/TreKapStavResult.h"

IMPLEMENT_DYNCREATE(CTDetKalbSnittInfo, CTResKalbSnittInfo)

CTDetKalbSnittInfo::CTDetKalbSnittInfo()
    : CTResKalbSnittInfo({CTreKapStavResult::kColMomentY, CTreKapStavResult::kColMomentZ,
                          CTreKapStavResult::kColLambdaLt, CTreKapStavResult::kColKlt}) {}

CTDetKalbSnittInfo::~CTDetKalbSnittInfo() = default;
