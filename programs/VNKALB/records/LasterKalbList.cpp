#include "programs/VNKALB/records/LasterKalbList.h"

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/grids/LastKBInfo.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"

IMPLEMENT_SERIAL(CLasterKalbList, CLasterKBList, VERSIONABLE_SCHEMA | 622)

CLasterKalbList::CLasterKalbList() = default;
CLasterKalbList::~CLasterKalbList() = default;

const CRuntimeClass* CLasterKalbList::GetItemViewClass() {
  CLodviVnRec* root = AsLodviVnRec(GetOwnerRecord());
  const CRuntimeClass* timber = root && root->IsDesignModel() ? FindBeamClass("CLastKalbAlfaView") : nullptr;
  return timber ? timber : CLasterKBList::GetItemViewClass();
}

void CLasterKalbList::PrintLoadCaseExtra(CZebPrintFile* file, CLastKBInfo* info) {
  CLodviVnRec* root = AsLodviVnRec(GetOwnerRecord());
  if (!file || !info || !root || root->GetBeamKind() != CLodviVnRec::kTimberBeam) return;
  CVnSpreadPrintBinding binding(info);
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 1);
  file->SetGroupColumn(group, 1, 3124, 3126, 3127, 3128, 0);
  file->PrintGroups();
}
