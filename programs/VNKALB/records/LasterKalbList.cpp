#include "programs/VNKALB/records/LasterKalbList.h"

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"

IMPLEMENT_SERIAL(CLasterKalbList, CLasterKBList, VERSIONABLE_SCHEMA | 622)

CLasterKalbList::CLasterKalbList() = default;
CLasterKalbList::~CLasterKalbList() = default;

const CRuntimeClass* CLasterKalbList::GetItemViewClass() {
  CLodviVnRec* root = AsLodviVnRec(GetOwnerRecord());
  const CRuntimeClass* timber = root && root->IsDesignModel() ? FindBeamClass("CLastKalbAlfaView") : nullptr;
  return timber ? timber : CLasterKBList::GetItemViewClass();
}
