/*
 * Binds the first calculation record to a grid description with one column.
 */
#include "programs/VNPELM/records/PelmoBerInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_DYNCREATE(CPelmoBerInfo, CVnSpreadInfo)

CPelmoBerInfo::CPelmoBerInfo() = default;
CPelmoBerInfo::~CPelmoBerInfo() = default;

void CPelmoBerInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  // An owner that is not itself the root is asked for its document's root; without one, no source
  // or column is set.
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  SetSource(root->GetCalculationList() ? root->GetCalculationList()->GetRecordAt(0) : nullptr);
  SetColumn(0, 0, -1, nullptr);
}
