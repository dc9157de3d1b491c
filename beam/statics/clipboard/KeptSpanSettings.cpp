/*
 * Copies the settings of each span by position before a paste replaces the records, and hands copy
 * i to whichever span stands at i afterwards.
 */
#include "beam/statics/clipboard/KeptSpanSettings.h"

#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"

CKeptSpanSettings::CKeptSpanSettings(CVnRecordList* spans) : m_pSpans(spans) {
  for (int i = 0; spans && i < spans->GetRecordCount(); ++i)
    m_spans.emplace_back(dynamic_cast<CStavVnElem*>(spans->GetRecordAt(i)));
}

CKeptSpanSettings::~CKeptSpanSettings() = default;

void CKeptSpanSettings::GiveBack(const Pasted& pasted) {
  const int count = m_pSpans ? m_pSpans->GetRecordCount() : 0;
  // Both counts bound the loop: with three copies and five spans now, indexes 3 and 4 are left
  // alone.
  for (int i = 0; i < count && i < static_cast<int>(m_spans.size()); ++i) {
    m_spans[static_cast<size_t>(i)].GiveTo(
        dynamic_cast<CStavVnElem*>(m_pSpans->GetRecordAt(i)),
        [&](CVnRecord* record, int column) { return pasted && pasted(i, record, column); });
  }
}
