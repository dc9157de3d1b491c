#include "programs/VNKALB/records/KombKalbrRec.h"

#include <algorithm>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CKombKalbrRec, CKombKBRec, VERSIONABLE_SCHEMA | 622)

CKombKalbrRec::CKombKalbrRec() = default;
CKombKalbrRec::~CKombKalbrRec() = default;

int CKombKalbrRec::GetLoadDurationClass(CVnRecord* combination) {
  CVnRecordList* rows = combination ? combination->GetChildList(kRows) : nullptr;
  int largest = 0;
  for (POSITION p = rows ? rows->GetHeadPosition() : nullptr; p;)
    largest = std::max(largest, GetRowDurationClass(rows->GetNext(p)));
  return largest;
}

int CKombKalbrRec::GetRowDurationClass(CVnRecord* row) {
  CVnRecord* loadCase = row ? row->GetPointer(CEnkKombVnRec::kColLoadCase) : nullptr;
  if (!loadCase) return 0;
  if (CVnRecord* source = loadCase->GetPointer(CLastVnRec::kColSource)) loadCase = source;
  return loadCase->GetInt(CLastKBRec::kColDurationClass);
}
