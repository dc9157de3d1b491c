#include "beam/statics/combinations/CombinationRowValues.h"

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/model/RecordOfKind.h"
#include "framework/data/VnRecord.h"

CCombinationRowValues CCombinationRowValues::FromRow(CVnRecord* row) {
  CCombinationRowValues values;
  if (!row) return values;
  // A row record's own members, without the column lookups (the result
  // passes read the row at every section point).
  if (const CEnkKombVnRec* own = RecordOfKind<CEnkKombVnRec>(row)) {
    values.gammaMax = own->GetMaxFactor();
    values.criterion = own->GetCriterion();
    values.gammaMin = own->GetMinFactor();
    values.psi = own->GetPsi();
    values.share = own->GetLongTermShare();
    return values;
  }
  values.gammaMax = row->GetFloat(CEnkKombVnRec::kColMaxFactor);
  values.criterion = row->GetInt(CEnkKombVnRec::kColCriterion);
  values.gammaMin = row->GetFloat(CEnkKombVnRec::kColMinFactor);
  values.psi = row->GetFloat(CEnkKombVnRec::kColPsi);
  values.share = row->GetFloat(CEnkKombVnRec::kColLongTermShare);
  return values;
}
