#include "programs/VNKALB/records/KalbrMaterList.h"

#include "beam/statics/BeamViewClasses.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/views/KalbrMaterInfo.h"
#include "timber/material/TreMaterVnRec.h"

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

void CKalbrMaterList::Print(CZebPrintFile* file) {
  CTreMaterVnRec* material = CKalbrMaterInfo::MaterialOf(GetOwnerRecord());
  if (!file || !material) return;
  CKalbrMaterInfo info;
  info.Init(GetOwnerRecord());
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 1000, 0, 0, 0, 0, 0, 0);
  const BOOL sawn = material->IsSawnTimber();
  file->SetGroupColumn(group, 0, 3004, 3006, 3007, 3008, 0);
  if (sawn)
    file->SetGroupColumn(group, 1, 3012, 3014, 3015, 3016, 0);
  else
    file->SetGroupColumn(group, 1, 3024, 3026, 3027, 3028, 0);
  file->SetGroupColumn(group, 2, 3036, 3038, 3039, 3040, 0);
  file->SetGroupColumn(group, 3, 3044, 3046, 3047, 0, 0);
  if (sawn) file->SetGroupColumn(group, CKalbrMaterInfo::kKls, 3052, 3054, 3055, 0, 0);
  // fmk .. Rhok: descriptions 3056, 3060, ... with their symbols and units.
  for (int column = 5; column <= 15; ++column) {
    const UINT base = 3056 + 4 * static_cast<UINT>(column - 5);
    file->SetGroupColumn(group, column, base, base + 2, base + 3, 0, 0);
  }
  if (sawn) file->SetGroupColumn(group, CKalbrMaterInfo::kMeanDensity, 3100, 3102, 3103, 0, 0);
  file->PrintGroups();
}
