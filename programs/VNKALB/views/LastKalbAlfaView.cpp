/*
 * Extends the load case view with a combo box for the duration class, filled and bound once.
 */
#include "programs/VNKALB/views/LastKalbAlfaView.h"

#include "beam/statics/loads/LoadCategories.h"
#include "framework/ui/controls/ListComboBox.h"

IMPLEMENT_DYNCREATE(CLastKalbAlfaView, CLastKBAlfaView)

CLastKalbAlfaView::CLastKalbAlfaView() : CLastKBAlfaView(kFormId) {}

CLastKalbAlfaView::~CLastKalbAlfaView() = default;

void CLastKalbAlfaView::BindRecord(CVnRecord* record) {
  CLastKBAlfaView::BindRecord(record);
  // The base binds every record, but the list needs filling only once per view.
  if (m_bClassBound) return;
  m_bClassBound = TRUE;
  if (auto* classes = dynamic_cast<CListComboBox*>(m_formData.FindControl(kDurationClass))) {
    classes->ClearItems();
    // Item values 0 to 4 take consecutive texts, so value 2 shows string kDurationTextBase + 2.
    for (int n = 0; n < 5; ++n) classes->AddItemFromResource(n, kDurationTextBase + static_cast<UINT>(n));
    classes->SetOptionBit8(TRUE);
    classes->FillList();
  }
  m_formData.BindSpreadInfo(kDurationClass, &m_caseInfo, 1);
}
