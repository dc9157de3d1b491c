#include "beam/statics/model/DefaultValues.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnValueWrite.h"

namespace {

// ApplyDefaults as a recorded change: the number, yes/no and time values
// through the value write, the texts through their setter.
void ApplyDefaultsRecorded(CVnRecord* record, CVnValueWrite& write) {
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  auto* base = reinterpret_cast<BYTE*>(record);
  for (WORD id : info->GetDeclarationOrder()) {
    const CVnColInfo* column = info->FindColumn(id);
    if (!column) continue;
    VisitColumn(*column, [&](auto kind) {
      using Kind = decltype(kind);
      if constexpr (Kind::kType == CVnColInfo::kString)
        record->SetString(Kind::DefaultOf(*column), id);
      else if constexpr (Kind::kType != CVnColInfo::kPointer)
        write.Store(Kind::At(base + column->m_nOffset), Kind::DefaultOf(*column), id);
    });
  }
}

}  // namespace

void CDefaultValues::Apply(CVnRecord* record) {
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  // What the record holds now is kept for the undo action or the run's
  // journal that records it, and the record is told of the change: a table
  // of results shows these values, as it would show a new record's.
  CVnValueWrite write(record);
  for (const Image& image : m_images) {
    if (image.info != info) continue;
    if (!image.plain) {
      ApplyDefaultsRecorded(record, write);
      return;
    }
    // Copied as they stand, each told as a change: a record put back to
    // its defaults stands for a new record, whose coming is a change.
    auto* base = reinterpret_cast<BYTE*>(record);
    const BYTE* from = image.bytes.data();
    for (const Image::Column& column : image.columns) {
      write.Changing(column.id);
      std::memcpy(base + column.offset, from, static_cast<size_t>(column.size));
      from += column.size;
    }
    return;
  }
  // The first of its class: its defaults applied, and taken as the image.
  ApplyDefaultsRecorded(record, write);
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
    for (const Image::Column& entry : image.columns) seen = seen || entry.offset == column->m_nOffset;
    if (seen) continue;
    image.columns.push_back({column->m_nOffset, size, id});
    image.bytes.insert(image.bytes.end(), base + column->m_nOffset, base + column->m_nOffset + size);
  }
  m_images.push_back(std::move(image));
}
