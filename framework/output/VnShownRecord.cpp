#include "framework/output/VnShownRecord.h"

#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnSpreadInfo.h"

CVnShownRecord::CVnShownRecord() : m_pInfo(std::make_unique<CVnSpreadInfo>()) {}

CVnShownRecord::~CVnShownRecord() = default;

void CVnShownRecord::Set(CVnRecord* record) {
  m_pInfo->SetSource(record);
  m_bHeld = record != nullptr;
}

CVnRecord* CVnShownRecord::Get() const {
  // The description lets go of its source when the record is destroyed.
  auto* record = dynamic_cast<CVnRecord*>(m_pInfo->GetSource());
  return record && record->GetOwnerList() ? record : nullptr;
}
