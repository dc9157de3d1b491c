/*
 * Fills and binds the two lists of a material form and hands the remaining controls to m_kind.
 * BindControls runs once InitInfo has succeeded, and a replace-source message later goes to m_kind
 * with the same description.
 */
#include "timber/ui/views/TreMaterView.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/controls/VnComboBox.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_DYNAMIC(CTreMaterView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CTreMaterView, CZebAlfaFormView)
ON_MESSAGE(VNM_REPLACESOURCE, OnReplaceSource)
END_MESSAGE_MAP()

namespace {

// The list's items from count texts, the first of them first.
void Fill(CWnd* form, int id, UINT first, int count) {
  auto* combo = dynamic_cast<CVnComboBox*>(form->GetDlgItem(id));
  if (!combo) return;
  combo->ClearItems();
  combo->ResetContent();
  // Keys count from 0 and text ids run consecutively from first: with first 500 and count 3, keys
  // 0, 1, 2 get texts 500, 501, 502.
  for (int n = 0; n < count; ++n) combo->AddItemFromResource(n, first + static_cast<UINT>(n));
  combo->SetOptionBit8(TRUE);
  combo->FillList();
}

}  // namespace

CTreMaterView::CTreMaterView(UINT formId, const Ids& ids)
    : CZebAlfaFormView(formId), m_ids(ids), m_kind(ids.kind) {}

CTreMaterView::~CTreMaterView() = default;

void CTreMaterView::BindControls() {
  // The description must be set up first, as the bindings below all use it.
  if (!InitInfo()) return;
  CVnSpreadInfo* info = GetSpreadInfo();
  Fill(this, m_ids.type, m_ids.typeTexts, 3);
  Fill(this, m_ids.climate, m_ids.climateTexts, 3);
  m_formData.BindSpreadInfo(m_ids.type, info, 0);
  m_formData.BindSpreadInfo(m_ids.climate, info, 2);
  m_kind.BindValues(this, info);
  CTreMaterVnRec* material = GetMaterial();
  // With no material the kind is bound as not sawn timber.
  m_kind.Bind(this, info, material && material->IsSawnTimber());
  info->SetBoundWindow(this);
}

LRESULT CTreMaterView::OnReplaceSource(WPARAM, LPARAM lParam) {
  return m_kind.OnReplaceSource(this, GetSpreadInfo(), lParam);
}
