/*
 * Binds the first record of the model's material list as the source and maps sixteen neighbouring
 * columns from it. The columns for sawn timber depend on the material's kind, so they are set
 * last.
 */
#include "programs/VNKALB/grids/KalbrMaterInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "framework/data/VnRecordList.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_DYNCREATE(CKalbrMaterInfo, CVnSpreadInfo)

CKalbrMaterInfo::CKalbrMaterInfo() = default;
CKalbrMaterInfo::~CKalbrMaterInfo() = default;

// Null when the owner leads to no beam model, the model has no material list, or the first record
// is not a timber material.
CTreMaterVnRec* CKalbrMaterInfo::MaterialOf(CVnDataSource* owner) {
  CBeamModel* model = AsBeamModel(owner);
  CVnRecordList* list = model ? model->GetModelList(BeamListIds::kMaterial) : nullptr;
  return list ? dynamic_cast<CTreMaterVnRec*>(list->GetRecordAt(0)) : nullptr;
}

void CKalbrMaterInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CTreMaterVnRec* material = MaterialOf(owner);
  SetSource(material);
  for (int info = 0; info <= 15; ++info) SetColumn(info, CTreMaterVnRec::kColTimberType + info, -1, nullptr);
  // Having no material counts as not sawn.
  SetSawnColumns(material && material->IsSawnTimber());
}

void CKalbrMaterInfo::SetSawnColumns(BOOL sawn) { CTreMaterKindBinding::SetSawnColumns(this, sawn); }
