#include "timber/TimberRecordTypes.h"

#include "beam/statics/LodviVnRec.h"

void DeclareProgramFields(CVnDataExchange& exchange, CVnRecord* record, int recordType) {
  if (CLodviVnRec* root = GetLodviRunRecord(record))
    root->DeclareSubRecordFields(exchange, record, recordType);
}
