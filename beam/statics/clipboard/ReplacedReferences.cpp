#include "beam/statics/clipboard/ReplacedReferences.h"

#include <unordered_map>

#include "framework/data/VnBackReferences.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"

CReplacedReferences::CReplacedReferences(CVnRecordList* list, Filter filter) : m_pList(list) {
  for (int index = 0; list && index < list->GetRecordCount(); ++index) {
    const CVnBackReferences* references = list->GetRecordAt(index)->GetBackReferences();
    if (!references) continue;
    for (const auto& ref : *references) {
      CVnRecord* holder = ref->GetReferrer();
      if (holder && (!filter || filter(holder, ref->GetColumn())))
        m_references.push_back({holder, holder->GetBirth(), ref->GetColumn(), index});
    }
  }
}

CReplacedReferences::~CReplacedReferences() = default;

void CReplacedReferences::TakeOver() {
  CZebDocument* document = m_pList ? m_pList->GetZebDocument() : nullptr;
  CVnRecord* root = document ? document->GetRunRecord() : nullptr;
  if (!root || m_references.empty()) return;
  // The records of the document now, by address: a holder that went with
  // the replaced records may be gone for good, and is never touched.
  std::vector<CVnRecord*> records;
  CollectRecordTree(root, records);
  std::unordered_map<const CVnRecord*, unsigned long long> present;
  present.reserve(records.size());
  for (CVnRecord* record : records) present[record] = record->GetBirth();
  for (const Reference& reference : m_references) {
    auto found = present.find(reference.holder);
    if (found == present.end() || found->second != reference.birth) continue;
    CVnRecord* target = m_pList->GetRecordAt(reference.index);
    if (target && !reference.holder->GetPointer(reference.column))
      reference.holder->EditPointer(target, 0, nullptr, reference.column);
  }
}
