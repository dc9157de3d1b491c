#include "programs/VNKALB/records/KnuteOpplKalbList.h"

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "framework/data/binding/VnChangeView.h"

IMPLEMENT_SERIAL(CKnuteOpplKalbList, CKnuteOpplKBList, VERSIONABLE_SCHEMA | 622)

CKnuteOpplKalbList::CKnuteOpplKalbList() = default;
CKnuteOpplKalbList::~CKnuteOpplKalbList() = default;

CVnChangeView* CKnuteOpplKalbList::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* existing = CKnuteOpplKBList::GetChangeView(index, TRUE);
  CVnChangeView* link = existing ? existing : CKnuteOpplKBList::GetChangeView(index, existingOnly);
  CLodviVnRec* root = AsLodviVnRec(GetOwnerRecord());
  if (!existing && link && index == 0 && root && root->IsDesignModel())
    link->SetView(FindBeamClass("CKnuteOpplKalbAlfaView"));
  return link;
}
