/*
 * Exposes the beam's material as a single source record with two editable properties; a missing
 * list or a first record of another class leaves the source null, yet the columns are still set.
 */
#include "beam/statics/grids/GenMatKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CGenMatKBInfo, CVnSpreadInfo)

CGenMatKBInfo::CGenMatKBInfo() = default;
CGenMatKBInfo::~CGenMatKBInfo() = default;

void CGenMatKBInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CVnRecordList* materials = GetRunRecordList(owner, BeamListIds::kMaterial);
  SetSource(materials ? dynamic_cast<CGenMatVnRec*>(materials->GetRecordAt(0)) : nullptr);
  if (GetColumnCount() == 0) {
    SetColumn(0, CGenMatVnRec::kColEModulus, -1, nullptr);
    SetColumn(1, CGenMatVnRec::kColDensity, -1, nullptr);
  }
}
