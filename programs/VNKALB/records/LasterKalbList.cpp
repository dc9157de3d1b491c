/*
 * Adapts the beam's load-case list to the timber beam by choosing the item view and printing one
 * extra group per load case. Both methods look up the owner's beam model on each call and keep no
 * state.
 */
#include "programs/VNKALB/records/LasterKalbList.h"

#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/grids/LastKBInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"

IMPLEMENT_SERIAL(CLasterKalbList, CLasterKBList, VERSIONABLE_SCHEMA | 622)

CLasterKalbList::CLasterKalbList() = default;
CLasterKalbList::~CLasterKalbList() = default;

const CRuntimeClass* CLasterKalbList::GetItemViewClass() {
  CBeamModel* model = AsBeamModel(GetOwnerRecord());
  // The view class is found by its name; if the lookup yields nothing, the beam's own view is
  // used.
  const CRuntimeClass* timber =
      model && model->IsDesignModel() ? FindBeamClass("CLastKalbAlfaView") : nullptr;
  return timber ? timber : CLasterKBList::GetItemViewClass();
}

void CLasterKalbList::PrintLoadCaseExtra(CZebPrintFile* file, CLastKBInfo* info) {
  CBeamModel* model = AsBeamModel(GetOwnerRecord());
  if (!file || !info || !model || model->GetBeamKind() != CBeamModel::kTimberBeam) return;
  CVnSpreadPrintBinding binding(info);
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 1);
  file->SetGroupColumn(group, 1, 3124, 3126, 3127, 3128, 0);
  file->PrintGroups();
}
