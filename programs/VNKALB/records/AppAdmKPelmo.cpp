#include "programs/VNKALB/records/AppAdmKPelmo.h"

#include "beam/statics/BeamModel.h"
#include "beam/statics/model/VnTverrElem.h"
#include "programs/VNKALB/records/StatikkPelmoKB.h"
#include "programs/VNKALB/records/TKombKalbSnittRec.h"
#include "programs/VNKALB/records/TverrForskyKalbRec.h"
#include "timber/checks/TreKapTverrRec.h"

IMPLEMENT_DYNAMIC(CAppAdmKPelmo, CAppAdmKBTverr)

CAppAdmKPelmo::CAppAdmKPelmo() = default;
CAppAdmKPelmo::~CAppAdmKPelmo() = default;

std::unique_ptr<CVnRecord> CAppAdmKPelmo::CreateSubRecord(CVnRecord* record, int listId) {
  CBeamModel* model = record ? AsBeamModel(record->GetRunRecord()) : nullptr;
  if (model && model->GetBeamKind() == CBeamModel::kTimberBeam) {
    switch (listId) {
      case CVnTverrElem::kCapacity:
        return std::make_unique<CTreKapTverrRec>();
      case CVnTverrElem::kStatics:
        return std::make_unique<CStatikkPelmoKB>();
      case CVnTverrElem::kCombinationResults:
        return std::make_unique<CTKombKalbSnittRec>();
      case CVnTverrElem::kDisplacements:
        return std::make_unique<CTverrForskyKalbRec>();
      default:
        break;
    }
  }
  return CAppAdmKBTverr::CreateSubRecord(record, listId);
}
