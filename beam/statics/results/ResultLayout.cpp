/*
 * Finds the value columns of a record class once and then copies them by memory offset, past the
 * record's column accessors. Of looks for a layout by the address of the record info and makes one
 * on first use; Read and Write then serve the records of that class. The offsets are not checked
 * against the record, so a layout must only meet records of the class it was made for.
 */
#include "beam/statics/results/ResultLayout.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnValueWrite.h"

namespace {

// The layouts made so far, one per schema; schemas live for the process.
std::vector<std::unique_ptr<CResultLayout>>& Layouts() {
  // The layouts are held by pointer, so those handed out by Of stay in place when the vector
  // grows.
  static std::vector<std::unique_ptr<CResultLayout>> layouts;
  return layouts;
}

}  // namespace

CResultLayout::CResultLayout(const CVnRecordInfo* info) : m_pInfo(info) {
  // A gap ends the layout: float columns 1, 2 and 4 give two values.
  for (int column = 1;; ++column) {
    const CVnColInfo* col = info->FindColumn(column);
    if (!col || col->GetType() != CVnColInfo::kFloat) break;
    m_offsets.push_back(col->GetOffset());
  }
}

const CResultLayout* CResultLayout::Of(CVnRecord* record) {
  if (!record) return nullptr;
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  if (!info) return nullptr;
  for (const auto& layout : Layouts()) {
    if (layout->m_pInfo == info) return layout.get();
  }
  Layouts().push_back(std::unique_ptr<CResultLayout>(new CResultLayout(info)));
  return Layouts().back().get();
}

void CResultLayout::Read(const CVnRecord* record, float* values, int count) const {
  const auto* base = reinterpret_cast<const unsigned char*>(record);
  const int n = std::min(count, GetCount());
  for (int i = 1; i <= n; ++i)
    std::memcpy(&values[i], base + m_offsets[static_cast<size_t>(i - 1)], sizeof(float));
  // With three columns and a count of 5, values 4 and 5 become 0.
  for (int i = n + 1; i <= count; ++i) values[i] = 0.0f;
}

bool CResultLayout::Write(CVnRecord* record, const float* values, int count) const {
  auto* base = reinterpret_cast<unsigned char*>(record);
  const int n = std::min(count, GetCount());
  CVnValueWrite write(record);
  for (int i = 1; i <= n; ++i) {
    unsigned char* member = base + m_offsets[static_cast<size_t>(i - 1)];
    // Comparing bits, unlike StoreResultMembers, makes 0 and -0 differ and leaves an identical NaN
    // alone.
    if (std::memcmp(member, &values[i], sizeof(float)) == 0) continue;
    write.Changing(i);
    std::memcpy(member, &values[i], sizeof(float));
  }
  return write.HasChanged();
}
