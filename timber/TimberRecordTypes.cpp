/*
 * Forwards to the run record only when that is a CTekKjoringRec; a null record does nothing.
 */
#include "timber/TimberRecordTypes.h"

#include "beam/statics/TekKjoringRec.h"

void DeclareProgramFields(CVnDataExchange& exchange, CVnRecord* record, int recordType) {
  if (auto* root = dynamic_cast<CTekKjoringRec*>(record ? record->GetRunRecord() : nullptr))
    root->DeclareSubRecordFields(exchange, record, recordType);
}
