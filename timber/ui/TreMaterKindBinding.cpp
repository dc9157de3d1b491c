/*
 * Ties the controls of a timber material form to the columns of one grid description and rebinds
 * those that depend on the kind of timber. BindValues covers the controls common to every kind,
 * Bind the class list and the sawn-only fields, and SetSawnColumns the two columns that only sawn
 * timber has. OnReplaceSource runs the last two around the change of record, in an order set by
 * the new kind.
 */
#include "timber/ui/TreMaterKindBinding.h"

#include <initializer_list>
#include <string>

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/controls/VnComboBox.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/base/StringTable.h"
#include "platform/gui/ComboBox.h"
#include "timber/material/TreMaterVnRec.h"

void CTreMaterKindBinding::BindValues(CVnFormView* form, CVnSpreadInfo* info) const {
  auto offer = [form](int id, std::initializer_list<double> values) {
    auto* combo = dynamic_cast<CComboBox*>(form->GetDlgItem(id));
    // A list that already has entries is left alone, so a repeated call adds no duplicates.
    if (!combo || combo->GetCount() > 0) return;
    for (double value : values) {
      std::string text;
      CVnCountrySettings::Instance().FormatDouble(value, text, "%.2f");
      combo->AddString(text.c_str());
    }
  };
  offer(m_ids.gammaM, {1.00, 1.25, 1.30});
  offer(m_ids.kls, {1.00, 1.10});
  CVnFormData& data = form->GetFormData();
  data.BindSpreadInfo(m_ids.gammaM, info, 3);
  data.BindSpreadInfo(m_ids.gamma2, info, 4);
  for (int id : {m_ids.gamma2, m_ids.gamma2Label})
    if (CWnd* hidden = id ? form->GetDlgItem(id) : nullptr) hidden->ShowWindow(SW_HIDE);
  // Column 5 goes to control firstValue, column 6 to firstValue + 4 and column 15 to firstValue +
  // 40.
  for (int column = 5; column <= 15; ++column)
    data.BindSpreadInfo(m_ids.firstValue + 4 * (column - 5), info, column);
}

void CTreMaterKindBinding::Bind(CVnFormView* form, CVnSpreadInfo* info, BOOL sawn) const {
  CVnFormData& data = form->GetFormData();
  // The list is unbound while its entries are replaced and bound again below, once the new ones
  // are in place.
  data.UnbindControl(m_ids.classList);
  if (auto* combo = dynamic_cast<CVnComboBox*>(form->GetDlgItem(m_ids.classList))) {
    combo->ClearItems();
    combo->ResetContent();
    const UINT first = sawn ? m_ids.sawnClasses : m_ids.glulamClasses;
    // Item n gets the text with id first + n, so the five sawn texts and the six glulam texts must
    // each have consecutive ids.
    for (int n = 0; n < (sawn ? 5 : 6); ++n) combo->AddItemFromResource(n, first + static_cast<UINT>(n));
    combo->SetOptionBit8(TRUE);
    combo->FillList();
  }
  data.BindSpreadInfo(m_ids.classList, info, 1);
  if (CWnd* label = form->GetDlgItem(m_ids.classLabel))
    label->SetWindowText(LoadString(sawn ? m_ids.sawnLabel : m_ids.glulamLabel));
  if (sawn) {
    data.BindSpreadInfo(m_ids.kls, info, kKls);
    data.BindSpreadInfo(m_ids.meanDensity, info, kMeanDensity);
  } else {
    data.UnbindControl(m_ids.kls);
    data.UnbindControl(m_ids.meanDensity);
  }
  for (int id : {m_ids.kls, m_ids.meanDensity, m_ids.sawnLabels[0], m_ids.sawnLabels[1], m_ids.sawnLabels[2]})
    if (CWnd* control = form->GetDlgItem(id)) control->ShowWindow(sawn ? SW_SHOW : SW_HIDE);
}

void CTreMaterKindBinding::SetSawnColumns(CVnSpreadInfo* info, BOOL sawn) {
  if (sawn) {
    // The columns are looked up first, so a call for the kind already set neither adds a column
    // twice nor removes one that is absent.
    if (!info->FindColumn(kKls)) info->SetColumn(kKls, CTreMaterVnRec::kColKls, -1, nullptr);
    if (!info->FindColumn(kMeanDensity))
      info->SetColumn(kMeanDensity, CTreMaterVnRec::kColRhoMean, -1, nullptr);
  } else {
    if (info->FindColumn(kKls)) info->RemoveColumn(kKls);
    if (info->FindColumn(kMeanDensity)) info->RemoveColumn(kMeanDensity);
  }
}

LRESULT CTreMaterKindBinding::OnReplaceSource(CVnFormView* form, CVnSpreadInfo* info, LPARAM lParam) const {
  auto* data = reinterpret_cast<CVnReplaceMainSourceData*>(lParam);
  auto* material = data ? dynamic_cast<CTreMaterVnRec*>(data->m_pRecord) : nullptr;
  // A message about another description, or with a record that is no timber material, is answered
  // with 0 and changes nothing.
  if (!data || data->m_pSpreadInfo != info || !material) return 0;
  const BOOL sawn = material->IsSawnTimber();
  // From sawn to glulam kls and the mean density let go before the record
  // changes; from glulam to sawn they are bound after it.
  if (!sawn) {
    Bind(form, info, FALSE);
    SetSawnColumns(info, FALSE);
  }
  info->SetSource(material);
  if (sawn) {
    SetSawnColumns(info, TRUE);
    Bind(form, info, TRUE);
  }
  // The refresh comes last, when the record, the columns and the bindings all match the new kind.
  form->GetFormData().SendToControls(VNM_REFRESH, 0, 0);
  return 1;
}
