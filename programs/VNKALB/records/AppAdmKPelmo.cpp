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

namespace {

template <class T>
std::unique_ptr<CVnRecord> Make() {
  return std::make_unique<T>();
}

}  // namespace

std::unique_ptr<CVnRecord> CAppAdmKPelmo::CreateSubRecord(CVnRecord* record, int listId) {
  // The timber beam's own records of these lists; the records of the other
  // lists (above all those of the load cases, made for every section point
  // of every case) are the statics', whatever the model.
  std::unique_ptr<CVnRecord> (*make)() = nullptr;
  switch (listId) {
    case CVnTverrElem::kCapacity:
      make = Make<CTreKapTverrRec>;
      break;
    case CVnTverrElem::kStatics:
      make = Make<CStatikkPelmoKB>;
      break;
    case CVnTverrElem::kCombinationResults:
      make = Make<CTKombKalbSnittRec>;
      break;
    case CVnTverrElem::kDisplacements:
      make = Make<CTverrForskyKalbRec>;
      break;
    default:
      break;
  }
  CBeamModel* model = make && record ? AsBeamModel(record->GetRunRecord()) : nullptr;
  if (model && model->GetBeamKind() == CBeamModel::kTimberBeam) return make();
  return CAppAdmKBTverr::CreateSubRecord(record, listId);
}
