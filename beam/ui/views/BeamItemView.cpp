/*
 * Keeps an item view on the record selected in the data tree. The first binding and later
 * selection messages both set m_record and then call the derived class's BindRecord, which may get
 * null when the list is empty.
 */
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
  CVnRecord* shown = GetRecord();
  // The shown record is kept only while the list still holds it; otherwise the first record takes
  // over.
  if (shown && list && list->IndexOf(shown) >= 0) return shown;
  return list && list->GetRecordCount() > 0 ? list->GetRecordAt(0) : nullptr;
}

void CBeamItemView::BindControls() {
  CVnRecord* record = ChooseRecord();
  m_record.Set(record);
  BindRecord(record);
}

LRESULT CBeamItemView::OnTreeItemChanged(WPARAM, LPARAM) {
  CVnRecord* selected = AsShownRecord(BeamViews::SelectedSourceOf(this));
  // Selecting an item of another kind, or the same record again, leaves the controls untouched.
  if (selected && selected != GetRecord()) {
    m_record.Set(selected);
    BindRecord(selected);
    m_formData.RefreshControls();
  }
  return 0;
}

LRESULT CBeamItemView::OnFocusName(WPARAM, LPARAM) {
  if (GetRecord() && IsNameUnchanged()) BeamViews::FocusNameEdit(this, m_nNameEditId);
  return 0;
}

void CBeamItemView::OnNavOverview() { BeamViews::ShowInTree(this, GetRecordList(), 0); }
