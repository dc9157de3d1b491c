/*
 * Adds the timber design and sizing switches to the base class's two columns.
 */
#include "programs/VNKALB/grids/KalbrBerInfo.h"

#include "programs/VNKALB/records/KalbrBerRec.h"

IMPLEMENT_DYNCREATE(CKalbrBerInfo, CLodvBerInfo)

CKalbrBerInfo::CKalbrBerInfo() = default;
CKalbrBerInfo::~CKalbrBerInfo() = default;

void CKalbrBerInfo::Init(CVnDataSource* owner) {
  CLodvBerInfo::Init(owner);
  // A repeated Init finds four columns and adds nothing.
  if (GetColumnCount() == 2) {
    SetColumn(2, CKalbrBerRec::kColDesign, -1, nullptr);
    SetColumn(3, CKalbrBerRec::kColSizing, -1, nullptr);
  }
}
