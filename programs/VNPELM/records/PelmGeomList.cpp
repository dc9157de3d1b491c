#include "programs/VNPELM/records/PelmGeomList.h"

#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/library/ProLibGeomVnRec.h"

IMPLEMENT_SERIAL(CPelmGeomList, CVnRecordList, 0)

CPelmGeomList::CPelmGeomList() = default;
CPelmGeomList::~CPelmGeomList() = default;

CPelmGeomRec* CPelmGeomList::GetGeometry() { return dynamic_cast<CPelmGeomRec*>(GetRecordAt(0)); }

BOOL CPelmGeomList::CheckValid() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  return root && root->CheckInput(CPelmoAnalVnRec::kCheckGeometry);
}

CVnChangeView* CPelmGeomList::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (index == 0) {
    if (CPelmGeomRec* geometry = GetGeometry()) geometry->SetupChangeView(link, FALSE);
  }
  return link;
}

void CPelmGeomList::OnRecordChanged(CVnRecord* record, POSITION position, int kind, DWORD flags, CObject* sender) {
  CVnRecordList::OnRecordChanged(record, position, kind, flags, sender);
  if (CPelmGeomRec* geometry = GetGeometry()) geometry->RefreshListIcon();
}
