#include "programs/VNPELM/records/PelmMaterList.h"

#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoMatInfo.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_SERIAL(CPelmMaterList, CTreMaterVnList, 0)

CPelmMaterList::CPelmMaterList() = default;
CPelmMaterList::~CPelmMaterList() = default;

BOOL CPelmMaterList::CheckValid() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  return root && root->CheckInput(CPelmoAnalVnRec::kCheckMaterial);
}

CVnChangeView* CPelmMaterList::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CTreMaterVnList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CTreMaterVnList::GetChangeView(index, FALSE);
  if (index == 0 && link) {
    const CPelmoViewClasses& views = GetPelmoViewClasses();
    link->SetView(views.materialView);
    link->SetFrame(views.sectionView);
    if (UINT format = GetPelmoClipFormat(kPelmoClipMaterial)) link->AddClipboardFormat(format);
    link->SetImage(11);
  }
  return link;
}

void CPelmMaterList::Print(CZebPrintFile* file) {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  CTreMaterVnRec* material = root ? root->GetMaterial() : nullptr;
  if (!file || !material) return;
  CPelmoMatInfo info;
  info.Init(root);
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 1000, 0, 0, 0, 0, 0, 0);
  const BOOL sawn = material->IsSawnTimber();
  file->SetGroupColumn(group, 0, 1004, 1006, 1007, 1008, 0);
  if (sawn)
    file->SetGroupColumn(group, 1, 1012, 1014, 1015, 1016, 0);
  else
    file->SetGroupColumn(group, 1, 1024, 1026, 1027, 1028, 0);
  file->SetGroupColumn(group, 2, 1036, 1038, 1039, 1040, 0);
  file->SetGroupColumn(group, 3, 1044, 1046, 1047, 0, 0);
  if (sawn) file->SetGroupColumn(group, 16, 1052, 1054, 1055, 0, 0);
  // fmk .. Rhok: descriptions 1056, 1060, ... with their symbols and units.
  for (int info = 5; info <= 15; ++info) {
    const UINT base = 1056 + 4 * static_cast<UINT>(info - 5);
    file->SetGroupColumn(group, info, base, base + 2, base + 3, 0, 0);
  }
  if (sawn) file->SetGroupColumn(group, 17, 1100, 1102, 1103, 0, 0);
  file->PrintGroups();
}
