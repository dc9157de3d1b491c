#include "beam/statics/combinations/CombinationRowValues.h"

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "framework/data/VnRecord.h"

CCombinationRowValues CCombinationRowValues::FromRow(CVnRecord* row) {
  CCombinationRowValues values;
  if (!row) return values;
  values.gammaMax = row->GetFloat(CEnkKombVnRec::kColMaxFactor);
  values.criterion = row->GetInt(CEnkKombVnRec::kColCriterion);
  values.gammaMin = row->GetFloat(CEnkKombVnRec::kColMinFactor);
  values.psi = row->GetFloat(CEnkKombVnRec::kColPsi);
  values.share = row->GetFloat(CEnkKombVnRec::kColLongTermShare);
  return values;
}
