#include "beam/statics/combinations/CombinationRowValues.h"

#include "framework/data/VnRecord.h"

CCombinationRowValues CCombinationRowValues::FromRow(CVnRecord* row) {
  CCombinationRowValues values;
  if (!row) return values;
  values.gammaMax = row->GetFloat(1);
  values.criterion = row->GetInt(2);
  values.gammaMin = row->GetFloat(3);
  values.psi = row->GetFloat(4);
  values.share = row->GetFloat(5);
  return values;
}
