#include "beam/ui/views/BeamItemView.h"

#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNAMIC(CBeamItemView, CObjectItemView)

BEGIN_MESSAGE_MAP(CBeamItemView, CObjectItemView)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnTreeItemChanged)
ON_MESSAGE(VNM_FOCUSNAME, OnFocusName)
END_MESSAGE_MAP()

CBeamItemView::CBeamItemView(UINT nIDTemplate, int nameEditId)
    : CObjectItemView(nIDTemplate, FALSE), m_nNameEditId(nameEditId) {}

CBeamItemView::~CBeamItemView() = default;

CVnRecord* CBeamItemView::ChooseRecord() {
  if (CVnRecord* selected = AsShownRecord(BeamViews::SelectedSourceOf(this))) return selected;
  CVnRecordList* list = GetRecordList();
  if (m_pRecord && list && list->IndexOf(m_pRecord) >= 0) return m_pRecord;
  return list && list->GetRecordCount() > 0 ? list->GetRecordAt(0) : nullptr;
}

void CBeamItemView::BindControls() {
  m_pRecord = ChooseRecord();
  BindRecord(m_pRecord);
}

LRESULT CBeamItemView::OnTreeItemChanged(WPARAM, LPARAM) {
  CVnRecord* selected = AsShownRecord(BeamViews::SelectedSourceOf(this));
  if (selected && selected != m_pRecord) {
    m_pRecord = selected;
    BindRecord(m_pRecord);
    m_formData.RefreshControls();
  }
  return 0;
}

LRESULT CBeamItemView::OnFocusName(WPARAM, LPARAM) {
  if (m_pRecord && IsNameUnchanged()) BeamViews::FocusNameEdit(this, m_nNameEditId);
  return 0;
}

void CBeamItemView::OnNavOverview() { BeamViews::ShowInTree(this, GetRecordList(), 0); }
