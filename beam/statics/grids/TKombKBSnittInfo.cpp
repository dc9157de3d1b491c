/*
 * Shows the section points of one span with results for a combination or for an extremes index.
 * SetSpan must come first: it binds the combination, the point list and the columns, after which
 * GetRowObject fetches the result record for each point.
 */
#include "beam/statics/grids/TKombKBSnittInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CTKombKBSnittInfo, CCombinationResultInfo)

CTKombKBSnittInfo::CTKombKBSnittInfo() = default;
CTKombKBSnittInfo::~CTKombKBSnittInfo() = default;

void CTKombKBSnittInfo::SetSpan(CVnDataSource* root, int spanIndex, CVnRecord* combination,
                                int extremesIndex) {
  BindCombination(root, combination, extremesIndex);
  CVnRecordList* bars = GetRunRecordList(root, BeamListIds::kSpans);
  auto* span = bars ? dynamic_cast<CStavVnElem*>(bars->GetRecordAt(spanIndex)) : nullptr;
  SetSource(span ? span->GetSectionList() : nullptr);
  if (GetColumnCount() == 0) {
    SetColumn(0, CVnTverrElem::kColPosition, -1, nullptr);
    // Moments show with their sign turned: the largest shown is group B's, the smallest
    // group A's, each beside the shear that goes with it.
    const int columns[8] = {5, 4, 2, 1, 7, 8, 10, 11};
    // Grid column 1 shows result column 5, grid column 3 shows 2, and grid column 8 shows 11.
    for (int i = 0; i < 8; ++i) SetForeignColumn(i + 1, columns[i], nullptr);
  }
}

CVnRecord* CTKombKBSnittInfo::GetRowObject(int gridColumn, CVnRecord* rowRecord) {
  auto* section = dynamic_cast<CVnTverrElem*>(rowRecord);
  if (!section || gridColumn < 1) return nullptr;
  double x = 0.0;
  // A negative index selects the combination's results; from 0 up, the index decides and the
  // combination is passed as null. The value of x is not used afterwards.
  return section->GetResult(x, m_nIndex < 0 ? m_pCombination : nullptr, m_nIndex);
}
