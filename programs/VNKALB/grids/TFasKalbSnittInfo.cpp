/*
 * Hands the base class six columns of the capacity result, from kColFmdy to kColE0d, through the
 * same constructor list as the lateral-torsional details use.
 */
#include "programs/VNKALB/grids/TFasKalbSnittInfo.h"

#include "timber/checks/TreKapStavResult.h"

IMPLEMENT_DYNCREATE(CTFasKalbSnittInfo, CTResKalbSnittInfo)

CTFasKalbSnittInfo::CTFasKalbSnittInfo()
    : CTResKalbSnittInfo({CTreKapStavResult::kColFmdy, CTreKapStavResult::kColFmdz,
                          CTreKapStavResult::kColFt0d, CTreKapStavResult::kColFc0d,
                          CTreKapStavResult::kColFvd, CTreKapStavResult::kColE0d}) {}

CTFasKalbSnittInfo::~CTFasKalbSnittInfo() = default;
