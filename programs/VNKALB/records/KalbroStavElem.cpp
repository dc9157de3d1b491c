#include "programs/VNKALB/records/KalbroStavElem.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/SpanSettings.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/StatikkTreStavKB.h"
#include "timber/checks/TreKapStavRec.h"

IMPLEMENT_SERIAL(CKalbroStavElem, CTreStavVnElem, VERSIONABLE_SCHEMA | 622)

CKalbroStavElem::CKalbroStavElem() = default;
CKalbroStavElem::~CKalbroStavElem() = default;

std::unique_ptr<CVnRecord> CKalbroStavElem::CreateListRecord(CVnRecordList* list, int type, int column) {
  if (GetChildListId(list) == kStatics) return std::make_unique<CStatikkTreStavKB>();
  return CTreStavVnElem::CreateListRecord(list, type, column);
}

void CKalbroStavElem::AddCombination(CVnRecord* combination, int index) {
  CTreStavVnElem::AddCombination(combination, index);
  // The combinations tell their addition without a place: the record goes
  // where the combination stands in its list, so that the two lists stay in
  // step.
  int at = index;
  if (at < 0 && combination && combination->GetOwnerList() == GetBeamList(this, BeamListIds::kCombinations))
    at = combination->GetIndex();
  InsertReferenceRecord(m_pCapacities, combination, at);
}

void CKalbroStavElem::RemoveCombination(CVnRecord* combination, int index) {
  CTreStavVnElem::RemoveCombination(combination, index);
  RemoveReferenceRecord(m_pCapacities, combination, combination ? -1 : index);
}

void CKalbroStavElem::RemoveAllCombinations() {
  CTreStavVnElem::RemoveAllCombinations();
  if (m_pCapacities && m_pCapacities->GetRecordCount() > 0) m_pCapacities->RemoveAll(0, nullptr);
}

void CKalbroStavElem::KeepSettings(CSpanSettings& kept) {
  CTreStavVnElem::KeepSettings(kept);
  kept.span.Take(this, {kColCheckZ, kColCheckY, kColCheckLt, kColLengthZ, kColLengthY, kColLengthLt});
  for (POSITION p = m_pCapacities ? m_pCapacities->GetHeadPosition() : nullptr; p;) {
    auto* capacity = dynamic_cast<CTreKapStavRec*>(m_pCapacities->GetNext(p));
    if (!capacity || !capacity->GetCombination()) continue;
    CKeptColumns columns;
    columns.Take(capacity, {CTreKapStavRec::kColLengthRatio, CTreKapStavRec::kColLoadHeight});
    kept.combinations.emplace_back(capacity->GetCombination(), std::move(columns));
  }
}

void CKalbroStavElem::TakeKeptSettings(const CSpanSettings& kept) {
  CTreStavVnElem::TakeKeptSettings(kept);
  kept.span.GiveTo(this, {kColCheckZ, kColCheckY, kColCheckLt});
  float length = 0.0f;
  if (kept.span.FindFloat(kColLength, length) &&
      std::bit_cast<std::uint32_t>(length) == std::bit_cast<std::uint32_t>(m_fLength)) {
    kept.span.GiveTo(this, {kColLengthZ, kColLengthY, kColLengthLt});
  } else {
    // The ratios taken over make the lengths at this span's length.
    for (const auto& [column, ratio] : {std::pair{kColLengthZ, m_fValue4}, std::pair{kColLengthY, m_fValue3},
                                        std::pair{kColLengthLt, m_fValue5}}) {
      const float value = m_fLength * ratio;
      if (GetFloat(column) != value) EditFloat(value, 0, nullptr, column);
    }
  }
  for (const auto& [combination, columns] : kept.combinations)
    columns.GiveTo(FindCapacityRecord(combination));
}

BOOL CKalbroStavElem::RunCapacityCheck(CVnRecord* combination, int index, BOOL sizing, BOOL& repeat) {
  CVnRecord* chosen = index == -1 ? combination : nullptr;
  if (sizing) {
    const BOOL result = CheckCapacity(chosen, nullptr);
    if (WasSectionIncreased()) repeat = TRUE;
    return result;
  }
  SetQuiet(FALSE);
  return CheckAllCombinations(chosen, nullptr);
}
