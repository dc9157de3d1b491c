/*
 * Shows the displacements of each span by searching its summaries for the one that belongs to the
 * bound combination. SetCombination stores the combination and binds the spans; GetRowObject
 * repeats the search on each call and keeps no result.
 */
#include "beam/statics/grids/ForskyFeltKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/results/ForskyFeltKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CForskyFeltKBInfo, CVnSpreadInfo)

CForskyFeltKBInfo::CForskyFeltKBInfo() = default;
CForskyFeltKBInfo::~CForskyFeltKBInfo() = default;

void CForskyFeltKBInfo::SetCombination(CVnDataSource* root, CVnRecord* combination, int) {
  CVnSpreadInfo::Init(root);
  m_pCombination = combination;
  SetSource(GetRunRecordList(root, BeamListIds::kSpans));
  if (GetColumnCount() == 0) {
    SetForeignColumn(0, CForskyFeltKBRec::kColFull, nullptr);
    SetForeignColumn(1, CForskyFeltKBRec::kColSmallest, nullptr);
    SetForeignColumn(2, CForskyFeltKBRec::kColLargest, nullptr);
  }
}

CVnRecord* CForskyFeltKBInfo::GetRowObject(int, CVnRecord* rowRecord) {
  auto* span = dynamic_cast<CStavVnElem*>(rowRecord);
  CVnRecordList* summaries = span ? span->GetDisplacementList() : nullptr;
  for (POSITION p = summaries ? summaries->GetHeadPosition() : nullptr; p;) {
    CVnRecord* summary = summaries->GetNext(p);
    // The pointers are compared directly, so a null bound combination matches the summary that has
    // no combination set. A span with no match yields null.
    if (summary->GetPointer(CGenForskyFeltRec::kColCombination) == m_pCombination) return summary;
  }
  return nullptr;
}
