#include "programs/VNKALB/records/KalbrMaterList.h"

#include "beam/statics/BeamViewClasses.h"
#include "framework/data/binding/VnChangeView.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroVnRec.h"

IMPLEMENT_SERIAL(CKalbrMaterList, CTreMaterVnList, VERSIONABLE_SCHEMA | 622)

CKalbrMaterList::CKalbrMaterList() = default;
CKalbrMaterList::~CKalbrMaterList() = default;

CVnChangeView* CKalbrMaterList::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CTreMaterVnList::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0) return link ? link : CTreMaterVnList::GetChangeView(index, existingOnly);
  link = CTreMaterVnList::GetChangeView(index, FALSE);
  SetBeamLink(link, "CKalbrMaterView", kGraphicInputFrame, 63);
  if (UINT format = GetKalbroClipFormat(kClipKalbroMaterial)) link->AddTemplate(format);
  return link;
}

DWORD CKalbrMaterList::GetViewCalcFlags(CVnChangeView*) {
  CKalbroVnRec* root = AsKalbroVnRec(GetOwnerRecord());
  return root && root->CheckInput(11, 0) ? 1 : 0;
}
