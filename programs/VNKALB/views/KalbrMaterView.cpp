#include "programs/VNKALB/views/KalbrMaterView.h"

#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/VnComboBox.h"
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

CKalbrMaterView::CKalbrMaterView()
    : CZebAlfaFormView(kFormId),
      m_kind({kClass,
              kClassLabel,
              kKls,
              kMeanDensity,
              {kSawnLabels[0], kSawnLabels[1], kSawnLabels[2]},
              kGammaM,
              kGamma2,
              kGamma2Label,
              kFirstValue,
              kIdsSawnClasses,
              kIdsGlulamClasses,
              kIdsSawnLabel,
              kIdsGlulamLabel}) {
  SetHelpId(3476);
  SetHelpContext(131576);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CKalbrMaterView::~CKalbrMaterView() = default;

void CKalbrMaterView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  m_info.Init(root);
  Fill(this, kType, kIdsTypes, 3);
  Fill(this, kClimate, kIdsClimates, 3);
  m_formData.BindSpreadInfo(kType, &m_info, 0);
  m_formData.BindSpreadInfo(kClimate, &m_info, 2);
  m_kind.BindValues(this, &m_info);
  CTreMaterVnRec* material = CKalbrMaterInfo::MaterialOf(root);
  m_kind.Bind(this, &m_info, material && material->IsSawnTimber());
  m_info.SetBoundWindow(this);
}

LRESULT CKalbrMaterView::OnReplaceSource(WPARAM, LPARAM lParam) {
  return m_kind.OnReplaceSource(this, &m_info, lParam);
}
