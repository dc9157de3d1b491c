/*
 * Points a one-column grid description at the section division of the first span, or at no source
 * when there is no span.
 */
#include "beam/ui/dialogs/KSnittDelKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/KSnittDelKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CKSnittDelKBInfo, CVnSpreadInfo)

CKSnittDelKBInfo::CKSnittDelKBInfo() = default;
CKSnittDelKBInfo::~CKSnittDelKBInfo() = default;

void CKSnittDelKBInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CVnRecordList* spans = GetRunRecordList(owner, BeamListIds::kSpans);
  auto* span = spans ? dynamic_cast<CStavVnElem*>(spans->GetRecordAt(0)) : nullptr;
  SetSource(span ? span->GetSectionDivision() : nullptr);
  // The column is set once, so a repeated Init changes only the source.
  if (GetColumnCount() == 0) SetColumn(0, CKSnittDelKBRec::kColMode, -1, nullptr);
}
