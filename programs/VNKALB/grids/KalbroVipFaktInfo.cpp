/*
 * Lists the beam's spans, each row showing two values from the capacity record that the bar holds
 * for a chosen combination. Init binds the rows, SetCombination picks the combination and redraws,
 * and GetRowObject finds the record for each row. Until a combination is set, the rows have no
 * record.
 */
#include "programs/VNKALB/grids/KalbroVipFaktInfo.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_DYNCREATE(CKalbroVipFaktInfo, CVnSpreadInfo)

CKalbroVipFaktInfo::CKalbroVipFaktInfo() = default;
CKalbroVipFaktInfo::~CKalbroVipFaktInfo() = default;

void CKalbroVipFaktInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(GetRunRecordList(owner, BeamListIds::kSpans));
  // The columns are set once; a later Init only renews the source.
  if (GetColumnCount() == 0) {
    SetForeignColumn(0, CTreKapStavRec::kColLengthRatio, nullptr);
    SetForeignColumn(1, CTreKapStavRec::kColLoadHeight, nullptr);
  }
}

void CKalbroVipFaktInfo::SetCombination(CVnRecord* combination) {
  // The pointer is kept but not owned, so the combination must live as long as it is set here.
  m_pCombination = combination;
  Redraw(0);
}

CVnRecord* CKalbroVipFaktInfo::GetRowObject(int, CVnRecord* rowRecord) {
  auto* bar = dynamic_cast<CTreStavVnElem*>(rowRecord);
  return bar && m_pCombination ? bar->FindCapacityRecord(m_pCombination) : nullptr;
}

std::unique_ptr<CVnRecord> CKalbroVipFaktInfo::CreateRecord(int) {
  return std::make_unique<CTreKapStavRec>();
}
