#include "beam/statics/clipboard/ReplacedReferences.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"

namespace {

// Whether the record stands in the tree under the top: in a list of a
// record that stands there, and so on up to the top. A record that was
// taken out of its list (kept by an undo action or waiting to be deleted)
// no longer names a list, and a list that was taken from its record no
// longer names the record.
bool StandsUnder(const CVnRecord* record, const CVnRecord* top) {
  while (record && record != top) {
    const CVnRecordList* list = record->GetOwnerList();
    record = list ? list->GetOwnerRecord() : nullptr;
  }
  return record && record == top;
}

}  // namespace

CReplacedReferences::CReplacedReferences(CVnRecordList* list, Filter filter)
    : m_pList(list), m_filter(std::move(filter)) {
  CZebDocument* document = list ? list->GetZebDocument() : nullptr;
  m_pRoot = document ? document->GetRunRecord() : nullptr;
  int index = 0;
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p; ++index)
    m_replaced.emplace_back(list->GetNext(p), index);
  std::sort(m_replaced.begin(), m_replaced.end());
}

CReplacedReferences::~CReplacedReferences() = default;

void CReplacedReferences::OnReferencesClearing(CVnRecord* record, const CVnBackReferences& references) {
  const auto found =
      std::lower_bound(m_replaced.begin(), m_replaced.end(), std::pair<const CVnRecord*, int>(record, -1));
  if (found == m_replaced.end() || found->first != record) return;
  for (const auto& ref : references) {
    CVnRecord* holder = ref->GetReferrer();
    if (!holder || !StandsUnder(holder, m_pRoot)) continue;
    if (m_filter && !m_filter(holder, ref->GetColumn())) continue;
    m_byHolder.emplace_back(holder, m_references.size());
    m_references.push_back({holder, ref->GetColumn(), found->second, false});
  }
}

void CReplacedReferences::OnRecordEnded(const CVnRecord* record) {
  // Its address may be a new record's from now on.
  const auto replaced =
      std::lower_bound(m_replaced.begin(), m_replaced.end(), std::pair<const CVnRecord*, int>(record, -1));
  if (replaced != m_replaced.end() && replaced->first == record) m_replaced.erase(replaced);
  if (m_byHolder.empty()) return;
  // Records end far more often than holders are noted: the holders noted
  // since the last sorting are looked through, and sorted in once there
  // are many.
  constexpr size_t kUnsortedMost = 64;
  if (m_byHolder.size() - m_nSortedHolders > kUnsortedMost) {
    std::sort(m_byHolder.begin(), m_byHolder.end());
    m_nSortedHolders = m_byHolder.size();
  }
  const auto sortedEnd = m_byHolder.begin() + static_cast<std::ptrdiff_t>(m_nSortedHolders);
  auto first =
      std::lower_bound(m_byHolder.begin(), sortedEnd, std::pair<const CVnRecord*, size_t>(record, 0));
  auto last = first;
  for (; last != sortedEnd && last->first == record; ++last) m_references[last->second].ended = true;
  const size_t removed = static_cast<size_t>(last - first);
  m_byHolder.erase(first, last);
  m_nSortedHolders -= removed;
  for (auto it = m_byHolder.begin() + static_cast<std::ptrdiff_t>(m_nSortedHolders);
       it != m_byHolder.end();) {
    if (it->first == record) {
      m_references[it->second].ended = true;
      it = m_byHolder.erase(it);
    } else {
      ++it;
    }
  }
}

void CReplacedReferences::TakeOver() {
  for (const Reference& reference : m_references) {
    // A holder that ended is gone for good; one that went since is out of
    // the document.
    if (reference.ended || !StandsUnder(reference.holder, m_pRoot)) continue;
    CVnRecord* target = m_pList->GetRecordAt(reference.index);
    if (target && !reference.holder->GetPointer(reference.column))
      reference.holder->EditPointer(target, 0, nullptr, reference.column);
  }
  m_references.clear();
  m_byHolder.clear();
}
