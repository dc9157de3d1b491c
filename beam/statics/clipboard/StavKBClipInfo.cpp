/*
 * Moves the spans of a beam through an archive. WriteBlock and ReadBlock mirror each other: first
 * the rows through the columns bound in Init, then two 32-bit numbers per span. References travel
 * as list positions, so the geometries and supports must stand in their lists before ReadBlock
 * runs. HoldsCell tells which record cells the bound columns cover.
 */
#include "beam/statics/clipboard/StavKBClipInfo.h"

#include <cstdint>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "platform/base/Archive.h"

IMPLEMENT_DYNCREATE(CStavKBClipInfo, CStavKBInfo)

CStavKBClipInfo::CStavKBClipInfo() = default;
CStavKBClipInfo::~CStavKBClipInfo() = default;

void CStavKBClipInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CTekKjoringRec* root = AsBeamRunRecord(owner);
  SetSource(root ? root->GetChildList(BeamListIds::kSpans) : nullptr);
  // This column set decides what each row holds in the stream, so the writing and the reading side
  // must bind the same columns.
  if (GetColumnCount() == 0 && root) {
    SetColumn(0, CStavVnElem::kColLength, -1, nullptr);
    SetForeignColumn(3, CStatikkStavKB::kColDistance, nullptr);
    SetColumn(6, CStavVnElem::kColMaterial, -2, root->GetChildList(BeamListIds::kMaterial));
    SetColumn(8, CStavVnElem::kColStartNode, -2, root->GetChildList(BeamListIds::kNodes));
    SetColumn(9, CStavVnElem::kColEndNode, -2, root->GetChildList(BeamListIds::kNodes));
  }
}

void CStavKBClipInfo::WriteBlock(CArchive& ar) {
  WriteRecords(ar);
  CVnRecordList* spans = GetRunRecordList(GetOwner(), BeamListIds::kSpans);
  CVnRecordList* geometries = GetRunRecordList(GetOwner(), BeamListIds::kGeometries);
  CVnRecordList* nodes = GetRunRecordList(GetOwner(), BeamListIds::kNodes);
  const int count = spans ? spans->GetRecordCount() : 0;
  for (int i = 0; i < count; ++i) {
    auto* span = static_cast<CStavVnElem*>(spans->GetRecordAt(i));
    CTGeomVnRec* geometry = span->GetSegmentGeometry(0.0, FALSE);
    ar << static_cast<std::int32_t>(geometry && geometries ? geometries->IndexOf(geometry) : -1);
    CVnRecord* node = nodes ? nodes->GetRecordAt(i) : nullptr;
    CVnRecord* right = node ? node->GetPointer(CKnuteOpplKBElem::kColRightSpan) : nullptr;
    ar << static_cast<std::int32_t>(right ? spans->IndexOf(right) : -1);
  }
}

void CStavKBClipInfo::ReadBlock(CArchive& ar) {
  ReadRecords(ar);
  auto* spans = dynamic_cast<CStavKBList*>(GetRunRecordList(GetOwner(), BeamListIds::kSpans));
  CVnRecordList* geometries = GetRunRecordList(GetOwner(), BeamListIds::kGeometries);
  CVnRecordList* nodes = GetRunRecordList(GetOwner(), BeamListIds::kNodes);
  // Counted after ReadRecords, so the loop reads one pair of numbers for each span the list holds
  // by then.
  const int count = spans ? spans->GetRecordCount() : 0;
  for (int i = 0; i < count; ++i) {
    std::int32_t geometryIndex = -1;
    std::int32_t spanIndex = -1;
    // Both numbers are read before either is tested; skipping one would shift everything that
    // follows in the archive.
    ar >> geometryIndex >> spanIndex;
    auto* geometry =
        geometries ? dynamic_cast<CTGeomVnRec*>(geometries->GetRecordAt(geometryIndex)) : nullptr;
    if (geometryIndex >= 0 && geometry) spans->SetSpanGeometryAt(i, geometry);
    // Support i is paired with span i, so a support at or beyond the span count keeps its pointer
    // as it is.
    if (CVnRecord* node = nodes ? nodes->GetRecordAt(i) : nullptr) {
      CVnRecord* right = spanIndex >= 0 ? spans->GetRecordAt(spanIndex) : nullptr;
      node->EditPointer(right, 0, nullptr, CKnuteOpplKBElem::kColRightSpan);
    }
  }
}

bool CStavKBClipInfo::HoldsCell(int row, CVnRecord* record, int column) {
  for (const auto& entry : GetColumns()) {
    // GetRecord turns a grid column and row into a record and its own column; the cell is held
    // only when both match.
    int recordColumn = -1;
    if (record && GetRecord(entry.first, row, recordColumn) == record && recordColumn == column) return true;
  }
  return false;
}
