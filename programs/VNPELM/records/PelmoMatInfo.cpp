/*
 * Describes the material record as a grid of sixteen columns, or eighteen for sawn timber, for
 * printing, copying and pasting; CPelmMaterList::PasteData repeats this numbering for its scratch
 * record, so the two have to be changed together.
 */
#include "programs/VNPELM/records/PelmoMatInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_DYNCREATE(CPelmoMatInfo, CVnSpreadInfo)

CPelmoMatInfo::CPelmoMatInfo() = default;
CPelmoMatInfo::~CPelmoMatInfo() = default;

void CPelmoMatInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  CTreMaterVnRec* material = root->GetMaterial();
  SetSource(material);
  for (int info = 0; info <= 15; ++info) SetColumn(info, CTreMaterVnRec::kColTimberType + info, -1, nullptr);
  // Without a material, columns 0 to 15 are still set, but not these two.
  if (material && material->IsSawnTimber()) {
    SetColumn(16, CTreMaterVnRec::kColKls, -1, nullptr);
    SetColumn(17, CTreMaterVnRec::kColRhoMean, -1, nullptr);
  }
}
