#include "beam/statics/LodvBerRec.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"

IMPLEMENT_SERIAL(CLodvBerRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLodvBerRec)

CLodvBerRec::CLodvBerRec() = default;
CLodvBerRec::~CLodvBerRec() = default;

void CLodvBerRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareBoolColumn(ex, &m_bStatics, kColStatics, 0x01, 0, TRUE);
  DeclareBoolColumn(ex, &m_bDeflections, kColDeflections, 0x01, 0, TRUE);
}
