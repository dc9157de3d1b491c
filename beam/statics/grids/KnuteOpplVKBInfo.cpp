/*
 * Describes the beam's support nodes to a grid, one row per node, and routes cell edits to the
 * node record behind the row. Init binds the node list and the grid columns; NodeAt then turns a
 * row number into a record for the locking and text methods. Grid columns 2 and 3 pass through
 * ColumnReferenceField, so that names are translated to and from record references, while other
 * text goes to the base class. InsertRecord also exchanges support data between two neighbouring
 * nodes when the new row lies inside the table. Which cells can be edited depends on the node's
 * type and its place in the list.
 */
#include "beam/statics/grids/KnuteOpplVKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CKnuteOpplVKBInfo, CVnSpreadInfo)

namespace {

// The record column of a column-reference grid column, or -1.
int ColumnReferenceField(int gridColumn) {
  // Only the two name columns are mapped; grid columns 7 and 8 hold the same record fields but
  // give -1, so the base class handles their text.
  if (gridColumn == 2) return CKnuteOpplKBElem::kColColumnBelow;
  if (gridColumn == 3) return CKnuteOpplKBElem::kColColumnAbove;
  return -1;
}

}  // namespace

CKnuteOpplVKBInfo::CKnuteOpplVKBInfo() = default;
CKnuteOpplVKBInfo::~CKnuteOpplVKBInfo() = default;

void CKnuteOpplVKBInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CTekKjoringRec* root = AsBeamRunRecord(owner);
  SetSource(root ? root->GetChildList(BeamListIds::kNodes) : nullptr);
  // The source is renewed on each call, but the columns are defined once. Without a root nothing
  // is defined, so a later call with a root still finds a count of 0 and sets them.
  if (GetColumnCount() != 0 || !root) return;
  CVnRecordList* columns = root->GetChildList(BeamListIds::kColumns);
  SetColumn(kGridX, CKnuteOpplKBElem::kColX, -1, nullptr);
  SetColumn(kGridType, CKnuteOpplKBElem::kColType, -1, nullptr);
  SetColumn(kGridColumnBelowName, CKnuteOpplKBElem::kColColumnBelow, -2, columns);
  SetColumn(kGridColumnAboveName, CKnuteOpplKBElem::kColColumnAbove, -2, columns);
  SetColumn(kGridWidth, CKnuteOpplKBElem::kColWidth, -1, nullptr);
  SetColumn(kGridDeviation, CKnuteOpplKBElem::kColDeviation, -1, nullptr);
  SetColumn(kGridRightSpan, CKnuteOpplKBElem::kColRightSpan, -1, nullptr);
  SetColumn(kGridColumnBelow, CKnuteOpplKBElem::kColColumnBelow, -1, nullptr);
  SetColumn(kGridColumnAbove, CKnuteOpplKBElem::kColColumnAbove, -1, nullptr);
}

CVnRecord* CKnuteOpplVKBInfo::NodeAt(int row) const {
  CVnDataSource* source = GetSource();
  return source && row >= 0 ? source->GetRecordAt(row) : nullptr;
}

BOOL CKnuteOpplVKBInfo::IsCellLocked(int gridColumn, int row) {
  CVnDataSource* source = GetSource();
  const int count = source ? source->GetRecordCount() : 0;
  CVnRecord* node = NodeAt(row);
  const int type = node ? node->GetInt(CKnuteOpplKBElem::kColType) : -1;
  switch (gridColumn) {
    case 0:
      // The positions follow from the span lengths.
      return TRUE;
    case 2:
      return type != CKnuteOpplKBElem::kColumnBelow && type != CKnuteOpplKBElem::kColumnsBoth;
    case 3:
      return type != CKnuteOpplKBElem::kColumnAbove && type != CKnuteOpplKBElem::kColumnsBoth;
    case 4:
      return type == CKnuteOpplKBElem::kCantilever;
    case 5: {
      // The deviation is open only at the ends of the beam: with four supports, rows 1 and 2 are
      // locked whatever their type, and rows 0 and 3 are open for the types listed below.
      const BOOL endRow = row == 0 || row == count - 1;
      const BOOL typeWithDeviation =
          type == CKnuteOpplKBElem::kSimple || type == CKnuteOpplKBElem::kColumnBelow ||
          type == CKnuteOpplKBElem::kColumnAbove || type == CKnuteOpplKBElem::kColumnsBoth ||
          type == CKnuteOpplKBElem::kFixed;
      return !(endRow && typeWithDeviation);
    }
    default:
      return CVnSpreadInfo::IsCellLocked(gridColumn, row);
  }
}

