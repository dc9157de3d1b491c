/*
 * Binds one support record at a time to a fixed set of grid columns, so that one object can serve
 * support after support through repeated SetNode calls.
 */
#include "beam/statics/clipboard/KnuteOpplVKBClipInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"

IMPLEMENT_DYNCREATE(CKnuteOpplVKBClipInfo, CVnSpreadInfo)

CKnuteOpplVKBClipInfo::CKnuteOpplVKBClipInfo() = default;
CKnuteOpplVKBClipInfo::~CKnuteOpplVKBClipInfo() = default;

void CKnuteOpplVKBClipInfo::SetNode(CVnDataSource* root, int index) {
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  CTekKjoringRec* run = AsBeamRunRecord(root);
  CVnRecordList* nodes = run ? run->GetChildList(BeamListIds::kNodes) : nullptr;
  SetSource(nodes ? nodes->GetRecordAt(index) : nullptr);
  // The columns are set up at the first call that finds a run record; later calls change only the
  // source record, which is null when there is no support list.
  if (GetColumnCount() == 0 && run) {
    SetColumn(1, CKnuteOpplKBElem::kColType, -1, nullptr);
    SetColumn(4, CKnuteOpplKBElem::kColWidth, -1, nullptr);
    SetColumn(5, CKnuteOpplKBElem::kColDeviation, -1, nullptr);
    SetColumn(7, CKnuteOpplKBElem::kColColumnBelow, -2, run->GetChildList(BeamListIds::kColumns));
    SetColumn(8, CKnuteOpplKBElem::kColColumnAbove, -2, run->GetChildList(BeamListIds::kColumns));
  }
}
