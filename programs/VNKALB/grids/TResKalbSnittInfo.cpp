/*
 * Fills a table with one row per span from result records that hang below the spans.
 * SetCombination binds the combination and the span list; GetRowObject then hands the combination
 * to FindSpanResult, which finds the record the foreign columns of that row read. Calling
 * SetCombination again switches the table to another combination.
 */
#include "programs/VNKALB/grids/TResKalbSnittInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/StatikkTreStavKB.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_DYNCREATE(CTResKalbSnittInfo, CCombinationResultInfo)

CTResKalbSnittInfo::CTResKalbSnittInfo()
    : CTResKalbSnittInfo({CTreKapStavResult::kColTensionBending, CTreKapStavResult::kColBendingMinusTension,
                          CTreKapStavResult::kColCompressionBending, CTreKapStavResult::kColShear}) {}

CTResKalbSnittInfo::CTResKalbSnittInfo(std::vector<int> columns) : m_columns(std::move(columns)) {}

CTResKalbSnittInfo::~CTResKalbSnittInfo() = default;

void CTResKalbSnittInfo::SetCombination(CVnDataSource* root, CVnRecord* combination) {
  BindCombination(root, combination, combination ? -1 : 0);
  SetSource(GetRunRecordList(root, BeamListIds::kSpans));
  // The columns are set up on the first call only. With the default list, grid column 1 gets
  // kColTensionBending and grid column 4 kColShear.
  if (GetColumnCount() == 0) {
    SetColumn(0, CStavVnElem::kColLength, -1, nullptr);
    for (size_t i = 0; i < m_columns.size(); ++i)
      SetForeignColumn(static_cast<int>(i) + 1, m_columns[i], nullptr);
  }
}

CTreKapStavResult* CTResKalbSnittInfo::FindSpanResult(CVnRecord* span, CVnRecord* combination) {
  if (combination) {
    // A span that is no timber member has no result, and its row gets null.
    auto* member = dynamic_cast<CTreStavVnElem*>(span);
    return member ? member->FindResultRecord(member->FindCapacityRecord(combination)) : nullptr;
  }
  CVnRecordList* statics = span ? span->GetChildList(CStavVnElem::kStatics) : nullptr;
  // The maxima hang on the first statics record of the span; an empty list ends in null.
  auto* object = statics ? dynamic_cast<CStatikkTreStavKB*>(statics->GetRecordAt(0)) : nullptr;
  return object ? object->GetMaxima() : nullptr;
}

CVnRecord* CTResKalbSnittInfo::GetRowObject(int gridColumn, CVnRecord* rowRecord) {
  if (gridColumn < 1) return nullptr;
  return FindSpanResult(rowRecord, m_pCombination);
}

std::unique_ptr<CVnRecord> CTResKalbSnittInfo::CreateRecord(int) {
  return std::make_unique<CTreKapStavResult>();
}
