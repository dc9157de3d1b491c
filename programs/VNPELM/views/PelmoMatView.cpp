#include "programs/VNPELM/views/PelmoMatView.h"

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/VnComboBox.h"
#include "platform/base/StringTable.h"
#include "platform/gui/ComboBox.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_DYNCREATE(CPelmoMatView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CPelmoMatView, CZebAlfaFormView)
ON_MESSAGE(VNM_REPLACESOURCE, OnReplaceSource)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsTypes = 1008;          // "Konstruksjonsvirke" ...
constexpr UINT kIdsSawnClasses = 1016;    // "C14" ... "C40"
constexpr UINT kIdsGlulamClasses = 1028;  // "GL28c" ... "GL36h"
constexpr UINT kIdsClimates = 1040;       // "1" "2" "3"
constexpr UINT kIdsSawnLabel = 1014;      // "C"
constexpr UINT kIdsGlulamLabel = 1026;    // "GL"

}  // namespace

CPelmoMatView::CPelmoMatView() : CZebAlfaFormView(kFormId) {
  SetHelpContext(1639);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CPelmoMatView::~CPelmoMatView() = default;

void CPelmoMatView::BindControls() {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  if (!root) return;
  m_info.Init(root);
  auto fill = [this](int id, UINT first, int count) {
    auto* combo = dynamic_cast<CVnComboBox*>(GetDlgItem(id));
    if (!combo) return;
    combo->ClearItems();
    for (int n = 0; n < count; ++n) combo->AddItemFromResource(n, first + static_cast<UINT>(n));
    combo->SetOptionBit8(TRUE);
    combo->FillList();
  };
  fill(kType, kIdsTypes, 3);
  fill(kClimate, kIdsClimates, 3);
  m_formData.BindSpreadInfo(kType, &m_info, 0);
  m_formData.BindSpreadInfo(kClimate, &m_info, 2);
  // GammaM offers 1,00, 1,25 and 1,30; kls 1,00 and 1,10 (in the country's
  // number format).
  auto offer = [this](int id, std::initializer_list<double> values) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!combo || combo->GetCount() > 0) return;
    for (double value : values) {
      std::string text;
      CVnCountrySettings::Instance().FormatDouble(value, text, "%.2f");
      combo->AddString(text.c_str());
    }
  };
  offer(kGammaM, {1.00, 1.25, 1.30});
  offer(kKls, {1.00, 1.10});
  m_formData.BindSpreadInfo(kGammaM, &m_info, 3);
  m_formData.BindSpreadInfo(kGamma2, &m_info, 4);
  if (CWnd* gamma2 = GetDlgItem(kGamma2)) gamma2->ShowWindow(SW_HIDE);
  for (int info = 5; info <= 15; ++info)
    m_formData.BindSpreadInfo(kFirstValue + 4 * (info - 5), &m_info, info);
  CTreMaterVnRec* material = root->GetMaterial();
  BindForKind(material && material->IsSawnTimber());
  m_info.SetBoundWindow(this);
}

void CPelmoMatView::BindForKind(BOOL sawn) {
  m_formData.UnbindControl(kClass);
  if (auto* combo = dynamic_cast<CVnComboBox*>(GetDlgItem(kClass))) {
    combo->ClearItems();
    combo->ResetContent();
    const int count = sawn ? 5 : 6;
    for (int n = 0; n < count; ++n)
      combo->AddItemFromResource(n, (sawn ? kIdsSawnClasses : kIdsGlulamClasses) + static_cast<UINT>(n));
    combo->SetOptionBit8(TRUE);
    combo->FillList();
  }
  m_formData.BindSpreadInfo(kClass, &m_info, 1);
  if (CWnd* label = GetDlgItem(kClassLabel))
    label->SetWindowText(LoadString(sawn ? kIdsSawnLabel : kIdsGlulamLabel));
  if (sawn) {
    m_formData.BindSpreadInfo(kKls, &m_info, 16);
    m_formData.BindSpreadInfo(kMeanDensity, &m_info, 17);
  } else {
    m_formData.UnbindControl(kKls);
    m_formData.UnbindControl(kMeanDensity);
  }
  for (int id : {kKls, kMeanDensity, kSawnLabels[0], kSawnLabels[1], kSawnLabels[2]}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(sawn ? SW_SHOW : SW_HIDE);
  }
}

LRESULT CPelmoMatView::OnReplaceSource(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnReplaceMainSourceData*>(lParam);
  auto* material = data ? dynamic_cast<CTreMaterVnRec*>(data->m_pRecord) : nullptr;
  if (!data || data->m_pSpreadInfo != &m_info || !material) return 0;
  const BOOL sawn = material->IsSawnTimber();
  // From sawn to glulam kls and the mean density let go before the record
  // changes; from glulam to sawn they are bound after it.
  if (!sawn) {
    BindForKind(FALSE);
    m_info.RemoveColumn(16);
    m_info.RemoveColumn(17);
  }
  m_info.SetSource(material);
  if (sawn) {
    m_info.SetColumn(16, CTreMaterVnRec::kColKls, -1, nullptr);
    m_info.SetColumn(17, CTreMaterVnRec::kColRhoMean, -1, nullptr);
    BindForKind(TRUE);
  }
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  return 1;
}
