#include "beam/statics/clipboard/KeptSpanSettings.h"

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/model/SpanSettings.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnRecordList.h"

CKeptSpanSettings::CKeptSpanSettings(CLodviVnRec* root) : m_pRoot(root) {
  CVnRecordList* bars = root ? root->GetBars() : nullptr;
  for (int i = 0; bars && i < bars->GetRecordCount(); ++i) {
    auto kept = std::make_unique<CSpanSettings>();
    if (auto* span = dynamic_cast<CStavVnElem*>(bars->GetRecordAt(i))) span->KeepSettings(*kept);
    m_spans.push_back(std::move(kept));
  }
  if (auto* printout = dynamic_cast<CLodvUtsRec*>(root ? root->GetPrintoutRecord() : nullptr))
    m_choices = printout->GetSpanChoices();
}

CKeptSpanSettings::~CKeptSpanSettings() = default;

void CKeptSpanSettings::GiveBack() {
  CVnRecordList* bars = m_pRoot ? m_pRoot->GetBars() : nullptr;
  for (int i = 0; bars && i < bars->GetRecordCount() && i < static_cast<int>(m_spans.size()); ++i) {
    if (auto* span = dynamic_cast<CStavVnElem*>(bars->GetRecordAt(i)))
      span->TakeKeptSettings(*m_spans[static_cast<size_t>(i)]);
  }
  if (auto* printout = dynamic_cast<CLodvUtsRec*>(m_pRoot ? m_pRoot->GetPrintoutRecord() : nullptr))
    printout->SetSpanChoices(m_choices);
}
