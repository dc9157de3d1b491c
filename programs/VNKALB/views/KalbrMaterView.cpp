#include "programs/VNKALB/views/KalbrMaterView.h"

#include "beam/statics/LodviVnRec.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/VnComboBox.h"
#include "platform/base/StringTable.h"
#include "platform/gui/ComboBox.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_DYNCREATE(CKalbrMaterView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CKalbrMaterView, CZebAlfaFormView)
ON_MESSAGE(VNM_REPLACESOURCE, OnReplaceSource)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsTypes = 3008;          // "Konstruksjonsvirke", "Nordisk gran/furu", "Limtre"
constexpr UINT kIdsSawnClasses = 3016;    // "C14" ... "C40"
constexpr UINT kIdsGlulamClasses = 3028;  // "GL28c" ... "GL36h"
constexpr UINT kIdsClimates = 3040;       // "1" "2" "3"
constexpr UINT kIdsSawnLabel = 3014;      // "C"
constexpr UINT kIdsGlulamLabel = 3026;    // "GL"

void Fill(CWnd* form, int id, UINT first, int count) {
  auto* combo = dynamic_cast<CVnComboBox*>(form->GetDlgItem(id));
  if (!combo) return;
  combo->ClearItems();
  combo->ResetContent();
  for (int n = 0; n < count; ++n) combo->AddItemFromResource(n, first + static_cast<UINT>(n));
  combo->SetOptionBit8(TRUE);
  combo->FillList();
}

}  // namespace

CKalbrMaterView::CKalbrMaterView() : CZebAlfaFormView(kFormId) {
  SetHelpId(3476);
  SetHelpContext(131576);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CKalbrMaterView::~CKalbrMaterView() = default;

void CKalbrMaterView::BindControls() {
  CLodviVnRec* root = BeamViews::RootOf(this);
  if (!root) return;
  m_info.Init(root);
  Fill(this, kType, kIdsTypes, 3);
  Fill(this, kClimate, kIdsClimates, 3);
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
  for (int id : {kGamma2, kGamma2Label})
    if (CWnd* hidden = GetDlgItem(id)) hidden->ShowWindow(SW_HIDE);
  for (int info = 5; info <= 15; ++info) m_formData.BindSpreadInfo(kFirstValue + 4 * (info - 5), &m_info, info);
  CTreMaterVnRec* material = CKalbrMaterInfo::MaterialOf(root);
  BindForKind(material && material->IsSawnTimber());
  m_info.SetBoundWindow(this);
}

void CKalbrMaterView::BindForKind(BOOL sawn) {
  m_formData.UnbindControl(kClass);
  Fill(this, kClass, sawn ? kIdsSawnClasses : kIdsGlulamClasses, sawn ? 5 : 6);
  m_formData.BindSpreadInfo(kClass, &m_info, 1);
  if (CWnd* label = GetDlgItem(kClassLabel)) label->SetWindowText(LoadString(sawn ? kIdsSawnLabel : kIdsGlulamLabel));
  if (sawn) {
    m_formData.BindSpreadInfo(kKls, &m_info, CKalbrMaterInfo::kKls);
    m_formData.BindSpreadInfo(kMeanDensity, &m_info, CKalbrMaterInfo::kMeanDensity);
  } else {
    m_formData.UnbindControl(kKls);
    m_formData.UnbindControl(kMeanDensity);
  }
  for (int id : {kKls, kMeanDensity, kSawnLabels[0], kSawnLabels[1], kSawnLabels[2]})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(sawn ? SW_SHOW : SW_HIDE);
}

LRESULT CKalbrMaterView::OnReplaceSource(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnReplaceMainSourceData*>(lParam);
  auto* material = data ? dynamic_cast<CTreMaterVnRec*>(data->m_pRecord) : nullptr;
  if (!data || data->m_pSpreadInfo != &m_info || !material) return 0;
  const BOOL sawn = material->IsSawnTimber();
  // From sawn to glulam kls and the mean density let go before the record
  // changes; from glulam to sawn they are bound after it.
  if (!sawn) {
    BindForKind(FALSE);
    m_info.SetSawnColumns(FALSE);
  }
  m_info.SetSource(material);
  if (sawn) {
    m_info.SetSawnColumns(TRUE);
    BindForKind(TRUE);
  }
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  return 1;
}
