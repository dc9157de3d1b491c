/*
 * Builds the main geometry table, where each node's row gathers its own values, the length of the
 * span to its right and that span's cross-section. Init binds the nodes and lays out the columns;
 * GetRowObject finds the record behind the foreign ones, and CreateRecord makes new records by
 * column. The rules for inserting, deleting and locking treat the end rows apart from the others.
 */
#include "beam/statics/grids/KnuteOpplKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBInfo, CVnSpreadInfo)

// An emptied node list gets its first node again.
CKnuteOpplKBInfo::CKnuteOpplKBInfo() { WatchListChanges(); }
CKnuteOpplKBInfo::~CKnuteOpplKBInfo() = default;

void CKnuteOpplKBInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CTekKjoringRec* root = AsBeamRunRecord(owner);
  SetSource(root ? root->GetChildList(BeamListIds::kNodes) : nullptr);
  if (GetColumnCount() != 0 || !root) return;
  // The span reference is bound twice, here through the span's length and in column 11 as the bare
  // reference. Columns 2 and 3 pair with 12 and 13 in the same way.
  SetColumn(0, CKnuteOpplKBElem::kColRightSpan, CStavVnElem::kColLength,
            root->GetChildList(BeamListIds::kSpans));
  SetColumn(1, CKnuteOpplKBElem::kColType, -1, nullptr);
  SetColumn(2, CKnuteOpplKBElem::kColColumnBelow, 0, root->GetChildList(BeamListIds::kColumns));
  SetColumn(3, CKnuteOpplKBElem::kColColumnAbove, 0, root->GetChildList(BeamListIds::kColumns));
  SetColumn(4, CKnuteOpplKBElem::kColWidth, -1, nullptr);
  SetColumn(5, CKnuteOpplKBElem::kColDeviation, -1, nullptr);
  SetForeignColumn(6, CTGeomVnRec::kColKind, nullptr);
  SetForeignColumn(7, CTGeomVnRec::kColName, nullptr);
  SetForeignColumn(8, CStatikkStavKB::kColDistance, nullptr);
  SetForeignColumn(9, CTGeomVnRec::kColInertia, nullptr);
  SetForeignColumn(10, CTGeomVnRec::kColArea, nullptr);
  SetColumn(11, CKnuteOpplKBElem::kColRightSpan, -1, root->GetChildList(BeamListIds::kSpans));
  SetColumn(12, CKnuteOpplKBElem::kColColumnBelow, -1, root->GetChildList(BeamListIds::kColumns));
  SetColumn(13, CKnuteOpplKBElem::kColColumnAbove, -1, root->GetChildList(BeamListIds::kColumns));
}

CVnRecord* CKnuteOpplKBInfo::GetRowObject(int gridColumn, CVnRecord* rowRecord) {
  auto* span = rowRecord ? dynamic_cast<CStavVnElem*>(rowRecord->GetPointer(CKnuteOpplKBElem::kColRightSpan))
                         : nullptr;
  // A node without a span to its right has no record behind columns 6 to 10.
  if (!span) return nullptr;
  switch (gridColumn) {
    case 6:
    case 7:
    case 9:
    case 10:
      return span->GetSegmentGeometry(0.0, FALSE);
    case 8:
      return span->GetStatikkObject();
    default:
      return nullptr;
  }
}

// The cases for columns 6 to 10 mirror those of GetRowObject, so a change to the foreign columns
// has to be made in both.
std::unique_ptr<CVnRecord> CKnuteOpplKBInfo::CreateRecord(int gridColumn) {
  CTekKjoringRec* root = AsBeamRunRecord(GetOwner());
  if (!root) return nullptr;
  switch (gridColumn) {
    case 0:
      return root->GetChildList(BeamListIds::kSpans)->CreateRecord(-1, -1);
    case 2:
    case 3:
      return root->GetChildList(BeamListIds::kColumns)->CreateRecord(-1, -1);
    case 6:
    case 7:
    case 9:
    case 10:
      return root->GetChildList(BeamListIds::kGeometries)->CreateRecord(-1, -1);
    case 8:
      return std::make_unique<CStatikkStavKB>();
    default:
      return nullptr;
  }
}

BOOL CKnuteOpplKBInfo::CanInsertRow(int row) { return row == 0 ? FALSE : CVnSpreadInfo::CanInsertRow(row); }

BOOL CKnuteOpplKBInfo::CanDeleteRow(int row) {
  CVnDataSource* source = GetSource();
  // With 4 supports the limit is 3: rows 0 to 2 go on to the base class check, while row 3 and
  // anything beyond are refused. A single support cannot be deleted here either.
  if (!source || row >= source->GetRecordCount() - 1) return FALSE;
  return CVnSpreadInfo::CanDeleteRow(row);
}

void CKnuteOpplKBInfo::OnListChanged(CVnRecordList* list, BOOL inserted) {
  // Comparing with the bound source keeps changes in other lists from adding a node here.
  if (!inserted && list && list == GetSource() && list->GetRecordCount() == 0)
    list->AddTail(nullptr, 0, nullptr);
}

BOOL CKnuteOpplKBInfo::IsCellLocked(int gridColumn, int row) {
  CVnDataSource* source = GetSource();
  const int count = source ? source->GetRecordCount() : 0;
  CVnRecord* node = source ? source->GetRecordAt(row) : nullptr;
  // The value -1 stands for a missing node; it matches no column type, so columns 2 and 3 are
  // locked there.
  const int type = node ? node->GetInt(CKnuteOpplKBElem::kColType) : -1;
  const BOOL endRow = row == 0 || row == count - 1;
  switch (gridColumn) {
    case 0:
      // The last support's length cell stays open because an insertion from that row in column 0
      // appends the next support.
      return row >= count;
    case 2:
      return type != CKnuteOpplKBElem::kColumnBelow && type != CKnuteOpplKBElem::kColumnsBoth;
    case 3:
      return type != CKnuteOpplKBElem::kColumnAbove && type != CKnuteOpplKBElem::kColumnsBoth;
    case 4:
      return type == CKnuteOpplKBElem::kCantilever;
    case 5:
      // With 4 supports the deviation can be edited only in rows 0 and 3, and there only if the
      // support is neither a cantilever nor a spring.
      return !(endRow && type != CKnuteOpplKBElem::kCantilever && type != CKnuteOpplKBElem::kSpring);
    case 6:
    case 9:
    case 10:
      return TRUE;
    case 7:
    case 8:
      // The last row is locked because these cells describe the span to the right: with 4
      // supports, rows 0 to 2 are open.
      return row >= count - 1;
    default:
      return FALSE;
  }
}

BOOL CKnuteOpplKBInfo::InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) {
  CVnDataSource* source = GetSource();
  const int count = source ? source->GetRecordCount() : 0;
  switch (gridColumn) {
    case 0:
      // A new span row is a new last support.
      if (source && row >= count - 1) source->AddRecord(TRUE, flags, sender);
      // The result is TRUE even if nothing was added: with 4 supports, row 3 appends a node while
      // row 1 leaves the list as it is.
      return TRUE;
    case -1:
    case 1:
    case 4:
    case 5:
      return CVnSpreadInfo::InsertRecord(gridColumn, row, flags, sender);
    default:
      return TRUE;
  }
}
