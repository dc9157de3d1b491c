#include "beam/statics/model/DefaultValues.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"

void CDefaultValues::Apply(CVnRecord* record) {
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  for (const Image& image : m_images) {
    if (image.info != info) continue;
    if (!image.plain) {
      record->ApplyDefaults();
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
  record->ApplyDefaults();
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
