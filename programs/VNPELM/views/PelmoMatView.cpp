#include "programs/VNPELM/views/PelmoMatView.h"

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/VnComboBox.h"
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

CPelmoMatView::CPelmoMatView()
    : CZebAlfaFormView(kFormId),
      m_kind({kClass,
              kClassLabel,
              kKls,
              kMeanDensity,
              {kSawnLabels[0], kSawnLabels[1], kSawnLabels[2]},
              kGammaM,
              kGamma2,
              0,
              kFirstValue,
              kIdsSawnClasses,
              kIdsGlulamClasses,
              kIdsSawnLabel,
              kIdsGlulamLabel}) {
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
  m_kind.BindValues(this, &m_info);
  CTreMaterVnRec* material = root->GetMaterial();
  m_kind.Bind(this, &m_info, material && material->IsSawnTimber());
  m_info.SetBoundWindow(this);
}

LRESULT CPelmoMatView::OnReplaceSource(WPARAM, LPARAM lParam) {
  return m_kind.OnReplaceSource(this, &m_info, lParam);
}
