#include "beam/ui/app/BeamWindowAudit.h"

#include <algorithm>
#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/grids/StavKBInfo.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/views/LasterKBListView.h"
#include "beam/ui/views/NameColumnSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnSpreadInfoColData.h"
#include "framework/ui/SpreadControl.h"
#include "platform/base/StringTable.h"

namespace {

// "Beregne egenvekt", "Slett egenvekt".
constexpr UINT kComputeSelfWeight = 1872;
constexpr UINT kDeleteSelfWeight = 1873;

// The column that names a record of the kinds other records refer to; -1
// for another kind.
int NameColumnOf(CVnRecord* record) {
  if (dynamic_cast<CLastVnRec*>(record)) return CLastVnRec::kColName;
  if (dynamic_cast<CSoylOpplVnElem*>(record)) return CSoylOpplVnElem::kColName;
  if (dynamic_cast<CTGeomVnRec*>(record)) return CTGeomVnRec::kColName;
  return -1;
}

// The 1-based place of the record in the list, counted there; 0 when the
// list does not hold it.
int PlaceIn(CVnDataSource* list, CVnRecord* record) {
  auto* records = dynamic_cast<CVnRecordList*>(list);
  int place = 0;
  for (POSITION p = records ? records->GetHeadPosition() : nullptr; p;) {
    ++place;
    if (records->GetNext(p) == record) return place;
  }
  return 0;
}

// What a cell of the row's record shows of the record it refers to; FALSE
// where the cell names no other record (or one whose name is not known
// here, or one gone from its list, which the records' own check tells).
BOOL DeriveReference(CVnSpreadInfo& info, int infoColumn, CVnRecord* row, BOOL byName, std::string& text) {
  const CVnSpreadInfoColData* column = info.FindColumn(infoColumn);
  if (!column || !row) return FALSE;
  text.clear();
  // A span's cross-section, the geometry of its first segment.
  if (dynamic_cast<CStavKBInfo*>(&info) && infoColumn == CStavKBInfo::kGridName) {
    auto* span = dynamic_cast<CStavVnElem*>(row);
    if (!span) return FALSE;
    if (CTGeomVnRec* section = span->GetSegmentGeometry(0.0, FALSE)) text = section->GetName();
    return TRUE;
  }
  const int id = column->m_nColumnId;
  if (id < 0 || !row->IsPointerColumn(id)) return FALSE;
  CVnRecord* target = row->GetPointer(id);
  if (column->IsSubColumn()) {
    // A column of the record referred to: only its name is read here.
    if (column->m_pOtherSource && column->m_pOtherSource->IsRecord()) return FALSE;
    if (!target || NameColumnOf(target) != column->m_nSubColumn) return FALSE;
    text = target->GetString(column->m_nSubColumn);
    return TRUE;
  }
  if (!target) return TRUE;
  if (byName) {
    const int name = NameColumnOf(target);
    if (name < 0) return FALSE;
    text = target->GetString(name);
    return TRUE;
  }
  // A number: the place in the column's list of candidates, else in the
  // list the record lies in.
  CVnDataSource* list = column->m_pOtherSource && !column->m_pOtherSource->IsRecord()
                            ? column->m_pOtherSource
                            : static_cast<CVnDataSource*>(target->GetOwnerList());
  const int place = PlaceIn(list, target);
  if (place == 0) return FALSE;
  text = std::to_string(place);
  return TRUE;
}

void CheckGrid(CSpreadControl& grid, std::vector<CVnAuditFinding>& findings) {
  if (!grid.IsShowingRecords()) return;
  CVnSpreadInfo* info = grid.GetSpreadInfo();
  CVnDataSource* source = info ? info->GetSource() : nullptr;
  if (!source) return;
  auto* names = dynamic_cast<CNameColumnSpreadControl*>(&grid);
  const int rows = std::min(static_cast<int>(grid.GetMaxRows()), source->GetRecordCount());
  const int columns = static_cast<int>(grid.GetMaxCols());
  for (int col = 1; col <= columns; ++col) {
    CSpreadControlColData* data = grid.GetColumnData(col);
    if (!data || !info->FindColumn(data->m_nInfoColumn)) continue;
    const BOOL byName = names && names->IsNameColumn(col);
    for (int row = 1; row <= rows; ++row) {
      std::string expected;
      if (!grid.ShowsLoadedText(col, row) ||
          !DeriveReference(*info, data->m_nInfoColumn, source->GetRecordAt(row - 1), byName, expected))
        continue;
      const std::string shown = grid.GetCellText(col, row);
      if (shown != expected)
        findings.push_back(
            {"row " + std::to_string(row) + ", column " + grid.ColumnName(col), shown, expected});
    }
  }
}

// Whether the document's load cases hold the computed self-weight case.
BOOL HasSelfWeightCase(CDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  CVnRecordList* cases = zeb ? GetBeamList(zeb->GetRunRecord(), BeamListIds::kLoadCases) : nullptr;
  for (POSITION p = cases ? cases->GetHeadPosition() : nullptr; p;)
    if (dynamic_cast<CEgenLastKBRec*>(cases->GetNext(p))) return TRUE;
  return FALSE;
}

void CheckSelfWeightButton(CLasterKBListView& view, std::vector<CVnAuditFinding>& findings) {
  CWnd* button = view.m_hWnd ? view.GetDlgItem(CLasterKBListView::kSelfWeightButton) : nullptr;
  if (!button || !view.IsWindowVisible()) return;
  const std::string shown = button->GetWindowText();
  const std::string expected =
      LoadString(HasSelfWeightCase(view.GetDocument()) ? kDeleteSelfWeight : kComputeSelfWeight);
  if (shown != expected)
    findings.push_back({"button " + std::to_string(CLasterKBListView::kSelfWeightButton) + " (self-weight)",
                        shown, expected});
}

}  // namespace

void CBeamWindowAudit::CheckReferenceCells(CWnd* window, std::vector<CVnAuditFinding>& findings) {
  if (auto* grid = dynamic_cast<CSpreadControl*>(window)) CheckGrid(*grid, findings);
}

void CBeamWindowAudit::CheckListButtons(CWnd* window, std::vector<CVnAuditFinding>& findings) {
  if (auto* list = dynamic_cast<CLasterKBListView*>(window)) CheckSelfWeightButton(*list, findings);
}
