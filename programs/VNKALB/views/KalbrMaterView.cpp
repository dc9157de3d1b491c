/*
 * Binds a form's control and string ids to the shared material view and supplies the beam's own
 * records to it. The constructor hands over the ids once; InitInfo then ties the grid info to the
 * root record, and GetMaterial looks up the material under that same root.
 */
#include "programs/VNKALB/views/KalbrMaterView.h"

#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/TegneInfo.h"

IMPLEMENT_DYNCREATE(CKalbrMaterView, CTreMaterView)

namespace {

constexpr UINT kIdsTypes = 3008;          // "Konstruksjonsvirke", "Nordisk gran/furu", "Limtre"
constexpr UINT kIdsSawnClasses = 3016;    // "C14" ... "C40"
constexpr UINT kIdsGlulamClasses = 3028;  // "GL28c" ... "GL36h"
constexpr UINT kIdsClimates = 3040;       // "1" "2" "3"
constexpr UINT kIdsSawnLabel = 3014;      // "C"
constexpr UINT kIdsGlulamLabel = 3026;    // "GL"

}  // namespace

// The ids are passed by position, the inner braces being the fields that depend on the timber
// type. Two swapped ids would still compile and tie a control to the wrong field.
CKalbrMaterView::CKalbrMaterView()
    : CTreMaterView(kFormId, {kType,
                              kClimate,
                              kIdsTypes,
                              kIdsClimates,
                              {kClass,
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
                               kIdsGlulamLabel}}) {
  SetHelpId(HelpContexts::kTimberMaterial);
  SetHelpContext(3476);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CKalbrMaterView::~CKalbrMaterView() = default;

BOOL CKalbrMaterView::InitInfo() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return FALSE;
  m_info.Init(root);
  return TRUE;
}

// Looked up from the root at each call and not kept in a member, since a change of timber type
// puts another record in its place.
CTreMaterVnRec* CKalbrMaterView::GetMaterial() {
  return CKalbrMaterInfo::MaterialOf(BeamViews::RootOf(this));
}
