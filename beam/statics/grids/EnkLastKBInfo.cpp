/*
 * Presents the single loads of one load case as grid rows and opens only the cells that apply to
 * each load. SetLoadCase supplies the rows and, once a beam run record is at hand, the columns.
 * IsCellLocked reads the load's type and span at every query, so an edit to either takes effect at
 * the next one.
 */
#include "beam/statics/grids/EnkLastKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastVnRec.h"

IMPLEMENT_DYNCREATE(CEnkLastKBInfo, CVnSpreadInfo)

CEnkLastKBInfo::CEnkLastKBInfo() = default;
CEnkLastKBInfo::~CEnkLastKBInfo() = default;

void CEnkLastKBInfo::SetLoadCase(CVnRecord* loadCase) {
  // A null load case clears the source but leaves the owner and any existing columns as they were.
  CVnRecord* root = loadCase ? loadCase->GetRunRecord() : nullptr;
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  auto* owner = dynamic_cast<CLastVnRec*>(loadCase);
  SetSource(owner ? owner->GetLoads() : nullptr);
  CTekKjoringRec* run = AsBeamRunRecord(root);
  if (GetColumnCount() == 0 && run) {
    SetColumn(kGridType, CEnkLastVnRec::kColType, -1, nullptr);
    SetColumn(kGridSpan, CEnkLastVnRec::kColSpan, -2, run->GetChildList(BeamListIds::kSpans));
    SetColumn(kGridDistance, CEnkLastVnRec::kColDistance, -1, nullptr);
    SetColumn(kGridExtent, CEnkLastVnRec::kColExtent, -1, nullptr);
    SetColumn(kGridIntensity1, CEnkLastVnRec::kColIntensity1, -1, nullptr);
    SetColumn(kGridIntensity2, CEnkLastVnRec::kColIntensity2, -1, nullptr);
  }
}

BOOL CEnkLastKBInfo::IsCellLocked(int gridColumn, int row) {
  if (gridColumn == 1) return FALSE;
  CVnDataSource* source = GetSource();
  CVnRecord* load = source && row >= 0 ? source->GetRecordAt(row) : nullptr;
  if (!load) return TRUE;
  const int type = load->GetInt(CEnkLastVnRec::kColType);
  switch (gridColumn) {
    case 2:
      return type == CEnkLastVnRec::kUniform;
    case 3:
    case 5:
      // A type that is neither uniform nor trapezoid thus has column 2 open and columns 3 and 5
      // locked.
      return type != CEnkLastVnRec::kTrapezoid;
    case 0:
    case 4:
      return load->GetPointer(CEnkLastVnRec::kColSpan) == nullptr;
    default:
      return CVnSpreadInfo::IsCellLocked(gridColumn, row);
  }
}