BOOL CKnuteOpplVKBInfo::InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) {
  CVnDataSource* source = GetSource();
  if (!source) return FALSE;
  const int count = source->GetRecordCount();
  // At the last row or beyond, or with a negative row, the new node is appended and nothing is
  // exchanged. With four nodes, row 3 inserts at 4, while row 1 goes on to insert at 2. In an
  // empty list count - 1 is -1, so row 0 appends as well.
  if (row < 0 || row >= count - 1) return CVnSpreadInfo::InsertRecord(gridColumn, count, flags, sender);
  if (!CVnSpreadInfo::InsertRecord(gridColumn, row + 1, flags, sender)) return FALSE;
  CVnRecord* current = source->GetRecordAt(row);
  CVnRecord* added = source->GetRecordAt(row + 1);
  // The insert has already succeeded, so the answer is TRUE even when there is no distinct pair to
  // exchange.
  if (!current || !added || current == added) return TRUE;
  // The support data of the two nodes change places; read everything first.
  static const int kBoolFields[] = {CKnuteOpplKBElem::kColFlag3, CKnuteOpplKBElem::kColFlag4};
  // Position and right span are in none of these tables, so they are not exchanged.
  static const int kFloatFields[] = {CKnuteOpplKBElem::kColSpring, CKnuteOpplKBElem::kColDeviation,
                                     CKnuteOpplKBElem::kColWidth};
  static const int kPointerFields[] = {CKnuteOpplKBElem::kColColumnAbove, CKnuteOpplKBElem::kColColumnBelow};
  for (int field : kBoolFields) {
    // Both values are read before either is written; otherwise the second edit would only copy the
    // first one's result back.
    const int a = current->GetInt(field), b = added->GetInt(field);
    current->EditIntOrBool(b, kExchangeFlags, nullptr, field);
    added->EditIntOrBool(a, kExchangeFlags, nullptr, field);
  }
  for (int field : kFloatFields) {
    const float a = current->GetFloat(field), b = added->GetFloat(field);
    current->EditFloat(b, kExchangeFlags, nullptr, field);
    added->EditFloat(a, kExchangeFlags, nullptr, field);
  }
  // The references go before the types, whose change would drop a column
  // that the new type does not use.
  CVnRecord* pointers[2][2] = {};
  for (int i = 0; i < 2; ++i) {
    // The references are read while both nodes still have their old types and written back after
    // the type edits, so that each lands on a node whose type already matches it.
    pointers[i][0] = current->GetPointer(kPointerFields[i]);
    pointers[i][1] = added->GetPointer(kPointerFields[i]);
  }
  const int typeA = current->GetInt(CKnuteOpplKBElem::kColType);
  const int typeB = added->GetInt(CKnuteOpplKBElem::kColType);
  current->EditIntOrBool(typeB, kExchangeFlags, nullptr, CKnuteOpplKBElem::kColType);
  added->EditIntOrBool(typeA, kExchangeFlags, nullptr, CKnuteOpplKBElem::kColType);
  for (int i = 0; i < 2; ++i) {
    current->EditPointer(pointers[i][1], kExchangeFlags, nullptr, kPointerFields[i]);
    added->EditPointer(pointers[i][0], kExchangeFlags, nullptr, kPointerFields[i]);
  }
  return TRUE;
}

BOOL CKnuteOpplVKBInfo::GetCellString(std::string& value, int gridColumn, int row) {
  const int field = ColumnReferenceField(gridColumn);
  if (field < 0) return CVnSpreadInfo::GetCellString(value, gridColumn, row);
  CVnRecord* node = NodeAt(row);
  if (!node) return FALSE;
  auto* column = dynamic_cast<CSoylOpplVnElem*>(node->GetPointer(field));
  // A node without a reference gives an empty text and TRUE; a row without a node gives FALSE and
  // leaves value untouched.
  value = column ? column->GetName() : std::string();
  return TRUE;
}

BOOL CKnuteOpplVKBInfo::SetCellString(const std::string& value, DWORD flags, CObject* sender, int gridColumn,
                                      int row) {
  const int field = ColumnReferenceField(gridColumn);
  if (field < 0) return CVnSpreadInfo::SetCellString(value, flags, sender, gridColumn, row);
  CVnRecord* node = NodeAt(row);
  CVnRecordList* columns = GetColumnList(gridColumn);
  // An empty text is refused, so clearing the cell does not remove the reference.
  if (!node || !columns || value.empty()) return FALSE;
  POSITION found = columns->FindPositionByText(CSoylOpplVnElem::kColName, value);
  CVnRecord* column = found ? columns->GetAt(found) : nullptr;
  if (!column) return FALSE;
  return node->EditPointer(column, flags, sender, field);
}
