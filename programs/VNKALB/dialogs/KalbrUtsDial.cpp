#include "programs/VNKALB/dialogs/KalbrUtsDial.h"

#include "beam/statics/LodviVnRec.h"
#include "framework/data/KjoringRecord.h"
#include "programs/VNKALB/results/KalbrUtsDialItems.h"

IMPLEMENT_DYNAMIC(CKalbrUtsDial, CLodvUtsDial)

namespace {

constexpr COLORREF kImageMask = 0x808000;

}  // namespace

CKalbrUtsDial::CKalbrUtsDial(CWnd* pParentWnd) : CLodvUtsDial(pParentWnd) {}
CKalbrUtsDial::~CKalbrUtsDial() = default;

BOOL CKalbrUtsDial::OnInitDialog() {
  if (!m_images.IsCreated()) m_images.Create(kImagesId, 16, 4, kImageMask);
  if (!m_stateImages.IsCreated()) m_stateImages.Create(kStateImagesId, 16, 4, kImageMask);
  const BOOL result = CLodvUtsDial::OnInitDialog();
  if (CTreeCtrlEx* tree = GetTree()) {
    if (m_images.IsCreated()) tree->SetImageList(&m_images, TVSIL_NORMAL);
    if (m_stateImages.IsCreated()) tree->SetImageList(&m_stateImages, TVSIL_STATE);
  }
  return result;
}

void CKalbrUtsDial::InitDialogData() {
  CLodvUtsDial::InitDialogData();
  CKjoringRecord* run = GetRootRecord();
  CLodviVnRec* root = run ? AsLodviVnRec(run) : nullptr;
  if (!root || root->GetBeamKind() == CLodviVnRec::kGeneralBeam || !GetTree()) return;
  m_timberContents.Init(root);
  m_timberCombinations.Init(root);
  KalbrUtsDialItems::Append(GetTree(), root, m_timberContents, m_timberCombinations);
  // "Utnyttelser", the last item of the first level, open.
  CTreeItemRef last = CTreeItemRef::Root(GetTree());
  while (!last.GetNextSibling().IsNull()) last = last.GetNextSibling();
  if (!last.IsNull()) GetTree()->Expand(last.GetHandle(), TVE_EXPAND);
}
