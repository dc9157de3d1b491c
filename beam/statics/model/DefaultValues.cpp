#include "beam/statics/model/DefaultValues.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"

namespace {

// ApplyDefaults as a recorded change: the number values are kept for undo
// first, the texts go through their setter.
void ApplyDefaultsRecorded(CVnRecord* record) {
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  for (WORD id : info->GetDeclarationOrder()) {
    const CVnColInfo* column = info->FindColumn(id);
    if (column && column->m_wType == CVnColInfo::kString) record->SetString(column->GetDefaultString(), id);
  }
  record->ApplyDefaults();
}

}  // namespace

void CDefaultValues::Apply(CVnRecord* record) {
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  // What the record holds now is kept for the undo action or the run's
  // journal that records it.
  record->KeepValuesForUndo();
  for (const Image& image : m_images) {
    if (image.info != info) continue;
    if (!image.plain) {
      ApplyDefaultsRecorded(record);
      return;
    }
    auto* base = reinterpret_cast<BYTE*>(record);
    const BYTE* from = image.bytes.data();
    for (const auto& [offset, size] : image.columns) {
      std::memcpy(base + offset, from, static_cast<size_t>(size));
      from += size;
    }
    return;
  }
  // The first of its class: its defaults applied, and taken as the image.
  ApplyDefaultsRecorded(record);
  Image image;
  image.info = info;
  const auto* base = reinterpret_cast<const BYTE*>(record);
  for (WORD id : info->GetDeclarationOrder()) {
    const CVnColInfo* column = info->FindColumn(id);
    if (!column || column->m_wType == CVnColInfo::kPointer) continue;
    const int size = VisitColumn(*column, [](auto kind) -> int {
      using Value = typename decltype(kind)::Value;
      return std::is_trivially_copyable_v<Value> ? static_cast<int>(sizeof(Value)) : -1;
    });
    if (size <= 0) {
      image.plain = false;
      break;
    }
    // A column declared more than once is copied once.
    bool seen = false;
    for (const auto& entry : image.columns) seen = seen || entry.first == column->m_nOffset;
    if (seen) continue;
    image.columns.emplace_back(column->m_nOffset, size);
    image.bytes.insert(image.bytes.end(), base + column->m_nOffset, base + column->m_nOffset + size);
  }
  m_images.push_back(std::move(image));
}
