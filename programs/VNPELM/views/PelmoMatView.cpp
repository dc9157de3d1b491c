/*
 * Supplies CTreMaterView with what this program's material form needs: the control and text ids
 * through the constructor, the grid description through InitInfo and the material record through
 * GetMaterial. Both overrides start from the document's root record.
 */
#include "programs/VNPELM/views/PelmoMatView.h"

#include "framework/data/ZebDocument.h"
#include "framework/ui/TegneInfo.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"

IMPLEMENT_DYNCREATE(CPelmoMatView, CTreMaterView)

namespace {

// These text ids and the control ids in the header are separate number spaces, although their
// ranges overlap.
constexpr UINT kIdsTypes = 1008;          // "Konstruksjonsvirke" ...
constexpr UINT kIdsSawnClasses = 1016;    // "C14" ... "C40"
constexpr UINT kIdsGlulamClasses = 1028;  // "GL28c" ... "GL36h"
constexpr UINT kIdsClimates = 1040;       // "1" "2" "3"
constexpr UINT kIdsSawnLabel = 1014;      // "C"
constexpr UINT kIdsGlulamLabel = 1026;    // "GL"

// Null for no document as well as for one of another class, since dynamic_cast gives null for
// both.
CPelmoAnalVnRec* RootOf(CDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  return zeb ? AsPelmoAnalVnRec(zeb->GetRunRecord()) : nullptr;
}

}  // namespace

// The braces fill the base class's structures by position, so a swapped pair of ids can compile
// and still bind the wrong control.
CPelmoMatView::CPelmoMatView()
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
                               0,
                               kFirstValue,
                               kIdsSawnClasses,
                               kIdsGlulamClasses,
                               kIdsSawnLabel,
                               kIdsGlulamLabel}}) {
  SetHelpContext(1639);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CPelmoMatView::~CPelmoMatView() = default;

// FALSE without a root, and m_info is then left as it was.
BOOL CPelmoMatView::InitInfo() {
  CPelmoAnalVnRec* root = RootOf(GetDocument());
  if (!root) return FALSE;
  m_info.Init(root);
  return TRUE;
}

CTreMaterVnRec* CPelmoMatView::GetMaterial() {
  CPelmoAnalVnRec* root = RootOf(GetDocument());
  return root ? root->GetMaterial() : nullptr;
}
